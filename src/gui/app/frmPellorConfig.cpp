#include "gui/app/frmPellorConfig.h"

#include "core/app/FirstRunPlacement.h"
#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/settings/ProviderDiscovery.h"
#include "core/settings/ServerSettingsTransaction.h"
#include "core/settings/clsPellorData.h"
#include "core/profile/clsProfile.h"
#include "core/platform/CommonAppData.h"
#include "core/platform/FileExists.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/app/ClipboardFormats.h"
#include "core/platform/ServiceManager.h"
#include "core/platform/DetachedProcessLauncher.h"
#include "gui/app/AccessibleNames.h"
#include "gui/app/ActionCommands.h"
#include "gui/app/LocalizeForm.h"
#include "gui/app/MenuStates.h"
#include "gui/dialogs/frmProgress.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/CompareActions.h"
#include "gui/editor/CompareDock.h"
#include "gui/editor/CsvActions.h"
#include "gui/editor/FindActions.h"
#include "gui/editor/ProblemWatcher.h"
#include "gui/editor/ProblemsDock.h"
#include "gui/editor/ImageList.h"
#include "gui/editor/TransferActions.h"
#include "gui/editor/TreeActions.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/PropertyPages.h"
#include "gui/pages/RobotPages.h"
#include "gui/pages/WorkspacePage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QUndoStack>

#include <utility>

namespace pellor {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr qint32 kEditorProfile = 3; // the settings target of the editor profile
} // namespace

frmPellorConfig::frmPellorConfig(MainWindowContext context, QWidget* parent)
    : QMainWindow(parent), m_ctx(std::move(context)),
      m_document(std::make_unique<ConfigDocument>(m_ctx.state)) {
    setObjectName(QStringLiteral("frmPellorConfig"));
    m_ui.setupUi(this);
    m_model = std::make_unique<ConfigTreeModel>(m_document->sharedNodes(),
                                                [](int index) { return ImageList::icon(index); });
    m_ui.tvList->setModel(m_model.get());
    m_transfer = std::make_unique<TransferActions>(*m_document, m_ctx.prompter, m_ctx.locale);
    m_csv = std::make_unique<CsvActions>(*m_document, m_ctx.prompter, m_ctx.locale, this);
    m_compare = new CompareActions(*m_document, m_ctx.prompter, m_ctx.locale, this);
    m_problems = new ProblemWatcher(*m_document, *m_model, m_ctx.locale, this);
    m_services = m_ctx.services;
    if (!m_services) {
        m_ownServices = std::make_unique<UnavailableServiceManager>();
        m_services = m_ownServices.get();
    }
    m_menuStates = std::make_unique<MenuStates>(m_ui, *m_document, m_ctx.variant, *m_services);
    m_launcher = std::make_unique<DetachedProcessLauncher>();
    m_actionCommands = std::make_unique<ActionCommands>(
        m_ctx.state, m_ctx.variant, m_ctx.prompter, m_ctx.locale, *m_services,
        [this] { return m_settings.get(); }, *m_launcher, this);
    m_actionCommands->setRefreshAvailability([this] {
        m_menuStates->forgetServiceState();
        UpdateToolbarState();
    });
    createPages();
    TreeActions::Hooks hooks;
    hooks.writeBackPages = [this] { m_pages->WriteBackPages(-1); };
    hooks.refreshAvailability = [this] { UpdateToolbarState(); };
    hooks.clearTabs = [this] { ClearTabs(); };
    hooks.copySubtree = [this] { m_transfer->TreeCopy(); };
    hooks.pasteSubtree = [this] { m_transfer->TreePaste(); };
    hooks.importSubtree = [this] { m_transfer->ImportSubtree(); };
    hooks.exportSubtree = [this] { m_transfer->ExportSubtree(); };
    if (RobotPages* robot = m_pages->robotPages()) {
        hooks.askRobotController = [robot] { return robot->askController(); };
        hooks.askRobotVariable = [robot](const QString& provider) {
            return robot->askVariable(provider);
        };
        hooks.fillRobotController = [robot](clsPellorController& c) { robot->fillController(c); };
        hooks.fillRobotItem = [robot](clsPellorItem& i) { robot->fillItem(i); };
    }
    hooks.importCsv = [this] { m_csv->ImportCsv(); };
    hooks.exportCsv = [this] { m_csv->ExportCsv(); };
    m_actions = std::make_unique<TreeActions>(*m_document, m_ctx.prompter, m_ctx.locale,
                                              std::move(hooks));
    m_find = new FindActions(*m_document, *m_ui.tvList, m_ctx.prompter, m_ctx.locale, this,
                             m_ui.mnuEdit, m_ui.mnuPopup,
                             [this](const std::function<void()>& command) { runCommand(command); });
    resize(960, 640); // until a placement is stored for the user
    connectSignals();
    RebuildTitle();
}

