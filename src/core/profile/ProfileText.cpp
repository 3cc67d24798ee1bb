/*
 * Splits profile bytes into lines that keep their original bytes and line ending, and marks each
 * line as a section header, a key or other text, with the name used for matching cut out. Lookups
 * scan m_lines in order, and a section runs from its header to the next header. Edits replace,
 * insert or remove whole Line entries and reparse only the lines they write. toBytes joins the
 * leading BOM with every line and its ending, so untouched lines come back byte for byte. New
 * lines take m_newline, which is the first line ending the constructor met.
 */
#include "core/profile/ProfileText.h"

#include "core/platform/Utf8Text.h"

namespace pellor {

namespace {

// Ctrl-Z (0x1A) counts as a blank here, so a trailing Ctrl-Z is trimmed from names and values like
// a space, and a line holding only Ctrl-Z counts as blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

// Only ASCII code points can be blanks, so a wider character such as U+00A0 stays part of the
// text.
bool isBlank(QChar c) {
    return c.unicode() < 0x80 && isBlank(char(c.unicode()));
}

// Returns a view into the input, not a copy. For all-blank input, begin meets end and the result
// is empty.
QByteArrayView trimmedBytes(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isBlank(bytes[begin]))
        ++begin;
    while (end > begin && isBlank(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

QStringView trimmedText(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Keeps the text up to the first NUL, or all of it when there is none.
QStringView beforeNul(QStringView text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.first(nul);
}

// A name as the profile compares it: without blanks around it, cut at NUL.
QString nameOf(QByteArrayView bytes) {
    // Trims twice: once on the raw bytes before decoding, and again after the NUL cut. A name like
    // "a", space, NUL, "b" is left as "a" plus a space after the cut, and must still compare as
    // "a".
    return trimmedText(beforeNul(Utf8Text::decode(trimmedBytes(bytes)))).toString();
}

// Names match regardless of case, so "Main" and "MAIN" name the same section.
bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Data is written in quotes when reading would otherwise change it.
QByteArray encodedData(QStringView data) {
    // Reading trims data that starts or ends with a blank, and strips one matching outer pair of
    // quotes. Wrapping such data in one more pair of double quotes makes value() strip only the
    // added pair and return the data as given. Empty data and a single quote character are written
    // bare.
    const bool blanks = !data.isEmpty() && (isBlank(data.front()) || isBlank(data.back()));
    const bool quoted = data.size() >= 2 && isQuote(data.front()) && data.back() == data.front();
    if (blanks || quoted)
        return '"' + data.toUtf8() + '"';
    return data.toUtf8();
}

} // namespace

ProfileText::ProfileText(const QByteArray& input) {
    QByteArray bytes = input;
    // The UTF-8 BOM is held apart in m_bom, so it never becomes part of the first line's content.
    // toBytes writes it back first.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_bom = bytes.first(3);
        bytes.remove(0, 3);
    }
    // Lines end with LF (CR LF); a file without any LF may use CR alone.
    const char separator = bytes.contains('\n') || !bytes.contains('\r') ? '\n' : '\r';
    qsizetype start = 0;
    bool newlineChosen = false;
    // Trace for "a", CR LF, "b": the first line is "a" with ending CR LF, and the second is "b"
    // with an empty ending. Input that ends in a separator gives no extra empty line, because
    // start reaches the size and the loop stops. Empty input gives no lines at all.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf(separator, start);
        QByteArray ending;
        QByteArray line;
        if (end < 0) {
            line = bytes.sliced(start);
            start = bytes.size();
        } else {
            line = bytes.sliced(start, end - start);
            ending = QByteArray(1, separator);
            if (separator == '\n' && line.endsWith('\r')) {
                line.chop(1);
                ending.prepend('\r');
            }
            start = end + 1;
            // m_newline becomes the first ending seen, so inserted lines follow the file's style.
            // A file without any line ending keeps the default LF.
            if (!newlineChosen) {
                m_newline = ending;
                newlineChosen = true;
            }
        }
        m_lines.append(parseLine(std::move(line), std::move(ending)));
    }
}

ProfileText::Line ProfileText::parseLine(QByteArray bytes, QByteArray ending) {
    Line line;
    line.bytes = std::move(bytes);
    line.ending = std::move(ending);
    const QByteArrayView content = trimmedBytes(line.bytes);
    // A header needs a leading '[' and some later ']' in the trimmed line. The name runs to the
    // last ']', so "[a]b]" names section "a]b" and "[]" names the empty section. Text after that
    // last ']' is ignored.
    if (content.startsWith('[')) {
        const qsizetype close = content.lastIndexOf(']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = nameOf(content.sliced(1, close - 1));
            return line;
        }
    }
    // Otherwise the first '=' anywhere makes the line a key, even a line like "[x=1". The name is
    // trimmed, and valueOffset points just past the '=' in the untrimmed bytes. A line with no '='
    // stays Other.
    const qsizetype equals = line.bytes.indexOf('=');
    if (equals >= 0) {
        line.kind = Kind::Key;
        line.name = nameOf(QByteArrayView(line.bytes).first(equals));
        line.valueOffset = equals + 1;
    }
    return line;
}

// Applies the same NUL cut and trim that names read from a file get, but to text that is already
// decoded.
QString ProfileText::asName(QStringView name) {
    return trimmedText(beforeNul(name)).toString();
}

// Rebuilds the whole file in order: the BOM, then each line's bytes followed by that line's own
// ending. A last line without an ending gets none added.
QByteArray ProfileText::toBytes() const {
    QByteArray out = m_bom;
    for (const Line& line : m_lines) {
        out.append(line.bytes);
        out.append(line.ending);
    }
    return out;
}

// Returns the index of the first matching header line, or -1. Later sections with the same name
// are never reached through this lookup.
qsizetype ProfileText::findSection(QStringView name) const {
    const QStringView wanted = trimmedText(beforeNul(name));
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).kind == Kind::Section && sameName(m_lines.at(i).name, wanted))
            return i;
    }
    return -1;
}

