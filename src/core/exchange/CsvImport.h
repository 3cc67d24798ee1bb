#pragma once

#include "core/document/commands/ImportCsvRows.h"
#include "core/exchange/CsvRecord.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pellor {

class ConfigDocument;
class TreeNode;

// Reads a CSV file of items and imports its rows into one controller of a document as one
// undoable edit (ImportCsvRows). The editor and the command-line tool both import through
// it; they differ only in how a duplicate is decided.
class CsvImport : private ImportCsvRows::Rows {
public:
    using Answer = ImportCsvRows::Answer;
    using DuplicateQuestion = ImportCsvRows::DuplicateQuestion;
    // Called after each record read and each row applied; lets a window stay responsive.
    using Progress = std::function<void(qsizetype done, qsizetype total)>;

    explicit CsvImport(const QLocale& locale,
                       const QByteArray& encoding = QByteArrayLiteral("System"));
    ~CsvImport() override;

    // Reads the header and every row. False when the file cannot be opened, the header
    // cannot be read (headerFailed()), or a record fails; errorString() names the file, the
    // line and what failed. The file is closed either way.
    bool ReadImportFile(const QString& path, const Progress& progress = {});
    bool headerFailed() const { return m_headerFailed; }
    const QStringList& header() const { return m_header; }
    qsizetype rowCount() const override { return qsizetype(m_records.size()); }

    // Imports the rows read into the controller node: the fields under a header naming a
    // column of the item table (exactly) that is among the chosen columns (the row's name,
    // field 0, is always used). Pushes one edit on the document's history; the target is
    // expanded. False, with errorString(), when a row could not be applied; the rows before
    // it stay applied.
    bool ApplyImportRows(ConfigDocument& document, TreeNode& controller,
                         const std::vector<int>& chosenColumns, const DuplicateQuestion& question,
                         const QString& editName, const Progress& progress = {});
    const ImportCsvRows::Outcome& outcome() const { return m_outcome; }

    QString errorString() const { return m_error; }

private:
    qint64 line(qsizetype row) const override { return m_records[size_t(row)].line(); }
    qsizetype fieldCount(qsizetype row) const override { return m_records[size_t(row)].size(); }
    QStringView field(qsizetype row, qsizetype position) const override {
        return m_records[size_t(row)].field(position);
    }

    QLocale m_locale;
    QByteArray m_encoding;
    QString m_path;
    QStringList m_header;
    std::vector<CsvRecord> m_records;
    bool m_headerFailed = false;
    ImportCsvRows::Outcome m_outcome;
    QString m_error;
};

} // namespace pellor
