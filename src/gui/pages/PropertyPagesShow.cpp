// PropertyPages: showing a node on the pages (printing), the tabs that go with it, and
// showing again what an edit, its undo or its redo changed.
#include "gui/pages/PropertyPages.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/WorkspacePage.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/RobotPages.h"
#include "gui/dialogs/frmObjOptSetting.h"

#include <exception>

#include <QComboBox>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace pellor {

namespace {
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
constexpr int kLinkToolTip = 161;
constexpr int kMsgNotShown = 347;
} // namespace

// ---- Showing nodes ----

void PropertyPages::showNode(TreeNode* node) {
    // A null node, or a click during a selection made by the pages themselves, is ignored.
    if (!node || m_ignoreClicks)
        return;
    // In link mode the click is handed to linkModeClick instead of showing the node.
    if (isLinkMode()) {
        linkModeClick(node);
        return;
    }
    const bool ready = m_ready;
    // Leaving a controller whose sampling rate is not a number would drop what was typed on
    // its page: the user corrects it first.
    if (ready && !checkSamplingRateOrWarn())
        return;
    // Any exception while showing is logged and reported; the pages may then be only partly
    // printed.
    try {
        if (ready)
            WriteBackPages(-1);
        // Several-items mode ends before the new selection is set and the pages are printed.
        endSeveral();
        m_document.nodes().setSelectedNode(node);
        const bool robot = m_variant.robotMode != 0;
        // The workspace shows its first controller child on the controller page, with that
        // controller's first item; with no controller child both pages are printed blank.
        if (TreeRules::isWorkspace(node)) {
            SetTabAvailability(node);
            PrintWorkspacePage();
            TreeNode* first = nullptr;
            for (const auto& c : node->children())
                if (TreeRules::controllerOf(c.get())) {
                    first = c.get();
                    break;
                }
            if (!first) {
                PrintControllerPage(nullptr);
                PrintItemPage(nullptr);
                if (m_robot) {
                    m_robot->printController(nullptr);
                    m_robot->printItem(nullptr);
                }
            } else {
                PassItemNamesToCtrlDetails(first);
                PrintControllerPage(first);
                if (m_robot)
                    m_robot->printController(first);
                showFirstItemOf(first);
            }
            // The workspace page comes to the front as tab 0.
            bringToFront(0);
            emit treeToolTipChanged(QString());
            EnableWorkspacePage();
        } else if (const clsPellorController* ctrl = TreeRules::controllerOf(node)) {
            SetTabAvailability(node);
            PassItemNamesToCtrlDetails(node);
            PrintControllerPage(node);
            if (m_robot)
                m_robot->printController(node);
            showFirstItemOf(node);
            emit treeToolTipChanged(QString());
            EnableControllerPage(ctrl->m_lType);
            bringToFront(robot ? 3 : 1);
        } else if (const clsPellorItem* item = TreeRules::itemOf(node)) {
            SetTabAvailability(node);
            // The item's controller is printed too, so the controller page matches the item shown.
            if (TreeNode* owner = TreeRules::GetParentController(node)) {
                PassItemNamesToCtrlDetails(owner);
                PrintControllerPage(owner);
                if (m_robot)
                    m_robot->printController(owner);
            }
            PrintItemPage(node);
            if (m_robot)
                m_robot->printItem(node);
            // The tree tool tip names the linked item when LinkItem is set, and is cleared
            // otherwise.
            emit treeToolTipChanged(item->LinkItem.isEmpty()
                                       ? QString()
                                       : m_locale.GetStringArgs(kLinkToolTip, {item->LinkItem}));
            EnableItemPage(item->m_lType);
            bringToFront(robot ? 4 : 2);
        }
        // A group leaves the pages as they are.
        emit availabilityChanged();
        // Runs after the pages are printed, since the rules read their controls, such as the
        // attribute box; a group reaches here too, with the pages unchanged.
        applyAttributeRule();
    } catch (const std::exception& e) {
        qCWarning(lcPellor) << "showing a node:" << e.what();
        message(kMsgNotShown, kWarning);
    }
}

// The first child is shown when it is an item; when it has children of its own, its first child if
// that is an item; otherwise the item page is blank. Children G{B,C} then A give B.
void PropertyPages::showFirstItemOf(TreeNode* ctrlNode) {
    TreeNode* shown = nullptr;
    if (ctrlNode->childCount() > 0) {
        TreeNode* first = ctrlNode->children().front().get();
        if (TreeRules::itemOf(first))
            shown = first;
        else if (first->childCount() > 0)
            shown = first->children().front().get();
    }
    PrintItemPage(TreeRules::itemOf(shown) ? shown : nullptr);
    if (m_robot)
        m_robot->printItem(TreeRules::itemOf(shown) ? shown : nullptr);
}