// Returns the index just past the section: either the next header or m_lines.size().
qsizetype ProfileText::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < m_lines.size() && m_lines.at(i).kind != Kind::Section)
        ++i;
    return i;
}

std::optional<QString> ProfileText::value(QStringView section, QStringView key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const QStringView wanted = trimmedText(beforeNul(key));
    const qsizetype end = sectionEnd(header);
    // Only the first matching key inside the section counts.
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& line = m_lines.at(i);
        if (line.kind != Kind::Key || !sameName(line.name, wanted))
            continue;
        // The value is the bytes after '=', trimmed, decoded, cut at NUL and then stripped of one
        // matching outer quote pair. For example, k = 'a b' gives a b, while a value that opens
        // with ' and closes with " keeps both quotes.
        const QString text =
            Utf8Text::decode(trimmedBytes(QByteArrayView(line.bytes).sliced(line.valueOffset)));
        QStringView v = beforeNul(text);
        if (v.size() >= 2 && isQuote(v.front()) && v.back() == v.front())
            v = v.sliced(1, v.size() - 2);
        return v.toString();
    }
    return std::nullopt;
}

QStringList ProfileText::sectionNames() const {
    QStringList names;
    for (const Line& line : m_lines) {
        if (line.kind == Kind::Section)
            names.append(line.name);
    }
    return names;
}

void ProfileText::insertLine(qsizetype index, const QByteArray& bytes) {
    // The line before the new one needs a line ending of its own.
    if (index > 0 && m_lines.at(index - 1).ending.isEmpty())
        m_lines[index - 1].ending = m_newline;
    // The new line is parsed like a line read from the file, so its kind and name are right for
    // later lookups.
    m_lines.insert(index, parseLine(bytes, m_newline));
}

bool ProfileText::setValue(QStringView section, QStringView key, QStringView data) {
    const QString sectionName = trimmedText(section).toString();
    const QString keyName = trimmedText(key).toString();
    const QByteArray encoded = encodedData(data);

    const qsizetype header = findSection(sectionName);
    // When the section is missing, a header and the key line are appended at the end of the file,
    // each with m_newline.
    if (header < 0) {
        insertLine(m_lines.size(), '[' + sectionName.toUtf8() + ']');
        insertLine(m_lines.size(), keyName.toUtf8() + '=' + encoded);
        return true;
    }
    if (value(sectionName, keyName) == data)
        return false; // reads back as it is: the line stays as it was
    const qsizetype end = sectionEnd(header);
    // lastContent starts at the header. In a section with only blank lines, the new key therefore
    // goes right after the header. Otherwise it follows the last non-blank line, and blank lines
    // before the next header stay in place.
    qsizetype lastContent = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        Line& line = m_lines[i];
        if (line.kind == Kind::Key && sameName(line.name, keyName)) {
            // The replaced line keeps its original key-name text and its line ending, but loses
            // the blanks around the name and the value. For example, "  Key = old" becomes
            // "Key=new".
            const QByteArray name =
                trimmedBytes(QByteArrayView(line.bytes).first(line.valueOffset - 1)).toByteArray();
            line = parseLine(name + '=' + encoded, line.ending);
            return true;
        }
        if (!trimmedBytes(line.bytes).isEmpty())
            lastContent = i;
    }
    insertLine(lastContent + 1, keyName.toUtf8() + '=' + encoded);
    return true;
}

bool ProfileText::removeKey(QStringView section, QStringView key) {
    const QStringView wantedSection = trimmedText(beforeNul(section));
    const QStringView wantedKey = trimmedText(beforeNul(key));
    // Unlike value(), this tries every section with a matching name, in file order, and stops at
    // the first matching key in any of them.
    for (qsizetype header = 0; header < m_lines.size(); ++header) {
        if (m_lines.at(header).kind != Kind::Section ||
            !sameName(m_lines.at(header).name, wantedSection))
            continue;
        const qsizetype end = sectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (m_lines.at(i).kind == Kind::Key && sameName(m_lines.at(i).name, wantedKey)) {
                m_lines.removeAt(i);
                return true;
            }
        }
    }
    return false;
}

bool ProfileText::removeSection(QStringView section) {
    const qsizetype header = findSection(section);
    if (header < 0)
        return false;
    // Removes the header and every line up to the next header, including comments and blank lines.
    m_lines.remove(header, sectionEnd(header) - header);
    return true;
}

} // namespace pellor
