#include "gui/app/Commands.h"

#include <algorithm>
#include <array>

namespace pellor::CommandTable {

namespace {

using C = Command;
using P = Place;

// To add a command: one row here, its availability rule in CommandAvailability, and what it
// does in the main window's dispatch.
const CommandRow kTable[] = {
    // File menu (separators 2, 5, 8, 11).
    {.command = C::New, .menu = P::File, .menuIndex = 0, .menuCaption = "&New#2001"},
    {.command = C::Open, .menu = P::File, .menuIndex = 1, .menuCaption = "&Open...#2002",
     .button = 3, .tip = "Open#3001", .image = 11, .key = Qt::CTRL | Qt::Key_O},
    {.command = C::Save, .menu = P::File, .menuIndex = 3, .menuCaption = "&Save#2003",
     .button = 2, .tip = "Save#3000", .image = 10, .key = Qt::CTRL | Qt::Key_S},
    {.command = C::SaveAs, .menu = P::File, .menuIndex = 4, .menuCaption = "Save&As...#2004",
     .key = Qt::CTRL | Qt::Key_A},
    {.command = C::ImportSubtree, .menu = P::File, .menuIndex = 6, .menuCaption = "&Import...#2005",
     .popupIndex = 17, .popupCaption = "I&mport...#2036"},
    {.command = C::ExportSubtree, .menu = P::File, .menuIndex = 7, .menuCaption = "&Export...#2006",
     .popupIndex = 18, .popupCaption = "&Export...#2037"},
    {.command = C::ImportCsv, .menu = P::File, .menuIndex = 9,
     .menuCaption = "Import &from CSV file...#2007", .popupIndex = 20,
     .popupCaption = "Import &from CSV file...#2038"},
    {.command = C::ExportCsv, .menu = P::File, .menuIndex = 10,
     .menuCaption = "Export &to CSV file...#2008", .popupIndex = 21,
     .popupCaption = "Export &to CSV file...#2039"},
    {.command = C::CompareWithFile, .menu = P::File, .menuCaption = "Compare &With...#20300",
     .name = "mnuFileCompare", .before = 11},
    {.command = C::CompareWithSaved, .menu = P::File,
     .menuCaption = "Compare with Sa&ved Version#20301", .name = "mnuFileCompareSaved", .before = 11},
    {.command = C::Exit, .menu = P::File, .menuIndex = 12, .menuCaption = "E&xit#2009"},

    // Undo and Redo at the top of the Edit and pop-up menus.
    {.command = C::Undo, .menu = P::History, .menuCaption = "&Undo#20000",
     .key = Qt::CTRL | Qt::Key_Z, .name = "mnuUndo"},
    {.command = C::Redo, .menu = P::History, .menuCaption = "&Redo#20001",
     .key = Qt::CTRL | Qt::Key_Y, .otherKey = Qt::CTRL | Qt::SHIFT | Qt::Key_Z, .name = "mnuRedo"},

    // Edit menu (separators 3, 6, 8, 11, 14, 16) and pop-up menu (also 19, 22).
    {.command = C::AddController, .menu = P::Edit, .menuIndex = 0,
     .menuCaption = "&Add Controller...#2011", .popupIndex = 0,
     .popupCaption = "&Add Controller...#2029"},
    {.command = C::AddItem, .menu = P::Edit, .menuIndex = 1, .menuCaption = "Add &Item...#2012",
     .popupIndex = 1, .popupCaption = "Add &Item...#2030"},
    {.command = C::AddArrayItem, .menu = P::Edit, .menuIndex = 2,
     .menuCaption = "Add ArrayItem...#2041", .popupIndex = 2, .popupCaption = "Add ArrayItem...#2042"},
    {.command = C::AddAliasController, .menu = P::Edit, .menuIndex = 4,
     .menuCaption = "Add Alias Controller...#2043", .popupIndex = 4,
     .popupCaption = "Add Alias Controller...#2045"},
    {.command = C::AddAliasItem, .menu = P::Edit, .menuIndex = 5,
     .menuCaption = "Add Alias Item...#2044", .popupIndex = 5,
     .popupCaption = "Add Alias Item...#2046"},
    {.command = C::AddGroup, .menu = P::Edit, .menuIndex = 7, .menuCaption = "Add &Group...#2047",
     .popupIndex = 7, .popupCaption = "Add &Group...#2048"},
    {.command = C::Rename, .menu = P::Edit, .menuIndex = 9, .menuCaption = "&Rename...#2013",
     .popupIndex = 9, .popupCaption = "&Rename...#2031"},
    {.command = C::Delete, .menu = P::Edit, .menuIndex = 10, .menuCaption = "&Delete#2014",
     .popupIndex = 10, .popupCaption = "&Delete#2032", .button = 5, .tip = "Delete#3002",
     .image = 12},
    {.command = C::Copy, .menu = P::Edit, .menuIndex = 12, .menuCaption = "&Copy#2015",
     .popupIndex = 12, .popupCaption = "&Copy#2033", .button = 6, .tip = "Copy#3003", .image = 13},
    {.command = C::Paste, .menu = P::Edit, .menuIndex = 13, .menuCaption = "&Paste#2016",
     .popupIndex = 13, .popupCaption = "&Paste#2034", .button = 7, .tip = "Paste#3004",
     .image = 14},
    {.command = C::FillSeries, .menu = P::Edit, .menuCaption = "&Fill Series...#20440",
     .name = "mnuEditFillSeries", .before = 14},
    {.command = C::Clone, .menu = P::Edit, .menuCaption = "C&lone...#20441",
     .name = "mnuEditClone", .before = 14},
    {.command = C::Sort, .menu = P::Edit, .menuIndex = 15, .menuCaption = "&Sort#2017",
     .popupIndex = 15, .popupCaption = "&Sort#2035"},
    {.command = C::CopyDdeString, .menu = P::Edit, .menuIndex = 17,
     .menuCaption = "Copy DDE &String#2018", .popupIndex = 23,
     .popupCaption = "Copy DDE &String#2040"},

    // Action menu (separators 1, 4, 8) and the tool bar's service and tool buttons.
    {.command = C::Settings, .menu = P::Action, .menuIndex = 0, .menuCaption = "&Settings...#2020"},
    {.command = C::RegisterLocalServer, .menu = P::Action, .menuIndex = 2,
     .menuCaption = "Register Pellor as L&ocal Server#2049"},
    {.command = C::RegisterService, .menu = P::Action, .menuIndex = 3,
     .menuCaption = "Register Pellor as S&ervice#2050"},
    {.command = C::ServiceStart, .menu = P::Action, .menuIndex = 5,
     .menuCaption = "Service St&art#2021", .key = QKeyCombination(Qt::Key_F5)},
    {.command = C::ServiceStop, .menu = P::Action, .menuIndex = 6, .menuCaption = "Service St&op#2022"},
    {.command = C::ServiceRestart, .menu = P::Action, .menuIndex = 7,
     .menuCaption = "Service &Restart#2023"},
    {.command = C::ServiceToggle, .button = 9, .tip = "Service Start/Stop#3005", .image = 18},
    {.command = C::RunTester, .menu = P::Action, .menuIndex = 9,
     .menuCaption = "Run Pellor&Tester#2024", .button = 10, .tip = "Run PellorTester#3006",
     .image = 20},
    {.command = C::RunCmd, .menu = P::Action, .menuIndex = 10, .menuCaption = "Run Pellor&Cmd...#2025",
     .button = 11, .tip = "Run PellorControl#3007", .image = 21},
    {.command = C::RunLauncher, .menu = P::Action, .menuIndex = 11,
     .menuCaption = "Run Pellor&Launcher#2026", .button = 12, .tip = "Run PellorLauncher#3008",
     .image = 26},

    // Help menu (separator 1); the manual's caption is the variant's.
    {.command = C::Manual, .menu = P::Help, .menuIndex = 0, .menuCaption = "Manual",
     .key = QKeyCombination(Qt::Key_F1)},
    {.command = C::Version, .menu = P::Help, .menuIndex = 2, .menuCaption = "&Version...#2028"},
};

const MenuRow kMenus[] = {
    {P::File, "mnuFile", "&File#2000", 13},
    {P::Edit, "mnuEdit", "&Edit#2010", 18},
    {P::Action, "mnuAction", "&Action#2019", 12},
    {P::Help, "mnuHelp", "&Help#2027", 3},
};

int indexIn(const CommandRow& r, Place place) {
    switch (place) {
    case P::Popup:
        return r.popupIndex;
    case P::Toolbar:
        return r.button > 0 ? r.button : -1;
    default:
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

const CommandRow& row(Command command) {
    const auto it = std::find_if(std::begin(kTable), std::end(kTable),
                                 [command](const CommandRow& r) { return r.command == command; });
    Q_ASSERT(it != std::end(kTable));
    return *it;
}

std::optional<Command> at(Place place, int index) {
    if (index < 0)
        return std::nullopt;
    for (const CommandRow& r : kTable)
        if (indexIn(r, place) == index)
            return r.command;
    return std::nullopt;
}

int indexOf(Place place, Command command) {
    return indexIn(row(command), place);
}

QList<QKeySequence> shortcuts(const CommandRow& row) {
    QList<QKeySequence> keys;
    for (QKeyCombination key : {row.key, row.otherKey})
        if (key.key() != Qt::Key_unknown) // the default: no key
            keys.append(QKeySequence(key));
    return keys;
}

} // namespace pellor::CommandTable
