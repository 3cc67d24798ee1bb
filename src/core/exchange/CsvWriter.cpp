/*
 * Builds each record as UTF-16 text in a reusable buffer, with fields joined by commas and quoted
 * where needed, then encodes the whole record into a pending byte buffer in the chosen code page.
 * Records are added by beginRecord, the add*Field calls, then endRecord, or all at once by
 * WriteCsvRecord. If the code page cannot hold a record, none of its bytes are kept and the
 * message names the first field at fault. Pending bytes go to the device once they reach the flush
 * size, or on flush(). m_line follows the file's lines, line feeds inside quoted fields included,
 * so that messages can name the line.
 */
#include "core/exchange/CsvWriter.h"

#include "core/exchange/CsvCodePage.h"
#include "core/exchange/CsvFormulaEscape.h"

#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace pellor {

namespace {
// endRecord writes the pending bytes once they reach this many.
constexpr qsizetype kFlushAt = 256 * 1024;

// The text of a field as written, quotes taken off again: for naming it in a message.
QString unquoted(QStringView written) {
    // Text that does not start with a quote is returned as it stands; "\"a\"\"b\"" gives a"b.
    if (written.size() < 2 || written.front() != u'"')
        return written.toString();
    QString text = written.mid(1, written.size() - 2).toString();
    text.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return text;
}
} // namespace

CsvWriter::CsvWriter(QIODevice& device, const QByteArray& encoding)
    : m_device(device), m_encoder(CsvCodePage::encoder(encoding)), m_encodingName(encoding) {}

CsvWriter::~CsvWriter() = default;

namespace {

// Whether a field must be quoted, and the line feeds it holds.
bool needsQuotes(QStringView value, qint64& lineFeeds) {
    // An empty field is never quoted, so it is written as nothing between its commas.
    if (value.isEmpty())
        return false;
    // A space at either end forces quotes, as do a comma, a quote, a CR or an LF anywhere. For
    // example, "a\nb" is quoted and counts one line feed.
    bool quote = value.front() == u' ' || value.back() == u' ';
    for (QChar c : value) {
        const char16_t u = c.unicode();
        // All four characters are at most ",", so most characters are passed over with one
        // comparison.
        if (u <= u',' && (u == u',' || u == u'"' || u == u'\r' || u == u'\n')) {
            quote = true;
            lineFeeds += u == u'\n';
        }
    }
    return quote;
}

// The quoted form of value written at out, which has room for 2 * size + 2 characters;
// returns the end.
char16_t* writeQuoted(char16_t* out, QStringView value) {
    *out++ = u'"';
    // In the worst case every character is a quote and is doubled, which gives the 2 * size + 2
    // room.
    for (QChar c : value) {
        if (c == u'"')
            *out++ = u'"';
        *out++ = c.unicode();
    }
    *out++ = u'"';
    return out;
}

} // namespace

qint64 CsvWriter::appendQuoted(QString& out, QStringView value) {
    qint64 lineFeeds = 0;
    if (!needsQuotes(value, lineFeeds)) {
        out += value;
        return 0;
    }
    const qsizetype before = out.size();
    // The string is sized for the worst case, then truncated to what was written. For example, a"b
    // (3 characters) gets room for 8 and takes 6: "a""b".
    out.resize(before + 2 * value.size() + 2);
    char16_t* const start = reinterpret_cast<char16_t*>(out.data());
    out.truncate(writeQuoted(start + before, value) - start);
    return lineFeeds;
}

QString CsvWriter::QuoteCsvField(const QString& value) {
    QString quoted;
    appendQuoted(quoted, value);
    return quoted;
}

void CsvWriter::grow(qsizetype n) {
    // The buffer grows at least to what is needed, and otherwise doubles, so a record built field
    // by field reallocates only a few times.
    m_text.resize(qMax(m_used + n, 2 * m_text.size() + 256));
}

void CsvWriter::beginRecord() {
    m_used = 0;
    m_ends.clear();
    m_lineFeeds = 0;
}

char16_t* CsvWriter::startField(qsizetype size) {
    char16_t* out = room(1 + size);
    // Every field but the first is preceded by a comma; the 1 in 1 + size is its room.
    if (!m_ends.empty())
        *out++ = u',';
    return out;
}

void CsvWriter::finishField(const char16_t* end) {
    // m_ends holds the end of each field's text. The next field's comma comes after it, which
    // endRecord relies on when it splits the record.
    m_used = end - reinterpret_cast<const char16_t*>(m_text.constData());
    m_ends.push_back(m_used);
}

void CsvWriter::addField(QStringView text) {
    qint64 lineFeeds = 0;
    const bool quote = needsQuotes(text, lineFeeds);
    char16_t* out = startField(quote ? 2 * text.size() + 2 : text.size());
    if (quote) {
        out = writeQuoted(out, text);
        m_lineFeeds += lineFeeds;
    } else {
        out = std::copy(text.utf16(), text.utf16() + text.size(), out);
    }
    finishField(out);
}

