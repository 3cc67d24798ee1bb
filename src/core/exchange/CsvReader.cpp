#include "core/exchange/CsvReader.h"

#include "core/exchange/CsvCodePage.h"

#include <QIODevice>
#include <cstring>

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
    : m_device(device), m_encoding(encoding), m_decoder(CsvCodePage::decoder(encoding)),
      m_cutsPieces(m_decoder.isValid() && CsvCodePage::lowBytesStandAlone(encoding)) {}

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
    const qint64 want = qMax(kChunk, qint64(m_text.size()) + m_carry);
    m_bytes.resize(m_carry + qsizetype(want));
    const qint64 n = m_device.read(m_bytes.data() + m_carry, want);
    if (n < 0) {
        m_stopReason = QStringLiteral("the file cannot be read (%1)").arg(m_device.errorString());
        m_deviceDone = true;
        return;
    }
    m_deviceBytes += n;
    const qsizetype have = m_carry + qsizetype(n);
    const bool last = n == 0;
    qsizetype cut = have;
    if (!last && m_cutsPieces) {
        cut = 0;
        for (qsizetype i = have; i > 0; --i) {
            if (uchar(m_bytes[i - 1]) < 0x40) {
                cut = i;
                break;
            }
        }
        // A run without such a byte lies in one field. Where fields have a limit, a run far
        // beyond it is decoded as it is (the field fails at its length); else it waits for
        // the rest of its field.
        if (cut == 0) {
            if (!(m_maxField >= 0 && have > 4 * m_maxField + 64)) {
                m_carry = have;
                return;
            }
            cut = have;
        }
    }
    const bool cleanAfter = m_cutsPieces && cut > 0 && uchar(m_bytes[cut - 1]) < 0x40;
    decode(cut, last);
    m_cleanStart = cleanAfter;
    m_carry = have - cut;
    if (m_carry > 0)
        std::memmove(m_bytes.data(), m_bytes.constData() + cut, size_t(m_carry));
}

void CsvReader::decode(qsizetype size, bool last) {
    // Decoded straight onto the end of the text, whose room is used again piece after piece.
    const qsizetype before = m_text.size();
    m_text.resize(before + qsizetype(m_decoder.requiredSpace(size)));
    QChar* const start = m_text.data();
    const QChar* const end =
        m_decoder.appendToBuffer(start + before, QByteArrayView(m_bytes.constData(), size));
    m_text.truncate(end - start);
    m_deviceDone = last;
    bool bad = m_decoder.hasError();
    if (!bad && last) {
        // An unfinished character at the end of the file is held back by the decoder: a line
        // end after it shows it.
        const QString flushed = m_decoder.decode(QByteArrayView("\n", 1));
        bad = m_decoder.hasError();
    }
    if (!bad)
        return;
    // The text is read up to the line of the bad bytes; reaching its end fails on that line.
    m_text.truncate(before + goodLength(size, m_text.size() - before));
    m_stopReason = QStringLiteral("bytes that are not text in the code page %1")
                       .arg(CsvCodePage::displayName(m_encoding));
    m_deviceDone = true;
}

qsizetype CsvReader::goodLength(qsizetype size, qsizetype decoded) const {
    const char* const bytes = m_bytes.constData();
    if (!m_cutsPieces) {
        // The first replacement character marks the bad bytes as well as can be told.
        const qsizetype at = QStringView(m_text).right(decoded).indexOf(QChar(QChar::ReplacementCharacter));
        return at < 0 ? 0 : at;
    }
    // The piece is decoded again line by line, each line afresh, to find the first bad one.
    // Up to its first line end a piece may go on from a character of the last piece; bad
    // bytes there stand on the line the text ended on.
    const auto lineEnd = [&](qsizetype from) {
        for (qsizetype i = from; i < size; ++i) {
            if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= size || bytes[i + 1] != '\n')))
                return i + 1;
        }
        return size;
    };
    qsizetype from = m_cleanStart ? 0 : lineEnd(0);
    qsizetype good = 0;          // characters of the good lines after the head
    qsizetype fresh = 0;         // characters of all the lines after the head
    qsizetype firstBad = -1;
    const bool last = m_deviceDone;
    while (from < size) {
        const qsizetype to = lineEnd(from);
        QStringDecoder d = CsvCodePage::decoder(m_encoding);
        const QString line = d.decode(QByteArrayView(bytes + from, to - from));
        bool lineBad = d.hasError();
        if (!lineBad && to == size && last) {
            const QString flushed = d.decode(QByteArrayView("\n", 1));
            lineBad = d.hasError();
        }
        if (lineBad && firstBad < 0)
            firstBad = good;
        if (firstBad < 0)
            good += line.size();
        fresh += line.size();
        from = to;
    }
    if (firstBad < 0)
        return 0; // the bad bytes are in the head
    return (decoded - fresh) + firstBad;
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
    const auto tooLong = [&](qsizetype length) { return m_maxField >= 0 && length > m_maxField; };
    const auto failLong = [&](qint64 at) { return failed(at, m_tooLong); };
    // Running out of text before the file's end asks for more (NeedMore) and the record is
    // parsed again from its start, so what was concluded at the window's edge (a quote taken
    // as closing, a CR as a whole line end) never stands; only the end of the record itself
    // looks a character ahead before it is accepted.
    for (;;) {
        // Spaces before a quoted field are passed over; an unquoted field keeps them.
        const qsizetype fieldStart = pos;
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
                if (tooLong(copyBegin >= 0 ? m_unescaped.size() - copyBegin : pos - begin))
                    return failLong(line); // where the field passes the limit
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
            const qsizetype begin = fieldStart;
            while (pos < end && !endsUnquoted(text[pos]))
                ++pos;
            if (tooLong(pos - begin))
                return failLong(line);
            if (pos >= end && !final)
                return Parse::NeedMore;
            if (pos < end && text[pos] == 0)
                return nul();
            fields.push_back({begin, pos - begin, false});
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
