#include "core/document/commands/ImportCsvRows.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/PreparedRows.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/MemberInfo.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/rules/NameRules.h"

namespace pellor {

namespace {
// Replaying more steps than this tells the tree's view once (a reset) instead of node by
// node: a view takes rows out of an expanded parent one at a time in time that grows with
// the rows left, so undoing 100,000 new items row by row took minutes, the reset under a
// second. The window shows the stored expansion again after a reset.
constexpr size_t kBulkSteps = 256;

std::string_view memberName(const MemberInfo& m) {
    return m.nameView.empty() ? std::string_view(m.name) : m.nameView;
}

// Why a new node may not take that name, by the rules the tree's add and rename keep; empty
// when it may. fullName is the row's name, for the message.
QString refusedName(const QString& name, const QString& fullName, bool group) {
    NameRules::Verdict v = NameRules::check(name, NameRules::Use::Add);
    if (group)
        NameRules::checkGroupName(v);
    if (v.empty)
        return QStringLiteral("the item \"%1\" has no name").arg(fullName);
    if (v.accepted())
        return {};
    if (v.refused.isEmpty())
        return QStringLiteral("the name \"%1\" reads as a number").arg(fullName);
    return QStringLiteral("the name \"%1\" holds \"%2\"").arg(fullName, v.refused);
}
} // namespace

ImportCsvRows::ImportCsvRows(ConfigDocument& document, TreeNode& controller, Rows& rows,
                             std::vector<ColumnOfField> columns, const QLocale& locale,
                             DuplicateQuestion question, Outcome& outcome, const QString& text,
                             Progress progress)
    : DocumentCommand(document, text), m_controller(controller.shared_from_this()),
      m_rows(&rows), m_columns(std::move(columns)), m_locale(locale),
      m_question(std::move(question)), m_outcome(&outcome), m_progress(std::move(progress)) {}

ImportCsvRows::~ImportCsvRows() = default;

bool ImportCsvRows::fail(const PreparedRow& row, const QString& what) {
    m_outcome->failed = true;
    m_outcome->error = QStringLiteral("line %1: %2").arg(row.line).arg(what);
    return false;
}

TreeNode* ImportCsvRows::added(TreeNode* node) {
    Step step;
    step.added = node->shared_from_this();
    step.parent = node->parent();
    step.row = node->siblingIndex();
    m_steps.push_back(std::move(step));
    return node;
}

bool ImportCsvRows::updateRow(PreparedRows& rows, const PreparedRow& row, TreeNode& found) {
    const QString& name = row.name;
    if (!TreeRules::itemOf(&found))
        return fail(row, QStringLiteral("\"%1\" is the name of a group").arg(name));
    if (!m_question || m_question(name) == Answer::Skip) {
        ++m_outcome->skipped;
        return true;
    }
    // The node keeps its name: the columns that name the item are not taken over.
    const std::vector<QStringView>& texts = rows.fields();
    const qsizetype fields = qsizetype(texts.size());
    std::vector<SetObjectFields::Value> values;
    values.push_back({"m_strCtrlName", Variant(m_ctrlName)});
    for (const ColumnOfField& c : m_columns) {
        if (c.position >= fields || c.column == ItemCsvColumns::NameColumn ||
            c.column == ItemCsvColumns::GroupMemberColumn)
            continue;
        const MemberInfo* member = ItemCsvColumns::member(c.column);
        if (!member)
            continue;
        if (auto v = ItemCsvColumns::parse(c.column, texts[size_t(c.position)], m_locale))
            values.push_back({memberName(*member), std::move(*v)});
    }
    auto change = std::make_unique<SetObjectFields>(m_document, found, values, QString());
    if (!change->changesNothing()) {
        change->apply(true);
        Step step;
        step.fields = std::move(change);
        m_steps.push_back(std::move(step));
    }
    ++m_outcome->updated;
    return true;
}

bool ImportCsvRows::importRow(PreparedRows& rows, const PreparedRow& row) {
    if (row.blank)
        return true; // an empty line
    const QString& name = row.name;
    if (name.isEmpty())
        return fail(row, QStringLiteral("the item has no name"));
    if (TreeNode* found = m_controller->childByText(name))
        return updateRow(rows, row, *found);

    const std::shared_ptr<clsPellorItem>& item = row.item;
    QString group;
    QString bare;
    qint32 sep = 0;
    item->GetGroupAndItemName(group, bare, sep);
    // A group member is found in its group by its name there.
    if (item->IsGroupMember && !group.isEmpty()) {
        TreeNode* groupNode = m_controller->childByText(group);
        if (TreeRules::groupOf(groupNode))
            if (TreeNode* found = groupNode->childByText(bare))
                return updateRow(rows, row, *found);
    }
    if (bare.isEmpty())
        return fail(row, QStringLiteral("the item \"%1\" has no name").arg(item->m_strItemName));
    if (!group.isEmpty())
        if (const QString why = refusedName(group, item->m_strItemName, true); !why.isEmpty())
            return fail(row, why);
    if (const QString why = refusedName(bare, item->m_strItemName, false); !why.isEmpty())
        return fail(row, why);
    if (!item->IsGroupMember) {
        // The controller was looked up by the row's name; the item's own name may differ
        // when the name column is not the first.
        TreeNode* node = nullptr;
        if (m_keyPrefix.isEmpty())
            node = m_document.insertNew(item);
        else if (bare.compare(name, Qt::CaseInsensitive) == 0 || !m_controller->childByText(bare))
            node = m_document.insertNewItem(*m_controller, m_keyPrefix, item, bare);
        if (node) {
            added(node);
            ++m_outcome->added;
        } else {
            ++m_outcome->skipped;
        }
        return true;
    }
    if (group.isEmpty())
        return fail(row, QStringLiteral("the group member \"%1\" names no group (\"[group]item\")")
                        .arg(item->m_strItemName));
    TreeNode* groupNode = m_controller->childByText(group);
    if (groupNode && !TreeRules::groupOf(groupNode))
        return fail(row, QStringLiteral("\"%1\" is not a group").arg(group));
    if (!groupNode) {
        auto grp = std::make_shared<clsPellorGroup>();
        grp->Initialize(item->m_strCtrlName, group);
        if (TreeNode* node = m_document.insertNew(grp)) {
            added(node);
            ++m_outcome->groupsAdded;
        }
    }
    if (TreeNode* node = m_document.insertNew(item)) {
        added(node);
        ++m_outcome->added;
    } else {
        ++m_outcome->skipped; // the group holds an item of that name already
    }
    return true;
}

void ImportCsvRows::importRows() {
    m_ctrlName = m_controller->text();
    m_keyPrefix = TreeRules::controllerKey(m_ctrlName) + u'\\';
    // Items go straight under the controller when it is the node its key names (the rules
    // would look it up by that key); otherwise every item takes the rules' own way.
    const bool direct = m_document.nodes().nodeByKey(TreeRules::controllerKey(m_ctrlName)) ==
                        m_controller.get();
    if (!direct)
        m_keyPrefix.clear();
    // Rows are read and made into items on another thread while this one puts them in the
    // tree: the two halves of the work take about as long as each other.
    PreparedRows rows(*m_rows, m_columns, m_locale, m_ctrlName, m_keyPrefix);
    // Once the tree's indexes outgrow the cache, each row's two lookups (its name among the
    // controller's children, its key) wait for memory; asking for the slots of a row a few
    // rows ahead overlaps those waits with the work on the rows before it.
    constexpr size_t kPrefetchAhead = 8;
    const NodeTree& tree = m_document.nodes();
    bool bulk = false;
    qsizetype done = 0;
    while (const PreparedRow* row = rows.next()) {
        if (!bulk && m_steps.size() >= kBulkSteps) {
            m_document.beginBulkChange();
            bulk = true;
            // Room for the rows to come, so the indexes do not grow step by step.
            const qsizetype expected = rows.expectedRows();
            if (expected > done)
                m_document.nodes().reserve(m_controller.get(), size_t(expected - done));
            m_steps.reserve(size_t(qMax(expected, done)));
        }
        size_t textHash = 0;
        size_t keyHash = 0;
        if (rows.hashesAhead(kPrefetchAhead, textHash, keyHash))
            tree.prefetch(m_controller.get(), textHash, keyHash);
        if (!importRow(rows, *row)) {
            rows.stop();
            break;
        }
        ++done;
        if (m_progress)
            m_progress(done, qMax(done, rows.expectedRows()));
    }
    const QString failure = rows.failure();
    if (!failure.isEmpty() && !m_outcome->failed) {
        // A row that cannot be read fails the whole import: what came before is taken back.
        replay(false);
        m_steps.clear();
        m_outcome->failed = true;
        m_outcome->error = failure;
        m_outcome->added = m_outcome->updated = m_outcome->skipped = m_outcome->groupsAdded = 0;
    }
    if (bulk)
        m_document.endBulkChange();
}

void ImportCsvRows::replay(bool forward) {
    const bool bulk = m_steps.size() > kBulkSteps;
    if (bulk)
        m_document.beginBulkChange();
    if (forward) {
        for (Step& s : m_steps) {
            if (s.added)
                m_document.insert(s.parent, s.row, s.added);
            else
                s.fields->apply(true);
        }
    } else {
        for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
            if (it->added)
                m_document.take(it->added.get());
            else
                it->fields->apply(false);
        }
    }
    if (bulk)
        m_document.endBulkChange();
}

void ImportCsvRows::redo() {
    if (m_done) {
        replay(true);
        return;
    }
    m_done = true;
    importRows();
    // What the first run needed of its caller is not kept.
    m_rows = nullptr;
    m_question = {};
    m_progress = {};
    m_outcome = nullptr;
    if (m_steps.empty()) {
        setObsolete(true); // nothing changed: the stack drops the command
        return;
    }
    m_document.markModified();
}

void ImportCsvRows::undo() {
    replay(false);
    restoreSelection();
}

} // namespace pellor
