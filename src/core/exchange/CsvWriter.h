#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QStringView>
#include <vector>

class QIODevice;

namespace pellor {

// Writes CSV records to a device in a given code page, each line ended by CR LF. Fields
// are quoted as spreadsheets expect (see QuoteCsvField), so every text reads back as it was
// written. A text the code page cannot hold fails the record instead of being written with
// substitute characters.
class CsvWriter {
public:
    // encoding: a name QStringEncoder knows; "System" is the locale's code page.
    CsvWriter(QIODevice& device, const QByteArray& encoding = QByteArrayLiteral("System"));
    ~CsvWriter();

    bool isValid() const { return m_encoder.isValid(); }
    // Writes one record; false, with nothing of it written, when a field cannot be encoded
    // or the device refuses the bytes.
    bool WriteCsvRecord(const QStringList& fields);
    // The same built field by field, for writers that hold no list of texts: addField()
    // quotes as needed, addPlainField() takes a text that never needs quotes (a number).
    void beginRecord();
    void addField(QStringView text);
    // addField() for the text of an item: escaped first where a spreadsheet would take it for
    // a formula (CsvFormulaEscape).
    void addTextField(QStringView text);
    void addPlainField(QStringView text);
    void addPlainField(const char* latin1, qsizetype size);
    bool endRecord();
    // Writes records another writer of the same code page encoded, holding lines lines.
    bool writeEncoded(const QByteArray& bytes, qint64 lines);
    // The name of the code page as its encoder knows it ("UTF-8").
    QByteArray codePageName() const { return m_encoder.name(); }
    // Writes what is buffered to the device.
    bool flush();
    QString errorString() const { return m_error; }
    // The number of the next line to write (1-based).
    qint64 line() const { return m_line; }

    // A field as written: empty stays empty; a text holding ",", a double quote, CR or LF,
    // or beginning or ending with a space, is enclosed in double quotes with each double
    // quote inside doubled; any other text is written as it is.
    static QString QuoteCsvField(const QString& value);
    // QuoteCsvField appended to out; returns the line feeds it holds.
    static qint64 appendQuoted(QString& out, QStringView value);
    // Why a write failed: the device's reason, or the system's (errorNumber, errno after the
    // write) where the device has none of its own, as after a short write to a full disk.
    static QString failureReason(const QString& deviceReason, int errorNumber);

private:
    QIODevice& m_device;
    QStringEncoder m_encoder;
    QByteArray m_encodingName;
    QByteArray m_pending;
    // Room for n more characters of the record being built.
    char16_t* room(qsizetype n) {
        if (m_used + n > m_text.size())
            grow(n);
        return reinterpret_cast<char16_t*>(m_text.data()) + m_used;
    }
    void grow(qsizetype n);
    // Room for a field of up to size characters after its separator; finishField takes the
    // end of what was written there.
    char16_t* startField(qsizetype size);
    void finishField(const char16_t* end);
    void startWriteback(qint64 written);
    bool write(const char* data, qint64 size);

    QString m_text;                 // the record being built: its first m_used characters
    qsizetype m_used = 0;
    std::vector<qsizetype> m_ends;  // where its fields end in m_text
    qint64 m_lineFeeds = 0;         // within its fields
    qint64 m_line = 1;
    qint64 m_syncedUpTo = 0; // bytes of a file whose writing to disk has been started
    qint64 m_unsynced = 0;
    QString m_error;
};

} // namespace pellor
