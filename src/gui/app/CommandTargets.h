#pragma once

class QMainWindow;

namespace pellor {

class ActionCommands;
class CompareActions;
class CsvActions;
class DocumentFiles;
class FindActions;
class ItemDialogs;
class TransferActions;
class TreeActions;
struct MainWindowUi;

// What the rows of the command table act on: the main window and the collaborators it holds.
struct CommandTargets {
    QMainWindow& window;
    const MainWindowUi& ui;
    DocumentFiles& files;
    TreeActions& tree;
    TransferActions& transfer;
    CsvActions& csv;
    CompareActions& compare;
    FindActions& find;
    ActionCommands& actions;
    ItemDialogs& dialogs; // Fill Series, Clone
};

} // namespace pellor