// A refused sampling rate keeps the current tab. Tab pages 0 to 2 are disabled and only the chosen
// one is enabled; then the node of that tab is asked to be selected, and none for other indexes.
void PropertyPages::showTab(int index) {
    if (!CheckSamplingRate())
        return;
    for (int i = 0; i < 3; ++i)
        m_tabs->widget(i)->setEnabled(false);
    TreeNode* node = nullptr;
    if (index == 0)
        node = m_document.root();
    else if (index == 1)
        node = shownControllerNode();
    else if (index == 2)
        node = shownItemNode();
    m_tabs->widget(index)->setEnabled(true);
    if (node)
        emit nodeSelectionRequested(node);
}

void PropertyPages::PrintWorkspacePage() {
    TreeNode* root = m_document.root();
    // Nothing is printed unless the root's tag is a workspace.
    const auto* workspace = root ? dynamic_cast<const clsPellorWorkspace*>(root->tag().get()) : nullptr;
    if (!workspace)
        return;
    // Showing only: the document stays as it is.
    m_workspace->print(*workspace);
    m_dialogs->printWorkspace(root->tag());
}

void PropertyPages::PrintControllerPage(TreeNode* node) {
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    // A null or non-controller node prints a default-constructed controller, which blanks the
    // page; only a real controller is held as shown.
    clsPellorController fresh;
    const clsPellorController& shown = ctrl ? *ctrl : fresh;
    m_controller->print(shown);
    m_shownController = hold(ctrl ? node : nullptr);
    m_dialogs->printController(ctrl);
    emit paneTextChanged(2, shown.RSQLCtrlName);
}

void PropertyPages::PrintItemPage(TreeNode* node) {
    const clsPellorItem* item = TreeRules::itemOf(node);
    // As for controllers: a blank item blanks the page and holds nothing as shown.
    clsPellorItem fresh;
    const clsPellorItem& shown = item ? *item : fresh;
    m_item->print(shown);
    m_shownItem = hold(item ? node : nullptr);
    QString group, bare;
    qint32 sep = 0;
    // Only the bare item name, without its group part, goes to pane 3.
    shown.GetGroupAndItemName(group, bare, sep);
    emit paneTextChanged(3, bare);
    m_objectOptions->PrintWorkingItemObjectOption(item);
    m_dialogs->printItem(item);
}

// Robot mode moves the controller and item pages to tabs 3 and 4. A workspace enables the
// controller tab when it has any child and the item tab when its first child has children; a
// controller enables the item tab when it has children; an item enables its own tab; other tabs
// are left as they are.
void PropertyPages::SetTabAvailability(TreeNode* node) {
    const bool robot = m_variant.robotMode != 0;
    const int ctrlTab = robot ? 3 : 1;
    const int itemTab = robot ? 4 : 2;
    if (TreeRules::isWorkspace(node)) {
        TreeNode* first = node->childCount() > 0 ? node->children().front().get() : nullptr;
        m_tabs->setTabEnabled(ctrlTab, first != nullptr);
        m_tabs->setTabEnabled(itemTab, first && first->childCount() > 0);
    } else if (TreeRules::controllerOf(node)) {
        m_tabs->setTabEnabled(ctrlTab, true);
        m_tabs->setTabEnabled(itemTab, node->childCount() > 0);
    } else if (TreeRules::itemOf(node)) {
        m_tabs->setTabEnabled(itemTab, true);
    }
}


// Called for each node that an edit, undo or redo changes. Only the page showing that node is
// printed again, then the enabling rules run; nodes not shown are ignored.
void PropertyPages::fieldsChanged(TreeNode* node) {
    if (!node)
        return;
    if (showsSeveral()) {
        // An undo or redo of many items tells of each: the page is printed once, after it.
        if (m_severalEdit || !m_severalSet.contains(node) || m_severalReprint)
            return;
        m_severalReprint = true;
        // A zero-delay timer prints once after the notices; an undo over five items gives five
        // calls but one reprint.
        QTimer::singleShot(0, this, [this] {
            if (std::exchange(m_severalReprint, false) && showsSeveral())
                printSeveral();
        });
        return;
    }
    // A node the pages are writing themselves is not reprinted: keepOwnEdit keeps what the page
    // shows.
    if (node == m_ownEdit) {
        keepOwnEdit(node);
    } else if (TreeRules::isWorkspace(node)) {
        PrintWorkspacePage();
    } else if (node == shownControllerNode()) {
        PrintControllerPage(node);
        if (m_robot)
            m_robot->printController(node);
    } else if (node == shownItemNode()) {
        const clsPellorItem* item = TreeRules::itemOf(node);
        PrintItemPage(node);
        if (m_robot)
            m_robot->printItem(node);
        // The tool tip changes only when this item is also the selected node.
        if (node == m_document.selectedNode())
            emit treeToolTipChanged(item->LinkItem.isEmpty()
                                       ? QString()
                                       : m_locale.GetStringArgs(kLinkToolTip, {item->LinkItem}));
    } else {
        return; // a node the pages do not show (one of many a replace changes)
    }
    // What can be changed follows what the pages now show.
    applyAttributeRule();
}

} // namespace pellor
