/*
 * The main window of the editor: it builds the controls, the document and its tree model, and
 * creates the helpers for files, tree edits, transfer, CSV, compare, find, problems, dialogs, menu
 * states and tree selection. It wires these helpers together with signals and mostly forwards its
 * own methods to them. The constructor's order follows what each helper takes, and connectSignals
 * runs last because it needs the pages, the tree actions and the model. LoadMain then starts the
 * window in two phases: it localises the controls, reads the settings and opens the stored
 * document, then enables the first tab, selects the first node and marks the window ready.
 * closeEvent writes back the pages, offers to save, stores the placement and releases the
 * settings; the settings being gone is what later closes take as already closed.
 */
#include "gui/app/frmPellorConfig.h"

#include "core/app/FirstRunPlacement.h"
#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/model/NodeTree.h"
#include "core/platform/DetachedProcessLauncher.h"
#include "core/platform/FileExists.h"
#include "core/platform/Prompter.h"
#include "core/platform/ServiceManager.h"
#include "core/platform/modLocale.h"
#include "core/settings/ProviderDiscovery.h"
#include "core/settings/ServerSettingsTransaction.h"
#include "core/settings/clsPellorData.h"
#include "gui/app/ActionCommands.h"
#include "gui/app/Commands.h"
#include "gui/app/DocumentFiles.h"
#include "gui/app/ItemDialogs.h"
#include "gui/app/MainWindowCommands.h"
#include "gui/app/MainWindowPlacement.h"
#include "gui/app/MenuStates.h"
#include "gui/app/TreeSelection.h"
#include "gui/editor/CompareActions.h"
#include "gui/editor/CompareDock.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/CsvActions.h"
#include "gui/editor/FindActions.h"
#include "gui/editor/ImageList.h"
#include "gui/editor/ProblemWatcher.h"
#include "gui/editor/ProblemsDock.h"
#include "gui/editor/TransferActions.h"
#include "gui/editor/TreeActions.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/PropertyPages.h"
#include "gui/pages/RobotPages.h"
#include "gui/pages/WorkspacePage.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/ClipboardFormats.h"
#include "gui/widgets/LocalizeForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

#include <utility>

