#include "core/exchange/CsvImport.h"

#include "core/document/ConfigDocument.h"
#include "core/exchange/modCSV.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/TreeNode.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace pellor {

CsvImport::CsvImport(const QLocale& locale, const QByteArray& encoding)
    : m_locale(locale), m_encoding(encoding) {}

CsvImport::~CsvImport() = default;

bool CsvImport::ReadImportFile(const QString& path, const Progress& progress) {
    m_path = path;
    m_header.clear();
    m_records.clear();
    m_headerFailed = false;
    m_error.clear();
    modCSV csv(m_encoding);
    if (!csv.OpenCsvForRead(path)) {
        m_error = csv.errorString();
        return false;
    }
    // A rough count of the rows to come, for the progress shown.
    const qint64 size = QFileInfo(path).size();
    CsvRecord record;
    const int header = csv.ReadCsvRecord(1, record);
    if (header != 0) {
        m_headerFailed = true;
        m_error = header == -2 ? QDir::toNativeSeparators(path) + QStringLiteral(": the file is empty")
                               : csv.errorString();
        return false;
    }
    m_header = record.fields();
    const qint64 headerBytes = qMax<qint64>(1, m_header.join(u',').size() + 2);
    const qsizetype estimate = qsizetype(size / (headerBytes * 2));
    for (;;) {
        const int r = csv.ReadCsvRecord(qint32(m_records.size() + 2), record);
        if (r == -2)
            break;
        if (r == -1) {
            m_error = csv.errorString();
            return false;
        }
        m_records.push_back(std::move(record));
        record = CsvRecord();
        if (progress)
            progress(rowCount(), qMax(estimate, rowCount()));
    }
    return true;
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
        if (c >= 0 && chosen[size_t(c)])
            columns.push_back({p, c});
    }
    const qsizetype total = rowCount();
    ImportCsvRows::Progress rowDone;
    if (progress)
        rowDone = [&progress, total](qsizetype done) { progress(done, total); };
    document.push(new ImportCsvRows(document, controller, *this, std::move(columns), m_locale,
                                    question, m_outcome, editName, rowDone));
    controller.setExpanded(true);
    if (m_outcome.failed) {
        m_error = QDir::toNativeSeparators(m_path) + QStringLiteral(": ") + m_outcome.error;
        return false;
    }
    return true;
}

} // namespace pellor
