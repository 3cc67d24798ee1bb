#pragma once

#include <QDockWidget>

class QLabel;
class QTreeWidget;

namespace pellor {

// A dock below the tree: a line of summary above a list whose rows name nodes of the
// configuration (each row keeps its node's key under KeyRole). Double-clicking a row asks for
// its node to be shown. The lists of problems, differences and references are such docks.
class NodeListDock : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int KeyRole = Qt::UserRole + 1;

    QTreeWidget* list() const { return m_list; }
    QLabel* summary() const { return m_summary; }

signals:
    void nodeRequested(const QString& key);

protected:
    // Object names of the dock, its summary line and its list.
    struct Names {
        const char* dock;
        const char* summary;
        const char* list;
    };
    NodeListDock(const Names& names, int columns, bool rootDecorated, QWidget* parent);

    // Shows the dock in front of its neighbours; shown for the first time, it takes
    // 1/heightDivisor of the window's height (at least 120 pixels).
    void showInFront(int heightDivisor);

private:
    QLabel* m_summary;
    QTreeWidget* m_list;
};

} // namespace pellor
