/*
 * Wires the find bar, the references dock and the Replace dialog to the document and the tree
 * view. The constructor puts the FindBar above the tree in a new pane, adds the dock, and routes
 * filter edits into the view's filter and the match count into the bar's status. Find Next and
 * Previous step through the filter's matches and select the hit through the document; Find
 * References fills the dock; Replace opens frmReplace, whose preview and apply callbacks plan a
 * replacement over the items in scope and push it as one ReplaceInItems undo step.
 */
#include "gui/editor/FindActions.h"

#include "core/app/ProgramState.h"
#include "core/check/ItemReferences.h"
#include "core/check/ItemReplace.h"
#include "core/check/ItemSearch.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/ReplaceInItems.h"
#include "core/model/NodeTree.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/dialogs/frmReplace.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/FindBar.h"
#include "gui/editor/ReferencesDock.h"
#include "gui/editor/TreeFilterModel.h"

#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QSplitter>
#include <QVBoxLayout>

namespace pellor {

namespace {

// Text ids.
enum : int {
    // replaceInItems adds int(ItemMatch::Field) to this id, so the field enum's order must match
    // the six texts that start here.
    kFirstField = 20108, // Any, Name, Variable Name, Description, Link Item, EU Unit
    kCount = 20114,
    kFromTop = 20115,
    kFromBottom = 20116,
    kNoMatch = 20117,
    kPreview = 20127,
    kReplaceStep = 20128,
    kRefused = 20131,
    kTooLong = 20132,
    kEmptyVariable = 20133,
    kLineBreak = 20134,
    kNothingToReplace = 20135,
    kReplaced = 20136,
    kPreviewRefused = 20141,
    kSelectedItems = 20446,
};

QString number(qsizetype n) {
    // "100,000" in every language the editor speaks.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(n));
}

// Refusal::None gives 0.
int reasonId(ItemReplace::Refusal refusal) {
    switch (refusal) {
    case ItemReplace::Refusal::TooLong:
        return kTooLong;
    case ItemReplace::Refusal::EmptyVariable:
        return kEmptyVariable;
    case ItemReplace::Refusal::LineBreak:
        return kLineBreak;
    case ItemReplace::Refusal::None:
        break;
    }
    return 0;
}

} // namespace

FindActions::FindActions(ConfigDocument& document, ConfigTreeView& view, Prompter& prompter,
                         const modLocale& locale, QMainWindow* window, Runner run)
    : QObject(window), m_document(document), m_view(view), m_prompter(prompter), m_locale(locale),
      m_window(window), m_run(std::move(run)) {
    // The filter box goes above the tree, in the tree's place in the splitter.
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("fraTree"));
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new FindBar([this](int id) { return text(id); }, pane);
    // Visibility is saved first because moving the view into the pane's layout reparents it, which
    // hides it; it is restored once the view is placed.
    const bool hidden = view.isHidden();
    // In a splitter the pane takes the view's slot; otherwise the pane just becomes a child of the
    // window.
    if (auto* splitter = qobject_cast<QSplitter*>(view.parentWidget()))
        splitter->replaceWidget(splitter->indexOf(&view), pane);
    else
        pane->setParent(window);
    layout->addWidget(m_bar);
    layout->addWidget(&view);
    view.setHidden(hidden);

    m_dock = new ReferencesDock(
        [this](int id, const QStringList& args) { return textArgs(id, args); }, window);
    window->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_dock->hide(); // shown by Find References
    connect(m_dock, &ReferencesDock::nodeRequested, this, [this](const QString& key) {
        // A key that no longer names a node is ignored.
        if (TreeNode* node = m_document.nodes().nodeByKey(key))
            m_document.requestSelection(node);
    });

    connect(m_bar, &FindBar::filterChanged, this,
            [this](const QString& text, ItemMatch::Field field) {
                // The view refilters before the count is read, so the status matches the rows now
                // shown.
                m_view.setFilter(text, field);
                showCount();
            });
    connect(m_bar->box(), &QLineEdit::returnPressed, this,
            [this] { this->run([this] { FindNext(); }); });
    TreeFilterModel& filter = m_view.filterModel();
    connect(&filter, &TreeFilterModel::matchCountChanged, this, [this] { showCount(); });
    connect(&m_document, &ConfigDocument::countersChanged, this, [this] { showCount(); });
    // Field edits go to the filter's nodeFieldsChanged, so the match state follows edits made
    // outside the find bar.
    connect(&m_document, &ConfigDocument::fieldsChanged, &filter,
            [&filter](TreeNode* node) { filter.nodeFieldsChanged(node); });
}

QString FindActions::text(int id) const {
    return m_locale.GetString(id);
}

QString FindActions::textArgs(int id, const QStringList& args) const {
    return args.isEmpty() ? m_locale.GetString(id) : m_locale.GetStringArgs(id, args);
}

void FindActions::run(const std::function<void()>& command) {
    if (m_run)
        m_run(command);
    else
        command();
}

void FindActions::retranslate() {
    m_bar->retranslate();
    m_dock->retranslate();
    showCount();
}

void FindActions::showCount(const QString& note) {
    // Unfiltered, the status is just the note, and an empty note clears it.
    if (!m_view.isFiltered()) {
        m_bar->showStatus(note);
        return;
    }
    const int found = m_view.filterModel().matchCount();
    // E.g. 3 matches among 1200 items give text 20114 with "3" and "1,200"; zero matches give text
    // 20117 instead.
    QString status =
        found == 0 ? text(kNoMatch)
                   : textArgs(kCount, {number(found), number(m_document.state().itemCount())});
    if (!note.isEmpty())
        status += u' ' + note;
    m_bar->showStatus(status);
}