namespace pellor {

namespace {
// ReadInfo in LoadMain and WriteInfo in closeEvent both use this target, so the stored placement
// is read back from where it was written.
constexpr qint32 kEditorProfile = 3; // the settings target of the editor profile
} // namespace

frmPellorConfig::frmPellorConfig(MainWindowContext context, QWidget* parent)
    : QMainWindow(parent), m_ctx(std::move(context)),
      m_document(std::make_unique<ConfigDocument>(m_ctx.state)) {
    setObjectName(QStringLiteral("frmPellorConfig"));
    // Built first: the helpers below are handed m_ui's tree view and tab widget.
    m_ui.setupUi(this);
    m_placement = std::make_unique<MainWindowPlacement>(*this, m_ui, m_ctx.locale);
    // The model works on the document's shared node tree and asks ImageList for each node's icon
    // by image index.
    m_model = std::make_unique<ConfigTreeModel>(m_document->sharedNodes(),
                                                [](int index) { return ImageList::icon(index); });
    m_ui.tvList->setModel(m_model.get());
    m_transfer = std::make_unique<TransferActions>(*m_document, m_ctx.prompter, m_ctx.locale);
    m_csv = std::make_unique<CsvActions>(*m_document, m_ctx.prompter, m_ctx.locale, this);
    m_compare = new CompareActions(*m_document, m_ctx.prompter, m_ctx.locale, this);
    m_problems = new ProblemWatcher(*m_document, *m_model, m_ctx.locale, this);
    // With no service manager in the context, one owned by the window takes its place, so
    // m_services is never null for MenuStates and ActionCommands.
    m_services = m_ctx.services;
    if (!m_services) {
        m_ownServices = std::make_unique<UnavailableServiceManager>();
        m_services = m_ownServices.get();
    }
    m_menuStates = std::make_unique<MenuStates>(m_ui, *m_document, m_ctx.variant, *m_services);
    m_launcher = std::make_unique<DetachedProcessLauncher>();
    // ActionCommands gets a getter rather than the settings: m_settings is created only in
    // LoadMain and released on close, and the getter reads it at call time.
    m_actionCommands = std::make_unique<ActionCommands>(
        m_ctx.state, m_ctx.variant, m_ctx.prompter, m_ctx.locale, *m_services,
        [this] { return m_settings.get(); }, *m_launcher, this);
    // After an action command the cached service state is dropped, so the tool bar shows the new
    // state at once instead of waiting up to the cache lifetime.
    connect(m_actionCommands.get(), &ActionCommands::availabilityChanged, this, [this] {
        m_menuStates->forgetServiceState();
        UpdateToolbarState();
    });
    // The pages must exist before TreeActions, which is given their robot pages.
    createPages();
    m_actions = std::make_unique<TreeActions>(*m_document, m_ctx.prompter, m_ctx.locale);
    m_actions->setRobotPages(m_pages->robotPages());
    // The lambda reads m_commands when it runs; m_commands is created below, so no find command
    // may run during construction.
    m_find = new FindActions(
        *m_document, *m_ui.tvList, m_ctx.prompter, m_ctx.locale, this,
        [this](const std::function<void()>& command) { m_commands->runCommand(command); });
    m_files = new DocumentFiles(
        m_ctx, *m_document, *m_problems, *m_ui.tvList, [this] { return m_settings.get(); }, *this);
    m_dialogs = std::make_unique<ItemDialogs>(*m_document, *m_ui.tvList, m_ctx.locale,
                                              m_ctx.prompter, this);
    m_commands = std::make_unique<MainWindowCommands>(
        CommandTargets{*this, m_ui, *m_files, *m_actions, *m_transfer, *m_csv, *m_compare, *m_find,
                       *m_actionCommands, *m_dialogs},
        *m_menuStates, *m_pages, *m_document, m_ctx.locale);
    resize(960, 640); // until a placement is stored for the user
    // connectSignals creates m_selection, which setReady uses, so setReady must not run before the
    // constructor ends.
    connectSignals();
    RebuildTitle();
}

void frmPellorConfig::createPages() {
    m_pages = std::make_unique<PropertyPages>(m_ui.tabProperty, *m_document, m_ctx.prompter,
                                              m_ctx.locale, m_ctx.variant);
}

// Until ready, the commands, the tree selection and the pages ignore what happens in the tree;
// LoadMain sets this last.
void frmPellorConfig::setReady(bool ready) {
    m_ready = ready;
    m_commands->setReady(ready);
    m_selection->setReady(ready);
    m_pages->setReady(ready);
}

void frmPellorConfig::UpdateToolbarState() {
    m_menuStates->UpdateToolbarState();
}

frmPellorConfig::~frmPellorConfig() {
    // The view is a child widget destroyed after this body, so it lets go of the model before the
    // model is destroyed.
    m_ui.tvList->setModel(nullptr);
    m_model.reset(); // stops observing the tree before the document goes
}

// Texts and messages this window shows through text() and message():
// text ids: 100, 159, 160, 20022, 20023 (and the variant's manual)
QString frmPellorConfig::text(int id) const {
    return m_ctx.locale.GetString(id);
}

// style is a sum of MessageStyle values; callers such as closeEvent compare the answer with
// MessageResult.
int frmPellorConfig::message(int id, int style) {
    return m_ctx.locale.ShowMessage(m_ctx.prompter, id, style);
}

// index counts the File menu's entries, separators included, as in MainWindowUi::mnuFileItem.
void frmPellorConfig::mnuFileItem_Click(int index) {
    m_commands->executeEntry(Place::File, index);
}

bool frmPellorConfig::mnuMain_Click(int menu) {
    return m_commands->menuOpened(menu);
}

bool frmPellorConfig::NewDocument() {
    return m_files->NewDocument();
}

bool frmPellorConfig::OpenDocument(const QString& path) {
    return m_files->OpenDocument(path);
}

void frmPellorConfig::SaveDocument(bool saveAs) {
    m_files->SaveDocument(saveAs);
}

void frmPellorConfig::RebuildTitle() {
    m_files->RebuildTitle();
}

// m_selection is created here, before connectCollaborators, which connects to it.
void frmPellorConfig::connectSignals() {
    m_selection = new TreeSelection(*m_ui.tvList, *m_model, *m_document, *m_pages, m_ctx.state,
                                    m_ctx.locale, this);
    connect(m_selection, &TreeSelection::availabilityChanged, this,
            &frmPellorConfig::UpdateToolbarState);
    connect(m_selection, &TreeSelection::paneTextChanged, this, &frmPellorConfig::WriteMessagePane);
    connect(m_selection, &TreeSelection::statusPictureChanged, this,
            &frmPellorConfig::SetStatusPicture);
    m_actions->setTreeView(m_ui.tvList);
    m_csv->setTreeView(m_ui.tvList);
    m_transfer->setTreeView(m_ui.tvList);
    // With CustomContextMenu the view shows no menu of its own and emits
    // customContextMenuRequested, which opens the tree's pop-up menu.
    m_ui.tvList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui.tvList, &QWidget::customContextMenuRequested, this,
            &frmPellorConfig::showPopupMenu);
    connect(m_document.get(), &ConfigDocument::defaultControllersChanged, this,
            &frmPellorConfig::syncDefaultControllerList);
    // A choice in the workspace page's list is written to the document; syncDefaultControllerList
    // blocks this while it refills the list.
    connect(m_pages->workspacePage()->cmbDefaultController, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_document->setDefaultControllerIndex(index); });
    connect(m_document.get(), &ConfigDocument::countersChanged, this,
            &frmPellorConfig::writeCounters);
    // Nodes the document asks to show are made current in the tree and shown as clicked.
    connect(m_document.get(), &ConfigDocument::selectionRequested, m_selection,
            &TreeSelection::showSelectedNode);
    // The tree's selection changing shows the items (TreeSelection, nodeSelectionChanged).
    connect(m_document.get(), &ConfigDocument::severalSelectionRequested, m_ui.tvList,
            &ConfigTreeView::selectNodes);
    connectCollaborators();
}

