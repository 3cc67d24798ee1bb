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
// Splitting: fields are separated by ","; a record ends at CR, CR LF or LF. An unquoted field
// runs to the next "," or the end of the line, spaces at either end included; a double quote
// inside it is an ordinary character. A field that begins with a double quote (spaces before
// it are passed over) runs to the closing quote; inside it two double quotes stand for one,
// and commas and line breaks are part of the field, so a quoted field may span lines.
// Characters between the closing quote and the next "," are dropped. A quoted field that is
// never closed before the end of the file is an error: the record fails, naming the line the
// field began on, rather than taking the rest of the file as one field. "a,,b" gives
// [a] [] [b], "a," gives [a] [], an empty line one empty field.
//
// A record of more than 256 fields (or of more than a limit set after the header), a field
// longer than a limit the caller may set, a NUL character and bytes that are not text of the
// code page (an unfinished character at the very end of the file too) are errors. Errors
// name the line they happened on, whatever the pieces the file was read in.
//
// The device is decoded piece by piece into a window of text that holds the record being
// read; fields are found in it without being copied (only a quoted field holding doubled
// quotes is), so reading costs about one pass over the text and no memory per record. In the
// code pages where every byte below 0x40 is a character of its own (UTF-8, the Windows code
// pages, Shift_JIS and the other East Asian ones), pieces end after such a byte, so every
// piece starts where a character starts and bad bytes are found on their own line.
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
    // A field of more than length characters fails its record with "line N: " and what, N the
    // line on which the field passes the limit: the reading stops as soon as a field is seen
    // to be that long, however long it goes on.
    void setMaxFieldLength(qsizetype length, const QString& what) {
        m_maxField = length;
        m_tooLong = what;
    }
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
    // Decodes the first size bytes of m_bytes onto the end of the text; on bad bytes the text
    // ends at the start of the line that holds them and the reading stops.
    void decode(qsizetype size, bool last);
    // How much of what the piece of size bytes decoded to (decoded characters) comes before
    // the line of its first bad bytes.
    qsizetype goodLength(qsizetype size, qsizetype decoded) const;
    Result atEnd();
    Result fail(qint64 line, const QString& what);

    QIODevice& m_device;
    QByteArray m_encoding;
    QStringDecoder m_decoder;
    QByteArray m_bytes;      // the piece of the device being decoded; its first m_carry bytes
    qsizetype m_carry = 0;   // are the rest of the last piece, not decoded yet
    bool m_cutsPieces = false; // pieces end after a byte below 0x40 (see above)
    bool m_cleanStart = true;  // the decoder holds no part of a character
    qsizetype m_maxField = -1;
    QString m_tooLong;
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
