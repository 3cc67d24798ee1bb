// The main window: running the commands of the menus, the pop-up menu and the tool bar.
#include "gui/app/frmPellorConfig.h"

#include "core/app/ProgramState.h"
#include "core/bulk/SeriesFill.h"
#include "core/bulk/TreeOrder.h"
#include "core/document/TreeRules.h"
#include "core/document/ConfigDocument.h"
#include "core/settings/clsPellorData.h"
#include "gui/app/ActionCommands.h"
#include "gui/app/Commands.h"
#include "gui/app/MenuStates.h"
#include "gui/dialogs/frmClone.h"
#include "gui/dialogs/frmFillSeries.h"
#include "gui/editor/CompareActions.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/CsvActions.h"
#include "gui/editor/TransferActions.h"
#include "gui/editor/TreeActions.h"
#include "gui/pages/PropertyPages.h"

#include <QAction>

namespace pellor {

// Runs a menu, pop-up or tool bar command only when the pop-up entries are enabled. It writes the
// pages back into the document first, so the command sees what the user just typed.
void frmPellorConfig::runCommand(const std::function<void()>& command) {
    if (!m_menuStates->popupEnabled())
        return; // link mode or the object option pop-up
    // The sampling-rate check is made only once the window is ready, so a command arriving while a
    // document is still loading is not refused by it.
    if (m_ready && !m_pages->checkSamplingRateOrWarn())
        return;
    m_pages->WriteBackPages(-1);
    command();
}

// Any menu index is written back and may be refused by the sampling-rate check. Only File, Edit
// and Action have their entries recomputed, and only while a node is selected; with no selection
// the entries keep their last state.
bool frmPellorConfig::mnuMain_Click(int menu) {
    if (!m_pages->checkSamplingRateOrWarn())
        return false;
    m_pages->WriteBackPages(-1);
    // 0 File, 1 Edit, 3 Action.
    if (m_document->selectedNode() && (menu == 0 || menu == 1 || menu == 3))
        m_menuStates->refreshMenu(menu == 0 ? Place::File : menu == 1 ? Place::Edit : Place::Action);
    return true;
}

// A button with no entry in the command table runs nothing. The tool bar state is still recomputed
// after every click, since a command may change what is available.
void frmPellorConfig::tbarMain_ButtonClick(int button) {
    if (const std::optional<Command> command = CommandTable::at(Place::Toolbar, button))
        runCommand([this, command] { execute(*command); });
    UpdateToolbarState();
}

// Routes a command from any place to the collaborator that performs it. Commands not listed here
// go to ActionCommands.
void frmPellorConfig::execute(Command command) {
    switch (command) {
    case Command::New:
    case Command::Open:
    case Command::Save:
    case Command::SaveAs:
    case Command::Exit:
        runFileCommand(command);
        break;
    case Command::ImportSubtree:
        m_transfer->ImportSubtree();
        break;
    case Command::ExportSubtree:
        m_transfer->ExportSubtree();
        break;
    case Command::ImportCsv:
        m_csv->ImportCsv();
        break;
    case Command::ExportCsv:
        m_csv->ExportCsv();
        break;
    case Command::CompareWithFile:
        m_compare->CompareWithFile();
        break;
    case Command::CompareWithSaved:
        // With the settings already released the comparison gets an empty path.
        m_compare->CompareWithSaved(m_settings ? m_settings->m_strDataFilePath : QString());
        break;
    case Command::Undo:
        m_actions->undo();
        break;
    case Command::Redo:
        m_actions->redo();
        break;
    case Command::AddController:
    case Command::AddItem:
    case Command::AddArrayItem:
    case Command::AddAliasController:
    case Command::AddAliasItem:
    case Command::AddGroup:
        // The six add commands pass their position in the Edit menu, so AddNewNode picks the kind
        // of node by that index rather than by the command.
        m_actions->AddNewNode(CommandTable::indexOf(Place::Edit, command));
        break;
    case Command::Rename:
        m_actions->RenameSelectedNode();
        break;
    case Command::Delete:
        m_actions->DeleteSelectedNode();
        break;
    case Command::Copy:
        m_transfer->TreeCopy();
        break;
    case Command::Paste:
        m_transfer->TreePaste();
        break;
    case Command::Sort:
        m_actions->SortSelectedNode();
        break;
    case Command::CopyDdeString:
        m_actions->CopyDdeString();
        break;
    case Command::FillSeries:
        fillSeries();
        break;
    case Command::Clone:
        cloneItem();
        break;
    case Command::ServiceToggle:
        // The new service state is the checked state of the tool bar's action at the moment the
        // command runs.
        m_actionCommands->toggleService(
            m_ui.action(Place::Toolbar, Command::ServiceToggle)->isChecked());
        break;
    case Command::Manual:
        m_actionCommands->showManual();
        break;
    case Command::Version:
        m_actionCommands->showVersion();
        break;
    default:
        m_actionCommands->run(command); // the Action menu and the tool buttons
        break;
    }
}

// A series needs at least two items, taken from the selection and put in tree order; with fewer
// the dialog is not shown.
void frmPellorConfig::fillSeries() {
    const std::vector<TreeNode*> items =
        TreeOrder::sorted(SeriesFill::itemsOf(m_ui.tvList->selectedNodes()));
    if (items.size() < 2)
        return;
    frmFillSeries dialog(*m_document, items, m_ctx.locale, m_ctx.prompter, this);
    dialog.exec();
}

void frmPellorConfig::cloneItem() {
    TreeNode* node = m_document->selectedNode();
    // Cloning works on exactly one selected node, and that node must be an item.
    if (m_ui.tvList->selectedCount() > 1 || !TreeRules::itemOf(node))
        return;
    frmClone dialog(*m_document, *node, m_ctx.locale, m_ctx.prompter, this);
    dialog.exec();
}

// Unlike the tool bar, File menu entries skip runCommand: no sampling-rate check, no write-back of
// the pages.
void frmPellorConfig::mnuFileItem_Click(int index) {
    if (const std::optional<Command> command = CommandTable::at(Place::File, index))
        execute(*command);
}

// The title is rebuilt after New, Open, Save and Save As. Exit returns early because the window is
// closing, and an unknown command changes nothing.
void frmPellorConfig::runFileCommand(Command command) {
    switch (command) {
    case Command::New:
        NewDocument();
        break;
    case Command::Open:
        openAndShow(QString());
        break;
    case Command::Save:
        SaveDocument(false);
        break;
    case Command::SaveAs:
        SaveDocument(true);
        break;
    case Command::Exit:
        close();
        return;
    default:
        return;
    }
    RebuildTitle();
}

} // namespace pellor
