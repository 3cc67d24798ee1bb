#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pellor {

// Rules of the controller script editor that do not need the editor itself.
namespace ScriptText {

// The keyword file: words separated by blanks or line ends; a line whose first non-blank
// character is ";" or "#" is a remark. Words are compared without regard to case and come
// back in lower case, each once, in the order of the file.
QStringList parseKeywordFile(QStringView text);

// The comment mark of VBScript.
inline constexpr QChar kCommentMark = QLatin1Char('\'');
// A line with the mark in front.
QString commentLine(const QString& line);
// The position of the mark that follows the line's leading blanks; -1 when there is none.
qsizetype commentMarkIndex(QStringView line);
// The line without the first mark that follows its leading blanks (blanks kept); the line
// itself when it does not start with a mark.
QString uncommentLine(const QString& line);

// The lines a selection covers: from the line of its start to the line of its end, except
// that an end at the start of a later line does not take that line. Without a selection, the
// caret's line. Returns {first, last}.
struct LineRange {
    int first = 0;
    int last = 0;
    bool operator==(const LineRange&) const = default;
};
LineRange selectedLines(bool hasSelection, int lineFrom, int lineTo, int indexTo, int caretLine);

} // namespace ScriptText
} // namespace pellor