void frmPellorConfig::createPages() {
    PropertyPages::Hooks hooks;
    hooks.isReady = [this] { return m_ready; };
    hooks.writePane = [this](int panel, const QString& value) { WriteMessagePane(panel, value); };
    hooks.setTreeToolTip = [this](const QString& tip) { m_ui.tvList->setToolTip(tip); };
    hooks.selectNode = [this](TreeNode* node) { showSelectedNode(node); };
    hooks.refreshAvailability = [this] { UpdateToolbarState(); };
    hooks.setCommandsEnabled = [this](bool enabled) {
        m_menuStates->setCommandsEnabled(enabled);
        // While the tree feeds a pop-up, it starts no drags of its own.
        m_ui.tvList->setDragEnabled(enabled);
    };
    m_pages = std::make_unique<PropertyPages>(m_ui.tabProperty, *m_document, m_ctx.prompter,
                                              m_ctx.locale, m_ctx.variant, std::move(hooks));
}

void frmPellorConfig::runCommand(const std::function<void()>& command) {
    if (!m_menuStates->popupEnabled())
        return; // link mode or the object option pop-up
    if (m_ready && !m_pages->checkSamplingRateOrWarn())
        return;
    m_pages->WriteBackPages(-1);
    command();
}

bool frmPellorConfig::mnuMain_Click(int menu) {
    if (!m_pages->checkSamplingRateOrWarn())
        return false;
    m_pages->WriteBackPages(-1);
    if (m_document->selectedNode())
        m_menuStates->mnuMain_Click(menu);
    return true;
}

void frmPellorConfig::tbarMain_ButtonClick(int button) {
    runCommand([this, button] {
        switch (button) {
        case 2:
            mnuFileItem_Click(3);
            break;
        case 3:
            mnuFileItem_Click(1);
            break;
        case 5:
            m_actions->DeleteSelectedNode();
            break;
        case 6:
            m_transfer->TreeCopy();
            break;
        case 7:
            m_transfer->TreePaste();
            break;
        case 9:
            m_actionCommands->tbarServiceButton_Click(m_ui.tbarMainButton[9]->isChecked());
            break;
        case 10:
        case 11:
        case 12:
            m_actionCommands->mnuActionItem_Click(button - 1); // tools 9, 10 and 11
            break;
        default:
            break;
        }
    });
    UpdateToolbarState();
}

void frmPellorConfig::UpdateToolbarState() {
    m_menuStates->UpdateToolbarState();
}

frmPellorConfig::~frmPellorConfig() {
    m_ui.tvList->setModel(nullptr);
    m_model.reset(); // stops observing the tree before the document goes
}

// Texts and messages this window shows through text() and message():
// text ids: 100, 112-114, 116, 119-122, 158-161, 2051-2056, 2058, 2059, 20022, 20023,
// 20000, 20001, 101
QString frmPellorConfig::text(int id) const {
    return m_ctx.locale.GetString(id);
}

int frmPellorConfig::message(int id, int style, const QStringList& args) {
    return m_ctx.locale.ShowMessage(m_ctx.prompter, id, style, TextOrId(), args);
}

frmProgress& frmPellorConfig::progress() {
    if (!m_progress) {
        m_progress = new frmProgress([this](int id) { return text(id); }, this);
        LocalizeForm(m_ctx.locale, m_progress);
    }
    return *m_progress;
}

