#pragma once

#include "core/check/ItemMatch.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pellor {

// The filter box above the tree: the text, the field it is looked for in, and a line saying
// how many items match. Esc in the box clears it.
class FindBar : public QWidget {
    Q_OBJECT

public:
    using TextSource = std::function<QString(int id)>;
    explicit FindBar(TextSource text, QWidget* parent = nullptr);

    QString text() const;
    ItemMatch::Field field() const;
    void setField(ItemMatch::Field field);
    // Puts the focus in the box with its text selected.
    void focusBox();
    void clear();
    void showStatus(const QString& status);

    void retranslate();

    QLineEdit* box() const { return m_box; }
    QComboBox* fieldChooser() const { return m_field; }
    QLabel* status() const { return m_status; }

signals:
    // The text or the field changed.
    void filterChanged(const QString& text, pellor::ItemMatch::Field field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextSource m_text;
    QLineEdit* m_box;
    QComboBox* m_field;
    QLabel* m_status;
};

} // namespace pellor
