/*
 * Turns a SeriesPattern into one trimmed text value per item node and checks every value before
 * anything is written. plan walks the item nodes in the given order, stops at the first refused
 * value and records the index, reason and value. values then pairs an accepted plan with the same
 * item nodes for SetItemsFields. Both functions filter their nodes through itemsOf, so they must
 * get the same node list for the plan's indices to line up with the items.
 */
#include "core/bulk/SeriesFill.h"

#include "core/document/DocumentTextLimit.h"
#include "core/document/TreeRules.h"
#include "core/model/clsPellorItem.h"
#include "core/rules/LinkReferences.h"
#include "core/rules/NameRules.h"

namespace pellor {

namespace {

bool isName(const QString& text) {
    return NameRules::check(text, NameRules::Use::Add).accepted();
}

// An item name of a link entry: "Temp" or "[G1]Temp".
bool isItemName(const QString& text) {
    // A group prefix must have its closing bracket. The group part passes the Add name rules plus
    // the group-name check, and the rest after ']' must be a plain name.
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return false;
        // For "[G1]Temp", close is 3, so the group checked is "G1" and the name checked below is
        // "Temp".
        NameRules::Verdict group = NameRules::check(text.mid(1, close - 1), NameRules::Use::Add);
        NameRules::checkGroupName(group);
        return group.accepted() && isName(text.mid(close + 1));
    }
    return isName(text);
}

} // namespace

std::string_view SeriesFill::member(Field field) {
    switch (field) {
    case Field::VariableName: return "m_strVarName";
    case Field::Description: return "m_strDescription";
    case Field::LinkItem: return "LinkItem";
    case Field::EuUnit: return "m_strEUUnit";
    }
    // Reached only for a value outside the enumeration; the empty view names no member.
    return {};
}

QString SeriesFill::fieldName(Field field) {
    switch (field) {
    case Field::VariableName: return QStringLiteral("Variable Name");
    case Field::Description: return QStringLiteral("Description");
    case Field::LinkItem: return QStringLiteral("Link Item");
    case Field::EuUnit: return QStringLiteral("EU Unit");
    }
    return {};
}

std::optional<SeriesFill::Field> SeriesFill::fieldNamed(QStringView name) {
    // Compared case-insensitively with the column names, so "link item" gives LinkItem.
    for (Field f : kFields)
        if (name.compare(fieldName(f), Qt::CaseInsensitive) == 0)
            return f;
    return std::nullopt;
}

SeriesFill::Reason SeriesFill::check(Field field, const QString& value, const TreeNode& item) {
    // Any control character, tab included, is refused before the length check, and 0x7f (DEL) is
    // refused too.
    for (QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Reason::LineBreak;
    if (!DocumentTextLimit::fits(value))
        return Reason::TooLong;
    // Only Link Item values go through the link checks below; other fields are accepted once they
    // pass the two checks above.
    if (field != Field::LinkItem)
        return Reason::None;
    // The item's own controller name fills in entries that have no controller part, and it is also
    // used to catch a link to the item itself.
    const clsPellorItem* own = TreeRules::itemOf(&item);
    const QString ownCtrl = own ? own->m_strCtrlName : QString();
    for (const QString& entry : LinkReferences::entries(value)) {
        const LinkReferences::Target t = LinkReferences::target(entry, ownCtrl);
        if (!isName(t.controller) || !isItemName(t.item))
            return Reason::BadLink;
        if (own && t.controller.compare(ownCtrl, Qt::CaseInsensitive) == 0 &&
            t.item.compare(own->m_strItemName, Qt::CaseInsensitive) == 0)
            return Reason::SelfLink;
    }
    return Reason::None;
}

std::vector<TreeNode*> SeriesFill::itemsOf(const std::vector<TreeNode*>& nodes) {
    std::vector<TreeNode*> items;
    items.reserve(nodes.size());
    for (TreeNode* n : nodes)
        if (TreeRules::itemOf(n))
            items.push_back(n);
    return items;
}

SeriesFill::Plan SeriesFill::plan(const SeriesPattern& pattern, Field field,
                                  const std::vector<TreeNode*>& nodes) {
    const std::vector<TreeNode*> items = itemsOf(nodes);
    Plan plan;
    plan.values.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // A number outside the 32-bit range yields no value. The reason then stays OutOfRange and
        // offendingValue stays empty.
        const std::optional<QString> value = pattern.value(qsizetype(i));
        Reason reason = Reason::OutOfRange;
        QString trimmed;
        if (value) {
            trimmed = value->trimmed();
            // The trimmed text is both what gets checked and what gets stored.
            reason = check(field, trimmed, *items[i]);
        }
        if (reason != Reason::None) {
            // A refused plan keeps no values, so values() returns nothing for it.
            plan.values.clear();
            plan.offending = qsizetype(i);
            plan.reason = reason;
            plan.offendingValue = trimmed;
            return plan;
        }
        plan.values.push_back(std::move(trimmed));
    }
    return plan;
}

std::vector<SetItemsFields::ItemValues> SeriesFill::values(const Plan& plan, Field field,
                                                           const std::vector<TreeNode*>& nodes) {
    const std::vector<TreeNode*> items = itemsOf(nodes);
    std::vector<SetItemsFields::ItemValues> out;
    // Gives nothing for a refused plan, or for a plan made for a different count of items than
    // these nodes hold.
    if (!plan.accepted() || plan.values.size() != items.size())
        return out;
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        out.push_back({items[i], {{member(field), Variant(plan.values[i])}}});
    return out;
}

} // namespace pellor
