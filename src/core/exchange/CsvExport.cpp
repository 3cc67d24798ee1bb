#include "core/exchange/CsvExport.h"

#include "core/document/TreeRules.h"
#include "core/exchange/modCSV.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"

namespace pellor {

CsvExport::CsvExport(const QLocale& locale, const QByteArray& encoding)
    : m_locale(locale), m_encoding(encoding) {}

QStringList CsvExport::BuildExportRows(const std::vector<int>& columns) {
    QStringList header;
    for (int c : columns)
        header << ItemCsvColumns::name(c);
    return header;
}

bool CsvExport::CollectExportRows(const TreeNode& parent, const std::vector<int>& columns,
                                  modCSV& csv) {
    QStringList fields;
    for (const auto& child : parent.children()) {
        if (const clsPellorItem* item = TreeRules::itemOf(child.get())) {
            fields.clear();
            for (int c : columns)
                fields << ItemCsvColumns::text(item->GetExportDataFromIndex(c), m_locale);
            if (!csv.WriteCsvRecord(fields))
                return false;
            ++m_rows;
        } else if (TreeRules::groupOf(child.get())) {
            if (!CollectExportRows(*child, columns, csv))
                return false;
        }
    }
    return true;
}

bool CsvExport::WriteExportFile(const TreeNode& controller, const std::vector<int>& columns,
                                const QString& path) {
    m_rows = 0;
    m_error.clear();
    modCSV csv(m_encoding);
    bool ok = csv.OpenCsvForWrite(path) && csv.WriteCsvRecord(BuildExportRows(columns)) &&
              CollectExportRows(controller, columns, csv) && csv.CloseCsvWrite();
    if (!ok) {
        m_error = csv.errorString();
        csv.CancelCsvWrite();
    }
    return ok;
}

} // namespace pellor
