#pragma once

#include "core/document/ConfigDocument.h"
#include "core/document/commands/DocumentCommand.h"

#include <vector>

namespace pellor {

class SerialObject;

// Gives a controller, group or item node a new name and keeps everything that carries the
// name in step: the node's key and text, the names in its object, and the keys and
// controller or group names of every node beneath it.
class RenameNode : public DocumentCommand {
public:
    RenameNode(ConfigDocument& document, TreeNode& node, const QString& newName,
               const QString& text);

    void redo() override;
    void undo() override;

private:
    // What one node and its object carry of the names.
    struct Names {
        TreeNode* node;
        QString key;
        QString text;
        QString objectName; // RSQLCtrlName, m_strGrpName or m_strItemName
        QString ctrlName;   // the object's m_strCtrlName
    };
    static Names namesOf(TreeNode* node);
    void apply(const std::vector<Names>& names);
    std::vector<Names> renamed() const;

    TreeNode* m_node;
    QString m_newName;
    bool m_isController;
    std::vector<Names> m_before; // the node first, then its descendants
};

} // namespace pellor