void frmPellorConfig::connectSignals() {
    for (int i = 0; i < m_ui.mnuFileItem.size(); ++i)
        connect(m_ui.mnuFileItem[i], &QAction::triggered, this,
                [this, i] { runCommand([this, i] { mnuFileItem_Click(i); }); });
    connect(m_ui.mnuFileCompare, &QAction::triggered, this,
            [this] { runCommand([this] { m_compare->CompareWithFile(); }); });
    connect(m_ui.mnuFileCompareSaved, &QAction::triggered, this, [this] {
        runCommand([this] { m_compare->CompareWithSaved(m_settings ? m_settings->m_strDataFilePath : QString()); });
    });
    for (int i : {2, 3, 5, 6, 7, 10, 11, 12})
        connect(m_ui.tbarMainButton[i], &QAction::triggered, this,
                [this, i] { tbarMain_ButtonClick(i); });
    // The service button runs its command whenever it is toggled other than by the tool bar's
    // state (a click, the accessibility bus's Toggle, setChecked): the command either changes
    // the service or nothing, and the button shows the service's state again afterwards.
    QAction* service = m_ui.tbarMainButton[9];
    connect(service, &QAction::toggled, this, [this, service] {
        if (service->isEnabled())
            tbarMain_ButtonClick(9);
        else
            UpdateToolbarState(); // a disabled button runs nothing
    });
    for (int i = 0; i < m_ui.mnuActionItem.size(); ++i)
        connect(m_ui.mnuActionItem[i], &QAction::triggered, this,
                [this, i] { runCommand([this, i] { m_actionCommands->mnuActionItem_Click(i); }); });
    connect(m_ui.mnuHelpItem[0], &QAction::triggered, this,
            [this] { runCommand([this] { m_actionCommands->mnuHelpManual_Click(); }); });
    connect(m_ui.mnuHelpItem[2], &QAction::triggered, this,
            [this] { runCommand([this] { m_actionCommands->mnuHelpVersion_Click(); }); });
    // Opening a menu: an unacceptable sampling rate closes it again and says why.
    const std::pair<QMenu*, int> menus[] = {{m_ui.mnuFile, 0}, {m_ui.mnuEdit, 1}, {m_ui.mnuAction, 3}};
    for (const auto& [menu, index] : menus) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu = menu, index = index] {
            if (!m_pages->controllerPage()->samplingRateAcceptable()) {
                QTimer::singleShot(0, this, [this, menu, index] {
                    menu->close();
                    mnuMain_Click(index);
                });
                return;
            }
            mnuMain_Click(index);
        });
    }
    connect(m_ui.tvList, &ConfigTreeView::currentNodeChanged, this,
            [this](const QModelIndex& current) {
                if (!m_ready)
                    return;
                TreeNode* node = m_model->nodeAt(current);
                if (m_ctx.state.isLinkMode()) {
                    // Only the mouse feeds the link pop-up, not moving through the tree.
                    if (m_ui.tvList->isPressing())
                        NodeClick(node);
                    return;
                }
                if (m_ui.tvList->isPressing()) {
                    m_pressedNode = current; // shown on release, unless a drag starts
                    return;
                }
                NodeClick(node);
            });
    connect(m_ui.tvList, &ConfigTreeView::clickReleased, this, [this] {
        const QPersistentModelIndex pressed = std::exchange(m_pressedNode, {});
        if (TreeNode* node = m_model->nodeAt(pressed))
            NodeClick(node);
    });
    connect(m_ui.tvList, &ConfigTreeView::nodeExpanded, this, [this](const QModelIndex& i) {
        if (TreeNode* n = m_model->nodeAt(i))
            n->setExpanded(true);
    });
    connect(m_ui.tvList, &ConfigTreeView::nodeCollapsed, this, [this](const QModelIndex& i) {
        TreeNode* n = m_model->nodeAt(i);
        if (!n)
            return;
        n->setExpanded(false);
        // A collapsed node becomes the selected node and is shown as if clicked.
        m_ui.tvList->setCurrentIndex(i);
        NodeClick(n);
    });
    connect(m_document.get(), &ConfigDocument::defaultControllersChanged, this,
            &frmPellorConfig::syncDefaultControllerList);
    connect(m_pages->workspacePage()->cmbDefaultController, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_document->setDefaultControllerIndex(index); });
    connect(m_document.get(), &ConfigDocument::countersChanged, this,
            &frmPellorConfig::writeCounters);
    connect(m_document.get(), &ConfigDocument::selectionRequested, this,
            &frmPellorConfig::showSelectedNode);
    connectEditCommands();
    // After an import the tree has the focus and the pages show the controller it went into,
    // expanded.
    connect(m_csv.get(), &CsvActions::importFinished, this, [this](TreeNode* ctrl) {
        m_ui.tvList->setFocus();
        if (ctrl && ctrl->tree() == &m_document->nodes()) {
            showTreeState(ctrl);
            showSelectedNode(ctrl);
        }
        UpdateToolbarState();
    });
    // Large edits tell the view once; it shows the tree as far as it was expanded.
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, [this] { showTreeState(); });
    // Nodes coming back (an undone delete) show again as far as they were expanded.
    connect(m_model.get(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last; ++row)
                    showTreeState(m_model->nodeAt(m_model->index(row, 0, parent)));
            });
}

