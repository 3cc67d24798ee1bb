#pragma once

#include <QUndoCommand>
#include <memory>
#include <vector>

namespace pellor {

class ConfigDocument;
class TreeNode;

// Base of the document's edit commands: remembers what an undo gives back besides the tree
// itself, namely the node that was selected and the chosen default controller.
class DocumentCommand : public QUndoCommand {
protected:
    DocumentCommand(ConfigDocument& document, const QString& text);

    // Rebuilds the default-controller list and chooses what was chosen before the command.
    void restoreDefaultController();
    // Selects the node that was selected before the command.
    void restoreSelection();
    // Selects several nodes again, the one selected before the command current among them;
    // with fewer than two, as restoreSelection().
    void restoreSelection(const std::vector<TreeNode*>& several);

    ConfigDocument& m_document;

private:
    std::shared_ptr<TreeNode> m_selectedBefore;
    QString m_defaultBefore;
    QString m_storedDefaultBefore; // the workspace's m_strDefCtrlName
};

} // namespace pellor
