/*
 * Reads the import's rows on a thread of its own into batches of up to 256. Each batch holds its
 * rows' texts in one string with the places of their fields, the hashes of each name and, in two
 * batches of every three, the rows' new items. At most four batches wait for the caller; next()
 * hands their rows out in order, makes the items the reader left, and returns each emptied batch
 * to a free list for refilling. One mutex and one condition variable guard both lists, and the
 * last batch carries any failure.
 */
#include "core/document/commands/PreparedRows.h"

#include "core/model/TextIndex.h"
#include "core/model/clsPellorItem.h"

#include <functional>
#include <new>

namespace pellor {

namespace {
constexpr size_t kBatchRows = 256;
// push() blocks the reader while this many batches are ready, which bounds how far reading runs
// ahead of the caller.
constexpr size_t kBatchesAhead = 4;
constexpr size_t kItemsHereOf = 3; // the reading thread makes the items of 2 batches in 3
} // namespace

PreparedRows::PreparedRows(ImportCsvRows::Rows& rows,
                           const std::vector<ImportCsvRows::ColumnOfField>& columns,
                           const QLocale& locale, const QString& ctrlName,
                           const QString& keyPrefix)
    : m_rows(rows), m_columns(columns), m_locale(locale), m_ctrlName(ctrlName),
      m_readerTexts(ItemCsvColumns::Count), m_callerTexts(ItemCsvColumns::Count) {
    for (const auto& c : m_columns)
        m_targets.push_back(ItemCsvColumns::target(c.column));
    m_keyPrefix.add(keyPrefix);
    // The thread starts in the body, after every member it uses has been built, those declared
    // after m_thread included.
    m_thread = std::thread([this] { run(); });
}

PreparedRows::~PreparedRows() {
    stop();
}

void PreparedRows::stop() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that a reader about to wait in push() sees it; run() also checks
        // it between rows.
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

std::unique_ptr<PreparedRows::Batch> PreparedRows::freeBatch() {
    std::lock_guard lock(m_mutex);
    if (m_free.empty())
        return std::make_unique<Batch>();
    auto batch = std::move(m_free.back());
    m_free.pop_back();
    return batch;
}

bool PreparedRows::push(std::unique_ptr<Batch> batch) {
    std::unique_lock lock(m_mutex);
    // Blocks while four batches wait; next() notifies after taking one. False means stop() was
    // called, and the batch is then dropped.
    m_changed.wait(lock, [this] { return m_stop || m_ready.size() < kBatchesAhead; });
    if (m_stop)
        return false;
    m_ready.push_back(std::move(batch));
    m_changed.notify_all();
    return true;
}

std::shared_ptr<clsPellorItem> PreparedRows::makeItem(const QString& name,
                                                      const std::vector<QStringView>& fields,
                                                      std::vector<QString>& lastTexts) const {
    auto item = std::make_shared<clsPellorItem>();
    item->Initialize(m_ctrlName, name);
    fill(*item, name, fields, lastTexts);
    return item;
}

void PreparedRows::fill(clsPellorItem& item, const QString& name,
                        const std::vector<QStringView>& fields,
                        std::vector<QString>& lastTexts) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const size_t position = size_t(m_columns[i].position);
        if (position >= fields.size())
            continue;
        const QStringView text = fields[position];
        const ItemCsvColumns::Target& target = m_targets[i];
        if (QString* field = ItemCsvColumns::textField(item, target)) {
            // Spreadsheets repeat texts down a column (units, options): one copy serves them.
            QString& last = lastTexts[size_t(target.column)];
            // A text equal to the name shares the name's string, and one equal to the column's
            // last text shares that copy. Example: a unit column reading kg, kg, g makes a copy on
            // the first row, shares it on the second, and makes a new last copy on the third.
            if (text == name)
                *field = name;
            else if (last == text)
                *field = last;
            else
                *field = last = text.toString();
        } else {
            ItemCsvColumns::setValue(item, target, text, m_locale);
        }
    }
}

void PreparedRows::prepare(Batch& batch, bool makeItems) {
    const std::vector<QStringView>& fields = m_rows.fields();
    Batch::Prepared row{m_rows.line(), batch.places.size(), fields.size(), false, 0, 0, {}, {}};
    // The row's text is kept in one piece; a field that lies outside it (rebuilt from a
    // quoted text) is kept after it.
    const QStringView text = m_rows.text();
    const qsizetype base = batch.text.size();
    batch.text.append(text);
    const std::less<const QChar*> before;
    for (const QStringView f : fields) {
        // A field lying wholly inside the row's text is kept as an offset into the copy just
        // appended. Example: row text "a,b" appended at base 10, field "b" at offset 2 gives place
        // {12, 1}.
        if (!before(f.data(), text.data()) &&
            !before(text.data() + text.size(), f.data() + f.size())) {
            batch.places.push_back({base + (f.data() - text.data()), f.size()});
        } else {
            batch.places.push_back({batch.text.size(), f.size()});
            batch.text.append(f);
        }
    }
    // Blank means no fields, or a single empty one; such a row gets no name, hashes or item.
    row.blank = fields.empty() || (fields.size() == 1 && fields[0].isEmpty());
    if (!row.blank) {
        row.name = fields[0].toString();
        // Hashed here on the reader thread, so that hashesAhead() can give them out before the
        // caller reaches the row.
        row.textHash = TextIndex::hash(row.name);
        row.keyHash = KeyHash(m_keyPrefix).add(row.name).value();
        if (makeItems && !row.name.isEmpty())
            row.item = makeItem(row.name, fields, m_readerTexts);
    }
    batch.rows.push_back(std::move(row));
}

