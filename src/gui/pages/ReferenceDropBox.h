#pragma once

#include <QLineEdit>

namespace pellor {

// A text box of the item page that takes item references dropped on it (from the tree, or
// text from another program) and hands them on instead of inserting the text itself.
class ReferenceDropBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ReferenceDropBox(QWidget* parent = nullptr);

signals:
    void referenceDropped(const QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace pellor
