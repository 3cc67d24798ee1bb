/*
 * Builds the main window's widgets from the command table: the menus, the tree's pop-up menu, the
 * tool bar, the status bar and the tree/pages splitter. Every action created for a command is
 * recorded under its (place, command) pair. action() and actions() later look them up from that
 * record, so commands can be wired without knowing menu positions. Numbered menu entries, tool bar
 * buttons and status panels are also kept in lists indexed by their number.
 */
#include "gui/app/MainWindowUi.h"

#include "gui/editor/ConfigTreeView.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

namespace pellor {

void MainWindowUi::setupUi(QMainWindow* window) {
    addMenus(window);
    addToolbar(window);
    addStatusBar(window);

    // Tree on the left, property pages on the right.
    splitter = new QSplitter(window);
    splitter->setObjectName(QStringLiteral("splitter"));
    // The tree and the tab control are added to the splitter in this order, so index 0 is the tree
    // and index 1 is the pages.
    tvList = new ConfigTreeView(splitter);
    tvList->setObjectName(QStringLiteral("tvList"));
    tvList->setHeaderHidden(true);
    tvList->setUniformRowHeights(true);
    tvList->setIconSize(QSize(16, 16));
    // Several items at once; the view keeps other nodes out of such a selection.
    tvList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabProperty = new QTabWidget(splitter);
    tabProperty->setObjectName(QStringLiteral("tabProperty"));

    // The pages take most of the width: at the window's default size they need it.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    // 170 + 470 = 640 px to start; when resized, the 1:3 stretch splits extra width so that, for
    // example, 400 more pixels give the tree 100 and the pages 300.
    splitter->setSizes({170, 470});
    window->setCentralWidget(splitter);
}

QAction* MainWindowUi::action(Place place, Command command) const {
    // An unregistered pair yields a null pointer from QHash::value, which is why callers test the
    // result.
    return m_byCommand.value({int(place), int(command)});
}

QList<QAction*> MainWindowUi::actions(Command command) const {
    QList<QAction*> all;
    // Places are scanned in this fixed order, and the contains check keeps any action pointer from
    // appearing twice in the result.
    for (Place p : {Place::File, Place::Edit, Place::Action, Place::Help, Place::History,
                    Place::Popup, Place::Toolbar})
        if (QAction* a = action(p, command); a && !all.contains(a))
            all.append(a);
    return all;
}

namespace {

// The command's entry in a menu or the pop-up menu; the keys belong to its menu entry.
QAction* newAction(const CommandRow& row, Place place, QObject* parent) {
    // Only menu entries get keys: the pop-up's copy of a command has none, since the same key on
    // two enabled actions would be ambiguous to Qt.
    const char* caption = place == Place::Popup ? row.popupCaption : row.menuCaption;
    auto* a = new QAction(QString::fromUtf8(caption), parent);
    if (place != Place::Popup)
        a->setShortcuts(CommandTable::shortcuts(row));
    return a;
}

} // namespace

void MainWindowUi::addMenus(QMainWindow* window) {
    // Undo and Redo: one pair of actions at the top of the Edit menu and the pop-up menu.
    QList<QAction*> history;
    for (const CommandRow& row : CommandTable::table()) {
        if (row.menu != Place::History)
            continue;
        QAction* a = newAction(row, Place::History, window);
        a->setObjectName(QLatin1String(row.name));
        // Starts disabled because an empty history has nothing to undo or redo.
        a->setEnabled(false);
        m_byCommand.insert({int(Place::History), int(row.command)}, a);
        history.append(a);
    }
    mnuUndo = action(Place::History, Command::Undo);
    mnuRedo = action(Place::History, Command::Redo);

    // Entries by number, a separator where no command has the number; unnumbered entries
    // before the number they name (at the end: the entry count), after a separator of their
    // own.
    const auto fill = [&](QMenu* menu, Place place, const QString& itemName, int count,
                          QList<QAction*>& items) {
        // i runs to count inclusive so unnumbered entries whose before equals count land at the
        // end; with count 5, i = 0..4 add numbered entries and i = 5 adds only the trailing
        // unnumbered ones.
        for (int i = 0; i <= count; ++i) {
            bool first = true;
            for (const CommandRow& row : CommandTable::table()) {
                const CommandTable::Unnumbered entry = CommandTable::unnumbered(row, place);
                if (!entry.name || entry.before != i)
                    continue;
                // Only the first unnumbered entry of a group adds a separator, so a group of
                // several shares one.
                if (first)
                    menu->addSeparator()->setObjectName(entry.separator);
                first = false;
                QAction* a = newAction(row, place, window);
                a->setObjectName(QLatin1String(entry.name));
                menu->addAction(a);
                m_byCommand.insert({int(place), int(row.command)}, a);
            }
            if (i == count)
                break;
            const std::optional<Command> command = CommandTable::at(place, i);
            QAction* a = nullptr;
            if (command) {
                a = newAction(CommandTable::row(*command), place, window);
                menu->addAction(a);
                m_byCommand.insert({int(place), int(*command)}, a);
            } else {
                // A number without a command still gets an item, a separator, so items[i] stays
                // entry i.
                a = menu->addSeparator();
            }
            // The name is the menu's object name plus "Item_" and the number, for example
            // "XItem_3" for a menu named X.
            a->setObjectName(QStringLiteral("%1_%2").arg(itemName).arg(i));
            items.append(a);
        }
    };
    for (const MenuRow& m : CommandTable::menus()) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QLatin1String(m.objectName));
        if (m.place == Place::Edit) {
            // Edit and the pop-up hold the same two history actions, so one enabled state and
            // caption serve both.
            menu->addActions(history);
            menu->addSeparator();
        }
        const QString itemName = QLatin1String(m.objectName) + QStringLiteral("Item");
        switch (m.place) {
        case Place::File:
            mnuFile = menu;
            fill(menu, m.place, itemName, m.entries, mnuFileItem);
            break;
        case Place::Edit:
            mnuEdit = menu;
            fill(menu, m.place, itemName, m.entries, mnuEditItem);
            break;
        case Place::Action:
            mnuAction = menu;
            fill(menu, m.place, itemName, m.entries, mnuActionItem);
            break;
        default:
            mnuHelp = menu;
            fill(menu, m.place, itemName, m.entries, mnuHelpItem);
            break;
        }
    }
    // These stay null when the File menu has no such command.
    mnuFileCompare = action(Place::File, Command::CompareWithFile);
    mnuFileCompareSaved = action(Place::File, Command::CompareWithSaved);

    // The tree's pop-up menu.
    mnuPopup = new QMenu(window);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuPopup->addActions(history);
    mnuPopup->addSeparator();
    fill(mnuPopup, Place::Popup, QStringLiteral("mnuPopupItem"), CommandTable::PopupEntries,
         mnuPopupItem);
}

