#pragma once

#include "core/exchange/CsvReader.h"
#include "core/exchange/CsvRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QFile;
class QSaveFile;

namespace pellor {

class CsvWriter;

// The CSV files of item exchange: one file open for reading and one for writing at a time,
// in the ANSI code page (the locale's, unless another is given), lines ended by CR LF.
// Errors name the file and the line (errorString()).
class modCSV {
public:
    explicit modCSV(const QByteArray& encoding = QByteArrayLiteral("System"));
    ~modCSV();
    modCSV(const modCSV&) = delete;
    modCSV& operator=(const modCSV&) = delete;

    bool OpenCsvForRead(const QString& path);
    void CloseCsvRead();
    // Writes to a temporary file beside the target; CloseCsvWrite puts it in the target's
    // place, so a failed export leaves an existing file as it was.
    bool OpenCsvForWrite(const QString& path);
    // False when the file could not be completed; the target then stays as it was.
    bool CloseCsvWrite();
    // Drops what was written; the target stays as it was.
    void CancelCsvWrite();

    // Reads the next record: 0 a record was read, -2 end of file (nothing read), -1 failure.
    // Record 1 is the header and may have any number of fields up to 256; any later record
    // with more fields than the header fails.
    int ReadCsvRecord(qint32 lRecord, CsvRecord& record);
    // The same without copying: the fields, valid until the next read, and their texts.
    int ReadCsvFields(qint32 lRecord, std::vector<CsvReader::Field>& fields);
    QStringView field(const CsvReader::Field& field) const { return m_reader->view(field); }
    // Fields of the file open for reading may be at most length characters long (see
    // CsvReader::setMaxFieldLength).
    void setMaxFieldLength(qsizetype length, const QString& what) {
        if (m_reader)
            m_reader->setMaxFieldLength(length, what);
    }
    QStringView recordText() const { return m_reader->recordText(); }
    // The line the last record read began on, and what failed without the file's name.
    qint64 recordLine() const { return m_reader->recordLine(); }
    QString readFailure() const { return m_reader ? m_reader->errorString() : m_error; }
    // About how many bytes of the file open for reading its records so far took, and its size.
    std::pair<qint64, qint64> readProgress() const;
    bool WriteCsvRecord(const QStringList& fields);
    // The writer of the file open for writing (nullptr when none), for writers that build
    // records field by field or bring records encoded elsewhere; its errors carry no file
    // name.
    CsvWriter* csvWriter() const { return m_writer.get(); }

    // "path: line 7: what failed".
    QString errorString() const { return m_error; }

private:
    bool failed(const QString& path, const QString& what);

    QByteArray m_encoding;
    std::unique_ptr<QFile> m_readFile;
    std::unique_ptr<CsvReader> m_reader;
    std::vector<CsvReader::Field> m_fields;
    std::unique_ptr<QSaveFile> m_writeFile;
    std::unique_ptr<CsvWriter> m_writer;
    QString m_error;
};

} // namespace pellor
