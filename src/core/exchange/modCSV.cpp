/*
 * Owns at most one file open for reading, with its CsvReader, and one open for writing, with its
 * CsvWriter, both in the code page given at construction. It keeps the last error prefixed by the
 * file's native path. Each reader or writer refers to its file, so it is always released before
 * the file. Writes go to a QSaveFile and reach the target only when CloseCsvWrite commits them.
 */
#include "core/exchange/modCSV.h"

#include "core/exchange/CsvReader.h"
#include "core/exchange/CsvWriter.h"
#include "core/platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace pellor {

modCSV::modCSV(const QByteArray& encoding) : m_encoding(encoding) {}

// An export still open here is dropped, not committed.
modCSV::~modCSV() {
    CloseCsvRead();
    CancelCsvWrite();
}

// Always returns false, so callers can return its result directly.
bool modCSV::failed(const QString& path, const QString& what) {
    m_error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + what;
    return false;
}

bool modCSV::OpenCsvForRead(const QString& path) {
    CloseCsvRead();
    m_error.clear();
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return failed(path, file->errorString());
    auto reader = std::make_unique<CsvReader>(*file, m_encoding);
    if (!reader->isValid())
        return failed(path, QStringLiteral("unknown code page %1").arg(QString::fromLatin1(m_encoding)));
    // Both are stored only after both succeed, so a failed open leaves nothing open.
    m_readFile = std::move(file);
    m_reader = std::move(reader);
    return true;
}

std::pair<qint64, qint64> modCSV::readProgress() const {
    return m_reader ? std::pair{m_reader->bytesRead(), m_readFile->size()} : std::pair<qint64, qint64>{};
}

void modCSV::CloseCsvRead() {
    m_reader.reset();
    m_readFile.reset();
}

int modCSV::ReadCsvRecord(qint32 lRecord, CsvRecord& record) {
    // The record stays empty on failure or at end of file.
    record.clear();
    const int r = ReadCsvFields(lRecord, m_fields);
    if (r == 0)
        m_reader->copyRecord(m_fields, record);
    return r;
}

int modCSV::ReadCsvFields(qint32 lRecord, std::vector<CsvReader::Field>& fields) {
    fields.clear();
    if (!m_reader) {
        m_error = QStringLiteral("no CSV file is open for reading");
        return -1;
    }
    // Record 1 may have up to MaxFields fields. Once it is read, its own count limits every later
    // record, so a 12-field header makes a 13-field record fail.
    if (lRecord == 1)
        m_reader->setHeaderFieldCount(CsvReader::MaxFields);
    const CsvReader::Result r = m_reader->readRecord(fields);
    if (r == CsvReader::Failed) {
        failed(m_readFile->fileName(), m_reader->errorString());
        return -1;
    }
    if (r == CsvReader::EndOfFile)
        return -2;
    if (lRecord == 1)
        m_reader->setHeaderFieldCount(qsizetype(fields.size()));
    return 0;
}

bool modCSV::OpenCsvForWrite(const QString& path) {
    CancelCsvWrite();
    m_error.clear();
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return failed(path, file->errorString());
    auto writer = std::make_unique<CsvWriter>(*file, m_encoding);
    if (!writer->isValid()) {
        // Cancelled so that no temporary file is left behind.
        file->cancelWriting();
        return failed(path, QStringLiteral("unknown code page %1").arg(QString::fromLatin1(m_encoding)));
    }
    m_writeFile = std::move(file);
    m_writer = std::move(writer);
    return true;
}

bool modCSV::WriteCsvRecord(const QStringList& fields) {
    if (!m_writer) {
        m_error = QStringLiteral("no CSV file is open for writing");
        return false;
    }
    if (!m_writer->WriteCsvRecord(fields))
        return failed(m_writeFile->fileName(), m_writer->errorString());
    return true;
}

bool modCSV::CloseCsvWrite() {
    if (!m_writer)
        return false;
    bool ok = m_writer->flush();
    if (!ok)
        failed(m_writeFile->fileName(), m_writer->errorString());
    m_writer.reset();
    if (ok) {
        QString why;
        // errno is cleared so that failureReason sees only what the commit set.
        errno = 0;
        ok = SafeFile::commit(*m_writeFile, &why);
        if (!ok)
            failed(m_writeFile->fileName(), CsvWriter::failureReason(why, errno));
    } else {
        // A failed flush cancels the save, so the target is left untouched.
        m_writeFile->cancelWriting();
    }
    m_writeFile.reset();
    return ok;
}

void modCSV::CancelCsvWrite() {
    m_writer.reset();
    if (m_writeFile) {
        m_writeFile->cancelWriting();
        m_writeFile.reset();
    }
}

} // namespace pellor