void frmPellorConfig::connectEditCommands() {
    for (int i = 0; i < m_ui.mnuEditItem.size(); ++i)
        connect(m_ui.mnuEditItem[i], &QAction::triggered, this,
                [this, i] { runCommand([this, i] { m_actions->mnuEditItem_Click(i); }); });
    for (int i = 0; i < m_ui.mnuPopupItem.size(); ++i)
        connect(m_ui.mnuPopupItem[i], &QAction::triggered, this,
                [this, i] { runCommand([this, i] { m_actions->mnuPopupItem_Click(i); }); });
    connect(m_transfer.get(), &TransferActions::subtreeInserted, this, [this](TreeNode* node) {
        // What came in is in view: the root open, the new node visible.
        m_ui.tvList->expand(m_model->indexOf(m_document->root()));
        m_ui.tvList->scrollTo(m_model->indexOf(node));
    });
    connect(m_ui.mnuUndo, &QAction::triggered, this,
            [this] { runCommand([this] { m_actions->undo(); }); });
    connect(m_ui.mnuRedo, &QAction::triggered, this,
            [this] { runCommand([this] { m_actions->redo(); }); });
    QUndoStack& history = m_document->undoStack();
    connect(&history, &QUndoStack::indexChanged, this, &frmPellorConfig::updateHistoryActions);
    connect(&history, &QUndoStack::canUndoChanged, this, &frmPellorConfig::updateHistoryActions);
    connect(&history, &QUndoStack::canRedoChanged, this, &frmPellorConfig::updateHistoryActions);
    connect(m_document.get(), &ConfigDocument::historyChanged, this,
            &frmPellorConfig::updateHistoryActions);
    m_ui.tvList->installEventFilter(m_actions.get());
    // An item being dragged shows its picture and a hint in the message pane.
    connect(m_ui.tvList, &ConfigTreeView::dragStarted, this, [this](const QModelIndex& index) {
        if (!TreeRules::itemOf(m_model->nodeAt(index)))
            return;
        WriteMessagePane(1, text(101));
        SetStatusPicture(1, NodeImages::DragItem);
    });
    connect(m_ui.tvList, &ConfigTreeView::dragFinished, this, [this] {
        WriteMessagePane(1, QString());
        SetStatusPicture(1, -1);
        // A node pressed to be dragged was never shown: the tree goes back to the node the
        // pages show (written back first, so a reference just dropped is kept).
        if (std::exchange(m_pressedNode, {}).isValid())
            showSelectedNode(m_document->selectedNode());
    });
    m_ui.tvList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui.tvList, &QWidget::customContextMenuRequested, this,
            &frmPellorConfig::showPopupMenu);
}

