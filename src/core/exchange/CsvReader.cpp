#include "core/exchange/CsvReader.h"

#include "core/exchange/CsvCodePage.h"

#include <QIODevice>

namespace pellor {

namespace {
constexpr qint64 kChunk = 64 * 1024;
} // namespace

CsvReader::CsvReader(QIODevice& device, const QByteArray& encoding)
    : m_device(device), m_encoding(encoding), m_decoder(CsvCodePage::decoder(encoding)) {}

CsvReader::Result CsvReader::fail(qint64 line, const QString& what) {
    m_failed = true;
    m_error = QStringLiteral("line %1: %2").arg(line).arg(what);
    return Failed;
}

bool CsvReader::fill() {
    if (m_deviceDone)
        return false;
    if (m_pos > 0) { // what was read is dropped, so the buffer stays small
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    QByteArray bytes(kChunk, Qt::Uninitialized);
    const qint64 n = m_device.read(bytes.data(), kChunk);
    if (n < 0) {
        fail(m_line, QStringLiteral("the file cannot be read (%1)").arg(m_device.errorString()));
        m_deviceDone = true;
        return false;
    }
    bytes.truncate(n);
    const qsizetype before = m_buffer.size();
    if (n == 0) {
        m_deviceDone = true;
        m_buffer.append(m_decoder.decode(QByteArrayView())); // an incomplete last character
    } else {
        m_buffer.append(m_decoder.decode(bytes));
    }
    m_end = m_buffer.size();
    if (m_decoder.hasError()) {
        // The text is read up to the first character that replaced bad bytes; reaching it
        // fails on the line it stands on.
        const qsizetype bad = m_buffer.indexOf(QChar(QChar::ReplacementCharacter), before);
        m_end = bad < 0 ? before : bad;
        m_badBytes = true;
        m_deviceDone = true;
    }
    return m_end > before || !m_deviceDone;
}

int CsvReader::peek() {
    while (m_pos >= m_end) {
        if (m_failed)
            return -1;
        if (m_badBytes) {
            fail(m_line, QStringLiteral("bytes that are not text in the code page %1")
                             .arg(CsvCodePage::displayName(m_encoding)));
            return -1;
        }
        if (!fill() && !m_badBytes)
            return -1;
    }
    return m_buffer[m_pos].unicode();
}

void CsvReader::consumeLineEnd() {
    const int c = peek();
    if (c == u'\r') {
        ++m_pos;
        if (peek() == u'\n')
            ++m_pos;
        ++m_line;
    } else if (c == u'\n') {
        ++m_pos;
        ++m_line;
    }
}

CsvReader::Result CsvReader::readRecord(CsvRecord& record) {
    record.clear();
    if (m_failed)
        return Failed;
    if (peek() < 0)
        return m_failed ? Failed : EndOfFile;
    record.setLine(m_line);
    auto endField = [&]() -> bool {
        record.endField();
        return record.size() <= MaxFields;
    };
    const auto tooMany = [&] {
        return fail(record.line(), QStringLiteral("more than %1 fields").arg(MaxFields));
    };
    const auto nul = [&] { return fail(m_line, QStringLiteral("a NUL character")); };
    for (;;) {
        int c = peek();
        while (c == u' ') {
            ++m_pos;
            c = peek();
        }
        if (c < 0 || c == u'\r' || c == u'\n') { // an empty last field
            if (m_failed)
                return Failed;
            if (!endField())
                return tooMany();
            consumeLineEnd();
            return Record;
        }
        if (c == u',') {
            ++m_pos;
            if (!endField())
                return tooMany();
            continue;
        }
        if (c == u'"') {
            const qint64 opened = m_line;
            ++m_pos;
            for (;;) {
                // Copy the run up to the next quote, line break or NUL in one step.
                const qsizetype start = m_pos;
                while (m_pos < m_end) {
                    const char16_t ch = m_buffer[m_pos].unicode();
                    if (ch == u'"' || ch == u'\r' || ch == u'\n' || ch == 0)
                        break;
                    ++m_pos;
                }
                if (m_pos > start)
                    record.appendToField(QStringView(m_buffer).mid(start, m_pos - start));
                c = peek();
                if (c < 0) {
                    if (m_failed)
                        return Failed;
                    return fail(opened, QStringLiteral("a quoted field is not closed before "
                                                       "the end of the file"));
                }
                if (c == 0)
                    return nul();
                ++m_pos;
                if (c == u'"') {
                    if (peek() == u'"') { // a doubled quote stands for one
                        ++m_pos;
                        record.appendToField(QChar(u'"'));
                        continue;
                    }
                    break; // the closing quote
                }
                record.appendToField(QChar(c));
                if (c == u'\r' && peek() == u'\n') {
                    ++m_pos;
                    record.appendToField(QChar(u'\n'));
                }
                ++m_line;
            }
            // What stands between the closing quote and the next comma is dropped.
            for (c = peek(); c >= 0 && c != u',' && c != u'\r' && c != u'\n'; c = peek()) {
                if (c == 0)
                    return nul();
                ++m_pos;
            }
        } else {
            for (;;) {
                const qsizetype start = m_pos;
                while (m_pos < m_end) {
                    const char16_t ch = m_buffer[m_pos].unicode();
                    if (ch == u',' || ch == u'\r' || ch == u'\n' || ch == 0)
                        break;
                    ++m_pos;
                }
                record.appendToField(QStringView(m_buffer).mid(start, m_pos - start));
                if (m_pos < m_end || peek() < 0)
                    break; // at a separator, or at the end of the file
            }
            c = peek();
            if (c == 0)
                return nul();
            record.trimFieldEnd();
        }
        if (m_failed)
            return Failed;
        if (!endField())
            return tooMany();
        if (c == u',') {
            ++m_pos;
            continue;
        }
        consumeLineEnd();
        return Record;
    }
}

} // namespace pellor
