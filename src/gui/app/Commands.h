#pragma once

#include "core/rules/Command.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <span>

namespace pellor {

class ActionCommands;
struct CommandTargets;

// Where an entry sits. History is the top of both the Edit menu and the pop-up menu (one
// action shared by both).
enum class Place { File, Edit, Action, Help, History, Popup, Toolbar };

// One command: its menu entry, its pop-up entry and its tool bar button, each optional, and
// what it runs. A numbered entry keeps its number as object name ("mnuEditItem_17",
// "mnuPopupItem_23", "tbarMain_button_5"); the numbers left out of a menu or the tool bar are
// separators.
struct CommandRow {
    Command command;
    Place menu = Place::File;    // File, Edit, Action, Help or History
    int menuIndex = -1;          // -1: no menu entry, or an unnumbered one (see name)
    const char* menuCaption = nullptr; // "English text#id"
    int popupIndex = -1;         // -1: no pop-up entry, or an unnumbered one (see popupName)
    const char* popupCaption = nullptr;
    int button = 0;              // tool bar button 1..12, 0 none
    const char* tip = nullptr;   // the button's tool tip, "English text#id"
    int image = -1;              // the button's picture in the image list
    QKeyCombination key = {};      // Qt::Key_unknown: none
    QKeyCombination otherKey = {};
    // An unnumbered menu entry: its object name, and the numbered entry it is inserted before
    // (the menu's entry count: at its end). Unnumbered entries before the same number follow
    // one separator, named after the first of them + "Separator".
    const char* name = nullptr;
    int before = -1;
    // The same for an unnumbered pop-up entry; popupSeparator names the separator ahead of
    // the entries when this is the first of them (else popupName + "Separator").
    const char* popupName = nullptr;
    int popupBefore = -1;
    const char* popupSeparator = nullptr;
    // The command runs at once, without the window's checks first (the pages written back,
    // nothing while the commands are off): it neither reads nor changes the document.
    bool atOnce = false;
    // What the command does, given what the window's commands act on.
    void (*run)(CommandTargets&) = nullptr;
    // Or, for the server's commands, what ActionCommands runs (the menus and the tool bar
    // follow afterwards).
    void (*action)(ActionCommands&) = nullptr;
};

// A menu of the menu bar.
struct MenuRow {
    Place place;
    const char* objectName; // "mnuFile"; its entries are "mnuFileItem_<n>"
    const char* caption;
    int entries;            // numbered 0..entries-1
};

namespace CommandTable {

std::span<const CommandRow> table();
std::span<const MenuRow> menus();
const CommandRow& row(Command command);
// The command at a numbered entry (Place::Popup and Place::Toolbar included), if any.
std::optional<Command> at(Place place, int index);
// The number of the command's entry in a place, -1 when it has none there.
int indexOf(Place place, Command command);
// The keys of the command's menu entry (none, one or two).
QList<QKeySequence> shortcuts(const CommandRow& row);

// Where the command's unnumbered entry in a menu (or the pop-up) sits: its object name, the
// numbered entry it goes before and the name of the separator ahead of it when it is the
// first there; no name when it has none.
struct Unnumbered {
    const char* name = nullptr;
    int before = -1;
    QString separator;
};
Unnumbered unnumbered(const CommandRow& row, Place place);

inline constexpr int PopupEntries = 24;
inline constexpr int ToolbarButtons = 12;

} // namespace CommandTable
} // namespace pellor
