#pragma once

#include "core/document/commands/DocumentCommand.h"
#include "core/document/commands/SetObjectFields.h"

#include <QSet>
#include <memory>
#include <vector>

namespace pellor {

// Writes fields of many items as one undoable step: the same values to every item (a bulk
// edit), or values of their own to each (a series). Fields a caller leaves out are not
// touched; an item whose values are what it holds already is not part of the step. Undo
// gives every changed item its old values back and selects the items given again. Check
// the values first (ItemValueRules): the command stores what the members take.
class SetItemsFields : public DocumentCommand {
public:
    struct ItemValues {
        TreeNode* node;
        std::vector<SetObjectFields::Value> values;
    };

    // Nodes that are not items are passed over.
    SetItemsFields(ConfigDocument& document, const std::vector<ItemValues>& items,
                   const QString& text);
    SetItemsFields(ConfigDocument& document, const std::vector<TreeNode*>& nodes,
                   const std::vector<SetObjectFields::Value>& values, const QString& text);
    ~SetItemsFields() override;

    // The items whose fields change; 0: pushing it would record an empty step.
    int changedItems() const { return int(m_items.size()); }
    bool changesNothing() const { return m_items.empty(); }

    void redo() override;
    void undo() override;

private:
    void add(TreeNode* node, const std::vector<SetObjectFields::Value>& values);

    std::vector<std::unique_ptr<SetObjectFields>> m_items;
    QSet<const TreeNode*> m_nodes; // the items seen while the command is being made
    // The items given, in their order: undo selects them together again.
    std::vector<std::shared_ptr<TreeNode>> m_given;
};

} // namespace pellor
