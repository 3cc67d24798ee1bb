#include "gui/app/MainWindowCommands.h"

#include "core/document/ConfigDocument.h"
#include "core/platform/modLocale.h"
#include "gui/app/ActionCommands.h"
#include "gui/app/MainWindowUi.h"
#include "gui/app/MenuStates.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/PropertyPages.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QUndoStack>

#include <utility>

namespace pellor {

MainWindowCommands::MainWindowCommands(CommandTargets targets, MenuStates& menuStates,
                                       PropertyPages& pages, ConfigDocument& document,
                                       const modLocale& locale)
    : m_targets(targets), m_menuStates(menuStates), m_pages(pages), m_document(document),
      m_locale(locale) {
    connectActions();
    connectMenus();
    QUndoStack& history = m_document.undoStack();
    connect(&history, &QUndoStack::indexChanged, this, &MainWindowCommands::updateHistoryActions);
    connect(&history, &QUndoStack::canUndoChanged, this, &MainWindowCommands::updateHistoryActions);
    connect(&history, &QUndoStack::canRedoChanged, this, &MainWindowCommands::updateHistoryActions);
    connect(&m_document, &ConfigDocument::historyChanged, this,
            &MainWindowCommands::updateHistoryActions);
}

void MainWindowCommands::connectActions() {
    // Every menu and pop-up entry runs its command; the tool bar's buttons too, and the tool
    // bar follows afterwards.
    const MainWindowUi& ui = m_targets.ui;
    for (const CommandRow& row : CommandTable::table()) {
        const Command command = row.command;
        for (Place place : {row.menu, Place::Popup}) {
            QAction* action = ui.action(place, command);
            if (!action)
                continue;
            if (row.atOnce)
                connect(action, &QAction::triggered, this, [this, command] { execute(command); });
            else
                connect(action, &QAction::triggered, this,
                        [this, command] { runCommand([this, command] { execute(command); }); });
        }
        if (row.button > 0 && command != Command::ServiceToggle)
            connect(ui.action(Place::Toolbar, command), &QAction::triggered, this,
                    [this, button = row.button] { buttonClicked(button); });
    }
    // The service button runs its command whenever it is toggled other than by the tool bar's
    // state (a click, the accessibility bus's Toggle, setChecked): the command either changes
    // the service or nothing, and the button shows the service's state again afterwards.
    QAction* service = ui.action(Place::Toolbar, Command::ServiceToggle);
    connect(service, &QAction::toggled, this, [this, service] {
        if (service->isEnabled())
            buttonClicked(CommandTable::row(Command::ServiceToggle).button);
        else
            m_menuStates.UpdateToolbarState(); // a disabled button runs nothing
    });
}

void MainWindowCommands::connectMenus() {
    // Opening a menu: an unacceptable sampling rate closes it again and says why.
    const MainWindowUi& ui = m_targets.ui;
    const std::pair<QMenu*, int> menus[] = {{ui.mnuFile, 0}, {ui.mnuEdit, 1}, {ui.mnuAction, 3}};
    for (const auto& [menu, index] : menus) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu = menu, index = index] {
            if (!m_pages.controllerPage()->samplingRateAcceptable()) {
                QTimer::singleShot(0, this, [this, menu, index] {
                    menu->close();
                    menuOpened(index);
                });
                return;
            }
            menuOpened(index);
        });
    }
}

void MainWindowCommands::execute(Command command) {
    const CommandRow& row = CommandTable::row(command);
    if (row.action)
        m_targets.actions.run(command); // the menus and the tool bar follow
    else if (row.run)
        row.run(m_targets);
}

void MainWindowCommands::executeEntry(Place place, int index) {
    if (const std::optional<Command> command = CommandTable::at(place, index))
        execute(*command);
}

void MainWindowCommands::runCommand(const std::function<void()>& command) {
    if (!m_menuStates.popupEnabled())
        return; // link mode or the object option pop-up
    if (m_ready && !m_pages.checkSamplingRateOrWarn())
        return;
    m_pages.WriteBackPages(-1);
    command();
}

bool MainWindowCommands::menuOpened(int menu) {
    if (!m_pages.checkSamplingRateOrWarn())
        return false;
    m_pages.WriteBackPages(-1);
    // 0 File, 1 Edit, 3 Action.
    if (m_document.selectedNode() && (menu == 0 || menu == 1 || menu == 3))
        m_menuStates.refreshMenu(menu == 0 ? Place::File : menu == 1 ? Place::Edit : Place::Action);
    return true;
}

void MainWindowCommands::buttonClicked(int button) {
    if (const std::optional<Command> command = CommandTable::at(Place::Toolbar, button))
        runCommand([this, command] { execute(*command); });
    m_menuStates.UpdateToolbarState();
}

void MainWindowCommands::updateHistoryActions() {
    // "Undo Delete RC1": the localised verb and the command's name ("&" shown as itself; a
    // very long name cut short, so the menu stays on the screen).
    const auto caption = [this](int verb, QString name) {
        constexpr qsizetype kLongest = 60;
        if (name.size() > kLongest)
            name = name.left(kLongest - 1) + QChar(0x2026);
        return name.isEmpty() ? m_locale.GetString(verb)
                              : m_locale.GetString(verb) + u' ' +
                                    name.replace(QStringLiteral("&"), QStringLiteral("&&"));
    };
    const QUndoStack& history = m_document.undoStack();
    const MainWindowUi& ui = m_targets.ui;
    ui.mnuUndo->setText(caption(20000, history.undoText()));
    ui.mnuUndo->setEnabled(history.canUndo());
    ui.mnuRedo->setText(caption(20001, history.redoText()));
    ui.mnuRedo->setEnabled(history.canRedo());
}

} // namespace pellor
