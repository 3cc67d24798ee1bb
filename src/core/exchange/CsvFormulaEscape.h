#pragma once

#include <QString>
#include <QStringView>

namespace pellor {

// Keeps spreadsheets from running exported texts as formulas without losing any text on the
// way back. A text that starts with any number of "'" followed by "=", "+", "-", "@", a tab
// or a carriage return is written with one more "'" in front (a spreadsheet shows such a
// cell as text); on import a field that starts with one or more "'" followed by one of
// those characters loses one. So escaped(t) read back by unescaped() is t for every text.
class CsvFormulaEscape {
public:
    // True when the text is written with one more leading "'".
    static bool needsEscape(QStringView text);
    static QString escaped(QStringView text);
    // The field as the item holds it: a view of the field, one "'" shorter where it was
    // escaped.
    static QStringView unescaped(QStringView field);
};

} // namespace pellor
