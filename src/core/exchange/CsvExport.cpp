/*
 * Gathers the item objects to export, either by recursing into the groups under a controller or by
 * taking the listed item nodes, then writes the header through modCSV and each record through its
 * CsvWriter. writeField reads fields of common types straight from the item's memory at the
 * column's offset, and falls back to the item's export value otherwise. Large UTF-8 exports are
 * split into blocks: a second thread encodes the odd blocks into memory while the calling thread
 * writes the even ones and appends the second thread's bytes in order. On any failure the write is
 * cancelled and the error kept.
 */
#include "core/exchange/CsvExport.h"

#include "core/document/TreeRules.h"
#include "core/exchange/CsvWriter.h"
#include "core/exchange/modCSV.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"

#include <QBuffer>
#include <QDir>
#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace pellor {

namespace {
// Large exports are formatted in blocks of this many records, every other block on a
// second thread; smaller ones on one thread.
constexpr size_t kBlock = 2048;
// How many blocks the second thread may run ahead of the writing.
constexpr size_t kBlocksAhead = 4;

// Depth-first in child order, so a group's items appear where the group stands; nodes that are
// neither item nor group, and all beneath them, are skipped.
void collectItems(const TreeNode& parent, std::vector<const clsPellorItem*>& items) {
    for (const auto& child : parent.children()) {
        if (const clsPellorItem* item = TreeRules::itemOf(child.get()))
            items.push_back(item);
        else if (TreeRules::groupOf(child.get()))
            collectItems(*child, items);
    }
}
} // namespace

CsvExport::CsvExport(const QLocale& locale, const QByteArray& encoding)
    : m_locale(locale), m_point(ItemCsvColumns::decimalPoint(locale)), m_encoding(encoding) {}

// Each chosen column's name in the order given, so header and records line up field for field.
QStringList CsvExport::BuildExportRows(const std::vector<int>& columns) {
    QStringList header;
    for (int c : columns)
        header << ItemCsvColumns::name(c);
    return header;
}

void CsvExport::writeField(const clsPellorItem& item, const ItemCsvColumns::Target& target,
                           CsvWriter& csv) const {
    // Fields of the common types are written straight from the item; any other column goes
    // through its variant value.
    if (target.kind == ItemCsvColumns::Kind::None) {
        csv.addPlainField(QStringView());
        return;
    }
    // A non-negative offset means the field lies at that byte offset within the item object and is
    // read without going through a variant.
    if (target.offset >= 0) {
        const void* field = reinterpret_cast<const char*>(&item) + target.offset;
        switch (target.type) {
        case MemberType::String:
            csv.addTextField(*static_cast<const QString*>(field));
            return;
        case MemberType::Boolean:
            csv.addPlainField(*static_cast<const bool*>(field) ? QStringView(u"True", 4)
                                                               : QStringView(u"False", 5));
            return;
        case MemberType::Long: {
            // 16 chars hold any 32-bit value: at most 10 digits and a sign.
            char digits[16];
            const auto end =
                std::to_chars(digits, digits + sizeof digits, *static_cast<const qint32*>(field))
                    .ptr;
            csv.addPlainField(digits, end - digits);
            return;
        }
        case MemberType::Single:
            // With no single-character decimal point the real falls through to the variant path
            // below.
            if (!m_point.isNull()) {
                char16_t text[32];
                const qsizetype n =
                    ItemCsvColumns::formatReal(*static_cast<const float*>(field), m_point, text);
                if (m_point == u',') // "1,5" is quoted
                    csv.addField(QStringView(text, n));
                else
                    csv.addPlainField(QStringView(text, n));
                return;
            }
            break;
        default:
            break;
        }
    }
    // Also reached for Single fields when m_point is null, and for member types the switch does
    // not handle.
    const QString text = ItemCsvColumns::text(item.GetExportDataFromIndex(target.column), m_locale);
    if (target.kind == ItemCsvColumns::Kind::Text)
        csv.addTextField(text);
    else
        csv.addField(text);
}

bool CsvExport::writeRows(const Items& items, size_t from, size_t to, const Targets& targets,
                          CsvWriter& csv) const {
    for (size_t i = from; i < to; ++i) {
        csv.beginRecord();
        for (const ItemCsvColumns::Target& t : targets)
            writeField(*items[i], t, csv);
        if (!csv.endRecord())
            return false;
    }
    return true;
}