void CsvWriter::addTextField(QStringView text) {
    if (CsvFormulaEscape::needsEscape(text))
        addField(CsvFormulaEscape::escaped(text));
    else
        addField(text);
}

// Plain fields are copied without the quoting check, so text holding a comma, a quote or a line
// break would be split when read.
void CsvWriter::addPlainField(QStringView text) {
    finishField(std::copy(text.utf16(), text.utf16() + text.size(), startField(text.size())));
}

// Each Latin-1 byte is widened to one UTF-16 unit.
void CsvWriter::addPlainField(const char* latin1, qsizetype size) {
    finishField(std::copy(latin1, latin1 + size, startField(size)));
}

bool CsvWriter::endRecord() {
    char16_t* lineEnd = room(2);
    lineEnd[0] = u'\r';
    lineEnd[1] = u'\n';
    m_used += 2;
    const QStringView record(m_text.constData(), m_used);
    const qsizetype before = m_pending.size();
    // The record is encoded onto the end of the pending bytes; on an error they are cut back to
    // where the record began.
    m_pending.resize(before + m_encoder.requiredSpace(m_used));
    char* end = m_encoder.appendToBuffer(m_pending.data() + before, record);
    m_pending.truncate(end - m_pending.data());
    if (m_encoder.hasError()) {
        m_pending.truncate(before);
        // Name the first field the code page cannot hold.
        QString culprit;
        for (size_t i = 0; i < m_ends.size(); ++i) {
            // A field begins one past the previous field's end, skipping its comma.
            const qsizetype begin = i == 0 ? 0 : m_ends[i - 1] + 1;
            const QStringView field = record.mid(begin, m_ends[i] - begin);
            // A fresh encoder for each field shows whether that field alone fails.
            QStringEncoder probe = CsvCodePage::encoder(m_encodingName);
            const QByteArray ignored = probe.encode(field);
            if (probe.hasError()) {
                culprit = unquoted(field);
                break;
            }
        }
        m_encoder = CsvCodePage::encoder(m_encodingName); // forget the error
        m_error = QStringLiteral("line %1: the text \"%2\" cannot be written in the code page %3")
                      .arg(m_line)
                      .arg(culprit.left(80), CsvCodePage::displayName(m_encodingName));
        return false;
    }
    // For example, a record whose one field is "a\nb" moves m_line on by 2.
    m_line += m_lineFeeds + 1;
    if (m_pending.size() >= kFlushAt)
        return flush();
    return true;
}

QString CsvWriter::failureReason(const QString& deviceReason, int errorNumber) {
    // When the device gives no reason, the C library's text for errno is used instead.
    if (errorNumber != 0 && (deviceReason.isEmpty() || deviceReason == u"Unknown error"))
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    return deviceReason;
}

bool CsvWriter::write(const char* data, qint64 size) {
    // errno is cleared first, so a value left from an earlier call is not reported.
    errno = 0;
    const qint64 n = m_device.write(data, size);
    if (n == size)
        return true;
    const int reason = errno;
    m_error = QStringLiteral("line %1: the file cannot be written (%2)")
                  .arg(m_line)
                  .arg(failureReason(m_device.errorString(), reason));
    return false;
}

bool CsvWriter::writeEncoded(const QByteArray& bytes, qint64 lines) {
    // The pending bytes go out first, so the file keeps the order of the records.
    if (!flush() || !write(bytes.constData(), bytes.size()))
        return false;
    startWriteback(bytes.size());
    m_line += lines;
    return true;
}

bool CsvWriter::WriteCsvRecord(const QStringList& fields) {
    beginRecord();
    for (const QString& f : fields)
        addField(f);
    return endRecord();
}

bool CsvWriter::flush() {
    if (m_pending.isEmpty())
        return true;
    const qint64 n = m_pending.size();
    const bool ok = write(m_pending.constData(), n);
    m_pending.resize(0); // its room is used again
    if (!ok)
        return false;
    startWriteback(n);
    return true;
}

void CsvWriter::startWriteback(qint64 written) {
#ifdef Q_OS_LINUX
    // A file is made durable when it is complete; starting the disk on what is written so far
    // leaves less for that last wait.
    constexpr qint64 kWritebackEvery = 4 * 1024 * 1024;
    m_unsynced += written;
    auto* file = qobject_cast<QFileDevice*>(&m_device);
    // Only a file device with a handle qualifies, once 4 MiB are unsynced; file->flush() first
    // hands Qt's buffer to the system.
    if (!file || m_unsynced < kWritebackEvery || !file->flush() || file->handle() < 0)
        return;
    ::sync_file_range(file->handle(), m_syncedUpTo, m_unsynced, SYNC_FILE_RANGE_WRITE);
    m_syncedUpTo += m_unsynced;
    m_unsynced = 0;
#else
    Q_UNUSED(written);
#endif
}

} // namespace pellor
