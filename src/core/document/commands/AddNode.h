#pragma once

#include "core/document/commands/DocumentCommand.h"

namespace pellor {

class SerialObject;

// Adds a controller, group or item node for a new object by the tree rules. A new controller
// or item is counted and selected; a group leaves the selection where it is.
class AddNode : public DocumentCommand {
public:
    AddNode(ConfigDocument& document, std::shared_ptr<SerialObject> object, const QString& text);

    void redo() override;
    void undo() override;

    // The node once it is in the tree; nullptr when the tree rules refused it.
    TreeNode* node() const { return m_node.get(); }

private:
    std::shared_ptr<SerialObject> m_object;
    std::shared_ptr<TreeNode> m_node;
    TreeNode* m_parent = nullptr;
    int m_row = 0;
    qint32 m_controllers = 0;
    qint32 m_items = 0;
};

} // namespace pellor
