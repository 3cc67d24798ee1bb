/*
 * Turns the document's selection, the tree view's selected nodes, the clipboard and the server's
 * service state into a CommandAvailability Situation. It hands that Situation to the rule
 * functions (fileMenu, editMenu, actionMenu, popupMenu, toolbar) and writes the enabled states
 * they return onto the actions MainWindowUi keeps by place and command. situation() feeds
 * states(), and apply() sets each returned state; refreshMenu, refreshPopup and UpdateToolbarState
 * are the entry points that run this chain. The service state is cached in mutable members for
 * kServiceStateLifetimeMs, and forgetServiceState makes the next situation() ask again.
 */
#include "gui/app/MenuStates.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/platform/ServiceManager.h"
#include "gui/app/MainWindowUi.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/ImageList.h"
#include "gui/widgets/ClipboardFormats.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>

namespace pellor {

using namespace CommandAvailability;

MenuStates::MenuStates(MainWindowUi& ui, const ConfigDocument& document,
                       const ProgramVariant& variant, ServiceManager& services)
    : m_ui(ui), m_document(document), m_variant(variant), m_services(services) {}

Situation MenuStates::situation() const {
    Situation s;
    s.variant = m_variant.number;
    s.kestrin = m_variant.robotMode != 0;
    s.treeHasNodes = m_document.nodes().Count() > 0;
    TreeNode* node = m_document.selectedNode();
    // A node that is not in the document's tree counts as nothing selected; a node none of the
    // TreeRules checks match keeps the Situation's default selection.
    if (!node || node->tree() != &m_document.nodes())
        s.selected = Selection::None;
    else if (TreeRules::isWorkspace(node))
        s.selected = Selection::Root;
    else if (TreeRules::controllerOf(node))
        s.selected = Selection::Controller;
    else if (TreeRules::groupOf(node))
        s.selected = Selection::Group;
    else if (TreeRules::itemOf(node))
        s.selected = Selection::Item;
    // A group's controller is its direct parent; for any other node GetParentController walks up.
    // When no controller is found, controllerIsAlias keeps its default; only m_lType 1 sets it.
    TreeNode* ctrl =
        TreeRules::groupOf(node) ? node->parent() : TreeRules::GetParentController(node);
    if (const auto* c = TreeRules::controllerOf(ctrl))
        s.controllerIsAlias = c->m_lType == 1;
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    s.clipboardHasSubtree = ClipboardFormats::holdsSubtree(clip);
    // Asking the service manager takes a process; a state a moment old is good enough.
    if (!m_serviceAge.isValid() || m_serviceAge.hasExpired(kServiceStateLifetimeMs)) {
        // The answer and the restarted timer are reused by every situation() within the next 1000
        // ms.
        m_serviceState = m_services.QueryServiceState(m_variant.serviceName);
        m_serviceAge.start();
    }
    s.serviceState = m_serviceState;
    // The rules get the Edit entry's present state; states() swaps in the pop-up's own entry for
    // Place::Popup.
    s.previousAddGroup = m_ui.action(Place::Edit, Command::AddGroup)->isEnabled();
    if (m_ui.tvList) {
        const std::vector<TreeNode*> nodes = m_ui.tvList->selectedNodes();
        // Never below 1: an empty selection still counts as one node. With no nodes, first is
        // nullptr and all_of yields true.
        s.selectedNodes = std::max<int>(1, int(nodes.size()));
        s.selectedItems = int(std::count_if(nodes.begin(), nodes.end(), [](TreeNode* n) {
            return TreeRules::itemOf(n) != nullptr;
        }));
        const TreeNode* first =
            nodes.empty() ? nullptr : TreeRules::GetParentController(nodes.front());
        s.selectedOfOneController = std::all_of(nodes.begin(), nodes.end(), [first](TreeNode* n) {
            return TreeRules::GetParentController(n) == first;
        });
    }
    return s;
}

void MenuStates::forgetServiceState() {
    m_serviceAge.invalidate();
}

MenuStates::CommandStates MenuStates::states(Place place) const {
    Situation s = situation();
    switch (place) {
    case Place::File:
        return fileMenu(s);
    case Place::Edit:
        return editMenu(s);
    case Place::Action:
        return actionMenu(s);
    case Place::Popup:
        // The pop-up has its own Add Group entry, whose state can differ from the Edit menu's.
        s.previousAddGroup = m_ui.action(Place::Popup, Command::AddGroup)->isEnabled();
        return popupMenu(s);
    case Place::Toolbar:
        // Only the enabled states; the service button's pressed state and picture are set by
        // UpdateToolbarState.
        return toolbar(s).enabled;
    default:
        // Help, History and any other place get an empty map, so apply changes nothing.
        return {};
    }
}

// Commands with no action in that place are skipped, and commands not in the map keep their state.
void MenuStates::apply(Place place, const CommandStates& states) {
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        if (QAction* action = m_ui.action(place, it.key()))
            action->setEnabled(it.value());
}

void MenuStates::refreshMenu(Place menu) {
    if (menu == Place::Action)
        UpdateToolbarState();
    apply(menu, states(menu));
}

void MenuStates::refreshPopup() {
    apply(Place::Popup, states(Place::Popup));
}

void MenuStates::UpdateToolbarState() {
    const Toolbar t = toolbar(situation());
    apply(Place::Toolbar, t.enabled);
    QAction* service = m_ui.action(Place::Toolbar, Command::ServiceToggle);
    service->setCheckable(true);
    // When the rules leave the pressed state undecided, the last decided state is shown again.
    if (t.servicePressed)
        m_servicePressed = *t.servicePressed;
    {
        // Showing the state is no request to change it: the window runs the service command
        // on every other toggle of the button.
        const QSignalBlocker quiet(service);
        service->setChecked(m_servicePressed);
    }
    if (t.serviceImage)
        service->setIcon(ImageList::icon(*t.serviceImage));
}

void MenuStates::setCommandsEnabled(bool enabled) {
    m_commandsEnabled = enabled;
    // Disabling a menu's menuAction greys its title on the menu bar, so the menu cannot be opened.
    for (QMenu* menu : {m_ui.mnuFile, m_ui.mnuEdit, m_ui.mnuAction, m_ui.mnuHelp})
        menu->menuAction()->setEnabled(enabled);
    // Their keys too: Ctrl+Z must not change the tree under an open pop-up.
    for (QAction* history : {m_ui.mnuUndo, m_ui.mnuRedo})
        history->setShortcutContext(enabled ? Qt::WindowShortcut : Qt::WidgetShortcut);
    // Disabling the tool bar disables each of its buttons; m_commandsEnabled is what popupEnabled
    // reports to the window before it opens the pop-up menu.
    m_ui.tbarMain->setEnabled(enabled);
}

} // namespace pellor
