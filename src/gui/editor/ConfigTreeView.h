#pragma once

#include <QTreeView>

namespace pellor {

// The configuration tree's view: a tree view that says when a drag of one of its rows
// starts and ends, and when a click ends without a drag, so that the window shows a node
// clicked with the mouse only once the button is released (a press that starts a drag of an
// item leaves the pages showing the item the reference is dropped on).
class ConfigTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit ConfigTreeView(QWidget* parent = nullptr);

    // True from a mouse press in the view until its release or the end of the drag it started.
    bool isPressing() const { return m_pressing; }

signals:
    void dragStarted(const QModelIndex& index);
    void dragFinished();
    // The mouse button went up again without a drag.
    void clickReleased();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressing = false;
};

} // namespace pellor
