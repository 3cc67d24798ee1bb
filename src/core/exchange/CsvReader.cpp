#include "core/exchange/CsvReader.h"

#include "core/exchange/CsvCodePage.h"

#include <QIODevice>

namespace pellor {

namespace {
constexpr qint64 kChunk = 256 * 1024;

// Every character that ends or splits an unquoted field is at most ",", so most characters
// are passed over with one comparison.
inline bool endsUnquoted(char16_t c) {
    return c <= u',' && (c == u',' || c == u'\r' || c == u'\n' || c == 0);
}
inline bool endsQuotedRun(char16_t c) {
    return c <= u'"' && (c == u'"' || c == u'\r' || c == u'\n' || c == 0);
}
} // namespace

CsvReader::CsvReader(QIODevice& device, const QByteArray& encoding)
    : m_device(device), m_encoding(encoding), m_decoder(CsvCodePage::decoder(encoding)) {}

CsvReader::Result CsvReader::fail(qint64 line, const QString& what) {
    m_failed = true;
    m_error = QStringLiteral("line %1: %2").arg(line).arg(what);
    return Failed;
}

qint64 CsvReader::bytesRead() const {
    const qint64 decoded = m_dropped + m_text.size();
    if (decoded == 0)
        return 0;
    return qint64(double(m_deviceBytes) * double(m_dropped + m_pos) / double(decoded));
}

void CsvReader::more() {
    if (m_pos > 0) {
        m_text.remove(0, m_pos);
        m_dropped += m_pos;
        m_pos = 0;
    }
    // A record longer than a piece makes the next piece as long as what is held, so a huge
    // record is parsed again only a few times.
    const qint64 want = qMax(kChunk, qint64(m_text.size()));
    m_bytes.resize(qsizetype(want));
    const qint64 n = m_device.read(m_bytes.data(), want);
    if (n < 0) {
        m_stopReason = QStringLiteral("the file cannot be read (%1)").arg(m_device.errorString());
        m_deviceDone = true;
        return;
    }
    m_deviceBytes += n;
    // Decoded straight onto the end of the text, whose room is used again piece after piece.
    const qsizetype before = m_text.size();
    m_text.resize(before + qsizetype(m_decoder.requiredSpace(qsizetype(n))));
    QChar* const start = m_text.data();
    const QChar* const end =
        m_decoder.appendToBuffer(start + before, QByteArrayView(m_bytes.constData(), qsizetype(n)));
    m_text.truncate(end - start);
    m_deviceDone = n == 0; // the empty piece at the end completes an unfinished character
    if (m_decoder.hasError()) {
        // The text is read up to the first character that replaced bad bytes; reaching it
        // fails on the line it stands on.
        const qsizetype bad = m_text.indexOf(QChar(QChar::ReplacementCharacter), before);
        m_text.truncate(bad < 0 ? before : bad);
        m_stopReason = QStringLiteral("bytes that are not text in the code page %1")
                           .arg(CsvCodePage::displayName(m_encoding));
        m_deviceDone = true;
    }
}

CsvReader::Result CsvReader::atEnd() {
    if (m_stopReason.isEmpty())
        return EndOfFile;
    return fail(m_line, m_stopReason);
}

void CsvReader::copyRecord(const std::vector<Field>& fields, CsvRecord& record) const {
    record.clear();
    record.setLine(m_recordLine);
    for (const Field& f : fields) {
        record.appendToField(view(f));
        record.endField();
    }
}

CsvReader::Result CsvReader::readRecord(CsvRecord& record) {
    record.clear();
    const Result r = readRecord(m_fields);
    if (r == Record)
        copyRecord(m_fields, record);
    return r;
}

CsvReader::Result CsvReader::readRecord(std::vector<Field>& fields) {
    fields.clear();
    if (m_failed)
        return Failed;
    for (;;) {
        if (m_pos >= m_text.size() && m_deviceDone)
            return atEnd();
        m_recordLine = m_line;
        if (m_pos < m_text.size()) {
            const Parse p = parse(fields);
            if (p == Parse::Done)
                return Record;
            if (p == Parse::Failed)
                return Failed;
        }
        more(); // the record goes on past the text held: parse it again with more
    }
}

CsvReader::Parse CsvReader::parse(std::vector<Field>& fields) {
    fields.clear();
    m_unescaped.clear();
    const char16_t* const text = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype end = m_text.size();
    const bool final = m_deviceDone; // no more text will come
    qsizetype pos = m_pos;
    qint64 line = m_line;
    const auto failed = [&](qint64 at, const QString& what) {
        fail(at, what);
        return Parse::Failed;
    };
    const auto nul = [&] { return failed(line, QStringLiteral("a NUL character")); };
    // Running out of text before the file's end asks for more (NeedMore) and the record is
    // parsed again from its start, so what was concluded at the window's edge (a quote taken
    // as closing, a CR as a whole line end) never stands; only the end of the record itself
    // looks a character ahead before it is accepted.
    for (;;) {
        while (pos < end && text[pos] == u' ')
            ++pos;
        if (pos < end && text[pos] == u'"') {
            const qint64 opened = line;
            const qsizetype begin = ++pos;
            qsizetype copyBegin = -1; // where the field's unescaped copy starts, once it has one
            for (;;) {
                const qsizetype start = pos;
                while (pos < end && !endsQuotedRun(text[pos]))
                    ++pos;
                if (copyBegin >= 0)
                    m_unescaped.append(QStringView(text + start, pos - start));
                if (pos >= end) {
                    if (!final)
                        return Parse::NeedMore;
                    if (!m_stopReason.isEmpty())
                        return failed(line, m_stopReason);
                    return failed(opened, QStringLiteral("a quoted field is not closed before "
                                                         "the end of the file"));
                }
                const char16_t c = text[pos];
                if (c == 0)
                    return nul();
                if (c == u'"') {
                    if (pos + 1 < end && text[pos + 1] == u'"') { // a doubled quote stands for one
                        if (copyBegin < 0) {
                            copyBegin = m_unescaped.size();
                            m_unescaped.append(QStringView(text + begin, pos - begin));
                        }
                        m_unescaped.append(QChar(u'"'));
                        pos += 2;
                        continue;
                    }
                    ++pos; // the closing quote
                    break;
                }
                const qsizetype lineEnd = c == u'\r' && pos + 1 < end && text[pos + 1] == u'\n' ? 2 : 1;
                if (copyBegin >= 0)
                    m_unescaped.append(QStringView(text + pos, lineEnd));
                pos += lineEnd;
                ++line;
            }
            if (copyBegin >= 0)
                fields.push_back({copyBegin, m_unescaped.size() - copyBegin, true});
            else
                fields.push_back({begin, pos - 1 - begin, false});
            // What stands between the closing quote and the next comma is dropped.
            while (pos < end && text[pos] != u',' && text[pos] != u'\r' && text[pos] != u'\n') {
                if (text[pos] == 0)
                    return nul();
                ++pos;
            }
        } else {
            const qsizetype begin = pos;
            while (pos < end && !endsUnquoted(text[pos]))
                ++pos;
            if (pos >= end && !final)
                return Parse::NeedMore;
            if (pos < end && text[pos] == 0)
                return nul();
            qsizetype last = pos;
            while (last > begin && text[last - 1] == u' ')
                --last;
            fields.push_back({begin, last - begin, false});
        }
        if (fields.size() > size_t(MaxFields))
            return failed(m_recordLine, QStringLiteral("more than %1 fields").arg(MaxFields));
        if (pos >= end) {
            if (!final)
                return Parse::NeedMore;
            if (!m_stopReason.isEmpty())
                return failed(line, m_stopReason);
        } else if (text[pos] == u',') {
            ++pos;
            continue;
        } else { // the end of the line
            if (text[pos] == u'\r') {
                if (pos + 1 >= end && !final)
                    return Parse::NeedMore;
                if (pos + 1 < end && text[pos + 1] == u'\n')
                    ++pos;
            }
            ++pos;
            ++line;
        }
        m_recordBegin = m_pos;
        m_pos = pos;
        m_line = line;
        if (qsizetype(fields.size()) > m_headerFields)
            return failed(m_recordLine, QStringLiteral("%1 fields, more than the %2 of the header")
                                            .arg(fields.size())
                                            .arg(m_headerFields));
        return Parse::Done;
    }
}

} // namespace pellor
