#pragma once

#include "core/exchange/CsvRecord.h"

#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <vector>

class QIODevice;

namespace pellor {

// Reads CSV records from a device in a given code page.
//
// Splitting: fields are separated by ","; a record ends at CR, CR LF or LF. Spaces before a
// field are skipped. An unquoted field runs to the next "," or the end of the line, its
// trailing spaces removed; a double quote inside it is an ordinary character. A field that
// begins with a double quote runs to the closing quote; inside it two double quotes stand for
// one, and commas and line breaks are part of the field, so a quoted field may span lines.
// Characters between the closing quote and the next "," are dropped. A quoted field that is
// never closed before the end of the file is an error: the record fails, naming the line the
// field began on, rather than taking the rest of the file as one field. "a,,b" gives
// [a] [] [b], "a," gives [a] [], an empty line one empty field.
//
// A record of more than 256 fields (or of more than a limit set after the header), a NUL
// character and bytes that are not text of the code page are errors too. Errors name the
// line they happened on.
//
// The device is decoded piece by piece into a window of text that holds the record being
// read; fields are found in it without being copied (only a quoted field holding doubled
// quotes is), so reading costs about one pass over the text and no memory per record.
class CsvReader {
public:
    static constexpr int MaxFields = 256;

    enum Result { Record = 0, Failed = -1, EndOfFile = -2 };

    // A field of the last record read; view() gives its text.
    struct Field {
        qsizetype begin;
        qsizetype size;
        bool unescaped; // in the record's copy of unescaped fields, not in the file's text
    };

    // encoding: a name QStringDecoder knows; "System" is the locale's code page.
    CsvReader(QIODevice& device, const QByteArray& encoding = QByteArrayLiteral("System"));

    bool isValid() const { return m_decoder.isValid(); }
    // Reads the next record. After a failure every further call fails.
    Result readRecord(CsvRecord& record);
    // Reads the next record as fields: valid until the next read.
    Result readRecord(std::vector<Field>& fields);
    // The fields of the last record read, copied into a record of their own.
    void copyRecord(const std::vector<Field>& fields, CsvRecord& record) const;
    QStringView view(const Field& field) const {
        return QStringView(field.unescaped ? m_unescaped : m_text).mid(field.begin, field.size);
    }
    // The line the last record read began on (1-based).
    qint64 recordLine() const { return m_recordLine; }
    // The text of the last record read as it stands in the file, line end included: the
    // views of its fields point into it, apart from quoted fields that held doubled quotes.
    // Valid until the next read.
    QStringView recordText() const {
        return QStringView(m_text).mid(m_recordBegin, m_pos - m_recordBegin);
    }
    // Later records may have at most this many fields (a header's count, say); more fail the
    // record with "N fields, more than the M of the header".
    void setHeaderFieldCount(qsizetype count) { m_headerFields = count; }
    // What failed, with the line ("line 7: ...").
    QString errorString() const { return m_error; }
    // The line the next record starts on (1-based).
    qint64 line() const { return m_line; }
    // About how many bytes of the device the records read so far took.
    qint64 bytesRead() const;

private:
    enum class Parse { Done, NeedMore, Failed };
    Parse parse(std::vector<Field>& fields);
    // Drops the text before the record being read and decodes the next piece of the device.
    void more();
    Result atEnd();
    Result fail(qint64 line, const QString& what);

    QIODevice& m_device;
    QByteArray m_encoding;
    QStringDecoder m_decoder;
    QByteArray m_bytes;      // the piece of the device being decoded
    QString m_text;          // the text window; the record being read starts at m_pos
    qsizetype m_pos = 0;
    qsizetype m_recordBegin = 0; // of the last record read, in m_text
    qint64 m_dropped = 0;     // characters dropped from the front of the window so far
    qint64 m_deviceBytes = 0; // bytes decoded so far
    QString m_unescaped;     // quoted fields of the last record that held doubled quotes
    QString m_stopReason;    // why the text stops before the end of the file
    bool m_deviceDone = false;
    bool m_failed = false;
    qint64 m_line = 1;
    qint64 m_recordLine = 1;
    qsizetype m_headerFields = MaxFields;
    std::vector<Field> m_fields; // for readRecord(CsvRecord&)
    QString m_error;
};

} // namespace pellor
