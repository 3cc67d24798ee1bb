#pragma once

namespace pellor {

// Every command of the menus, the tree's pop-up menu and the tool bar, by name. The
// availability rules (CommandAvailability) decide them by these names; where a command sits,
// its caption, keys, picture, object name and what it runs come from the main window's
// command table.
enum class Command {
    New, Open, Save, SaveAs, ImportSubtree, ExportSubtree, ImportCsv, ExportCsv,
    CompareWithFile, CompareWithSaved, Exit,
    Undo, Redo,
    AddController, AddItem, AddArrayItem, AddAliasController, AddAliasItem, AddGroup,
    Rename, Delete, Copy, Paste, Sort, CopyDdeString, FillSeries, Clone,
    Find, FindNext, FindPrevious, Replace, FindReferences,
    Settings, RegisterLocalServer, RegisterService, ServiceStart, ServiceStop, ServiceRestart,
    ServiceToggle, RunTester, RunCmd, RunLauncher,
    Manual, Version,
};

} // namespace pellor
