/*
 * Opens the modal windows that belong to the selected tree node and writes the matching page back
 * once each one closes. Each method first checks that the selection is of the right kind
 * (workspace, controller or item) and returns without doing anything otherwise. It then hands the
 * node and its object to the dialogs held in the shared PageContext, or fills and runs the object
 * option pop-up itself. The page number passed to PageWriteBack follows the page the window
 * belongs to: 0 for the workspace windows, 1 for the controller page's, 2 for the item page's.
 */
#include "gui/pages/DetailWindows.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/dialogs/frmScript.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageContext.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/PageWriteBack.h"

namespace pellor {

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

void DetailWindows::showObjectOptions() {
    TreeNode* node = m_context.document.selectedNode();
    const clsPellorItem* item = TreeRules::itemOf(node);
    if (!item)
        return;
    frmObjOptSetting& popup = *m_context.objectOptions;
    // CtrlName is assigned only when a parent controller is found; the other two fields are set on
    // every call.
    if (TreeNode* owner = TreeRules::GetParentController(node))
        popup.CtrlName = owner->text();
    popup.ItemName = node->text();
    popup.ItemType = item->m_lType;
    // Commands stay disabled for exactly as long as exec() blocks, and are turned back on only
    // after the pop-up has closed.
    emit m_context.commandsEnabledChanged(false);
    // Below the variable frame, at its left edge.
    popup.move(m_context.item->objectOptionsPlace(20 / kTwipsPerPixel));
    popup.exec();
    emit m_context.commandsEnabledChanged(true);
    // The write-back runs after exec() has returned, so it sees the item page as it is once the
    // pop-up is gone.
    m_writeBack.writeBackItemPage();
}

void DetailWindows::editHistorySettings() {
    if (!TreeRules::isWorkspace(m_context.document.selectedNode()))
        return;
    m_context.dialogs->showHistory();
    m_writeBack.writeBackPages(0);
}

void DetailWindows::editDescription() {
    if (!TreeRules::isWorkspace(m_context.document.selectedNode()))
        return;
    m_context.dialogs->showDescription();
    m_writeBack.writeBackPages(0);
}

void DetailWindows::editScript(Qt::KeyboardModifiers keys) {
    TreeNode* node = m_context.document.selectedNode();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl)
        return;
    // notSafeRequested turns the modifiers held at the click into the dialog's not-safe flag.
    m_context.dialogs->showScript(*node, *ctrl, frmScript::notSafeRequested(keys));
    m_writeBack.writeBackPages(1);
}

void DetailWindows::editControllerDetails() {
    TreeNode* node = m_context.document.selectedNode();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl)
        return;
    m_context.dialogs->showControllerDetails(*node, *ctrl);
    m_writeBack.writeBackPages(1);
}

void DetailWindows::editItemDetails() {
    TreeNode* node = m_context.document.selectedNode();
    const clsPellorItem* item = TreeRules::itemOf(node);
    if (!item)
        return;
    // When the item has no controller above it, ctrl is null and an empty controller name is
    // passed on.
    const auto* ctrl = TreeRules::controllerOf(TreeRules::GetParentController(node));
    m_context.dialogs->showItemDetails(*node, *item, ctrl ? ctrl->RSQLCtrlName : QString(),
                                       m_context.item->attribute());
    m_writeBack.writeBackPages(2);
}

} // namespace pellor