bool CsvExport::writeRowsTwoThreads(const Items& items, const Targets& targets,
                                    CsvWriter& csv) const {
    // Odd blocks are encoded on a second thread while this one encodes and writes the even
    // ones; the second thread's bytes are written in their turn. A block the second thread
    // cannot encode is done again here, where the failure gets its true line.
    struct Encoded {
        QByteArray bytes;
        qint64 lines = 0;
        bool ok = false;
        bool done = false;
    };
    // Rounds up: 5000 items make 3 blocks (0 to 2047, 2048 to 4095, 4096 to 4999), of which only
    // block 1 goes to the second thread.
    const size_t blocks = (items.size() + kBlock - 1) / kBlock;
    std::vector<Encoded> encoded(blocks);
    std::mutex mutex;
    std::condition_variable changed;
    size_t written = 0; // blocks written so far
    bool stop = false;
    std::vector<QByteArray> spare; // byte arrays written out, whose room is used again
    const QByteArray codePage = csv.codePageName();
    std::thread second([&] {
        for (size_t b = 1; b < blocks; b += 2) {
            {
                std::unique_lock lock(mutex);
                // The second thread waits until its block is fewer than kBlocksAhead blocks beyond
                // those written: block 5 may start once written reaches 2.
                changed.wait(lock, [&] { return stop || b < written + kBlocksAhead; });
                if (stop)
                    return;
            }
            // A fresh array is used when no written-out one has come back yet.
            QByteArray bytes;
            {
                std::lock_guard lock(mutex);
                if (!spare.empty()) {
                    bytes = std::move(spare.back());
                    spare.pop_back();
                    bytes.resize(0);
                }
            }
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Each block gets its own writer over the in-memory buffer, using the same code page
            // as the file.
            CsvWriter writer(buffer, codePage);
            const bool ok = writeRows(items, b * kBlock, std::min(items.size(), (b + 1) * kBlock),
                                      targets, writer) &&
                            writer.flush();
            buffer.close();
            std::lock_guard lock(mutex);
            // line() - 1 is passed on as the block's line count, so writeEncoded can advance the
            // file's line numbering by it.
            encoded[b] = {std::move(bytes), writer.line() - 1, ok, true};
            changed.notify_all();
            // After a failure the thread stops, and the writing thread then formats this odd block
            // and every later one itself.
            if (!ok)
                return;
        }
    });
    bool ok = true;
    bool secondFailed = false;
    for (size_t b = 0; b < blocks && ok; ++b) {
        const size_t from = b * kBlock;
        const size_t to = std::min(items.size(), from + kBlock);
        if (b % 2 == 0 || secondFailed) {
            ok = writeRows(items, from, to, targets, csv);
        } else {
            Encoded block;
            {
                std::unique_lock lock(mutex);
                // A block that failed still arrives marked done, so this wait ends.
                changed.wait(lock, [&] { return encoded[b].done; });
                block = std::move(encoded[b]);
            }
            if (block.ok) {
                ok = csv.writeEncoded(block.bytes, block.lines);
                std::lock_guard lock(mutex);
                spare.push_back(std::move(block.bytes));
            } else {
                secondFailed = true;
                ok = writeRows(items, from, to, targets, csv);
            }
        }
        std::lock_guard lock(mutex);
        written = b + 1;
        changed.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        // Setting stop wakes the second thread if it is waiting to run ahead, for example after a
        // failure ended the loop early, so join returns once its current block is done.
        stop = true;
        changed.notify_all();
    }
    second.join();
    return ok;
}

bool CsvExport::WriteExportFile(const TreeNode& controller, const std::vector<int>& columns,
                                const QString& path) {
    Items items;
    collectItems(controller, items);
    return writeFile(items, columns, path);
}

bool CsvExport::WriteExportFile(const std::vector<const TreeNode*>& nodes,
                                const std::vector<int>& columns, const QString& path) {
    Items items;
    items.reserve(nodes.size());
    for (const TreeNode* node : nodes)
        if (const clsPellorItem* item = TreeRules::itemOf(node))
            items.push_back(item);
    return writeFile(items, columns, path);
}

bool CsvExport::writeFile(const Items& items, const std::vector<int>& columns,
                          const QString& path) {
    m_rows = 0;
    m_error.clear();
    Targets targets;
    for (int c : columns)
        targets.push_back(ItemCsvColumns::target(c));
    modCSV csv(m_encoding);
    // The header is written before any record; if opening the file or writing the header fails,
    // the rows are skipped.
    bool ok = csv.OpenCsvForWrite(path) && csv.WriteCsvRecord(BuildExportRows(columns));
    if (ok) {
        CsvWriter& writer = *csv.csvWriter();
        // Blocks encoded apart join up only in a code page without shift states.
        const bool twoThreads = items.size() >= 2 * kBlock && writer.codePageName() == "UTF-8";
        ok = twoThreads ? writeRowsTwoThreads(items, targets, writer)
                        : writeRows(items, 0, items.size(), targets, writer);
        if (!ok)
            m_error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + writer.errorString();
        else
            ok = csv.CloseCsvWrite();
    }
    if (!ok) {
        // A writer error already set names the path; otherwise modCSV's own error is used, as when
        // opening or closing failed.
        if (m_error.isEmpty())
            m_error = csv.errorString();
        csv.CancelCsvWrite();
        return false;
    }
    // Rows are counted only on success; a failed export leaves rowCount() at the zero set at the
    // top.
    m_rows = qsizetype(items.size());
    return true;
}

} // namespace pellor
