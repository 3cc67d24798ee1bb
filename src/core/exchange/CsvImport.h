#pragma once

#include "core/document/commands/ImportCsvRows.h"
#include "core/exchange/modCSV.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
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
    // Called after each row applied with the rows done and the rows the file is thought to
    // hold; lets a window stay responsive.
    using Progress = std::function<void(qsizetype done, qsizetype total)>;

    explicit CsvImport(const QLocale& locale,
                       const QByteArray& encoding = QByteArrayLiteral("System"));
    ~CsvImport() override;

    // Opens the file and reads its header. False when the file cannot be opened or the
    // header cannot be read (headerFailed()); errorString() names the file, the line and what
    // failed.
    bool ReadImportFile(const QString& path);
    bool headerFailed() const { return m_headerFailed; }
    const QStringList& header() const { return m_header; }

    // Reads the rows after the header and imports them into the controller node as they
    // come: the fields under a header naming a column of the item table (exactly) that is
    // among the chosen columns (the row's name, field 0, is always used). Pushes one edit on
    // the document's history; the target is expanded. False, with errorString(), when a row
    // could not be applied (the rows before it stay applied) or could not be read (nothing
    // is imported). Runs once per file read.
    bool ApplyImportRows(ConfigDocument& document, TreeNode& controller,
                         const std::vector<int>& chosenColumns, const DuplicateQuestion& question,
                         const QString& editName, const Progress& progress = {});
    const ImportCsvRows::Outcome& outcome() const { return m_outcome; }

    QString errorString() const { return m_error; }

private:
    bool next() override;
    static QString tooLongText();
    QString failure() const override { return m_failure; }
    qint64 line() const override { return m_csv ? m_csv->recordLine() : 0; }
    const std::vector<QStringView>& fields() const override { return m_views; }
    QStringView text() const override { return m_csv->recordText(); }
    // The rows the whole file holds, guessed from the part read so far.
    qsizetype expectedRows() const override;

    QLocale m_locale;
    QByteArray m_encoding;
    QString m_path;
    QStringList m_header;
    std::unique_ptr<modCSV> m_csv; // open from the header to the last row
    std::vector<CsvReader::Field> m_fields; // of the row being imported
    std::vector<QStringView> m_views;       // their texts
    qsizetype m_rowsRead = 0;
    QString m_failure;
    bool m_headerFailed = false;
    ImportCsvRows::Outcome m_outcome;
    QString m_error;
};

} // namespace pellor
