/*
 * Feeds a ProblemTracker from the tree model's row, data, reset and layout signals and from the
 * document's field edits. Touched nodes collect in a deduplicated batch that is checked before
 * rows change, or when a zero-delay timer fires. refreshNow then rebuilds the dock's list only
 * while the dock is visible or when told to always do so. The status-bar button's text and icon,
 * and the countsChanged signal, are updated only when the counts differ. The button and the dock
 * follow each other's visibility, and activating a row selects that node by key.
 */
#include "gui/editor/ProblemWatcher.h"

#include "core/check/ProblemReport.h"
#include "core/document/ConfigDocument.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ProblemsDock.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTimer>

#include <utility>

namespace pellor {

namespace {
// Text ids: the dock's title names the button, the counts are its text.
constexpr int kTitle = 20216;
constexpr int kCounts = 20221;
} // namespace

ProblemWatcher::ProblemWatcher(ConfigDocument& document, ConfigTreeModel& model,
                               const modLocale& locale, QMainWindow* window)
    : QObject(window), m_document(document), m_model(model), m_locale(locale) {
    m_dock = new ProblemsDock([this](int id) { return m_locale.GetString(id); },
                              [this](const Problem& p) { return ProblemReport::message(p, m_locale); },
                              window);
    window->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_dock->hide(); // shown from the status bar's counts, and after a save with errors
    m_counts = new QToolButton(window);
    m_counts->setObjectName(QStringLiteral("sbarMain_problems"));
    m_counts->setAutoRaise(true);
    m_counts->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_counts->setCheckable(true);
    window->statusBar()->addPermanentWidget(m_counts);
    // Toggling the button shows or hides the dock; the reverse connection keeps the check mark in
    // step when the dock is opened or closed some other way.
    connect(m_counts, &QToolButton::toggled, m_dock, &QWidget::setVisible);
    connect(m_dock, &QDockWidget::visibilityChanged, m_counts,
            [this](bool shown) { m_counts->setChecked(m_dock->isVisible() || shown); });
    connect(m_dock, &ProblemsDock::nodeRequested, this, &ProblemWatcher::showNode);
    // The list is not built while the dock is hidden, so opening it refreshes at once.
    connect(m_dock, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (shown)
            refreshNow();
    });

    // Calls what for each node in rows first..last under parent; a row with no node is skipped.
    const auto eachRow = [this](const QModelIndex& parent, int first, int last, auto&& what) {
        for (int row = first; row <= last; ++row)
            if (const TreeNode* node = m_model.nodeAt(m_model.index(row, 0, parent)))
                what(*node);
    };
    connect(&m_model, &QAbstractItemModel::rowsInserted, this,
            [this, eachRow](const QModelIndex& parent, int first, int last) {
                // Field edits still pending are checked before the tracker learns of the added
                // subtree.
                checkChanged();
                eachRow(parent, first, last, [&](const TreeNode& n) { m_tracker.subtreeAdded(tree(), n); });
                scheduleRefresh();
            });
    connect(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, eachRow](const QModelIndex& parent, int first, int last) {
                checkChanged(); // while the nodes are still in the tree
                // Each subtree is reported while its nodes are still in the tree; rowsRemoved then
                // tells the tracker that the removal is done.
                eachRow(parent, first, last,
                        [&](const TreeNode& n) { m_tracker.subtreeAboutToBeRemoved(tree(), n); });
            });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_tracker.subtreeRemoved(tree());
        scheduleRefresh();
    });
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // Every row of the changed range under the first index's parent counts as touched;
                // each node is taken from column 0 whatever columns changed.
                for (int row = from.row(); row <= to.row(); ++row)
                    if (const TreeNode* node = m_model.nodeAt(m_model.index(row, 0, from.parent())))
                        nodeTouched(node);
            });
    // A reset (open, new, bulk work) and a new order of siblings: everything again.
    // While the tree is being reset (bulk work, a document read) nodes come and go untold:
    // nothing is checked until the reset is over, and then everything is.
    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Touched pointers are dropped because the reset can delete their nodes; at modelReset the
        // tracker is rebuilt from the whole tree.
        dropChanged();
        m_resetting = true;
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_resetting = false;
        m_tracker.reset(tree());
        scheduleRefresh();
    });
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        dropChanged();
        m_tracker.reset(tree());
        scheduleRefresh();
    });
    connect(&m_document, &ConfigDocument::fieldsChanged, this, [this](TreeNode* node) {
        if (node && !m_resetting)
            nodeTouched(node);
    });
    // First full check of the tree as it stands when the watcher is made.
    m_tracker.reset(tree());
}

void ProblemWatcher::retranslate() {
    m_dock->retranslate();
    m_counts->setAccessibleName(m_locale.GetString(kTitle));
}

const NodeTree& ProblemWatcher::tree() const {
    return m_document.nodes();
}

void ProblemWatcher::scheduleRefresh() {
    // At most one timer is queued; further touches in the same pass of the event loop just join
    // the batch.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        // A direct refreshNow in between clears the flag, and the timer then does nothing.
        if (m_refreshPending)
            refreshNow();
    });
}

void ProblemWatcher::nodeTouched(const TreeNode* node) {
    if (m_resetting)
        return;
    // The set finds duplicates; the vector keeps the order in which nodes were first touched.
    if (!m_changedSet.contains(node)) {
        m_changedSet.insert(node);
        m_changed.push_back(node);
    }
    scheduleRefresh();
}

void ProblemWatcher::checkChanged() {
    if (m_changed.empty())
        return;
    // The batch is moved out and the set cleared, so the next batch starts empty.
    const std::vector<const TreeNode*> nodes = std::exchange(m_changed, {});
    m_changedSet.clear();
    // One node goes through nodeChanged, several through a single nodesChanged call.
    if (nodes.size() == 1)
        m_tracker.nodeChanged(tree(), *nodes.front());
    else
        m_tracker.nodesChanged(tree(), nodes);
}

void ProblemWatcher::dropChanged() {
    m_changed.clear();
    m_changedSet.clear();
}

void ProblemWatcher::refreshNow() {
    m_refreshPending = false;
    checkChanged();
    // The list is made only while it is shown; the counts are always current.
    if (m_dock->isVisible() || m_listAlways) {
        m_dock->retranslate();
        m_dock->showProblems(m_tracker.problems());
    }
    // m_errors and m_warnings start at -1, so the first refresh always sets the text and icon,
    // even with no problems. Example: 0 errors and 2 warnings give the warning icon; 0 and 0 give
    // the apply icon.
    if (m_tracker.errorCount() != m_errors || m_tracker.warningCount() != m_warnings) {
        m_errors = m_tracker.errorCount();
        m_warnings = m_tracker.warningCount();
        m_counts->setText(m_locale.GetStringArgs(
            kCounts, {QString::number(m_errors), QString::number(m_warnings)}));
        m_counts->setIcon(m_counts->style()->standardIcon(
            m_errors     ? QStyle::SP_MessageBoxCritical
            : m_warnings ? QStyle::SP_MessageBoxWarning
                         : QStyle::SP_DialogApplyButton));
        emit countsChanged(m_errors, m_warnings);
    }
}

void ProblemWatcher::showNode(const QString& key) {
    // A key with no node in the tree does nothing.
    if (TreeNode* node = m_document.nodes().nodeByKey(key))
        m_document.requestSelection(node);
}

} // namespace pellor
