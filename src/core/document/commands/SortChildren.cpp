/*
 * Records at construction the current and the sorted child order of each parent whose children are
 * out of order. redo and undo hand these lists to ConfigDocument::reorder.
 */
#include "core/document/commands/SortChildren.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"

#include <algorithm>

namespace pellor {

SortChildren::SortChildren(ConfigDocument& document, TreeNode& node, const QString& text)
    : DocumentCommand(document, text) {
    // The root sorts the children of every node; any other node its own.
    std::vector<TreeNode*> parents{&node};
    if (!node.parent())
        for (size_t i = 0; i < parents.size(); ++i)
            for (const auto& c : parents[i]->children())
                if (c->childCount() > 0)
                    parents.push_back(c.get());
    for (TreeNode* parent : parents) {
        if (parent->childCount() < 2)
            continue;
        std::vector<TreeNode*> order;
        order.reserve(size_t(parent->childCount()));
        for (const auto& c : parent->children())
            order.push_back(c.get());
        std::vector<TreeNode*> sorted = order;
        std::stable_sort(sorted.begin(), sorted.end(), [](TreeNode* a, TreeNode* b) {
            return QString::compare(a->text(), b->text(), Qt::CaseInsensitive) < 0;
        });
        // A parent already in order is left out, so a tree sorted everywhere leaves m_after empty
        // and the command obsolete.
        if (sorted == order)
            continue;
        m_before.emplace_back(parent, std::move(order));
        m_after.emplace_back(parent, std::move(sorted));
    }
}

void SortChildren::redo() {
    if (m_after.empty()) {
        setObsolete(true); // in order already: nothing for the history
        return;
    }
    m_document.reorder(m_after);
    restoreSelection();
}

void SortChildren::undo() {
    m_document.reorder(m_before);
    restoreSelection();
}

} // namespace pellor
