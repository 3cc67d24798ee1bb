#pragma once

#include "core/model/MemberInfo.h"
#include "core/model/Variant.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <vector>

namespace pellor {

class clsPellorItem;

// The 53 columns in which items are exchanged as CSV: for each column index its name (part
// of the file format) and the item member it carries, resolved once through the item's
// member table. The kind of a column is the declared type of its member. Column 18
// ("Deactivate") carries no member: it is written empty and ignored on import.
//
// Texts: Booleans "True"/"False", integers in decimal, reals in the number format of the
// given locale with as many digits as the value needs to read back unchanged.
class ItemCsvColumns {
public:
    enum class Kind { None, Text, Boolean, Integer, Real };

    static constexpr int Count = 53;
    static constexpr int NameColumn = 0;
    static constexpr int GroupMemberColumn = 1;
    static constexpr int DeactivateColumn = 18;

    // The name of a column; empty outside 0 to 52.
    static QString name(int index);
    static const QStringList& names();
    // The index of the column of that exact name (letter case counts); -1 when none.
    static int indexOf(QStringView name);
    static Kind kind(int index);
    // The member a column carries; nullptr for column 18 and outside the table.
    static const MemberInfo* member(int index);

    // The column's value of the item: a text, Boolean, 32-bit integer or real; Empty for
    // column 18 and outside the table.
    static Variant value(const clsPellorItem& item, int index);
    // The text the value is written as.
    static QString text(const Variant& value, const QLocale& locale);
    // A real as text: the locale's decimal separator, the fewest significant digits (7 to 9)
    // that read back as the same value, exponent written "E+20".
    static QString formatReal(float value, const QLocale& locale);
    // The same written to out (room for 32 characters) with the decimal separator point;
    // returns the number of characters.
    static qsizetype formatReal(float value, QChar point, char16_t* out);
    // The locale's decimal separator when it is one character, else a null character.
    static QChar decimalPoint(const QLocale& locale);

    // The field text converted to the column's kind: text unchanged; Booleans "True" or
    // "False" in any letter case or a number (0 false, anything else true); integers a
    // number rounded halves to even; reals a number in the locale's format. std::nullopt
    // when the text does not convert or the column carries nothing.
    static std::optional<Variant> parse(int index, QStringView text, const QLocale& locale);
    // Stores the converted field text in the item; false, and the item unchanged, when the
    // text does not convert or the column carries nothing.
    static bool setValue(clsPellorItem& item, int index, QStringView text,
                         const QLocale& locale);

    // Where a column's value lives in every item, resolved once through the member table:
    // for bulk work that stores many fields without looking the member up each time.
    struct Target {
        int column = -1;
        Kind kind = Kind::None;
        MemberType type = MemberType::Variant;
        std::ptrdiff_t offset = -1; // of the field in the item; -1 when not a plain field
    };
    static Target target(int index);
    // The item's text field of a text column's target; nullptr for the other columns.
    static QString* textField(clsPellorItem& item, const Target& target) {
        return target.type == MemberType::String && target.offset >= 0
                   ? reinterpret_cast<QString*>(reinterpret_cast<char*>(&item) + target.offset)
                   : nullptr;
    }
    // setValue() for a target.
    static bool setValue(clsPellorItem& item, const Target& target, QStringView text,
                         const QLocale& locale);

    // The columns for a list of names: "Item Name" and "IsGroupMember" first, then the named
    // ones in table order. An empty list chooses all 53. Fails with the unknown name in
    // unknown (when given).
    static std::optional<std::vector<int>> columnsFor(const QStringList& names,
                                                      QString* unknown = nullptr);
    static std::vector<int> allColumns();
};

} // namespace pellor
