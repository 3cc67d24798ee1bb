#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>

#include <optional>
#include <span>

namespace pellor {

// Every command of the menus, the tree's pop-up menu and the tool bar, by name. Where a
// command sits, its caption, keys, picture and object name come from the one table below.
enum class Command {
    New, Open, Save, SaveAs, ImportSubtree, ExportSubtree, ImportCsv, ExportCsv,
    CompareWithFile, CompareWithSaved, Exit,
    Undo, Redo,
    AddController, AddItem, AddArrayItem, AddAliasController, AddAliasItem, AddGroup,
    Rename, Delete, Copy, Paste, Sort, CopyDdeString, FillSeries, Clone,
    Settings, RegisterLocalServer, RegisterService, ServiceStart, ServiceStop, ServiceRestart,
    ServiceToggle, RunTester, RunCmd, RunLauncher,
    Manual, Version,
};

// Where an entry sits. History is the top of both the Edit menu and the pop-up menu (one
// action shared by both).
enum class Place { File, Edit, Action, Help, History, Popup, Toolbar };

// One command: its menu entry, its pop-up entry and its tool bar button, each optional. A
// numbered entry keeps its number as object name ("mnuEditItem_17", "mnuPopupItem_23",
// "tbarMain_button_5"); the numbers left out of a menu or the tool bar are separators.
struct CommandRow {
    Command command;
    Place menu = Place::File;    // File, Edit, Action, Help or History
    int menuIndex = -1;          // -1: no menu entry, or an unnumbered one (see before)
    const char* menuCaption = nullptr; // "English text#id"
    int popupIndex = -1;
    const char* popupCaption = nullptr;
    int button = 0;              // tool bar button 1..12, 0 none
    const char* tip = nullptr;   // the button's tool tip, "English text#id"
    int image = -1;              // the button's picture in the image list
    QKeyCombination key = {};      // Qt::Key_unknown: none
    QKeyCombination otherKey = {};
    // An unnumbered menu entry: its object name, and the numbered entry it is inserted
    // before (after a separator named name + "Separator" ahead of the first of them).
    const char* name = nullptr;
    int before = -1;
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

inline constexpr int PopupEntries = 24;
inline constexpr int ToolbarButtons = 12;

} // namespace CommandTable
} // namespace pellor