void MainWindowUi::addToolbar(QMainWindow* window) {
    // Buttons 1..12; the numbers no command has are separators (1, 4 and 8).
    tbarMain = window->addToolBar(QStringLiteral("Tools"));
    tbarMain->setObjectName(QStringLiteral("tbarMain"));
    tbarMain->setMovable(false);
    tbarMain->setIconSize(QSize(16, 16));
    // Slot 0 is a placeholder so tbarMainButton[i] is button i.
    tbarMainButton.append(nullptr);
    for (int i = 1; i <= CommandTable::ToolbarButtons; ++i) {
        const std::optional<Command> command = CommandTable::at(Place::Toolbar, i);
        // Separators get no tooltip and are not recorded, so action(Place::Toolbar, …) never
        // returns one.
        QAction* a = command ? tbarMain->addAction(QString()) : tbarMain->addSeparator();
        if (command) {
            a->setToolTip(QString::fromUtf8(CommandTable::row(*command).tip));
            m_byCommand.insert({int(Place::Toolbar), int(*command)}, a);
        }
        a->setObjectName(QStringLiteral("tbarMain_button_%1").arg(i));
        tbarMainButton.append(a);
    }
}

void MainWindowUi::addStatusBar(QMainWindow* window) {
    // Status bar: panel 1 is the message pane (with a picture), 2..5 fixed panels.
    QStatusBar* bar = window->statusBar();
    bar->setObjectName(QStringLiteral("sbarMain"));
    // Slot 0 is a placeholder so sbarPanel[i] is panel i, which is why the text arrays below also
    // start with an unused entry.
    sbarPanel.append(nullptr);
    sbarPicture = new QLabel(bar);
    sbarPicture->setObjectName(QStringLiteral("sbarMain_picture_1"));
    bar->addWidget(sbarPicture);
    const char* const texts[StatusPanelCount + 1] = {nullptr,          "",  "Controller Name#3009",
                                                     "Item Name#3012", "0", "0"};
    const char* const panelTips[StatusPanelCount + 1] = {
        nullptr,          "", "Controller Name#3011", "Item Name#3014", "Controller Count#3015",
        "Item Count#3016"};
    for (int i = 1; i <= StatusPanelCount; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(texts[i]), bar);
        panel->setObjectName(QStringLiteral("sbarMain_panel_%1").arg(i));
        panel->setToolTip(QString::fromUtf8(panelTips[i]));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 1 ? 120 : 80);
        // Panel 1 is added with stretch 1 and takes the spare width on the left; panels 2 and up
        // are permanent widgets kept at the right edge.
        if (i == 1)
            bar->addWidget(panel, 1);
        else
            bar->addPermanentWidget(panel);
        sbarPanel.append(panel);
    }
}

} // namespace pellor