void frmPellorConfig::updateHistoryActions() {
    // "Undo Delete RC1": the localised verb and the command's name ("&" shown as itself; a
    // very long name cut short, so the menu stays on the screen).
    const auto caption = [this](int verb, QString name) {
        constexpr qsizetype kLongest = 60;
        if (name.size() > kLongest)
            name = name.left(kLongest - 1) + QChar(0x2026);
        return name.isEmpty() ? text(verb)
                              : text(verb) + u' ' +
                                    name.replace(QStringLiteral("&"), QStringLiteral("&&"));
    };
    const QUndoStack& history = m_document->undoStack();
    m_ui.mnuUndo->setText(caption(20000, history.undoText()));
    m_ui.mnuUndo->setEnabled(history.canUndo());
    m_ui.mnuRedo->setText(caption(20001, history.redoText()));
    m_ui.mnuRedo->setEnabled(history.canRedo());
}

void frmPellorConfig::showPopupMenu(const QPoint& at) {
    const QModelIndex index = m_ui.tvList->sourceIndexAt(at);
    if (!index.isValid() || m_ctx.state.isLinkMode() || !m_menuStates->popupEnabled())
        return;
    showSelectedNode(m_model->nodeAt(index));
    m_menuStates->mnuPopup_Click();
    m_ui.mnuPopup->exec(m_ui.tvList->viewport()->mapToGlobal(at));
}

void frmPellorConfig::showSelectedNode(TreeNode* node) {
    const QModelIndex index = m_model->indexOf(node);
    if (!index.isValid())
        return;
    m_ui.tvList->scrollTo(index);
    const bool moves = m_ui.tvList->currentIndex() != index;
    m_ui.tvList->setCurrentIndex(index);
    if (!moves || !m_ready)
        NodeClick(node); // otherwise currentChanged has shown it as clicked
}

void frmPellorConfig::syncDefaultControllerList() {
    QComboBox* list = m_pages->workspacePage()->cmbDefaultController;
    QSignalBlocker block(list);
    list->clear();
    list->addItems(m_document->defaultControllers());
    list->setCurrentIndex(m_document->defaultControllerIndex());
}

void frmPellorConfig::fillFixedLists() {
    m_pages->fillLists();
}

void frmPellorConfig::setToolbarImages() {
    static constexpr std::pair<int, int> images[] = {{2, 10}, {3, 11},  {5, 12},  {6, 13}, {7, 14},
                                                     {9, 18}, {10, 20}, {11, 21}, {12, 26}};
    for (const auto& [button, image] : images)
        m_ui.tbarMainButton[button]->setIcon(ImageList::icon(image));
    m_ui.tabProperty->setTabIcon(0, ImageList::icon(m_ctx.variant.rootImageIndex));
}

void frmPellorConfig::applyStoredPlacement() {
    const QRect stored(
        m_settings->m_lFormLeft / kTwipsPerPixel, m_settings->m_lFormTop / kTwipsPerPixel,
        m_settings->m_lFormWidth / kTwipsPerPixel, m_settings->m_lFormHeight / kTwipsPerPixel);
    if (stored.width() <= 0 || stored.height() <= 0)
        return; // nothing stored yet
    // Without a placement in the profile the settings hold the profile's defaults (640 x 480
    // pixels): the window then opens at its first-run size instead.
    clsProfile profile;
    profile.setFileName(m_settings->appProfilePath());
    if (profile.GetString(QStringLiteral("Window"), QStringLiteral("FormWidth"), QString()).isEmpty() ||
        profile.GetString(QStringLiteral("Window"), QStringLiteral("FormHeight"), QString()).isEmpty())
        return;
    resize(stored.size());
    move(stored.topLeft());
    m_storedOuterSize = stored.size();
    m_placementStored = true;
}

QSize frmPellorConfig::pagesShortfall() const {
    // The pages scroll inside the tab control; each needs its size hint to show whole, and
    // they all share the room the current one has now.
    QTabWidget* tabs = m_ui.tabProperty;
    const QSize room = tabs->currentWidget() ? tabs->currentWidget()->size() : QSize(0, 0);
    QSize page(0, 0);
    for (int i = 0; i < tabs->count(); ++i) {
        const auto* area = qobject_cast<const QScrollArea*>(tabs->widget(i));
        if (tabs->isTabVisible(i) && area && area->widget())
            page = page.expandedTo(area->widget()->sizeHint().expandedTo(area->widget()->minimumSizeHint()));
    }
    return (page - room).expandedTo(QSize(0, 0));
}

