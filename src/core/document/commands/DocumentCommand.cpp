/*
 * Base for edit commands: at construction it captures the selected node and both
 * default-controller names, and its helpers restore them on undo.
 */
#include "core/document/commands/DocumentCommand.h"

#include "core/document/ConfigDocument.h"
#include "core/model/TreeNode.h"

namespace pellor {

DocumentCommand::DocumentCommand(ConfigDocument& document, const QString& text)
    : QUndoCommand(text), m_document(document), m_defaultBefore(document.defaultController()),
      m_storedDefaultBefore(document.storedDefaultController()) {
    if (TreeNode* selected = document.selectedNode())
        m_selectedBefore = selected->shared_from_this();
}

void DocumentCommand::restoreDefaultController() {
    // The list is rebuilt first; then both earlier names are set again.
    m_document.RefreshDefaultCtrlList();
    m_document.setDefaultController(m_defaultBefore);
    m_document.setStoredDefaultController(m_storedDefaultBefore);
}

void DocumentCommand::restoreSelection() {
    m_document.requestSelection(m_selectedBefore.get());
}

void DocumentCommand::restoreSelection(const std::vector<TreeNode*>& several) {
    // Fewer than two nodes make no multiple selection, so only the earlier node is selected.
    if (several.size() < 2) {
        restoreSelection();
        return;
    }
    m_document.requestSelection(several, m_selectedBefore.get());
}

} // namespace pellor
