#pragma once

#include "core/document/commands/ImportCsvRows.h"
#include "core/document/commands/PreparedRow.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/KeyHash.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pellor {

class clsPellorItem;

// Reads the rows of an import on a thread of its own and turns each into a new item of the
// controller (its fields converted as the columns say), while the caller applies the rows
// before it to the tree; the caller takes the rows in order with next(). Reading runs at most
// a few batches ahead. The rows source is used by that thread alone until the end of the
// rows or stop().
class PreparedRows {
public:
    using Row = PreparedRow; // its fields are valid until the next call of next()

    PreparedRows(ImportCsvRows::Rows& rows,
                 const std::vector<ImportCsvRows::ColumnOfField>& columns, const QLocale& locale,
                 const QString& ctrlName, const QString& keyPrefix);
    ~PreparedRows();
    PreparedRows(const PreparedRows&) = delete;
    PreparedRows& operator=(const PreparedRows&) = delete;

    // The next row, or nullptr after the last one or when a row could not be read (failure()
    // then says why).
    const Row* next();
    QString failure() const { return m_failure; }
    // The fields of the row next() gave last; valid until the next call of next().
    const std::vector<QStringView>& fields();
    // The hashes of the name (TextIndex::hash) and of the key prefix + name (KeyHash) of the
    // row ahead rows after the one next() gave last, while it is in the batch at hand; false
    // otherwise. For loading the tree's index slots into the cache ahead of their use.
    bool hashesAhead(size_t ahead, size_t& textHash, size_t& keyHash) const;
    // The rows the source is thought to hold in all, as last guessed by the reading thread.
    qsizetype expectedRows() const { return m_expected; }
    // Ends the reading early (the caller gives up); waits for the thread.
    void stop();

private:
    struct Batch {
        QString text; // the texts of its rows
        struct Place {
            qsizetype begin;
            qsizetype size;
        };
        std::vector<Place> places; // of each field in text
        struct Prepared {
            qint64 line;
            size_t firstField;
            size_t fieldCount;
            bool blank;
            size_t textHash;
            size_t keyHash;
            QString name;
            std::shared_ptr<clsPellorItem> item;
        };
        std::vector<Prepared> rows;
        qsizetype expected = 0;
        bool itemsMade = false; // by the reading thread; else the caller's thread makes them
        bool last = false;
        QString failure;
    };

    void run();
    void prepare(Batch& batch, bool makeItems);
    // A new item of the row; texts equal to the last one of their column share its copy.
    std::shared_ptr<clsPellorItem> makeItem(const QString& name,
                                            const std::vector<QStringView>& fields,
                                            std::vector<QString>& lastTexts) const;
    void fill(clsPellorItem& item, const QString& name, const std::vector<QStringView>& fields,
              std::vector<QString>& lastTexts) const;
    std::unique_ptr<Batch> freeBatch();
    bool push(std::unique_ptr<Batch> batch);

    ImportCsvRows::Rows& m_rows;
    std::vector<ImportCsvRows::ColumnOfField> m_columns;
    std::vector<ItemCsvColumns::Target> m_targets;
    QLocale m_locale;
    QString m_ctrlName;
    KeyHash m_keyPrefix; // the hash of the keys' common beginning
    std::vector<QString> m_readerTexts; // the last text of each column, for each thread
    std::vector<QString> m_callerTexts;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Batch>> m_ready;
    std::vector<std::unique_ptr<Batch>> m_free;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    // The caller's side.
    std::unique_ptr<Batch> m_current;
    size_t m_index = 0;
    Row m_row;
    const Batch::Prepared* m_rowPlace = nullptr; // the row next() gave last
    std::vector<QStringView> m_fields;
    bool m_fieldsBuilt = false;
    qsizetype m_expected = 0;
    QString m_failure;
    bool m_ended = false;
};

} // namespace pellor
