#pragma once

#include "core/exchange/CsvRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QFile;
class QSaveFile;

namespace pellor {

class CsvReader;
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
    bool WriteCsvRecord(const QStringList& fields);

    // "path: line 7: what failed".
    QString errorString() const { return m_error; }

private:
    bool failed(const QString& path, const QString& what);

    QByteArray m_encoding;
    std::unique_ptr<QFile> m_readFile;
    std::unique_ptr<CsvReader> m_reader;
    qsizetype m_headerSize = 0;
    std::unique_ptr<QSaveFile> m_writeFile;
    std::unique_ptr<CsvWriter> m_writer;
    QString m_error;
};

} // namespace pellor
