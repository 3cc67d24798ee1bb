/*
 * Opens a CSV file and reads its header at once, then hands out one record at a time through
 * next(). Each field is a view into the reader, with one escaping apostrophe removed and its
 * length checked. ApplyImportRows maps header names to the chosen item columns and pushes a single
 * ImportCsvRows command, which is given this object and reports into m_outcome. The reader is
 * released once the rows run out or a read fails.
 */
#include "core/exchange/CsvImport.h"

#include "core/document/ConfigDocument.h"
#include "core/exchange/CsvFormulaEscape.h"
#include "core/exchange/modCSV.h"
#include "core/xml/ObjectGraphReader.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/TreeNode.h"

#include <QDir>
#include <array>
#include <climits>

namespace pellor {

CsvImport::CsvImport(const QLocale& locale, const QByteArray& encoding)
    : m_locale(locale), m_encoding(encoding) {}

CsvImport::~CsvImport() = default;

bool CsvImport::ReadImportFile(const QString& path) {
    m_path = path;
    m_header.clear();
    m_headerFailed = false;
    m_error.clear();
    // Each read starts a fresh reader, dropping any left from an earlier file.
    m_csv = std::make_unique<modCSV>(m_encoding);
    if (!m_csv->OpenCsvForRead(path)) {
        m_error = m_csv->errorString();
        m_csv.reset();
        return false;
    }
    // A field longer than a document can hold a text of fails at once: one escaping "'"
    // more is allowed here, the exact length in bytes is checked for each row.
    m_csv->setMaxFieldLength(ObjectGraphReader::kMaxTextBytes + 1, tooLongText());
    const int header = m_csv->ReadCsvFields(1, m_fields);
    // A result of -2 for the first record marks an empty file; any other non-zero result takes the
    // reader's error text.
    if (header != 0) {
        m_headerFailed = true;
        m_error = header == -2 ? QDir::toNativeSeparators(path) + QStringLiteral(": the file is empty")
                               : m_csv->errorString();
        m_csv.reset();
        return false;
    }
    for (const CsvReader::Field& f : m_fields)
        m_header << m_csv->field(f).toString();
    // m_fields is reused for each row, so the header fields are cleared once they are copied into
    // m_header.
    m_fields.clear();
    m_rowsRead = 0;
    return true;
}

bool CsvImport::next() {
    if (!m_csv)
        return false;
    // Record numbers given to the reader start at 2, after the header, and are capped at INT_MAX
    // to fit qint32.
    const int r = m_csv->ReadCsvFields(qint32(qMin<qint64>(m_rowsRead + 2, INT_MAX)), m_fields);
    if (r != 0) {
        // Only -1 records a read failure; other non-zero results end the rows without one.
        if (r == -1)
            m_failure = m_csv->readFailure();
        m_csv.reset(); // the file is closed once its rows are read
        return false;
    }
    ++m_rowsRead;
    m_views.clear();
    for (const CsvReader::Field& f : m_fields) {
        const QStringView field = CsvFormulaEscape::unescaped(m_csv->field(f));
        // A UTF-8 character takes at most three bytes for each character here.
        if (field.size() > ObjectGraphReader::kMaxTextBytes / 3 &&
            field.toUtf8().size() > ObjectGraphReader::kMaxTextBytes) {
            m_failure = QStringLiteral("line %1: %2").arg(m_csv->recordLine()).arg(tooLongText());
            m_csv.reset();
            return false;
        }
        m_views.push_back(field);
    }
    return true;
}

QString CsvImport::tooLongText() {
    return QStringLiteral("a field is longer than %1 bytes, the longest text a document can hold")
        .arg(ObjectGraphReader::kMaxTextBytes);
}

qsizetype CsvImport::expectedRows() const {
    if (!m_csv)
        return m_rowsRead;
    // The rows to come, guessed from the share of the file the rows so far took.
    const auto [at, size] = m_csv->readProgress();
    if (at <= 0 || m_rowsRead == 0)
        return m_rowsRead;
    // Scales the rows read by file size over bytes consumed: 100 rows after 1,000 of 10,000 bytes
    // guess 1,000; the result is never below the rows already read.
    return qMax(m_rowsRead, qsizetype(double(m_rowsRead) * double(size) / double(at)));
}

bool CsvImport::ApplyImportRows(ConfigDocument& document, TreeNode& controller,
                                const std::vector<int>& chosenColumns,
                                const DuplicateQuestion& question, const QString& editName,
                                const Progress& progress) {
    m_outcome = ImportCsvRows::Outcome();
    m_error.clear();
    std::array<bool, ItemCsvColumns::Count> chosen{};
    for (int c : chosenColumns)
        if (c >= 0 && c < ItemCsvColumns::Count)
            chosen[size_t(c)] = true;
    std::vector<ImportCsvRows::ColumnOfField> columns;
    for (qsizetype p = 0; p < m_header.size(); ++p) {
        const int c = ItemCsvColumns::indexOf(m_header[p]);
        // Header fields whose names are not item columns, or whose columns were not chosen, are
        // left out; p keeps the field's position in the row.
        if (c >= 0 && chosen[size_t(c)])
            columns.push_back({p, c});
    }
    ImportCsvRows::Progress rowDone;
    if (progress)
        rowDone = [&progress](qsizetype done, qsizetype expected) { progress(done, expected); };
    document.push(new ImportCsvRows(document, controller, *this, std::move(columns), m_locale,
                                    question, m_outcome, editName, rowDone));
    // The controller is expanded even when the import failed.
    controller.setExpanded(true);
    if (m_outcome.failed) {
        m_error = QDir::toNativeSeparators(m_path) + QStringLiteral(": ") + m_outcome.error;
        return false;
    }
    return true;
}

} // namespace pellor