void frmPellorConfig::fitFirstRunPlacement(const QRect& available) {
    if (m_placementStored)
        return;
    // Lists filled a moment ago (the providers) have asked for more room: let the layouts
    // take it in before they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize more = pagesShortfall();
    const int treeWidth = m_ui.tvList->width();
    const int pagesWidth = m_ui.tabProperty->width() + more.width();
    // The message pane also shows the drag hint whole.
    QLabel* pane = m_ui.sbarPanel[1];
    const int hintRoom = pane->fontMetrics().horizontalAdvance(text(101)) + 2 * pane->frameWidth() +
                         2 * pane->margin() + 8;
    const int statusWidth = statusBar()->width() + std::max(0, hintRoom - pane->width());
    const QSize needed =
        QSize(std::max({size().width() + more.width(), statusBar()->sizeHint().width(), statusWidth}),
              size().height() + more.height())
            .expandedTo(minimumSizeHint());
    const QRect chosen = FirstRunPlacement::choose(needed, margins, available);
    resize(chosen.size());
    move(chosen.topLeft() - QPoint(margins.left(), margins.top()));
    // The window system applies the new geometry, then the layouts follow it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The pages get what they need first; the tree keeps its width when there is room, and
    // gives some of it up (never below a narrow column) on a small screen.
    const QList<int> sizes = m_ui.splitter->sizes();
    if (sizes.size() == 2) {
        const int total = sizes[0] + sizes[1];
        constexpr int kNarrowTree = 140;
        const int tree = std::max(std::min(treeWidth, total - pagesWidth), std::min(treeWidth, kNarrowTree));
        m_ui.splitter->setSizes({tree, total - tree});
    }
}

void frmPellorConfig::fitStoredOuterSize() {
    // The stored size includes the frame, which is known only once the window is shown.
    if (!m_storedOuterSize.isValid())
        return;
    const QSize frame = frameGeometry().size() - size();
    resize(m_storedOuterSize - frame);
    m_storedOuterSize = QSize();
}

