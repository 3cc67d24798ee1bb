/*
 * Holds the command table, with one row per command, and the four menus of the menu bar. Each row
 * gives the command's menu entry, pop-up entry and tool bar button (each optional), its captions
 * and keys, and what it runs. Every lookup is a linear scan of the fixed array. row finds a
 * command's row, at maps a place and entry number back to a command, and indexOf maps a command to
 * its number; the last two go through indexIn. unnumbered places entries that have no number and
 * names their separators, and shortcuts collects a row's keys. Rows reach the window only through
 * CommandTargets or ActionCommands, so the table keeps no state.
 */
#include "gui/app/Commands.h"

#include "gui/app/ActionCommands.h"
#include "gui/app/CommandTargets.h"
#include "gui/app/DocumentFiles.h"
#include "gui/app/ItemDialogs.h"
#include "gui/app/MainWindowUi.h"
#include "gui/editor/CompareActions.h"
#include "gui/editor/CsvActions.h"
#include "gui/editor/FindActions.h"
#include "gui/editor/TransferActions.h"
#include "gui/editor/TreeActions.h"

#include <QAction>
#include <QMainWindow>

#include <algorithm>
#include <array>

namespace pellor::CommandTable {

namespace {

using C = Command;
using P = Place;
using T = CommandTargets;
using A = ActionCommands;

// Edit > Add ...: the tree's add command for the entry of the command.
template <Command command>
void addNode(CommandTargets& t) {
    // The command is a template argument so that each add entry gets its own captureless function,
    // which fits CommandRow's plain function pointer; the tree receives the command itself.
    t.tree.AddNewNode(command);
}

// To add a command: its name in Command, one row here (where it sits, its caption and keys,
// what it runs) and its availability rule in CommandAvailability.
const CommandRow kTable[] = {
    // File menu (separators 2, 5, 8, 11).
    {.command = C::New, .menu = P::File, .menuIndex = 0, .menuCaption = "&New#2001",
     .run = [](T& t) { t.files.commandNew(); }},
    {.command = C::Open, .menu = P::File, .menuIndex = 1, .menuCaption = "&Open...#2002",
     .button = 3, .tip = "Open#3001", .image = 11, .key = Qt::CTRL | Qt::Key_O,
     .run = [](T& t) { t.files.commandOpen(); }},
    {.command = C::Save, .menu = P::File, .menuIndex = 3, .menuCaption = "&Save#2003",
     .button = 2, .tip = "Save#3000", .image = 10, .key = Qt::CTRL | Qt::Key_S,
     .run = [](T& t) { t.files.commandSave(false); }},
    {.command = C::SaveAs, .menu = P::File, .menuIndex = 4, .menuCaption = "Save&As...#2004",
     .key = Qt::CTRL | Qt::Key_A, .run = [](T& t) { t.files.commandSave(true); }},
    {.command = C::ImportSubtree, .menu = P::File, .menuIndex = 6, .menuCaption = "&Import...#2005",
     .popupIndex = 17, .popupCaption = "I&mport...#2036",
     .run = [](T& t) { t.transfer.ImportSubtree(); }},
    {.command = C::ExportSubtree, .menu = P::File, .menuIndex = 7, .menuCaption = "&Export...#2006",
     .popupIndex = 18, .popupCaption = "&Export...#2037",
     .run = [](T& t) { t.transfer.ExportSubtree(); }},
    {.command = C::ImportCsv, .menu = P::File, .menuIndex = 9,
     .menuCaption = "Import &from CSV file...#2007", .popupIndex = 20,
     .popupCaption = "Import &from CSV file...#2038", .run = [](T& t) { t.csv.ImportCsv(); }},
    {.command = C::ExportCsv, .menu = P::File, .menuIndex = 10,
     .menuCaption = "Export &to CSV file...#2008", .popupIndex = 21,
     .popupCaption = "Export &to CSV file...#2039", .run = [](T& t) { t.csv.ExportCsv(); }},
    {.command = C::CompareWithFile, .menu = P::File, .menuCaption = "Compare &With...#20300",
     .name = "mnuFileCompare", .before = 11, .run = [](T& t) { t.compare.CompareWithFile(); }},
    {.command = C::CompareWithSaved, .menu = P::File,
     .menuCaption = "Compare with Sa&ved Version#20301", .name = "mnuFileCompareSaved",
     .before = 11, .run = [](T& t) { t.compare.CompareWithSaved(t.files.path()); }},
    {.command = C::Exit, .menu = P::File, .menuIndex = 12, .menuCaption = "E&xit#2009",
     .run = [](T& t) { t.window.close(); }},

    // Undo and Redo at the top of the Edit and pop-up menus.
    {.command = C::Undo, .menu = P::History, .menuCaption = "&Undo#20000",
     .key = Qt::CTRL | Qt::Key_Z, .name = "mnuUndo", .run = [](T& t) { t.tree.undo(); }},
    {.command = C::Redo, .menu = P::History, .menuCaption = "&Redo#20001",
     .key = Qt::CTRL | Qt::Key_Y, .otherKey = Qt::CTRL | Qt::SHIFT | Qt::Key_Z, .name = "mnuRedo",
     .run = [](T& t) { t.tree.redo(); }},

    // Edit menu (separators 3, 6, 8, 11, 14, 16) and pop-up menu (also 19, 22).
    {.command = C::AddController, .menu = P::Edit, .menuIndex = 0,
     .menuCaption = "&Add Controller...#2011", .popupIndex = 0,
     .popupCaption = "&Add Controller...#2029", .run = addNode<C::AddController>},
    {.command = C::AddItem, .menu = P::Edit, .menuIndex = 1, .menuCaption = "Add &Item...#2012",
     .popupIndex = 1, .popupCaption = "Add &Item...#2030", .run = addNode<C::AddItem>},
    {.command = C::AddArrayItem, .menu = P::Edit, .menuIndex = 2,
     .menuCaption = "Add ArrayItem...#2041", .popupIndex = 2,
     .popupCaption = "Add ArrayItem...#2042", .run = addNode<C::AddArrayItem>},
    {.command = C::AddAliasController, .menu = P::Edit, .menuIndex = 4,
     .menuCaption = "Add Alias Controller...#2043", .popupIndex = 4,
     .popupCaption = "Add Alias Controller...#2045", .run = addNode<C::AddAliasController>},
    {.command = C::AddAliasItem, .menu = P::Edit, .menuIndex = 5,
     .menuCaption = "Add Alias Item...#2044", .popupIndex = 5,
     .popupCaption = "Add Alias Item...#2046", .run = addNode<C::AddAliasItem>},
    {.command = C::AddGroup, .menu = P::Edit, .menuIndex = 7, .menuCaption = "Add &Group...#2047",
     .popupIndex = 7, .popupCaption = "Add &Group...#2048", .run = addNode<C::AddGroup>},
    {.command = C::Rename, .menu = P::Edit, .menuIndex = 9, .menuCaption = "&Rename...#2013",
     .popupIndex = 9, .popupCaption = "&Rename...#2031",
     .run = [](T& t) { t.tree.RenameSelectedNode(); }},
    {.command = C::Delete, .menu = P::Edit, .menuIndex = 10, .menuCaption = "&Delete#2014",
     .popupIndex = 10, .popupCaption = "&Delete#2032", .button = 5, .tip = "Delete#3002",
     .image = 12, .run = [](T& t) { t.tree.DeleteSelectedNode(); }},
    {.command = C::Copy, .menu = P::Edit, .menuIndex = 12, .menuCaption = "&Copy#2015",
     .popupIndex = 12, .popupCaption = "&Copy#2033", .button = 6, .tip = "Copy#3003", .image = 13,
     .run = [](T& t) { t.transfer.TreeCopy(); }},
    {.command = C::Paste, .menu = P::Edit, .menuIndex = 13, .menuCaption = "&Paste#2016",
     .popupIndex = 13, .popupCaption = "&Paste#2034", .button = 7, .tip = "Paste#3004",
     .image = 14, .run = [](T& t) { t.transfer.TreePaste(); }},
    {.command = C::FillSeries, .menu = P::Edit, .menuCaption = "&Fill Series...#20440",
     .name = "mnuEditFillSeries", .before = 14, .run = [](T& t) { t.dialogs.fillSeries(); }},
    {.command = C::Clone, .menu = P::Edit, .menuCaption = "C&lone...#20441",
     .name = "mnuEditClone", .before = 14, .run = [](T& t) { t.dialogs.cloneItem(); }},
    {.command = C::Sort, .menu = P::Edit, .menuIndex = 15, .menuCaption = "&Sort#2017",
     .popupIndex = 15, .popupCaption = "&Sort#2035",
     .run = [](T& t) { t.tree.SortSelectedNode(); }},
    {.command = C::CopyDdeString, .menu = P::Edit, .menuIndex = 17,
     .menuCaption = "Copy DDE &String#2018", .popupIndex = 23,
     .popupCaption = "Copy DDE &String#2040", .run = [](T& t) { t.tree.CopyDdeString(); }},
    // Finding, at the end of the Edit menu; Find References also at the end of the pop-up.
    {.command = C::Find, .menu = P::Edit, .menuCaption = "&Find...#20100",
     .key = Qt::CTRL | Qt::Key_F, .name = "mnuFind", .before = 18, .atOnce = true,
     .run = [](T& t) { t.find.Find(); }},
    {.command = C::FindNext, .menu = P::Edit, .menuCaption = "Find &Next#20101",
     .key = QKeyCombination(Qt::Key_F3), .name = "mnuFindNext", .before = 18,
     .run = [](T& t) { t.find.FindNext(); }},
    {.command = C::FindPrevious, .menu = P::Edit, .menuCaption = "Find Pre&vious#20102",
     .key = Qt::SHIFT | Qt::Key_F3, .name = "mnuFindPrevious", .before = 18,
     .run = [](T& t) { t.find.FindPrevious(); }},
    {.command = C::Replace, .menu = P::Edit, .menuCaption = "Rep&lace...#20104",
     .key = Qt::CTRL | Qt::Key_H, .name = "mnuReplace", .before = 18,
     .run = [](T& t) { t.find.Replace(); }},
    {.command = C::FindReferences, .menu = P::Edit, .menuCaption = "Find Refer&ences#20103",
     .popupCaption = "Find Refer&ences#20103", .name = "mnuFindReferences", .before = 18,
     .popupName = "mnuPopupFindReferences", .popupBefore = PopupEntries,
     .popupSeparator = "mnuPopupFindSeparator", .run = [](T& t) { t.find.FindReferences(); }},

    // Action menu (separators 1, 4, 8) and the tool bar's service and tool buttons.
    {.command = C::Settings, .menu = P::Action, .menuIndex = 0, .menuCaption = "&Settings...#2020",
     .action = [](A& a) { a.ShowSettings(); }},
    {.command = C::RegisterLocalServer, .menu = P::Action, .menuIndex = 2,
     .menuCaption = "Register Pellor as L&ocal Server#2049",
     .action = [](A& a) { a.RegisterServer(false); }},
    {.command = C::RegisterService, .menu = P::Action, .menuIndex = 3,
     .menuCaption = "Register Pellor as S&ervice#2050",
     .action = [](A& a) { a.RegisterServer(true); }},
    {.command = C::ServiceStart, .menu = P::Action, .menuIndex = 5,
     .menuCaption = "Service St&art#2021", .key = QKeyCombination(Qt::Key_F5),
     .action = [](A& a) { a.StartService(); }},
    {.command = C::ServiceStop, .menu = P::Action, .menuIndex = 6,
     .menuCaption = "Service St&op#2022", .action = [](A& a) { a.StopService(); }},
    {.command = C::ServiceRestart, .menu = P::Action, .menuIndex = 7,
     .menuCaption = "Service &Restart#2023", .action = [](A& a) { a.RestartService(); }},
    // Starts the service when the click left the button pressed, else stops it.
    {.command = C::ServiceToggle, .button = 9, .tip = "Service Start/Stop#3005", .image = 18,
     .run = [](T& t) {
         // This row has no action field, so it runs through CommandTargets to read the button's
         // own state. The tool bar's QAction for ServiceToggle must exist, and its checked state
         // after the click picks start (checked) or stop (unchecked). The row sets no menuIndex
         // and no name, so although menu defaults to File it has no File entry.
         t.actions.toggleService(t.ui.action(P::Toolbar, C::ServiceToggle)->isChecked());
     }},
    {.command = C::RunTester, .menu = P::Action, .menuIndex = 9,
     .menuCaption = "Run Pellor&Tester#2024", .button = 10, .tip = "Run PellorTester#3006",
     .image = 20, .action = [](A& a) { a.RunTool(QStringLiteral("PellorTester")); }},
    {.command = C::RunCmd, .menu = P::Action, .menuIndex = 10,
     .menuCaption = "Run Pellor&Cmd...#2025", .button = 11, .tip = "Run PellorControl#3007",
     .image = 21, .action = [](A& a) { a.RunCmd(); }},
    {.command = C::RunLauncher, .menu = P::Action, .menuIndex = 11,
     .menuCaption = "Run Pellor&Launcher#2026", .button = 12, .tip = "Run PellorLauncher#3008",
     .image = 26, .action = [](A& a) { a.RunTool(QStringLiteral("PellorLauncher")); }},

    // Help menu (separator 1); the manual's caption is the variant's.
    {.command = C::Manual, .menu = P::Help, .menuIndex = 0, .menuCaption = "Manual",
     .key = QKeyCombination(Qt::Key_F1), .run = [](T& t) { t.actions.showManual(); }},
    {.command = C::Version, .menu = P::Help, .menuIndex = 2, .menuCaption = "&Version...#2028",
     .run = [](T& t) { t.actions.showVersion(); }},
};

// Each count includes the separators, which are the numbers no row uses. In File, rows take 0, 1,
// 3, 4, 6, 7, 9, 10 and 12 (nine entries), and the separators 2, 5, 8 and 11 bring the count to
// 13. Edit, Action and Help add up the same way to 18, 12 and 3. An unnumbered row whose before
// equals the count, such as Find with 18, goes at the menu's end.
const MenuRow kMenus[] = {
    {P::File, "mnuFile", "&File#2000", 13},
    {P::Edit, "mnuEdit", "&Edit#2010", 18},
    {P::Action, "mnuAction", "&Action#2019", 12},
    {P::Help, "mnuHelp", "&Help#2027", 3},
};

// Gives the number of a row's entry in one place, or -1 when it has none there. Because -1 is also
// the default of menuIndex and popupIndex, rows without an entry need no special case. History
// falls to the default branch, and since its rows carry no menuIndex it yields -1 for them.
int indexIn(const CommandRow& r, Place place) {
    switch (place) {
    case P::Popup:
        return r.popupIndex;
    case P::Toolbar:
        // Buttons count from 1, so the default 0 must become -1: Open gives 3, New gives -1.
        return r.button > 0 ? r.button : -1;
    default:
        // A row belongs to a single menu: Delete asked for Edit gives 10, but asked for File it
        // gives -1 even though its menuIndex is 10.
        return r.menu == place ? r.menuIndex : -1;
    }
}

} // namespace

std::span<const CommandRow> table() {
    return kTable;
}

std::span<const MenuRow> menus() {
    return kMenus;
}

// This returns the first row holding the command. Every command passed in must have a row, and
// Q_ASSERT checks that only in debug builds.
const CommandRow& row(Command command) {
    const auto it = std::find_if(std::begin(kTable), std::end(kTable),
                                 [command](const CommandRow& r) { return r.command == command; });
    Q_ASSERT(it != std::end(kTable));
    return *it;
}

// Without this early return, at(place, -1) would match the first row that has no entry in that
// place, because indexIn reports -1 for none.
std::optional<Command> at(Place place, int index) {
    if (index < 0)
        return std::nullopt;
    // The first row whose number matches wins, so each number is meant to appear once per place.
    // For example, at(Toolbar, 9) gives ServiceToggle, while at(File, 2) gives nothing because 2
    // is a separator.
    for (const CommandRow& r : kTable)
        if (indexIn(r, place) == index)
            return r.command;
    return std::nullopt;
}

// This goes through row, so the command must be in the table. An unnumbered entry, such as Find in
// Edit, gives -1 just like having no entry.
int indexOf(Place place, Command command) {
    return indexIn(row(command), place);
}

Unnumbered unnumbered(const CommandRow& row, Place place) {
    // For the pop-up only popupName counts. FindReferences gives mnuPopupFindReferences, before 24
    // (PopupEntries, the pop-up's end), and its explicit separator mnuPopupFindSeparator.
    if (place == P::Popup) {
        if (!row.popupName)
            return {};
        return {row.popupName, row.popupBefore,
                row.popupSeparator ? QLatin1String(row.popupSeparator)
                                   : QLatin1String(row.popupName) + QStringLiteral("Separator")};
    }
    // A menu entry counts as unnumbered only when the row is in this menu, has menuIndex -1 and
    // has a name. A null name means there is none. Find in Edit gives mnuFind, before 18 and
    // mnuFindSeparator, while Open in File gives none because it is numbered.
    if (row.menu != place || row.menuIndex >= 0 || !row.name)
        return {};
    return {row.name, row.before, QLatin1String(row.name) + QStringLiteral("Separator")};
}

// Takes key, then otherKey, and skips any left at the default, whose key is Qt::Key_unknown. Redo
// gives Ctrl+Y then Ctrl+Shift+Z, and New gives an empty list.
QList<QKeySequence> shortcuts(const CommandRow& row) {
    QList<QKeySequence> keys;
    for (QKeyCombination key : {row.key, row.otherKey})
        if (key.key() != Qt::Key_unknown) // the default: no key
            keys.append(QKeySequence(key));
    return keys;
}

} // namespace pellor::CommandTable
