#pragma once

#include "core/bulk/ClonePlan.h"
#include "core/document/commands/DocumentCommand.h"

#include <memory>
#include <vector>

namespace pellor {

class clsPellorItem;

// Adds copies of an item right after it, as one undoable step: every field of the original
// except the name and the variable name, which the plan gives (ClonePlan). The first copy is
// selected. Undo takes the very same nodes out again; redo puts them back where they were.
// When the tree refuses a copy after all (its key in use), nothing is added and the stack
// drops the command.
class CloneItem : public DocumentCommand {
public:
    CloneItem(ConfigDocument& document, TreeNode& original, std::vector<ClonePlan::Copy> copies,
              const QString& text);
    ~CloneItem() override;

    // The copies in the tree (after redo), in order.
    int added() const { return int(m_nodes.size()); }
    const std::vector<std::shared_ptr<TreeNode>>& nodes() const { return m_nodes; }

    void redo() override;
    void undo() override;

    // A copy of every stored field of the item.
    static std::shared_ptr<clsPellorItem> copyOf(const clsPellorItem& item);

private:
    bool addCopies();

    std::shared_ptr<TreeNode> m_original;
    std::vector<ClonePlan::Copy> m_copies;
    std::vector<std::shared_ptr<TreeNode>> m_nodes;
    TreeNode* m_parent = nullptr;
    int m_firstRow = -1;
    bool m_done = false;
};

} // namespace pellor
