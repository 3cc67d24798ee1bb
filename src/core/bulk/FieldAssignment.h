#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace pellor {

// "FIELD=TEXT" as a command line gives a field and its text: the field is what comes before
// the first "=" (trimmed of spaces, not empty), the text everything after it as it is
// (further "=" included, an empty text allowed).
class FieldAssignment {
public:
    QString field;
    QString text;

    static std::optional<FieldAssignment> parse(QStringView argument);
};

} // namespace pellor
