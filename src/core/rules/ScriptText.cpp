/*
 * Text rules for the script editor. They parse the keyword file into unique lower-case words, add
 * or remove the VBScript comment mark at the start of a line, and turn an editor selection into
 * the range of lines it covers.
 */
#include "core/rules/ScriptText.h"

#include <QSet>

namespace pellor::ScriptText {

QStringList parseKeywordFile(QStringView text) {
    QStringList words;
    QSet<QString> seen;
    // Only '\n' splits lines. On CRLF text the trailing '\r' is removed by trimmed() before the
    // remark test.
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        const QStringView t = line.trimmed();
        if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
            continue;
        for (QStringView word : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            for (QStringView part : word.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
                QString w = part.trimmed().toString().toLower();
                // The seen set keeps the first occurrence of a word, so the list follows file
                // order with no duplicates.
                if (!w.isEmpty() && !seen.contains(w)) {
                    seen.insert(w);
                    words.append(w);
                }
            }
        }
    }
    return words;
}

QString commentLine(const QString& line) {
    return kCommentMark + line;
}

qsizetype commentMarkIndex(QStringView line) {
    qsizetype i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    // For example, "  'x" gives 2, while "x'" and an all-blank line give -1.
    return i < line.size() && line[i] == kCommentMark ? i : -1;
}

QString uncommentLine(const QString& line) {
    const qsizetype i = commentMarkIndex(line);
    return i < 0 ? line : line.left(i) + line.mid(i + 1);
}

LineRange selectedLines(bool hasSelection, int lineFrom, int lineTo, int indexTo, int caretLine) {
    if (!hasSelection)
        return {caretLine, caretLine};
    int last = lineTo;
    if (indexTo == 0 && lineTo > lineFrom)
        --last;
    return {lineFrom, last};
}

} // namespace pellor::ScriptText
