#include "core/exchange/CsvWriter.h"

#include "core/exchange/CsvCodePage.h"

#include <QIODevice>

namespace pellor {

namespace {
constexpr qsizetype kFlushAt = 256 * 1024;

bool needsQuotes(const QString& v) {
    if (v.isEmpty())
        return false;
    if (v.front() == u' ' || v.back() == u' ')
        return true;
    for (QChar c : v) {
        const char16_t u = c.unicode();
        if (u == u',' || u == u'"' || u == u'\r' || u == u'\n')
            return true;
    }
    return false;
}
} // namespace

CsvWriter::CsvWriter(QIODevice& device, const QByteArray& encoding)
    : m_device(device), m_encoder(CsvCodePage::encoder(encoding)), m_encodingName(encoding) {}

CsvWriter::~CsvWriter() = default;

void CsvWriter::appendQuoted(QString& out, const QString& value) {
    if (!needsQuotes(value)) {
        out += value;
        return;
    }
    out += u'"';
    for (QChar c : value) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

QString CsvWriter::QuoteCsvField(const QString& value) {
    QString quoted;
    appendQuoted(quoted, value);
    return quoted;
}

bool CsvWriter::WriteCsvRecord(const QStringList& fields) {
    m_text.clear();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            m_text += u',';
        appendQuoted(m_text, fields[i]);
    }
    m_text += QStringLiteral("\r\n");
    const qsizetype before = m_pending.size();
    m_pending.resize(before + m_encoder.requiredSpace(m_text.size()));
    char* end = m_encoder.appendToBuffer(m_pending.data() + before, m_text);
    m_pending.truncate(end - m_pending.data());
    if (m_encoder.hasError()) {
        m_pending.truncate(before);
        // Name the first field the code page cannot hold.
        QString culprit;
        for (const QString& f : fields) {
            QStringEncoder probe = CsvCodePage::encoder(m_encodingName);
            const QByteArray ignored = probe.encode(f);
            if (probe.hasError()) {
                culprit = f;
                break;
            }
        }
        m_encoder = CsvCodePage::encoder(m_encodingName); // forget the error
        m_error = QStringLiteral("line %1: the text \"%2\" cannot be written in the code page %3")
                      .arg(m_line)
                      .arg(culprit.left(80), CsvCodePage::displayName(m_encodingName));
        return false;
    }
    for (QChar c : m_text)
        if (c == u'\n')
            ++m_line;
    if (m_pending.size() >= kFlushAt)
        return flush();
    return true;
}

bool CsvWriter::flush() {
    if (m_pending.isEmpty())
        return true;
    const qint64 n = m_device.write(m_pending);
    if (n != m_pending.size()) {
        m_error = QStringLiteral("line %1: the file cannot be written (%2)")
                      .arg(m_line)
                      .arg(m_device.errorString());
        m_pending.clear();
        return false;
    }
    m_pending.clear();
    return true;
}

} // namespace pellor
