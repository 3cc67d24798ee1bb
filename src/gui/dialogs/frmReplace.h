#pragma once

#include "core/check/ItemMatch.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellor {

// Edit > Replace...: the text to find, its replacement and the field, with a line that
// previews what a replace would do (how many items change, or which item refuses the new
// value). The window only moves values: the owner previews and replaces.
class frmReplace : public QDialog {
    Q_OBJECT

public:
    using TextSource = std::function<QString(int id)>;
    // The line shown for the current values.
    using Preview = std::function<QString(const QString& find, const QString& with, ItemMatch::Field field)>;
    // Replaces; true closes the window, false leaves it open for another try.
    using Run = std::function<bool(const QString& find, const QString& with, ItemMatch::Field field)>;

    frmReplace(TextSource text, Preview preview, Run run, QWidget* parent = nullptr);

    void setValues(const QString& find, ItemMatch::Field field);
    QString findText() const;
    QString replacement() const;
    ItemMatch::Field field() const;

    QLineEdit* findBox() const { return m_find; }
    QLineEdit* withBox() const { return m_with; }
    QComboBox* fieldChooser() const { return m_field; }
    QLabel* preview() const { return m_preview; }
    QPushButton* replaceButton() const { return m_replace; }

public slots:
    void cmdReplace_Click();

private:
    void refreshPreview();

    Preview m_previewOf;
    Run m_run;
    QLineEdit* m_find;
    QLineEdit* m_with;
    QComboBox* m_field;
    QLabel* m_preview;
    QPushButton* m_replace;
};

} // namespace pellor
