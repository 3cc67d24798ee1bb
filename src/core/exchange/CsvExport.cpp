#include "core/exchange/CsvExport.h"

#include "core/document/TreeRules.h"
#include "core/exchange/modCSV.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"

#include <algorithm>
#include <charconv>

namespace pellor {

CsvExport::CsvExport(const QLocale& locale, const QByteArray& encoding)
    : m_locale(locale), m_point(ItemCsvColumns::decimalPoint(locale)), m_encoding(encoding) {}

QStringList CsvExport::BuildExportRows(const std::vector<int>& columns) {
    QStringList header;
    for (int c : columns)
        header << ItemCsvColumns::name(c);
    return header;
}

void CsvExport::writeField(const clsPellorItem& item, const ItemCsvColumns::Target& target,
                           modCSV& csv) const {
    // Fields of the common types are written straight from the item; any other column goes
    // through its variant value.
    if (target.kind == ItemCsvColumns::Kind::None) {
        csv.AddPlainCsvField(QStringView());
        return;
    }
    if (target.offset >= 0) {
        const void* field = reinterpret_cast<const char*>(&item) + target.offset;
        switch (target.type) {
        case MemberType::String:
            csv.AddCsvField(*static_cast<const QString*>(field));
            return;
        case MemberType::Boolean:
            csv.AddPlainCsvField(*static_cast<const bool*>(field) ? QStringView(u"True", 4)
                                                                  : QStringView(u"False", 5));
            return;
        case MemberType::Long: {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits,
                                           *static_cast<const qint32*>(field)).ptr;
            char16_t text[16];
            std::copy(digits, end, text);
            csv.AddPlainCsvField(QStringView(text, end - digits));
            return;
        }
        case MemberType::Single:
            if (!m_point.isNull()) {
                char16_t text[32];
                const qsizetype n =
                    ItemCsvColumns::formatReal(*static_cast<const float*>(field), m_point, text);
                csv.AddPlainCsvField(QStringView(text, n));
                return;
            }
            break;
        default:
            break;
        }
    }
    csv.AddCsvField(ItemCsvColumns::text(item.GetExportDataFromIndex(target.column), m_locale));
}

bool CsvExport::CollectExportRows(const TreeNode& parent,
                                  const std::vector<ItemCsvColumns::Target>& targets, modCSV& csv) {
    for (const auto& child : parent.children()) {
        if (const clsPellorItem* item = TreeRules::itemOf(child.get())) {
            csv.BeginCsvRecord();
            for (const ItemCsvColumns::Target& t : targets)
                writeField(*item, t, csv);
            if (!csv.EndCsvRecord())
                return false;
            ++m_rows;
        } else if (TreeRules::groupOf(child.get())) {
            if (!CollectExportRows(*child, targets, csv))
                return false;
        }
    }
    return true;
}

bool CsvExport::WriteExportFile(const TreeNode& controller, const std::vector<int>& columns,
                                const QString& path) {
    m_rows = 0;
    m_error.clear();
    std::vector<ItemCsvColumns::Target> targets;
    for (int c : columns)
        targets.push_back(ItemCsvColumns::target(c));
    modCSV csv(m_encoding);
    bool ok = csv.OpenCsvForWrite(path) && csv.WriteCsvRecord(BuildExportRows(columns)) &&
              CollectExportRows(controller, targets, csv) && csv.CloseCsvWrite();
    if (!ok) {
        m_error = csv.errorString();
        csv.CancelCsvWrite();
    }
    return ok;
}

} // namespace pellor
