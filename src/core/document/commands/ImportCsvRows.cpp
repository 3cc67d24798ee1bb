#include "core/document/commands/ImportCsvRows.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/MemberInfo.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"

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
} // namespace

ImportCsvRows::ImportCsvRows(ConfigDocument& document, TreeNode& controller, const Rows& rows,
                             std::vector<ColumnOfField> columns, const QLocale& locale,
                             DuplicateQuestion question, Outcome& outcome, const QString& text,
                             Progress progress)
    : DocumentCommand(document, text), m_controller(controller.shared_from_this()),
      m_rows(&rows), m_columns(std::move(columns)), m_locale(locale),
      m_question(std::move(question)), m_outcome(&outcome), m_progress(std::move(progress)) {}

ImportCsvRows::~ImportCsvRows() = default;

bool ImportCsvRows::fail(qsizetype row, const QString& what) {
    m_outcome->failed = true;
    m_outcome->error = QStringLiteral("line %1: %2").arg(m_rows->line(row)).arg(what);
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

bool ImportCsvRows::importRow(qsizetype row) {
    const qsizetype fields = m_rows->fieldCount(row);
    if (fields == 0 || (fields == 1 && m_rows->field(row, 0).isEmpty()))
        return true; // an empty line
    const QString name = m_rows->field(row, 0).toString();
    if (name.isEmpty())
        return fail(row, QStringLiteral("the item has no name"));
    const QString ctrlName = m_controller->text();

    if (TreeNode* found = m_controller->childByText(name)) {
        if (!TreeRules::itemOf(found))
            return fail(row, QStringLiteral("\"%1\" is the name of a group").arg(name));
        if (!m_question || m_question(name) == Answer::Skip) {
            ++m_outcome->skipped;
            return true;
        }
        // The node keeps its name: the columns that name the item are not taken over.
        std::vector<SetObjectFields::Value> values;
        values.push_back({"m_strCtrlName", Variant(ctrlName)});
        for (const ColumnOfField& c : m_columns) {
            if (c.position >= fields || c.column == ItemCsvColumns::NameColumn ||
                c.column == ItemCsvColumns::GroupMemberColumn)
                continue;
            const MemberInfo* member = ItemCsvColumns::member(c.column);
            if (!member)
                continue;
            if (auto v = ItemCsvColumns::parse(c.column, m_rows->field(row, c.position), m_locale))
                values.push_back({memberName(*member), std::move(*v)});
        }
        auto change = std::make_unique<SetObjectFields>(m_document, *found, values, QString());
        if (!change->changesNothing()) {
            change->apply(true);
            Step step;
            step.fields = std::move(change);
            m_steps.push_back(std::move(step));
        }
        ++m_outcome->updated;
        return true;
    }

    auto item = std::make_shared<clsPellorItem>();
    item->Initialize(ctrlName, name);
    for (const ColumnOfField& c : m_columns)
        if (c.position < fields)
            ItemCsvColumns::setValue(*item, c.column, m_rows->field(row, c.position), m_locale);
    QString group;
    QString bare;
    qint32 sep = 0;
    item->GetGroupAndItemName(group, bare, sep);
    if (bare.isEmpty())
        return fail(row, QStringLiteral("the item \"%1\" has no name").arg(item->m_strItemName));
    if (bare.contains(u'\\') || group.contains(u'\\'))
        return fail(row, QStringLiteral("the name \"%1\" holds \"\\\"").arg(item->m_strItemName));
    if (item->IsGroupMember) {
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
    const qsizetype count = m_rows->rowCount();
    for (qsizetype row = 0; row < count; ++row) {
        if (!importRow(row))
            break;
        if (m_progress)
            m_progress(row + 1);
    }
}

void ImportCsvRows::replay(bool forward) {
    NodeTree& nodes = m_document.nodes();
    const bool bulk = m_steps.size() > kBulkSteps;
    if (bulk)
        nodes.beginBulkChange();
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
        nodes.endBulkChange();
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
