#pragma once

#include "core/check/ItemMatch.h"

#include <QString>
#include <QStringView>
#include <string_view>
#include <vector>

namespace pellor {

class TreeNode;
class clsPellorItem;

// Replacing text in one text field of many items: every occurrence of a text, letter case
// aside (the folding ItemMatch compares by), left to right and never overlapping. Names are
// not replaced here: a rename has rules of its own (keys, groups, references).
class ItemReplace {
public:
    using Field = ItemMatch::Field;

    // Why a replacement is refused: the new value of one item would not be a valid value.
    enum class Refusal {
        None,
        TooLong,       // longer than a configuration document can hold
        EmptyVariable, // a variable name left empty
        LineBreak,     // a line break in a one-line field
    };

    struct Change {
        TreeNode* node;
        QString before;
        QString after;
        int occurrences;
    };

    struct Plan {
        std::vector<Change> changes; // in the order of the items given
        Refusal refusal = Refusal::None;
        TreeNode* refusedNode = nullptr; // the first item whose new value is refused
        bool refused() const { return refusal != Refusal::None; }
    };

    // The fields text can be replaced in: Description, Variable Name, EU Unit, Link Item.
    static bool replaceable(Field field);
    // The member the field is stored in ("m_strDescription"); empty for other fields.
    static std::string_view memberOf(Field field);
    static QString fieldText(const clsPellorItem& item, Field field);

    // text with every occurrence of find replaced by with; occurrences (when given) counts
    // them. An empty find replaces nothing.
    static QString replaced(QStringView text, QStringView find, QStringView with,
                            int* occurrences = nullptr);
    // Whether value may be stored in the field.
    static Refusal check(Field field, const QString& value);

    // What replacing find by with in the field of each item node would change. Nodes that
    // are not items, and items whose field does not hold find, are left out. Planning stops
    // at the first refused value.
    static Plan plan(const std::vector<TreeNode*>& items, Field field, const QString& find,
                     const QString& with);
};

} // namespace pellor