void frmPellorConfig::connectCollaborators() {
    // The tree commands: the pages written back before, emptied when their node changes.
    TreeActions* actions = m_actions.get();
    connect(actions, &TreeActions::aboutToEdit, this, [this] { m_pages->WriteBackPages(-1); });
    connect(actions, &TreeActions::pagesToClear, this, &frmPellorConfig::ClearTabs);
    connect(actions, &TreeActions::availabilityChanged, this, &frmPellorConfig::UpdateToolbarState);
    connect(actions, &TreeActions::copyRequested, this, [this] { m_transfer->TreeCopy(); });
    connect(actions, &TreeActions::pasteRequested, this, [this] { m_transfer->TreePaste(); });
    // The pages: the status panels, the tree's tool tip and current node, the commands.
    PropertyPages* pages = m_pages.get();
    connect(pages, &PropertyPages::paneTextChanged, this, &frmPellorConfig::WriteMessagePane);
    connect(pages, &PropertyPages::treeToolTipChanged, m_ui.tvList, &QWidget::setToolTip);
    connect(pages, &PropertyPages::nodeSelectionRequested, m_selection,
            &TreeSelection::showSelectedNode);
    connect(pages, &PropertyPages::availabilityChanged, this, &frmPellorConfig::UpdateToolbarState);
    connect(pages, &PropertyPages::commandsEnabledChanged, this, [this](bool enabled) {
        // Switches off the menus, the tool bar, and the Undo and Redo keys outside their menus,
        // through MenuStates.
        m_menuStates->setCommandsEnabled(enabled);
        // While the tree feeds a pop-up, it starts no drags of its own and takes one node.
        m_ui.tvList->setDragEnabled(enabled);
        m_ui.tvList->setSelectionMode(enabled ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    });
    // What comes in is in view: a pasted or imported subtree with the root open; after a CSV
    // import the tree has the focus and the pages show the controller it went into, expanded.
    connect(m_transfer.get(), &TransferActions::subtreeInserted, this, [this](TreeNode* node) {
        // The root is opened first so the new subtree's row can be scrolled to.
        m_ui.tvList->expand(m_model->indexOf(m_document->root()));
        m_ui.tvList->scrollTo(m_model->indexOf(node));
    });
    connect(m_csv.get(), &CsvActions::importFinished, this, [this](TreeNode* ctrl) {
        m_ui.tvList->setFocus();
        // Only a controller in the document's tree is opened and shown; with none, only the tool
        // bar is updated.
        if (ctrl && ctrl->tree() == &m_document->nodes()) {
            m_selection->showTreeState(ctrl);
            m_selection->showSelectedNode(ctrl);
        }
        UpdateToolbarState();
    });
    // The document's files: a document replaced is shown from its first node.
    DocumentFiles* files = m_files;
    connect(files, &DocumentFiles::readyChanged, this, &frmPellorConfig::setReady);
    connect(files, &DocumentFiles::firstNodeRequested, m_selection,
            &TreeSelection::selectFirstNode);
    // m_selection is the connection's context, so the connection ends when the selection object is
    // destroyed.
    connect(files, &DocumentFiles::treeOpened, m_selection,
            [selection = m_selection] { selection->showTreeState(); });
    connect(files, &DocumentFiles::paneTextChanged, this, &frmPellorConfig::WriteMessagePane);
}

void frmPellorConfig::showPopupMenu(const QPoint& at) {
    // The index is in the model's terms; no menu appears over empty space, in link mode, or while
    // the commands are off.
    const QModelIndex index = m_ui.tvList->sourceIndexAt(at);
    if (!index.isValid() || m_ctx.state.isLinkMode() || !m_menuStates->popupEnabled())
        return;
    // The node under the mouse is made current and shown first, so the pop-up's states are
    // computed for it.
    m_selection->showSelectedNode(m_model->nodeAt(index));
    m_menuStates->refreshPopup();
    // The position is in viewport coordinates and is mapped to the screen; exec blocks until the
    // menu closes.
    m_ui.mnuPopup->exec(m_ui.tvList->viewport()->mapToGlobal(at));
}

void frmPellorConfig::syncDefaultControllerList() {
    QComboBox* list = m_pages->workspacePage()->cmbDefaultController;
    // Without the blocker, clear() would send index -1 to the document through the list's
    // currentIndexChanged connection.
    QSignalBlocker block(list);
    list->clear();
    list->addItems(m_document->defaultControllers());
    list->setCurrentIndex(m_document->defaultControllerIndex());
}

void frmPellorConfig::setToolbarImages() {
    // Only commands with a tool bar button (button > 0) get an icon; the first property tab shows
    // the variant's root picture.
    for (const CommandRow& row : CommandTable::table())
        if (row.button > 0)
            m_ui.action(Place::Toolbar, row.command)->setIcon(ImageList::icon(row.image));
    m_ui.tabProperty->setTabIcon(0, ImageList::icon(m_ctx.variant.rootImageIndex));
}

void frmPellorConfig::fitFirstRunPlacement(const QRect& available) {
    m_placement->fitFirstRun(available);
}

bool frmPellorConfig::LoadMain() {
    // Phase 1.
    LocalizeForm(m_ctx.locale, this);
    m_ui.tvList->setAccessibleName(text(20022));
    m_ui.tabProperty->setAccessibleName(text(20023));
    m_compare->dock()->retranslate();
    m_problems->retranslate();
    m_find->retranslate();
    AccessibleNames::nameControls(this);
    // The panels' starting texts are captions too ("Controller Name#3009").
    for (int i = 1; i <= MainWindowUi::StatusPanelCount; ++i)
        m_ui.sbarPanel[i]->setText(m_ctx.locale.TranslateCaption(m_ui.sbarPanel[i]->text()));
    // The manual entry's caption and its data are replaced only when the variant names a caption
    // id.
    if (m_ctx.variant.manualCaptionId > 0) {
        QAction* manual = m_ui.action(Place::Help, Command::Manual);
        manual->setText(text(m_ctx.variant.manualCaptionId));
        manual->setData(text(m_ctx.variant.manualTagId));
    }
    m_ctx.state.setRootImageIndex(m_ctx.variant.rootImageIndex);
    m_ui.tabProperty->setCurrentIndex(0);
    // Wait cursor and disabled window last until the end of LoadMain, which has no earlier return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    m_pages->fillLists();

    // The settings report problems through message(); its answer is ignored here.
    m_settings = std::make_unique<clsPellorData>(m_ctx.registry, m_ctx.variant.number,
                                                 [this](int id, int style) { message(id, style); });
    // A stored placement is applied only when the editor profile could be read.
    if (m_settings->ReadInfo(kEditorProfile))
        m_placement->applyStored(*m_settings);
    // Server settings read: the document starts unmodified. On failure message 100 is shown, and
    // the modified flag is cleared later anyway.
    if (ServerSettingsTransaction(*m_settings, m_ctx.variant, m_ctx.registry, m_ctx.state)
            .LoadRegData())
        m_ctx.state.setModified(false);
    else
        message(100, MessageStyle::OkOnly + MessageStyle::Exclamation);

    setToolbarImages();
    // Tabs 1 and 2 are for the non-robot variant, tabs 3 and 4 for the robot one.
    const bool robot = m_ctx.variant.robotMode != 0;
    m_ui.tabProperty->setTabVisible(1, !robot);
    m_ui.tabProperty->setTabVisible(2, !robot);
    m_ui.tabProperty->setTabVisible(3, robot);
    m_ui.tabProperty->setTabVisible(4, robot);
    show();
    m_placement->fitStoredOuterSize();

    const QString path = m_settings->m_strDataFilePath;
    // OpenDocument is tried only for a non-empty path to an existing file; any failure falls back
    // to a new document.
    if (path.isEmpty() || !fileExists(path) || !OpenDocument(path))
        NewDocument();
    // Pending events, painting included, run before the second phase.
    QApplication::processEvents();

    // Phase 2.
    for (int i = 0; i < m_ui.tabProperty->count(); ++i) {
        m_ui.tabProperty->widget(i)->setEnabled(i == 0);
        m_ui.tabProperty->setTabEnabled(i, i == 0);
    }
    // Discovery runs the event loop through its callback while it searches the registry.
    m_pages->controllerPage()->setProviders(ProviderDiscovery::installedProviders(
        m_ctx.registry, [] { QApplication::processEvents(); }));
    m_selection->selectFirstNode();
    // screen() can be null, and then no first-run fitting is done.
    if (const QScreen* shownOn = screen())
        fitFirstRunPlacement(shownOn->availableGeometry());
    UpdateToolbarState();
    writeCounters();
    RebuildTitle();
    setEnabled(true);
    setReady(true);
    // Cleared again, since opening or creating the document and showing the first node may have
    // set it.
    m_ctx.state.setModified(false);
    QApplication::restoreOverrideCursor();
    // Always true here, since setReady(true) has just run.
    return m_ready;
}

void frmPellorConfig::writeCounters() {
    // Panels 4 and 5 show the counts of controllers and items.
    WriteMessagePane(4, QString::number(m_ctx.state.controllerCount()));
    WriteMessagePane(5, QString::number(m_ctx.state.itemCount()));
}

void frmPellorConfig::WriteMessagePane(int panel, const QString& value) {
    // sbarPanel has no panel 0, so panels outside 1 to 5 are ignored.
    if (panel >= 1 && panel <= MainWindowUi::StatusPanelCount)
        m_ui.sbarPanel[panel]->setText(value);
}

void frmPellorConfig::SetStatusPicture(int panel, int imageIndex) {
    if (panel != 1)
        return; // only the message pane carries a picture
    // A negative image index clears the picture.
    m_ui.sbarPicture->setPixmap(imageIndex >= 0 ? ImageList::pixmap(imageIndex) : QPixmap());
}

void frmPellorConfig::ClearTabs() {
    m_pages->ClearTabs();
}

void frmPellorConfig::NodeClick(TreeNode* node) {
    m_selection->NodeClick(node);
}

void frmPellorConfig::closeEvent(QCloseEvent* event) {
    // Settings gone while ready means an earlier close already stored and released them, so
    // nothing is asked again.
    if (!m_settings && m_ready) {
        event->accept(); // closed already: settings written and released
        return;
    }
    // No close while link mode is on.
    if (m_ctx.state.isLinkMode()) {
        event->ignore();
        return;
    }
    // What the pages hold is part of the document to be saved.
    if (m_ready && !m_pages->checkSamplingRateOrWarn()) {
        event->ignore();
        return;
    }
    m_pages->WriteBackPages(-1);
    if (m_ctx.state.isModified()) {
        // Cancel keeps the window open; No closes without saving.
        const int answer = message(159, MessageStyle::YesNoCancel + MessageStyle::Information);
        if (answer == MessageResult::Cancel) {
            event->ignore();
            return;
        }
        if (answer == MessageResult::Yes)
            SaveDocument(m_settings && m_settings->m_strDataFilePath.isEmpty());
    }
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // When the clipboard holds a copied subtree, the user may choose to clear it before the
    // program ends.
    if (ClipboardFormats::holdsSubtree(clip)) {
        if (message(160, MessageStyle::YesNo + MessageStyle::Question) == MessageResult::Yes)
            QApplication::clipboard()->clear();
    }
    // Placement and profile are written once; resetting m_settings makes any later close take the
    // first branch.
    if (m_settings) {
        m_placement->store(*m_settings);
        m_settings->WriteInfo(kEditorProfile);
        m_settings->Cleanup();
        m_settings.reset();
    }
    event->accept();
}

} // namespace pellor
