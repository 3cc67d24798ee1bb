/*
 * Shows tree nodes on the property pages and shows them again after document changes. showNode and
 * showItems check the sampling rate, write the pages back, end the several-items view, select the
 * node, then print it by kind, set which tabs are enabled, bring a tab to the front and re-apply
 * the enabling rules. printController and printItem add the robot pages to the plain page
 * printers. fieldsChanged reprints only the nodes the pages show, which PageContext's ShownNodes
 * records. The `ready` flag keeps write-backs and sampling checks off until a document is shown.
 */
#include "gui/pages/NodeDisplay.h"

#include "core/bulk/TreeOrder.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageContext.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/PageRules.h"
#include "gui/pages/PageWriteBack.h"
#include "gui/pages/RobotPages.h"
#include "gui/pages/SeveralItemsView.h"
#include "gui/pages/WorkspacePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <exception>

namespace pellor {

namespace {
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
constexpr int kMsgNotShown = 347; // text id
} // namespace

NodeDisplay::NodeDisplay(PageContext& context, PageRules& rules, PageWriteBack& writeBack,
                         SeveralItemsView& several)
    : m_context(context), m_rules(rules), m_writeBack(writeBack), m_several(several) {}

void NodeDisplay::showNode(TreeNode* node) {
    const bool ready = m_context.ready;
    // Leaving a controller whose sampling rate is not a number would drop what was typed on
    // its page: the user corrects it first.
    if (ready && !m_rules.checkSamplingRateOrWarn())
        return;
    // Any std::exception thrown while writing back or printing is logged and reported with message
    // 347 instead of leaving the slot; the pages may then be left partly printed.
    try {
        // Written back before setSelectedNode below, so the edits go to the node they were typed
        // for and not to the new one.
        if (ready)
            m_writeBack.writeBackPages(-1);
        // A single node replaces any several-items view before it is printed.
        m_several.end();
        m_context.document.nodes().setSelectedNode(node);
        if (TreeRules::isWorkspace(node)) {
            setTabAvailability(node);
            printWorkspacePage();
            // The workspace's first controller child is looked for; children that are not
            // controllers are skipped, and with none both pages print empty.
            TreeNode* first = nullptr;
            for (const auto& c : node->children())
                if (TreeRules::controllerOf(c.get())) {
                    first = c.get();
                    break;
                }
            if (!first) {
                printController(nullptr);
                printItem(nullptr);
            } else {
                // The names go to the controller details before printController, which prints that
                // dialog too.
                m_rules.passItemNamesToCtrlDetails(first);
                printController(first);
                showFirstItemOf(first);
            }
            // Tab 0 is the workspace page in every mode.
            m_context.bringToFront(0);
            emit m_context.treeToolTipChanged(QString());
            m_rules.enableWorkspacePage();
        } else if (const clsPellorController* ctrl = TreeRules::controllerOf(node)) {
            setTabAvailability(node);
            m_rules.passItemNamesToCtrlDetails(node);
            printController(node);
            showFirstItemOf(node);
            emit m_context.treeToolTipChanged(QString());
            m_rules.enableControllerPage(ctrl->m_lType);
            m_context.bringToFront(m_context.controllerTab());
        } else if (const clsPellorItem* item = TreeRules::itemOf(node)) {
            setTabAvailability(node);
            // With no parent controller the controller page keeps what it showed before.
            if (TreeNode* owner = TreeRules::GetParentController(node)) {
                m_rules.passItemNamesToCtrlDetails(owner);
                printController(owner);
            }
            printItem(node);
            emit m_context.treeToolTipChanged(m_context.linkToolTip(*item));
            m_rules.enableItemPage(item->m_lType);
            m_context.bringToFront(m_context.itemTab());
        }
        // A group leaves the pages as they are.
        emit m_context.availabilityChanged();
        // Runs for every kind of node, a group included, once availability has been signalled.
        m_rules.applyAttributeRule();
    } catch (const std::exception& e) {
        qCWarning(lcPellor) << "showing a node:" << e.what();
        m_context.message(kMsgNotShown, kWarning);
    }
}

void NodeDisplay::showItems(const std::vector<TreeNode*>& nodes, TreeNode* current) {
    ConfigDocument& document = m_context.document;
    std::vector<TreeNode*> items;
    // Only item nodes of this document's tree are kept, in TreeOrder's order; e.g. one item and
    // one controller leave one entry, and the display stays as it is.
    for (TreeNode* node : TreeOrder::sorted(nodes))
        if (TreeRules::itemOf(node) && node->tree() == &document.nodes())
            items.push_back(node);
    if (items.size() < 2)
        return;
    // Checked only after the filter, so nothing is asked when the selection would change nothing.
    if (m_context.ready && !m_rules.checkSamplingRateOrWarn())
        return;
    if (m_context.ready)
        m_writeBack.writeBackPages(-1);
    m_several.end();
    // A current node from another tree leaves the selection as it is.
    if (current && current->tree() == &document.nodes())
        document.nodes().setSelectedNode(current);
    m_several.begin(items);
    // The item page now shows several items, so no single item node is held as shown.
    m_context.shown.showItem(nullptr);
    // kItemPageTab stays 2 in the robot mode too, where itemTab() would give 4.
    m_context.tabs->setTabEnabled(PageContext::kItemPageTab, true);
    m_several.print();
    m_context.bringToFront(PageContext::kItemPageTab);
    m_several.applyStates();
    emit m_context.treeToolTipChanged(QString());
    emit m_context.availabilityChanged();
}

// Looks only at the controller's first child: an item is shown; otherwise that child's first child
// is tried, e.g. controller → group G1 → item A shows A. Anything else prints an empty item page,
// even when a later child is an item.
void NodeDisplay::showFirstItemOf(TreeNode* ctrlNode) {
    TreeNode* shown = nullptr;
    if (ctrlNode->childCount() > 0) {
        TreeNode* first = ctrlNode->children().front().get();
        if (TreeRules::itemOf(first))
            shown = first;
        else if (first->childCount() > 0)
            shown = first->children().front().get();
    }
    printItem(TreeRules::itemOf(shown) ? shown : nullptr);
}

// A failed check brings the controller tab to the front instead, with no message, and the chosen
// tab is not shown.
void NodeDisplay::showTab(int index) {
    if (!m_rules.checkSamplingRate())
        return;
    QTabWidget* tabs = m_context.tabs;
    // Only the first three tabs are disabled here; the chosen tab is enabled afterwards whatever
    // its index.
    for (int i = 0; i < 3; ++i)
        tabs->widget(i)->setEnabled(false);
    TreeNode* node = nullptr;
    // Only tabs 0 to 2 have a node to ask for; the robot tabs 3 and 4 ask for none.
    if (index == 0)
        node = m_context.document.root();
    else if (index == 1)
        node = m_context.shown.controller();
    else if (index == 2)
        node = m_context.shown.item();
    tabs->widget(index)->setEnabled(true);
    // No node, e.g. no controller shown, asks the tree for nothing.
    if (node)
        emit m_context.nodeSelectionRequested(node);
}

void NodeDisplay::printWorkspacePage() {
    TreeNode* root = m_context.document.root();
    const auto* workspace =
        root ? dynamic_cast<const clsPellorWorkspace*>(root->tag().get()) : nullptr;
    // A missing root or a tag that is not a workspace prints nothing.
    if (!workspace)
        return;
    // Showing only: the document stays as it is.
    m_context.workspace->print(*workspace);
    m_context.dialogs->printWorkspace(root->tag());
}

void NodeDisplay::printControllerPage(TreeNode* node) {
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    clsPellorController fresh;
    // A default-constructed controller fills the page when the node holds none, while the shown
    // controller and the dialogs get null.
    const clsPellorController& shown = ctrl ? *ctrl : fresh;
    m_context.controller->print(shown);
    m_context.shown.showController(ctrl ? node : nullptr);
    m_context.dialogs->printController(ctrl);
    emit m_context.paneTextChanged(2, shown.RSQLCtrlName);
}

void NodeDisplay::printItemPage(TreeNode* node) {
    const clsPellorItem* item = TreeRules::itemOf(node);
    clsPellorItem fresh;
    const clsPellorItem& shown = item ? *item : fresh;
    m_context.item->print(shown);
    m_context.shown.showItem(item ? node : nullptr);
    QString group, bare;
    qint32 sep = 0;
    // The pane shows the item's name without its group part; `sep` is not used here.
    shown.GetGroupAndItemName(group, bare, sep);
    emit m_context.paneTextChanged(3, bare);
    m_context.objectOptions->PrintWorkingItemObjectOption(item);
    m_context.dialogs->printItem(item);
}

void NodeDisplay::printController(TreeNode* node) {
    printControllerPage(node);
    // robot is null outside the robot mode, so only the plain page is printed there.
    if (m_context.robot)
        m_context.robot->printController(node);
}

void NodeDisplay::printItem(TreeNode* node) {
    printItemPage(node);
    if (m_context.robot)
        m_context.robot->printItem(node);
}

void NodeDisplay::setTabAvailability(TreeNode* node) {
    QTabWidget* tabs = m_context.tabs;
    const int ctrlTab = m_context.controllerTab();
    const int itemTab = m_context.itemTab();
    // For a workspace the controller tab is enabled by any child and the item tab by children
    // under the first child, whatever kind that first child is.
    if (TreeRules::isWorkspace(node)) {
        TreeNode* first = node->childCount() > 0 ? node->children().front().get() : nullptr;
        tabs->setTabEnabled(ctrlTab, first != nullptr);
        tabs->setTabEnabled(itemTab, first && first->childCount() > 0);
    } else if (TreeRules::controllerOf(node)) {
        tabs->setTabEnabled(ctrlTab, true);
        tabs->setTabEnabled(itemTab, node->childCount() > 0);
    } else if (TreeRules::itemOf(node)) {
        tabs->setTabEnabled(itemTab, true);
    }
}

// Only the controller and item pages are emptied; the workspace page keeps its contents.
void NodeDisplay::clear() {
    m_several.end();
    for (QWidget* page :
         {static_cast<QWidget*>(m_context.controller), static_cast<QWidget*>(m_context.item)}) {
        for (QLineEdit* box : page->findChildren<QLineEdit*>())
            if (!box->objectName().isEmpty() && !qobject_cast<QComboBox*>(box->parentWidget()))
                box->clear();
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            box->setChecked(false);
    }
    m_context.controller->clearShown();
    m_context.item->clearShown();
    m_context.objectOptions->ClearItemObjectOption();
    // Nothing is shown any more: a write-back has nothing to store.
    m_context.controller->forgetPrinted();
    m_context.item->forgetPrinted();
    m_context.shown.forget();
}

void NodeDisplay::fieldsChanged(TreeNode* node) {
    if (!node)
        return;
    // While several items are shown, that view takes every change and no rule is applied here.
    if (m_several.active()) {
        m_several.fieldsChanged(node);
        return;
    }
    // The node the write-back itself is storing is handed back to it rather than reprinted; this
    // test comes before the shown-node tests.
    if (node == m_writeBack.ownEdit()) {
        m_writeBack.keepOwnEdit(node);
    } else if (TreeRules::isWorkspace(node)) {
        printWorkspacePage();
    } else if (node == m_context.shown.controller()) {
        printController(node);
    } else if (node == m_context.shown.item()) {
        const clsPellorItem* item = TreeRules::itemOf(node);
        printItem(node);
        // The tool tip belongs to the selected node, so it changes only when the shown item is
        // also selected.
        if (node == m_context.document.selectedNode())
            emit m_context.treeToolTipChanged(m_context.linkToolTip(*item));
    } else {
        return; // a node the pages do not show (one of many a replace changes)
    }
    // What can be changed follows what the pages now show.
    m_rules.applyAttributeRule();
}

} // namespace pellor