void PreparedRows::run() {
    std::unique_ptr<Batch> batch = freeBatch();
    // This thread reads every batch and makes the items of two in three; the caller's thread
    // makes the rest while it puts all of them in the tree. Measured, that split keeps both
    // threads busy (making every item here left the other thread waiting, and the reverse).
    size_t batches = 0;
    // Batches 0 and 1 make their items here, batch 2 (2 % 3 == 2) leaves them to the caller, then
    // 3 and 4 make them here, 5 leaves them, and so on.
    bool makeItems = batches % kItemsHereOf != kItemsHereOf - 1;
    batch->itemsMade = makeItems;
    try {
        while (!m_stop) {
            if (!m_rows.next()) {
                batch->failure = m_rows.failure();
                break;
            }
            prepare(*batch, makeItems);
            if (batch->rows.size() == kBatchRows) {
                batch->expected = m_rows.expectedRows();
                if (!push(std::move(batch)))
                    return;
                batch = freeBatch();
                makeItems = ++batches % kItemsHereOf != kItemsHereOf - 1;
                batch->itemsMade = makeItems;
            }
        }
    } catch (const std::bad_alloc&) {
        batch->failure = QStringLiteral("line %1: there is not enough memory").arg(m_rows.line());
    }
    batch->expected = m_rows.expectedRows();
    // The last batch, whether full, partial or empty, ends the rows for next() and carries the
    // failure, if there is one.
    batch->last = true;
    push(std::move(batch));
}

bool PreparedRows::hashesAhead(size_t ahead, size_t& textHash, size_t& keyHash) const {
    // m_index is the place of the row after the one next() gave last.
    const size_t place = m_index + ahead - 1;
    if (!m_current || place >= m_current->rows.size())
        return false;
    textHash = m_current->rows[place].textHash;
    keyHash = m_current->rows[place].keyHash;
    return true;
}

const PreparedRows::Row* PreparedRows::next() {
    for (;;) {
        if (m_current && m_index < m_current->rows.size()) {
            Batch::Prepared& p = m_current->rows[m_index++];
            m_row.line = p.line;
            m_row.blank = p.blank;
            m_row.name = std::move(p.name);
            m_row.item = std::move(p.item);
            m_rowPlace = &p;
            m_fieldsBuilt = false;
            // Batches the reader left without items get them here, filled with the caller's own
            // last texts, so the two threads never write the same vector.
            if (!m_current->itemsMade && !m_row.blank && !m_row.name.isEmpty())
                m_row.item = makeItem(m_row.name, fields(), m_callerTexts);
            return &m_row;
        }
        m_rowPlace = nullptr;
        // Once the last batch is used up, every call gives nullptr, and that batch's failure
        // becomes failure().
        if (m_ended || (m_current && m_current->last)) {
            if (m_current) {
                m_failure = m_current->failure;
                m_current.reset();
            }
            m_ended = true;
            return nullptr;
        }
        std::unique_lock lock(m_mutex);
        if (m_current) { // its text and items are done with: it is filled again
            m_current->text.resize(0);
            m_current->places.clear();
            m_current->rows.clear();
            m_current->last = false;
            m_current->itemsMade = false;
            m_current->failure.clear();
            m_free.push_back(std::move(m_current));
        }
        m_changed.wait(lock, [this] { return !m_ready.empty(); });
        m_current = std::move(m_ready.front());
        m_ready.pop_front();
        m_index = 0;
        m_expected = m_current->expected;
        m_changed.notify_all();
    }
}

const std::vector<QStringView>& PreparedRows::fields() {
    if (!m_fieldsBuilt) {
        m_fields.clear();
        if (m_rowPlace) {
            const QStringView text(m_current->text);
            for (size_t f = m_rowPlace->firstField;
                 f < m_rowPlace->firstField + m_rowPlace->fieldCount; ++f)
                m_fields.push_back(text.mid(m_current->places[f].begin, m_current->places[f].size));
        }
        m_fieldsBuilt = true;
    }
    return m_fields;
}

} // namespace pellor
