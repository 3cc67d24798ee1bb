#pragma once

#include "core/app/ProgramVariant.h"
#include "core/rules/CommandAvailability.h"
#include "gui/app/Commands.h"

#include <QElapsedTimer>

class QAction;

namespace pellor {

class ConfigDocument;
class ServiceManager;
struct MainWindowUi;

// Puts the decisions of CommandAvailability onto the main window's menus and tool bar: which
// node is selected, what the clipboard holds and the state of the server's service go in,
// enabled entries and the service button's look come out.
class MenuStates {
public:
    MenuStates(MainWindowUi& ui, const ConfigDocument& document, const ProgramVariant& variant,
               ServiceManager& services);

    // What the decisions are taken from, now.
    CommandAvailability::Situation situation() const;
    // Enabled states by command for the entries of one place (File, Edit, Action, Popup or
    // Toolbar), as the rules decide them. An entry the rules leave as it is does not appear.
    using CommandStates = CommandAvailability::States;
    CommandStates states(Place place) const;
    // A menu of the menu bar is opened (File, Edit or Action): its entries follow the rules.
    // (mnuMain_Click)
    void refreshMenu(Place menu);
    // The tree's pop-up menu is opened (mnuPopup_Click).
    void refreshPopup();
    // The tool bar's states; the service button is left pressed exactly when the service
    // runs or is starting (as it was last seen for the states in which it is not decided),
    // whatever toggled it before.
    void UpdateToolbarState();
    // The menus, the pop-up menu and the tool bar all at once (link mode and the object
    // option pop-up switch them off while they are open).
    void setCommandsEnabled(bool enabled);
    bool popupEnabled() const { return m_commandsEnabled; }
    // The service's state is asked again next time (after a service command).
    void forgetServiceState();

private:
    void apply(Place place, const CommandStates& states);

    MainWindowUi& m_ui;
    const ConfigDocument& m_document;
    ProgramVariant m_variant;
    ServiceManager& m_services;
    bool m_commandsEnabled = true;
    static constexpr qint64 kServiceStateLifetimeMs = 1000;
    mutable QElapsedTimer m_serviceAge;
    mutable qint32 m_serviceState = -2;
    bool m_servicePressed = false;
};

} // namespace pellor
