#pragma once

#include "core/exchange/CsvRecord.h"

#include <QString>
#include <QStringDecoder>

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
// A record of more than 256 fields, a NUL character and bytes that are not text of the code
// page are errors too. Errors name the line they happened on.
class CsvReader {
public:
    static constexpr int MaxFields = 256;

    enum Result { Record = 0, Failed = -1, EndOfFile = -2 };

    // encoding: a name QStringDecoder knows; "System" is the locale's code page.
    CsvReader(QIODevice& device, const QByteArray& encoding = QByteArrayLiteral("System"));

    bool isValid() const { return m_decoder.isValid(); }
    // Reads the next record. After a failure every further call fails.
    Result readRecord(CsvRecord& record);
    // What failed, with the line ("line 7: ...").
    QString errorString() const { return m_error; }
    // The line the next record starts on (1-based).
    qint64 line() const { return m_line; }

private:
    // The next character, or -1 at the end of the file (or after a read error).
    int peek();
    bool fill();
    void consumeLineEnd();
    Result fail(qint64 line, const QString& what);

    QIODevice& m_device;
    QByteArray m_encoding;
    QStringDecoder m_decoder;
    QString m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;       // the text before this position of the buffer may be read
    bool m_badBytes = false;   // the text stops at m_end because of bytes of no character
    bool m_deviceDone = false;
    bool m_failed = false;
    qint64 m_line = 1;
    QString m_error;
};

} // namespace pellor
