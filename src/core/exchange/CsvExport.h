#pragma once

#include "core/model/ItemCsvColumns.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace pellor {

class TreeNode;
class CsvWriter;
class clsPellorItem;

// Writes the items of one controller (or items chosen from it) to a CSV file: the header (the names
// of the chosen columns), then one row per item in tree order, the members of a group where the
// group stands. Reals are written in the given locale's number format.
class CsvExport {
public:
    explicit CsvExport(const QLocale& locale,
                       const QByteArray& encoding = QByteArrayLiteral("System"));

    // The header of a choice of column indexes (ItemCsvColumns).
    static QStringList BuildExportRows(const std::vector<int>& columns);
    // Writes the file; on failure the file is not created or an existing one is left as it
    // was, and errorString() names the file and what failed.
    bool WriteExportFile(const TreeNode& controller, const std::vector<int>& columns,
                         const QString& path);
    // The same for the item nodes listed, in their order (other nodes are passed over).
    bool WriteExportFile(const std::vector<const TreeNode*>& items, const std::vector<int>& columns,
                         const QString& path);
    // Item rows written by the last WriteExportFile.
    qsizetype rowCount() const { return m_rows; }
    QString errorString() const { return m_error; }

private:
    using Items = std::vector<const clsPellorItem*>;
    using Targets = std::vector<ItemCsvColumns::Target>;
    bool writeFile(const Items& items, const std::vector<int>& columns, const QString& path);
    void writeField(const clsPellorItem& item, const ItemCsvColumns::Target& target,
                    CsvWriter& csv) const;
    bool writeRows(const Items& items, size_t from, size_t to, const Targets& targets,
                   CsvWriter& csv) const;
    bool writeRowsTwoThreads(const Items& items, const Targets& targets, CsvWriter& csv) const;

    QLocale m_locale;
    QChar m_point; // the locale's decimal separator; null when it is not one character
    QByteArray m_encoding;
    qsizetype m_rows = 0;
    QString m_error;
};

} // namespace pellor
