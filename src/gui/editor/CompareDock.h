#pragma once

#include "core/compare/DocumentComparison.h"

#include "gui/editor/NodeListDock.h"

#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace pellor {

// The dock that lists the differences between the open configuration and another one: a
// line of what was compared, then one row per added, removed or changed node with its
// changed fields beneath (field, old value, new value). Double-clicking a row asks for its
// node (by key) to be shown.
class CompareDock : public NodeListDock {
    Q_OBJECT

public:
    using TextSource = std::function<QString(int id)>;
    explicit CompareDock(TextSource text, QWidget* parent = nullptr);

    // Shows a comparison: summary is the line above the list.
    void showComparison(const QString& summary, const std::vector<NodeDifference>& differences);

    // Takes the texts of the current language (the window's language is chosen after it is
    // made); showing a comparison does it too.
    void retranslate();

private:
    TextSource m_text;
};

} // namespace pellor