void FindActions::Find() {
    m_bar->focusBox();
}

void FindActions::FindNext() {
    step(true);
}

void FindActions::FindPrevious() {
    step(false);
}

void FindActions::step(bool forward) {
    // Without a filter, stepping only puts the focus in the box.
    if (!m_view.isFiltered()) {
        Find(); // nothing to step through yet: the box is where to say what
        return;
    }
    const TreeFilterModel& filter = m_view.filterModel();
    // Searches from the current node in the given direction, counting a node when the filter marks
    // it a match; wrapped says the search passed the end or the start.
    const auto found =
        ItemSearch::step(m_document.nodes(), m_view.currentNode(), forward,
                         [&filter](const TreeNode& n) { return filter.isMatch(&n); });
    if (!found.node) {
        showCount();
        return;
    }
    // Selection goes through the document so the view and pages follow as for any other selection.
    m_document.requestSelection(const_cast<TreeNode*>(found.node));
    showCount(found.wrapped ? text(forward ? kFromTop : kFromBottom) : QString());
}

bool FindActions::FindReferences() {
    // Several rows selected need at least two items after non-items are dropped; an item plus a
    // group leaves one item and falls through to the document's selected node.
    if (m_view.selectedCount() > 1) {
        std::vector<const TreeNode*> items;
        for (TreeNode* n : m_view.selectedNodes())
            if (TreeRules::itemOf(n))
                items.push_back(n);
        if (items.size() > 1) {
            m_dock->showReferences(textArgs(kSelectedItems, {QString::number(items.size())}),
                                   ItemReferences::toAny(m_document.nodes(), items));
            return true;
        }
    }
    TreeNode* node = m_document.selectedNode();
    if (!TreeRules::itemOf(node))
        return false;
    m_dock->showReferences(TreeRules::itemReference(node),
                           ItemReferences::to(m_document.nodes(), *node));
    return true;
}

std::vector<TreeNode*> FindActions::itemsInScope() const {
    const TreeFilterModel& filter = m_view.filterModel();
    // Filtered, the scope follows the filter's text and field; otherwise an empty text on any
    // field is used.
    const ItemMatch match = m_view.isFiltered() ? ItemMatch(filter.matchText(), filter.matchField())
                                                : ItemMatch(QString(), ItemMatch::Field::Any);
    std::vector<TreeNode*> items;
    for (const TreeNode* n : ItemSearch::matching(m_document.nodes(), match))
        items.push_back(const_cast<TreeNode*>(n));
    return items;
}

QString FindActions::replacePreview(const QString& find, const QString& with,
                                    ItemMatch::Field field) const {
    // An empty search text gives an empty preview without planning anything.
    if (find.isEmpty())
        return QString();
    const auto plan = ItemReplace::plan(itemsInScope(), field, find, with);
    // A refusal names the key of the refused node and the reason's text.
    if (plan.refused())
        return textArgs(kPreviewRefused, {plan.refusedNode->key(), text(reasonId(plan.refusal))});
    return textArgs(kPreview, {number(plan.changes.size())});
}

bool FindActions::replaceInItems(const QString& find, const QString& with, ItemMatch::Field field) {
    // The field's name is used in the refusal and nothing-to-replace messages.
    const QString fieldName = text(kFirstField + int(field));
    const auto plan = ItemReplace::plan(itemsInScope(), field, find, with);
    if (plan.refused()) {
        m_locale.ShowMessage(
            m_prompter,
            textArgs(kRefused, {plan.refusedNode->key(), fieldName, text(reasonId(plan.refusal))}),
            MessageStyle::OkOnly + MessageStyle::Exclamation);
        return false;
    }
    if (plan.changes.empty()) {
        m_locale.ShowMessage(m_prompter, textArgs(kNothingToReplace, {fieldName, find}),
                             MessageStyle::OkOnly + MessageStyle::Information);
        return false;
    }
    // The planned changes become node and new-value pairs so the whole replacement is pushed as
    // one undo step, named with the count.
    std::vector<ReplaceInItems::Value> values;
    values.reserve(plan.changes.size());
    for (const ItemReplace::Change& c : plan.changes)
        values.push_back({c.node, c.after});
    const QString count = number(plan.changes.size());
    m_document.push(new ReplaceInItems(m_document, ItemReplace::memberOf(field), values,
                                       textArgs(kReplaceStep, {count})));
    // The count of replaced values goes after the match count in the bar.
    showCount(textArgs(kReplaced, {count}));
    return true;
}

void FindActions::Replace() {
    ItemMatch::Field field = m_bar->field();
    // A field that cannot be replaced starts the dialog on Description instead.
    if (!ItemReplace::replaceable(field))
        field = ItemMatch::Field::Description;
    // The dialog calls back for texts, for the preview and for applying.
    frmReplace dialog([this](int id) { return text(id); },
                      [this](const QString& find, const QString& with, ItemMatch::Field f) {
                          return replacePreview(find, with, f);
                      },
                      [this](const QString& find, const QString& with, ItemMatch::Field f) {
                          return replaceInItems(find, with, f);
                      },
                      m_window);
    dialog.setValues(m_bar->text(), field);
    dialog.exec();
}

} // namespace pellor