void frmPellorConfig::storePlacement() {
    m_settings->m_lWindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    if (m_settings->m_lWindowState == 0) {
        const QRect frame = frameGeometry();
        m_settings->m_lFormLeft = frame.x() * kTwipsPerPixel;
        m_settings->m_lFormTop = frame.y() * kTwipsPerPixel;
        m_settings->m_lFormWidth = frame.width() * kTwipsPerPixel; // outer size, frame included
        m_settings->m_lFormHeight = frame.height() * kTwipsPerPixel;
    }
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
    if (m_ctx.variant.manualCaptionId > 0) {
        m_ui.mnuHelpItem[0]->setText(text(m_ctx.variant.manualCaptionId));
        m_ui.mnuHelpItem[0]->setData(text(m_ctx.variant.manualTagId));
    }
    m_ctx.state.setRootImageIndex(m_ctx.variant.rootImageIndex);
    m_ui.tabProperty->setCurrentIndex(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    fillFixedLists();

    m_settings = std::make_unique<clsPellorData>(m_ctx.registry, m_ctx.variant.number,
                                                 [this](int id, int style) { message(id, style); });
    if (m_settings->ReadInfo(kEditorProfile))
        applyStoredPlacement();
    if (ServerSettingsTransaction(*m_settings, m_ctx.variant, m_ctx.registry, m_ctx.state)
            .LoadRegData())
        m_ctx.state.setModified(false);
    else
        message(100, MessageStyle::OkOnly + MessageStyle::Exclamation);

    setToolbarImages();
    const bool robot = m_ctx.variant.robotMode != 0;
    m_ui.tabProperty->setTabVisible(1, !robot);
    m_ui.tabProperty->setTabVisible(2, !robot);
    m_ui.tabProperty->setTabVisible(3, robot);
    m_ui.tabProperty->setTabVisible(4, robot);
    show();
    fitStoredOuterSize();

    const QString path = m_settings->m_strDataFilePath;
    if (path.isEmpty() || !fileExists(path) || !OpenDocument(path))
        NewDocument();
    QApplication::processEvents();

    // Phase 2.
    for (int i = 0; i < m_ui.tabProperty->count(); ++i) {
        m_ui.tabProperty->widget(i)->setEnabled(i == 0);
        m_ui.tabProperty->setTabEnabled(i, i == 0);
    }
    m_pages->controllerPage()->setProviders(ProviderDiscovery::installedProviders(
        m_ctx.registry, [] { QApplication::processEvents(); }));
    selectFirstNode();
    if (const QScreen* shownOn = screen())
        fitFirstRunPlacement(shownOn->availableGeometry());
    UpdateToolbarState();
    writeCounters();
    RebuildTitle();
    setEnabled(true);
    m_ready = true;
    m_ctx.state.setModified(false);
    QApplication::restoreOverrideCursor();
    return m_ready;
}

void frmPellorConfig::writeCounters() {
    WriteMessagePane(4, QString::number(m_ctx.state.controllerCount()));
    WriteMessagePane(5, QString::number(m_ctx.state.itemCount()));
}

void frmPellorConfig::WriteMessagePane(int panel, const QString& value) {
    if (panel >= 1 && panel <= MainWindowUi::StatusPanelCount)
        m_ui.sbarPanel[panel]->setText(value);
}

void frmPellorConfig::SetStatusPicture(int panel, int imageIndex) {
    if (panel != 1)
        return; // only the message pane carries a picture
    m_ui.sbarPicture->setPixmap(imageIndex >= 0 ? ImageList::pixmap(imageIndex) : QPixmap());
}

void frmPellorConfig::ClearTabs() {
    m_pages->ClearTabs();
}

void frmPellorConfig::RebuildTitle() {
    const QString path = m_settings ? m_settings->m_strDataFilePath : QString();
    setWindowTitle(m_ctx.programName + m_ctx.variant.titleSuffix + QStringLiteral(" - ") +
                   (path.isEmpty() ? text(158) : path));
}

void frmPellorConfig::NodeClick(TreeNode* node) {
    m_pages->tvList_NodeClick(node);
}

void frmPellorConfig::selectFirstNode() {
    if (TreeNode* first = m_document->root()) {
        m_ui.tvList->setCurrentIndex(m_model->indexOf(first));
        NodeClick(first);
    }
}

void frmPellorConfig::showTreeState(TreeNode* from) {
    // Expand what the tree stores as expanded, from one node down (the whole tree for none).
    std::vector<TreeNode*> pending;
    if (from)
        pending.push_back(from);
    else
        for (const auto& n : m_document->nodes().topLevel())
            pending.push_back(n.get());
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        if (n->childCount() == 0)
            continue;
        if (n->isExpanded())
            m_ui.tvList->setExpanded(m_model->indexOf(n), true);
        for (const auto& c : n->children())
            if (c->childCount() > 0)
                pending.push_back(c.get());
    }
}

bool frmPellorConfig::NewDocument() {
    m_ready = false;
    if (!m_document->newDocument(m_ctx.variant.rootImageIndex))
        return false;
    if (m_settings)
        m_settings->m_strDataFilePath.clear();
    m_ui.tvList->setFocus();
    selectFirstNode();
    WriteMessagePane(2, QString());
    WriteMessagePane(3, QString());
    m_ready = true;
    return true;
}

bool frmPellorConfig::OpenDocument(const QString& path) {
    QString file = path;
    if (file.isEmpty()) {
        FileDialogRequest request;
        request.title = text(120);
        request.filter = text(119);
        request.initialPath = m_settings ? m_settings->m_strDataFilePath : QString();
        request.defaultSuffix = QStringLiteral("xml");
        const auto chosen = m_ctx.prompter.openFileName(request);
        if (!chosen)
            return true; // cancelled: nothing changes
        if (!fileExists(*chosen)) {
            message(121, MessageStyle::OkOnly + MessageStyle::Exclamation);
            return false;
        }
        file = *chosen;
        m_settings->m_strDataFilePath = file;
    }

    m_ui.tvList->hide();
    frmProgress& window = progress();
    window.setLoadWork([&] {
        return m_document->open(file, m_ctx.variant.rootImageIndex,
                                [&window] { window.refreshElapsed(); });
    });
    window.SetActionPramater(QStringLiteral("2"), frmProgress::DocumentTarget);
    window.exec();
    const bool ok = window.m_isSuccess;
    if (ok) {
        showTreeState();
    } else {
        qCWarning(lcPellor).noquote() << m_document->errorString();
        message(122, MessageStyle::OkOnly + MessageStyle::Exclamation);
    }
    m_ui.tvList->show();
    return ok;
}

