#include "gui/app/MenuStates.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/platform/ServiceManager.h"
#include "gui/widgets/ClipboardFormats.h"
#include "gui/app/MainWindowUi.h"
#include "gui/editor/ImageList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolBar>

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
    TreeNode* ctrl = TreeRules::groupOf(node) ? node->parent() : TreeRules::GetParentController(node);
    if (const auto* c = TreeRules::controllerOf(ctrl))
        s.controllerIsAlias = c->m_lType == 1;
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    s.clipboardHasSubtree = clip && (clip->hasFormat(ClipboardFormats::Controller) ||
                                     clip->hasFormat(ClipboardFormats::Item));
    // Asking the service manager takes a process; a state a moment old is good enough.
    if (!m_serviceAge.isValid() || m_serviceAge.hasExpired(kServiceStateLifetimeMs)) {
        m_serviceState = m_services.QueryServiceState(m_variant.serviceName);
        m_serviceAge.start();
    }
    s.serviceState = m_serviceState;
    s.previousAddGroup = m_ui.mnuEditItem[7]->isEnabled();
    return s;
}

void MenuStates::forgetServiceState() {
    m_serviceAge.invalidate();
}

void MenuStates::apply(const QList<QAction*>& actions, const States& states) {
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        if (it.key() >= 0 && it.key() < actions.size())
            actions[it.key()]->setEnabled(it.value());
}

void MenuStates::mnuMain_Click(int menu) {
    const Situation s = situation();
    if (menu == 0) {
        apply(m_ui.mnuFileItem, fileMenu(s));
    } else if (menu == 1) {
        apply(m_ui.mnuEditItem, editMenu(s));
    } else if (menu == 3) {
        UpdateToolbarState();
        apply(m_ui.mnuActionItem, actionMenu(s));
    }
}

void MenuStates::mnuPopup_Click() {
    Situation s = situation();
    s.previousAddGroup = m_ui.mnuPopupItem[7]->isEnabled();
    apply(m_ui.mnuPopupItem, popupMenu(s));
}

void MenuStates::UpdateToolbarState() {
    const Toolbar t = toolbar(situation());
    for (auto it = t.enabled.cbegin(); it != t.enabled.cend(); ++it)
        if (QAction* button = m_ui.tbarMainButton.value(it.key()))
            button->setEnabled(it.value());
    QAction* service = m_ui.tbarMainButton[9];
    service->setCheckable(true);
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
    for (QMenu* menu : {m_ui.mnuFile, m_ui.mnuEdit, m_ui.mnuAction, m_ui.mnuHelp})
        menu->menuAction()->setEnabled(enabled);
    // Their keys too: Ctrl+Z must not change the tree under an open pop-up.
    for (QAction* history : {m_ui.mnuUndo, m_ui.mnuRedo})
        history->setShortcutContext(enabled ? Qt::WindowShortcut : Qt::WidgetShortcut);
    m_ui.tbarMain->setEnabled(enabled);
}

} // namespace pellor
