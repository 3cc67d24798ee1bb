/*
 * Command that inserts a node for a new object through the document's insertNew on its first redo
 * and afterwards replays the node it adopted through InsertSubtree.
 */
#include "core/document/commands/AddNode.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"

namespace pellor {

AddNode::AddNode(ConfigDocument& document, std::shared_ptr<SerialObject> object,
                 const QString& text)
    : InsertSubtree(document, text), m_object(std::move(object)) {}

void AddNode::redo() {
    // Later redos put back the adopted node instead of creating a second one.
    if (hasNode()) {
        InsertSubtree::redo();
        return;
    }
    TreeNode* node = m_document.insertNew(m_object);
    if (!node) {
        setObsolete(true); // nothing changed: the stack drops the command
        return;
    }
    // Selection follows every node but a group.
    setSelectsNode(!TreeRules::groupOf(node));
    adopt(*node);
}

} // namespace pellor