void frmPellorConfig::SaveDocument(bool saveAs) {
    if (!m_settings)
        return; // the window is closing
    QString path = m_settings->m_strDataFilePath;
    if (saveAs || path.isEmpty()) {
        FileDialogRequest request;
        request.title = text(113);
        request.filter = text(112);
        request.defaultSuffix = QStringLiteral("xml");
        request.confirmOverwrite = true;
        // The current document, else the variant's default name (for Tovan in its data folder).
        request.initialPath = path.isEmpty() ? m_settings->proposedDocumentPath() : path;
        const auto chosen = m_ctx.prompter.saveFileName(request);
        if (!chosen || chosen->isEmpty())
            return;
        path = *chosen;
        m_settings->m_strDataFilePath = path;
    }

    m_ui.tvList->hide();
    if (!ServerSettingsTransaction(*m_settings, m_ctx.variant, m_ctx.registry, m_ctx.state)
             .SaveRegData())
        message(114, MessageStyle::OkOnly + MessageStyle::Exclamation);
    frmProgress& window = progress();
    window.setSaveWork([&] { return m_document->save(path); });
    window.SetActionPramater(QStringLiteral("1"), frmProgress::DocumentTarget);
    window.exec();
    if (!window.m_isSuccess) {
        m_ctx.state.setModified(true); // what is on disk is not what the tree shows
        // Message 116 with what went wrong ("No space left on device") below it.
        qCWarning(lcPellor).noquote() << m_document->errorString();
        m_ctx.locale.ShowMessage(m_ctx.prompter,
                                 text(116) + QStringLiteral("\n\n") + m_document->errorString(),
                                 MessageStyle::OkOnly + MessageStyle::Exclamation);
    } else if (const int errors = m_problems->tracker().errorCount(); errors > 0) {
        // Saving is never refused; the user hears what the server will complain about.
        WriteMessagePane(1, m_ctx.locale.GetStringArgs(20222, {QString::number(errors)}));
        m_problems->dock()->show();
    }
    m_ui.tvList->show();
}

void frmPellorConfig::mnuFileItem_Click(int index) {
    switch (index) {
    case 0:
        NewDocument();
        break;
    case 1:
        m_ready = false;
        if (OpenDocument(QString())) {
            m_ui.tvList->setFocus();
            selectFirstNode();
            m_ready = true;
        } else {
            NewDocument();
        }
        m_ctx.state.setModified(true);
        break;
    case 3:
        SaveDocument(false);
        break;
    case 4:
        SaveDocument(true);
        break;
    case 6:
        m_transfer->ImportSubtree();
        return;
    case 7:
        m_transfer->ExportSubtree();
        return;
    case 9:
        m_csv->ImportCsv();
        return;
    case 10:
        m_csv->ExportCsv();
        return;
    case 12:
        close();
        return;
    default:
        return;
    }
    RebuildTitle();
}

void frmPellorConfig::closeEvent(QCloseEvent* event) {
    if (!m_settings && m_ready) {
        event->accept(); // closed already: settings written and released
        return;
    }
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
        const int answer = message(159, MessageStyle::YesNoCancel + MessageStyle::Information);
        if (answer == MessageResult::Cancel) {
            event->ignore();
            return;
        }
        if (answer == MessageResult::Yes)
            SaveDocument(m_settings && m_settings->m_strDataFilePath.isEmpty());
    }
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    if (clip && (clip->hasFormat(ClipboardFormats::Controller) ||
                 clip->hasFormat(ClipboardFormats::Item))) {
        if (message(160, MessageStyle::YesNo + MessageStyle::Question) == MessageResult::Yes)
            QApplication::clipboard()->clear();
    }
    if (m_settings) {
        storePlacement();
        m_settings->WriteInfo(kEditorProfile);
        m_settings->Cleanup();
        m_settings.reset();
    }
    event->accept();
}

} // namespace pellor
