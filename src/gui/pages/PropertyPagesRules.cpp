// PropertyPages: the rules that act while the user works on the pages, and the detail
// dialogs opened from them.
#include "gui/pages/PropertyPages.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/widgets/PageControls.h"
#include "gui/pages/WorkspacePage.h"
#include "gui/dialogs/frmScript.h"
#include "gui/pages/PageDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QTabWidget>
#include <QApplication>

namespace pellor {

namespace {
// Warning style: the OK-only button set with the exclamation icon.
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
constexpr int kMsgSamplingRate = 102;
} // namespace

// ---- Rules ----

bool PropertyPages::CheckSamplingRate() {
    // An acceptable rate returns true at once; otherwise the pages turn back to the shown
    // controller, its rate box takes the focus, and false tells the caller to stop.
    if (m_controller->samplingRateAcceptable())
        return true;
    if (TreeNode* ctrl = shownControllerNode()) {
        // While set, showNode and showItems return at once, so this selection does not write back
        // or reprint the pages over the value still to be corrected.
        m_ignoreClicks = true;
        emit nodeSelectionRequested(ctrl);
        m_document.nodes().setSelectedNode(ctrl);
        m_ignoreClicks = false;
    }
    // The controller page is tab 3 in robot mode and tab 1 otherwise, the same indexes
    // SetTabAvailability uses.
    bringToFront(m_variant.robotMode != 0 ? 3 : 1);
    m_tabs->widget(m_tabs->currentIndex())->setEnabled(true);
    m_controller->focusSamplingRate();
    // Pending events are handled now so the selection, the tab and the focus are already shown
    // when the caller goes on, for example before its warning box opens.
    QApplication::processEvents();
    return false;
}

bool PropertyPages::checkSamplingRateOrWarn() {
    if (CheckSamplingRate())
        return true;
    message(kMsgSamplingRate, kWarning);
    // The focus goes back to the rate box after the warning.
    m_controller->focusSamplingRate();
    return false;
}

void PropertyPages::EnableWorkspacePage() {
    applyStates(PageEnabling::workspacePage(pageVariant(), m_workspace->chkHistory->isChecked(),
                                            m_workspace->chkRetryCnt->isChecked()));
}

void PropertyPages::EnableControllerPage(qint32 type) {
    applyStates(PageEnabling::controllerPage(pageVariant(), type,
                                             m_controller->chkCtrl[5]->isChecked()));
    m_dialogs->enableController(type);
}

void PropertyPages::EnableItemPage(qint32 type) {
    applyStates(m_item->pageStates(type));
    m_dialogs->enableItem(type, m_item->cmbAttr->currentIndex());
}

// With several items shown only their shared states apply. For one node chkItem_2 is enabled first
// so the rules below may disable it, then the dependent states and the selected node's page rules
// follow; a group matches no branch.
void PropertyPages::applyAttributeRule() {
    if (showsSeveral()) {
        applySeveralStates();
        return;
    }
    PageControls::applyStates(m_tabs, {{QStringLiteral("chkItem_2"), true}});
    m_dialogs->attributeChosen();
    applyStates(m_item->dependentStates());
    TreeNode* selected = m_document.selectedNode();
    if (TreeRules::isWorkspace(selected))
        EnableWorkspacePage();
    else if (const auto* ctrl = TreeRules::controllerOf(selected))
        EnableControllerPage(ctrl->m_lType);
    else if (const auto* item = TreeRules::itemOf(selected))
        EnableItemPage(item->m_lType);
    // Applied last, so no earlier rule can enable chkItem_2 again in this variant.
    if (m_variant.number == ProgramVariant::Kelvo)
        PageControls::applyStates(m_tabs, {{QStringLiteral("chkItem_2"), false}});
}

// The list is rebuilt on each call; a null controller hands the dialogs an empty list.
void PropertyPages::PassItemNamesToCtrlDetails(TreeNode* ctrlNode) {
    m_itemNames.clear();
    if (ctrlNode)
        collectItemNames(ctrlNode);
    m_dialogs->setItemNames(m_itemNames);
}

// Direct items add their node text, items inside a group their m_strItemName; deeper levels are
// not visited. A controller with item A and group G holding B and C gives A, B, C.
void PropertyPages::collectItemNames(TreeNode* ctrlNode) {
    m_itemNames.reserve(ctrlNode->childCount());
    for (const auto& child : ctrlNode->children()) {
        if (TreeRules::itemOf(child.get())) {
            m_itemNames.append(child->text());
        } else if (TreeRules::groupOf(child.get())) {
            for (const auto& member : child->children())
                if (const auto* item = TreeRules::itemOf(member.get()))
                    m_itemNames.append(item->m_strItemName);
        }
    }
}

// Nothing is redrawn unless the selected node is of the kind asked for; an item's image also
// follows whether txtItem[3] holds text, the attribute index and the type.
void PropertyPages::refreshImageFromPage(bool controller) {
    TreeNode* selected = m_document.selectedNode();
    if (controller) {
        if (const auto* ctrl = TreeRules::controllerOf(selected))
            NodeImages::DispTreeImageCtrl(*selected, m_controller->chkCtrl[0]->isChecked(),
                                          ctrl->m_lType);
    } else if (const auto* item = TreeRules::itemOf(selected)) {
        NodeImages::DispTreeImageItem(*selected, m_item->chkItem[0]->isChecked(),
                                      !m_item->txtItem[3]->text().isEmpty(),
                                      m_item->cmbAttr->currentIndex(), item->m_lType);
    }
}

// ---- Detail dialogs ----

void PropertyPages::editHistorySettings() {
    // Opened only with the workspace selected; writing back page 0 afterwards turns what the
    // dialog changed into an undoable step.
    if (!TreeRules::isWorkspace(m_document.selectedNode()))
        return;
    m_dialogs->showHistory();
    WriteBackPages(0);
}

void PropertyPages::editDescription() {
    if (!TreeRules::isWorkspace(m_document.selectedNode()))
        return;
    m_dialogs->showDescription();
    WriteBackPages(0);
}

void PropertyPages::editScript(Qt::KeyboardModifiers keys) {
    TreeNode* node = m_document.selectedNode();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl)
        return;
    m_dialogs->showScript(*node, *ctrl, frmScript::notSafeRequested(keys));
    WriteBackPages(1);
}

void PropertyPages::editControllerDetails() {
    TreeNode* node = m_document.selectedNode();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl)
        return;
    m_dialogs->showControllerDetails(*node, *ctrl);
    WriteBackPages(1);
}

void PropertyPages::editItemDetails() {
    TreeNode* node = m_document.selectedNode();
    const clsPellorItem* item = TreeRules::itemOf(node);
    if (!item)
        return;
    // The dialog gets the parent controller's name, or an empty text when the item has none.
    const auto* ctrl = TreeRules::controllerOf(TreeRules::GetParentController(node));
    m_dialogs->showItemDetails(*node, *item, ctrl ? ctrl->RSQLCtrlName : QString(),
                               m_item->cmbAttr->currentIndex());
    WriteBackPages(2);
}

} // namespace pellor
