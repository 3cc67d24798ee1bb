#pragma once

#include "gui/app/Commands.h"

#include <QHash>
#include <QList>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QWidget;

namespace pellor {

class ConfigTreeView;

// The controls of the main window, built in code; the menus, the pop-up menu and the tool bar
// from the command table (Commands). Captions are "English text#id" and are replaced by the
// current language when the window is localised. Every control and action has an object
// name, e.g. "mnuFileItem_3", "tbarMain_button_2", "sbarMain_panel_4".
struct MainWindowUi {
    static constexpr int StatusPanelCount = 5;

    QMenu* mnuFile = nullptr;
    QList<QAction*> mnuFileItem;  // index 0..12 (separators included)
    QAction* mnuFileCompare = nullptr;      // Compare With..., before the Exit separator
    QAction* mnuFileCompareSaved = nullptr; // Compare with Saved Version
    QMenu* mnuEdit = nullptr;
    QList<QAction*> mnuEditItem;  // index 0..17 (separators included)
    QMenu* mnuPopup = nullptr;    // the tree's pop-up menu
    QList<QAction*> mnuPopupItem; // index 0..23 (separators included)
    QAction* mnuUndo = nullptr;   // at the top of both menus
    QAction* mnuRedo = nullptr;
    QMenu* mnuAction = nullptr;
    QList<QAction*> mnuActionItem; // index 0..11 (separators included)
    QMenu* mnuHelp = nullptr;
    QList<QAction*> mnuHelpItem;  // 0 manual, 1 separator, 2 version
    QToolBar* tbarMain = nullptr;
    QList<QAction*> tbarMainButton; // index 1..12 (0 unused)
    QList<QLabel*> sbarPanel;       // index 1..5 (0 unused)
    QLabel* sbarPicture = nullptr;  // the picture of panel 1
    QSplitter* splitter = nullptr;
    ConfigTreeView* tvList = nullptr;
    QTabWidget* tabProperty = nullptr; // its pages are built by PropertyPages

    void setupUi(QMainWindow* window);

    // The action of a command in one place (Place::History for Undo and Redo), else nullptr.
    QAction* action(Place place, Command command) const;
    // Every action of the command, in all its places.
    QList<QAction*> actions(Command command) const;

private:
    void addMenus(QMainWindow* window);
    void addToolbar(QMainWindow* window);
    void addStatusBar(QMainWindow* window);
    QHash<QPair<int, int>, QAction*> m_byCommand; // (place, command) -> action
};

} // namespace pellor
