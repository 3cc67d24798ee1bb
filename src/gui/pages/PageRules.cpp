/*
 * Applies the page rules while the user edits. checkSamplingRate turns back to the shown
 * controller when its rate is not acceptable; the enabling of each page comes from PageEnabling or
 * the page and is applied through PageContext; applyAttributeRule runs them again for the selected
 * node. The controller's item names are gathered for the controller details, and the selected
 * node's tree image follows its page.
 */
#include "gui/pages/PageRules.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageContext.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/SeveralItemsView.h"
#include "gui/pages/WorkspacePage.h"

#include <QApplication>
#include <QTabWidget>

namespace pellor {

namespace {
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
constexpr int kMsgSamplingRate = 102; // text id
} // namespace

PageRules::PageRules(PageContext& context, SeveralItemsView& several)
    : m_context(context), m_several(several) {}

bool PageRules::checkSamplingRate() {
    ControllerPage& page = *m_context.controller;
    if (page.samplingRateAcceptable())
        return true;
    if (TreeNode* ctrl = m_context.shown.controller()) {
        // ignoreClicks is set while the tree is told to select the controller, so the click it
        // causes is not taken as the user's.
        m_context.ignoreClicks = true;
        emit m_context.nodeSelectionRequested(ctrl);
        m_context.document.nodes().setSelectedNode(ctrl);
        m_context.ignoreClicks = false;
    }
    m_context.bringToFront(m_context.controllerTab());
    m_context.tabs->widget(m_context.tabs->currentIndex())->setEnabled(true);
    page.focusSamplingRate();
    // Pending events, such as the selection and focus changes, are handled before false is
    // returned.
    QApplication::processEvents();
    return false;
}

bool PageRules::checkSamplingRateOrWarn() {
    if (checkSamplingRate())
        return true;
    m_context.message(kMsgSamplingRate, kWarning);
    // Focus is set again after the message box.
    m_context.controller->focusSamplingRate();
    return false;
}

void PageRules::enableWorkspacePage() {
    const WorkspacePage& page = *m_context.workspace;
    m_context.applyStates(PageEnabling::workspacePage(
        m_context.pageVariant(), page.historyChecked(), page.retryUnlimited()));
}

void PageRules::enableControllerPage(qint32 type) {
    m_context.applyStates(PageEnabling::controllerPage(m_context.pageVariant(), type,
                                                       m_context.controller->scriptChecked()));
    m_context.dialogs->enableController(type);
}

void PageRules::enableItemPage(qint32 type) {
    m_context.applyStates(m_context.item->pageStates(type));
    m_context.dialogs->enableItem(type, m_context.item->attribute());
}

void PageRules::applyAttributeRule() {
    // With several items shown, only that view's states apply.
    if (m_several.active()) {
        m_several.applyStates();
        return;
    }
    // States are applied in order, so a later call overrides an earlier one: chkItem_2 is enabled
    // first, and for the Kelvo variant disabled again at the end.
    m_context.applyStates({{QStringLiteral("chkItem_2"), true}});
    m_context.dialogs->attributeChosen();
    m_context.applyStates(m_context.item->dependentStates());
    TreeNode* selected = m_context.document.selectedNode();
    if (TreeRules::isWorkspace(selected))
        enableWorkspacePage();
    else if (const auto* ctrl = TreeRules::controllerOf(selected))
        enableControllerPage(ctrl->m_lType);
    else if (const auto* item = TreeRules::itemOf(selected))
        enableItemPage(item->m_lType);
    if (m_context.variant.number == ProgramVariant::Kelvo)
        m_context.applyStates({{QStringLiteral("chkItem_2"), false}});
}

void PageRules::passItemNamesToCtrlDetails(TreeNode* ctrlNode) {
    // The list is rebuilt on each call; a null controller leaves it empty, so the dialog gets no
    // names.
    m_itemNames.clear();
    if (ctrlNode) {
        m_itemNames.reserve(ctrlNode->childCount());
        for (const auto& child : ctrlNode->children()) {
            if (TreeRules::itemOf(child.get())) {
                // Direct items give their node text; group members give their item name instead.
                m_itemNames.append(child->text());
            } else if (TreeRules::groupOf(child.get())) {
                for (const auto& member : child->children())
                    if (const auto* item = TreeRules::itemOf(member.get()))
                        m_itemNames.append(item->m_strItemName);
            }
        }
    }
    m_context.dialogs->setItemNames(m_itemNames);
}

void PageRules::refreshImageFromPage(bool controller) {
    // Only the selected node is redrawn, and only when its kind matches the page asked for;
    // otherwise nothing changes.
    TreeNode* selected = m_context.document.selectedNode();
    if (controller) {
        if (const auto* ctrl = TreeRules::controllerOf(selected))
            NodeImages::DispTreeImageCtrl(*selected, m_context.controller->enabledChecked(),
                                          ctrl->m_lType);
    } else if (const auto* item = TreeRules::itemOf(selected)) {
        const ItemPage& page = *m_context.item;
        NodeImages::DispTreeImageItem(*selected, page.enabledChecked(), !page.linkText().isEmpty(),
                                      page.attribute(), item->m_lType);
    }
}

} // namespace pellor
