#pragma once

#include "gui/app/CommandTargets.h"
#include "gui/app/Commands.h"

#include <QObject>

#include <functional>

namespace pellor {

class ConfigDocument;
class MenuStates;
class PropertyPages;
class modLocale;

// Runs the commands of the menus, the pop-up menu and the tool bar: every action built from
// the command table runs what its row names, after the checks every command makes (nothing
// while the commands are off, the sampling rate acceptable, the pages written back). Opening a
// menu recomputes its entries; Undo and Redo name what they undo.
class MainWindowCommands : public QObject {
    Q_OBJECT

public:
    // Everything given must outlive this object.
    MainWindowCommands(CommandTargets targets, MenuStates& menuStates, PropertyPages& pages,
                       ConfigDocument& document, const modLocale& locale);

    // Commands run only while the window is ready (a document shown).
    void setReady(bool ready) { m_ready = ready; }

    // Runs a command as it is (without the checks runCommand makes first).
    void execute(Command command);
    // The command at a numbered entry of a place, as it is (separators do nothing).
    void executeEntry(Place place, int index);
    // Runs a menu, key or tool bar command unless the sampling rate is not acceptable or the
    // commands are off (link mode); the pages are written back first.
    void runCommand(const std::function<void()>& command);
    // A menu of the menu bar opens (0 File, 1 Edit, 3 Action): the sampling rate is checked,
    // the pages written back, the entries recomputed. False when the sampling rate refused it.
    // (mnuMain_Click)
    bool menuOpened(int menu);
    // A tool bar button (1..12) is clicked; the tool bar follows (tbarMain_ButtonClick).
    void buttonClicked(int button);

private:
    void connectActions();
    void connectMenus();
    void updateHistoryActions();

    CommandTargets m_targets;
    MenuStates& m_menuStates;
    PropertyPages& m_pages;
    ConfigDocument& m_document;
    const modLocale& m_locale;
    bool m_ready = false;
};

} // namespace pellor
