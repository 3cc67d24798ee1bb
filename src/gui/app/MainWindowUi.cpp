#include "gui/app/MainWindowUi.h"

#include "gui/app/ActionCommands.h"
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
    // File menu: entries 0..12 with separators at 2, 5, 8 and 11.
    mnuFile = window->menuBar()->addMenu(QStringLiteral("&File#2000"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    const char* const fileCaptions[FileItemCount] = {
        "&New#2001",         "&Open...#2002",   nullptr, "&Save#2003", "Save&As...#2004",
        nullptr,             "&Import...#2005", "&Export...#2006", nullptr,
        "Import &from CSV file...#2007", "Export &to CSV file...#2008", nullptr, "E&xit#2009"};
    for (int i = 0; i < FileItemCount; ++i) {
        QAction* a = fileCaptions[i] ? mnuFile->addAction(QString::fromUtf8(fileCaptions[i])) : mnuFile->addSeparator();
        a->setObjectName(QStringLiteral("mnuFileItem_%1").arg(i));
        mnuFileItem.append(a);
    }
    // Comparing configurations: between the CSV entries and Exit, outside the numbered entries.
    QAction* exitSeparator = mnuFileItem[11];
    mnuFile->insertSeparator(exitSeparator)->setObjectName(QStringLiteral("mnuFileCompareSeparator"));
    mnuFileCompare = new QAction(QStringLiteral("Compare &With...#20300"), window);
    mnuFileCompare->setObjectName(QStringLiteral("mnuFileCompare"));
    mnuFileCompareSaved = new QAction(QStringLiteral("Compare with Sa&ved Version#20301"), window);
    mnuFileCompareSaved->setObjectName(QStringLiteral("mnuFileCompareSaved"));
    mnuFile->insertActions(exitSeparator, {mnuFileCompare, mnuFileCompareSaved});
    mnuFileItem[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileItem[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileItem[4]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    // Edit menu and the tree's pop-up menu: Undo and Redo, then the entries by index, with
    // separators where a caption is missing.
    mnuUndo = new QAction(QStringLiteral("&Undo#20000"), window);
    mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuUndo->setEnabled(false);
    mnuRedo = new QAction(QStringLiteral("&Redo#20001"), window);
    mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
    mnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mnuRedo->setEnabled(false);
    const auto fillMenu = [&](QMenu* menu, const char* name, QList<QAction*>& items,
                              const char* const* captions, int count) {
        menu->setObjectName(QLatin1String(name));
        menu->addAction(mnuUndo);
        menu->addAction(mnuRedo);
        menu->addSeparator();
        for (int i = 0; i < count; ++i) {
            QAction* a = captions[i] ? menu->addAction(QString::fromUtf8(captions[i]))
                                     : menu->addSeparator();
            a->setObjectName(QStringLiteral("%1Item_%2").arg(QLatin1String(name)).arg(i));
            items.append(a);
        }
    };
    const char* const editCaptions[EditItemCount] = {
        "&Add Controller...#2011", "Add &Item...#2012", "Add ArrayItem...#2041", nullptr,
        "Add Alias Controller...#2043", "Add Alias Item...#2044", nullptr, "Add &Group...#2047",
        nullptr, "&Rename...#2013", "&Delete#2014", nullptr, "&Copy#2015", "&Paste#2016", nullptr,
        "&Sort#2017", nullptr, "Copy DDE &String#2018"};
    mnuEdit = window->menuBar()->addMenu(QStringLiteral("&Edit#2010"));
    fillMenu(mnuEdit, "mnuEdit", mnuEditItem, editCaptions, EditItemCount);
    const char* const popupCaptions[PopupItemCount] = {
        "&Add Controller...#2029", "Add &Item...#2030", "Add ArrayItem...#2042", nullptr,
        "Add Alias Controller...#2045", "Add Alias Item...#2046", nullptr, "Add &Group...#2048",
        nullptr, "&Rename...#2031", "&Delete#2032", nullptr, "&Copy#2033", "&Paste#2034", nullptr,
        "&Sort#2035", nullptr, "I&mport...#2036", "&Export...#2037", nullptr,
        "Import &from CSV file...#2038", "Export &to CSV file...#2039", nullptr,
        "Copy DDE &String#2040"};
    mnuPopup = new QMenu(window);
    fillMenu(mnuPopup, "mnuPopup", mnuPopupItem, popupCaptions, PopupItemCount);

    // Action menu: the server's settings, registration, service and companion tools.
    mnuAction = window->menuBar()->addMenu(ActionCommands::ActionMenuCaption());
    mnuAction->setObjectName(QStringLiteral("mnuAction"));
    for (const ActionCommands::MenuEntry& entry : ActionCommands::ActionMenu()) {
        QAction* a = entry.isSeparator() ? mnuAction->addSeparator() : mnuAction->addAction(entry.caption);
        a->setShortcut(entry.shortcut);
        a->setObjectName(QStringLiteral("mnuActionItem_%1").arg(entry.index));
        mnuActionItem.append(a);
    }

    mnuHelp = window->menuBar()->addMenu(QStringLiteral("&Help#2027"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpItem.append(mnuHelp->addAction(QStringLiteral("Manual")));
    mnuHelpItem[0]->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpItem.append(mnuHelp->addSeparator());
    mnuHelpItem.append(mnuHelp->addAction(QStringLiteral("&Version...#2028")));
    for (int i = 0; i < mnuHelpItem.size(); ++i)
        mnuHelpItem[i]->setObjectName(QStringLiteral("mnuHelpItem_%1").arg(i));

    // Tool bar: buttons 1..12, separators at 1, 4 and 8.
    tbarMain = window->addToolBar(QStringLiteral("Tools"));
    tbarMain->setObjectName(QStringLiteral("tbarMain"));
    tbarMain->setMovable(false);
    tbarMain->setIconSize(QSize(16, 16));
    const char* const tips[ToolbarButtonCount + 1] = {nullptr,
                                                      nullptr,
                                                      "Save#3000",
                                                      "Open#3001",
                                                      nullptr,
                                                      "Delete#3002",
                                                      "Copy#3003",
                                                      "Paste#3004",
                                                      nullptr,
                                                      "Service Start/Stop#3005",
                                                      "Run PellorTester#3006",
                                                      "Run PellorControl#3007",
                                                      "Run PellorLauncher#3008"};
    tbarMainButton.append(nullptr);
    for (int i = 1; i <= ToolbarButtonCount; ++i) {
        QAction* a = tips[i] ? tbarMain->addAction(QString()) : tbarMain->addSeparator();
        if (tips[i])
            a->setToolTip(QString::fromUtf8(tips[i]));
        a->setObjectName(QStringLiteral("tbarMain_button_%1").arg(i));
        tbarMainButton.append(a);
    }

    // Status bar: panel 1 is the message pane (with a picture), 2..5 fixed panels.
    QStatusBar* bar = window->statusBar();
    bar->setObjectName(QStringLiteral("sbarMain"));
    sbarPanel.append(nullptr);
    sbarPicture = new QLabel(bar);
    sbarPicture->setObjectName(QStringLiteral("sbarMain_picture_1"));
    bar->addWidget(sbarPicture);
    const char* const texts[StatusPanelCount + 1] = {nullptr, "", "Controller Name#3009", "Item Name#3012", "0", "0"};
    const char* const panelTips[StatusPanelCount + 1] = {nullptr, "", "Controller Name#3011", "Item Name#3014",
                                                         "Controller Count#3015", "Item Count#3016"};
    for (int i = 1; i <= StatusPanelCount; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(texts[i]), bar);
        panel->setObjectName(QStringLiteral("sbarMain_panel_%1").arg(i));
        panel->setToolTip(QString::fromUtf8(panelTips[i]));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 1 ? 120 : 80);
        if (i == 1)
            bar->addWidget(panel, 1);
        else
            bar->addPermanentWidget(panel);
        sbarPanel.append(panel);
    }

    // Tree on the left, property pages on the right.
    splitter = new QSplitter(window);
    splitter->setObjectName(QStringLiteral("splitter"));
    tvList = new ConfigTreeView(splitter);
    tvList->setObjectName(QStringLiteral("tvList"));
    tvList->setHeaderHidden(true);
    tvList->setUniformRowHeights(true);
    tvList->setIconSize(QSize(16, 16));
    tvList->setSelectionMode(QAbstractItemView::SingleSelection);
    tabProperty = new QTabWidget(splitter);
    tabProperty->setObjectName(QStringLiteral("tabProperty"));

    // The pages take most of the width: at the window's default size they need it.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({170, 470});
    window->setCentralWidget(splitter);
}

} // namespace pellor
