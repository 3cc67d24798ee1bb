#pragma once

#include "core/bulk/SeriesPattern.h"
#include "core/bulk/SetItemsFields.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>
#include <vector>

namespace pellor {

class TreeNode;

// Filling one text field of several items with the values of a series pattern, one after the
// other in the order the items are given (the tree's order). Values are stored trimmed, as
// the item page stores what is typed. A value the field cannot take refuses the whole fill,
// with the first item that would get one.
class SeriesFill {
public:
    enum class Field { VariableName, Description, LinkItem, EuUnit };
    static constexpr Field kFields[] = {Field::VariableName, Field::Description, Field::LinkItem,
                                        Field::EuUnit};

    static std::string_view member(Field field);
    // "Variable Name", "Description", "Link Item", "EU Unit" (the column names).
    static QString fieldName(Field field);
    // The field of such a name (letter case aside); std::nullopt for another.
    static std::optional<Field> fieldNamed(QStringView name);

    enum class Reason {
        None,
        OutOfRange, // the number leaves the 32-bit range
        TooLong,    // more than a document holds
        LineBreak,  // a control character (a box holds one line)
        BadLink,    // a link entry naming a controller or item no name may be
        SelfLink    // a link entry naming the item itself
    };
    // Whether the item may hold the value in the field.
    static Reason check(Field field, const QString& value, const TreeNode& item);

    struct Plan {
        std::vector<QString> values; // one per item when accepted
        qsizetype offending = -1;    // the first item refused
        Reason reason = Reason::None;
        QString offendingValue; // the value it would have got (empty when out of range)
        bool accepted() const { return reason == Reason::None; }
    };
    // The values for the items; nodes that are not items get none and take no number.
    static Plan plan(const SeriesPattern& pattern, Field field,
                     const std::vector<TreeNode*>& items);
    // The items with their values, for SetItemsFields.
    static std::vector<SetItemsFields::ItemValues> values(const Plan& plan, Field field,
                                                          const std::vector<TreeNode*>& items);
    // The items of the list that take a value, in the order given.
    static std::vector<TreeNode*> itemsOf(const std::vector<TreeNode*>& nodes);
};

} // namespace pellor
