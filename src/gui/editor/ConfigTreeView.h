#pragma once

#include <QTreeView>

namespace pellor {

// The configuration tree's view: a tree view that says when a drag of one of its rows
// starts and ends, so the window can show what is being dragged.
class ConfigTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit ConfigTreeView(QWidget* parent = nullptr);

signals:
    void dragStarted(const QModelIndex& index);
    void dragFinished();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace pellor
