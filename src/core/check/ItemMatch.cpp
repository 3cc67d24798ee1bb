/*
 * Matches items against a search text by case-folded substring search over one chosen item field,
 * or over each field in turn for Any. The constructor folds the search text once. contains() then
 * walks each haystack code point by code point through occurrenceEnd() and foldedAt(), folding as
 * it goes. Field names and enum values map both ways through one shared table.
 */
#include "core/check/ItemMatch.h"

#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"

#include <array>

namespace pellor {

namespace {

struct FieldName {
    ItemMatch::Field field;
    const char* name;
};

// Each row's text is both the name fieldNamed accepts, letter case aside, and the name fieldName
// returns.
constexpr std::array<FieldName, 6> kFieldNames = {{
    {ItemMatch::Field::Any, "Any"},
    {ItemMatch::Field::Name, "Name"},
    {ItemMatch::Field::VariableName, "Variable Name"},
    {ItemMatch::Field::Description, "Description"},
    {ItemMatch::Field::LinkItem, "Link Item"},
    {ItemMatch::Field::EuUnit, "EU Unit"},
}};

} // namespace

char32_t ItemMatch::foldedAt(QStringView text, qsizetype& i) {
    char32_t c = text[i].unicode();
    // A high surrogate followed by a low one is read as one code point and i moves by two. A lone
    // surrogate is folded on its own and i moves by one. Example: "É" at i gives U+00E9 and i+1.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
        ++i;
    }
    ++i;
    return QChar::toCaseFolded(c);
}

ItemMatch::ItemMatch(QString text, Field field) : m_folded(text.toCaseFolded()), m_field(field) {}

std::optional<ItemMatch::Field> ItemMatch::fieldNamed(QStringView name) {
    for (const FieldName& f : kFieldNames)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return f.field;
    return std::nullopt;
}

QString ItemMatch::fieldName(Field field) {
    for (const FieldName& f : kFieldNames)
        if (f.field == field)
            return QString::fromLatin1(f.name);
    return QString();
}

bool ItemMatch::contains(QStringView haystack, QStringView foldedNeedle) {
    // Code point by code point, folding the haystack as it goes: no folded copy of every
    // text searched. Simple folding maps one code point to one, so lengths line up.
    for (qsizetype start = 0; start < haystack.size(); foldedAt(haystack, start))
        if (occurrenceEnd(haystack, start, foldedNeedle) >= 0)
            return true;
    // Reached only when no start position matched, so an empty haystack still contains an empty
    // needle.
    return foldedNeedle.isEmpty();
}

qsizetype ItemMatch::occurrenceEnd(QStringView haystack, qsizetype start, QStringView foldedNeedle) {
    qsizetype h = start;
    qsizetype n = 0;
    // Both indexes move inside the comparison, one code point each, and running out of haystack
    // first means no occurrence. Example: haystack "Line", start 0, needle "li" gives 2.
    while (n < foldedNeedle.size()) {
        if (h >= haystack.size() || foldedAt(haystack, h) != foldedAt(foldedNeedle, n))
            return -1;
    }
    return h;
}

bool ItemMatch::fieldMatches(const clsPellorItem& item, Field field) const {
    switch (field) {
    case Field::Any:
        // Short-circuits: the fields are tried in this order, and the first match ends the search.
        return fieldMatches(item, Field::Name) || fieldMatches(item, Field::VariableName) ||
               fieldMatches(item, Field::Description) || fieldMatches(item, Field::LinkItem) ||
               fieldMatches(item, Field::EuUnit);
    case Field::Name: {
        // The name as the tree shows it: a group member's without its "[group]".
        QStringView name = item.m_strItemName;
        // Example: "[G1]Temp" of a group member is searched as "Temp". close is never 0 here
        // because index 0 holds "[", so the test only rules out a missing "]".
        if (item.IsGroupMember && name.startsWith(u'[')) {
            const qsizetype close = name.indexOf(u']');
            if (close > 0)
                name = name.mid(close + 1);
        }
        return contains(name, m_folded);
    }
    case Field::VariableName: return contains(item.m_strVarName, m_folded);
    case Field::Description: return contains(item.m_strDescription, m_folded);
    case Field::LinkItem: return contains(item.LinkItem, m_folded);
    case Field::EuUnit: return contains(item.m_strEUUnit, m_folded);
    }
    return false;
}

bool ItemMatch::matches(const clsPellorItem& item) const {
    return fieldMatches(item, m_field);
}

bool ItemMatch::matches(const TreeNode& node) const {
    const ObjectRef& tag = node.tag();
    // Only a tag whose class info is exactly clsPellorItem's counts; the static_cast below relies
    // on this test.
    if (!tag || &tag->classInfo() != &clsPellorItem::staticClassInfo())
        return false;
    return matches(static_cast<const clsPellorItem&>(*tag));
}

} // namespace pellor
