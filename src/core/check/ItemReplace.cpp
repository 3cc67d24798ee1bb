/*
 * Plans find-and-replace over one text field of many items, folding letter case the way ItemMatch
 * does. replaced() rewrites one text using ItemMatch::occurrenceEnd and foldedAt, and check()
 * tests the result. plan() runs both over each item node, collecting changes until a value is
 * refused. Only Description, Variable Name, EU Unit and Link Item are handled. memberOf and
 * fieldText list the same four fields, and replaceable() derives from memberOf.
 */
#include "core/check/ItemReplace.h"

#include "core/document/DocumentTextLimit.h"
#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"

namespace pellor {

bool ItemReplace::replaceable(Field field) {
    return !memberOf(field).empty();
}

std::string_view ItemReplace::memberOf(Field field) {
    switch (field) {
    case Field::Description: return "m_strDescription";
    case Field::VariableName: return "m_strVarName";
    case Field::EuUnit: return "m_strEUUnit";
    case Field::LinkItem: return "LinkItem";
    case Field::Any:
    case Field::Name: break;
    }
    return {};
}

QString ItemReplace::fieldText(const clsPellorItem& item, Field field) {
    switch (field) {
    case Field::Description: return item.m_strDescription;
    case Field::VariableName: return item.m_strVarName;
    case Field::EuUnit: return item.m_strEUUnit;
    case Field::LinkItem: return item.LinkItem;
    case Field::Any:
    case Field::Name: break;
    }
    return {};
}

QString ItemReplace::replaced(QStringView text, QStringView find, QStringView with,
                              int* occurrences) {
    int count = 0;
    QString out;
    if (!find.isEmpty()) {
        const QString folded = find.toString().toCaseFolded();
        qsizetype copied = 0; // text before this position is in out already
        // Where no occurrence starts, i moves one code point; where one does, it jumps past it, so
        // matches never overlap. Example: text "aAa", find "AA", with "X": a match from 0 to 2
        // gives "X", none starts at 2, and the rest "a" is appended, giving "Xa" with one
        // occurrence.
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype end = ItemMatch::occurrenceEnd(text, i, folded);
            if (end < 0) {
                ItemMatch::foldedAt(text, i);
                continue;
            }
            // out is built only after a first match; with no match, the text is returned
            // unchanged.
            if (count == 0)
                out.reserve(text.size());
            out.append(text.mid(copied, i - copied)).append(with);
            copied = i = end;
            ++count;
        }
        if (count > 0)
            out.append(text.mid(copied));
    }
    if (occurrences)
        *occurrences = count;
    return count > 0 ? out : text.toString();
}

ItemReplace::Refusal ItemReplace::check(Field field, const QString& value) {
    // Checks run in this order and the first failure is reported: length, then line breaks, then a
    // blank variable name.
    if (!DocumentTextLimit::fits(value))
        return Refusal::TooLong;
    if (value.contains(u'\n') || value.contains(u'\r'))
        return Refusal::LineBreak;
    if (field == Field::VariableName && value.trimmed().isEmpty())
        return Refusal::EmptyVariable;
    return Refusal::None;
}

ItemReplace::Plan ItemReplace::plan(const std::vector<TreeNode*>& items, Field field,
                                    const QString& find, const QString& with) {
    Plan plan;
    if (!replaceable(field) || find.isEmpty())
        return plan;
    for (TreeNode* node : items) {
        const clsPellorItem* item = TreeRules::itemOf(node);
        if (!item)
            continue;
        const QString before = fieldText(*item, field);
        int occurrences = 0;
        QString after = replaced(before, find, with, &occurrences);
        // A match replaced by identical text leaves the value unchanged, so it is not a change.
        if (occurrences == 0 || after == before)
            continue;
        if (const Refusal why = check(field, after); why != Refusal::None) {
            // The changes gathered for earlier items stay in the returned plan; callers see the
            // refusal through refused().
            plan.refusal = why;
            plan.refusedNode = node;
            return plan;
        }
        plan.changes.push_back({node, before, std::move(after), occurrences});
    }
    return plan;
}

} // namespace pellor
