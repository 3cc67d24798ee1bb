#pragma once

#include "core/document/commands/DocumentCommand.h"
#include "core/document/commands/PreparedRow.h"

#include <QLocale>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

namespace pellor {

class PreparedRows;
class SetObjectFields;

// Imports rows of item fields into one controller as one undoable step. For each row, in
// order: a direct child of the controller whose text equals the row's name (letter case
// aside) is a duplicate; the question decides whether its item takes the row's fields or the
// row is skipped. Any other row becomes a new item (a group member also gets its group when
// the controller has none of that name). Undo takes out the items and groups that came in and
// gives the updated items their old fields back; redo does it all again with the same nodes.
//
// A row that cannot be applied (its name names a group, it has no name, or it calls itself a
// group member without a "[group]" prefix) ends the import there: the rows before it stay
// applied and the outcome says what failed. A row that cannot be read fails the whole
// import: what the rows before it did is taken back, as if nothing had been read.
class ImportCsvRows : public DocumentCommand {
public:
    // The rows to import, read one after the other while the command is first applied, on a
    // thread of the command's own: nothing else may use them meanwhile.
    class Rows {
    public:
        virtual ~Rows() = default;
        // Moves to the next row: false after the last one, or when the next one cannot be
        // read (failure() then says why: "line 7: ...").
        virtual bool next() = 0;
        virtual QString failure() const = 0;
        // The line of the file the row began on, for messages.
        virtual qint64 line() const = 0;
        // The fields of the row: valid until the next row is read.
        virtual const std::vector<QStringView>& fields() const = 0;
        // The text of the whole row, into which most of its fields point (a field outside it
        // is one whose text had to be rebuilt); empty when the fields point elsewhere.
        virtual QStringView text() const { return {}; }
        // A guess at how many rows there are in all (0: no idea), to make room in advance.
        virtual qsizetype expectedRows() const { return 0; }
    };
    // Which field of a row goes to which column of the item table (ItemCsvColumns).
    struct ColumnOfField {
        qsizetype position;
        int column;
    };
    enum class Answer { Update, Skip };
    // Asked for each duplicate with the row's name.
    using DuplicateQuestion = std::function<Answer(const QString& name)>;
    // Called after every applied row, with the number of rows done and a guess at the number
    // of rows in all.
    using Progress = std::function<void(qsizetype done, qsizetype expected)>;

    struct Outcome {
        int added = 0;   // new items
        int updated = 0; // duplicates that took the row's fields
        int skipped = 0; // duplicates left as they were, and new items the tree refused
        int groupsAdded = 0;
        bool failed = false;
        QString error; // "line 7: ..." when failed
    };

    // Fields of the row (name: field 0) go to their columns in the order given; fields a row
    // lacks are not applied. Empty rows (an empty line) are passed over. The outcome is
    // written by the first redo(), which happens on push.
    ImportCsvRows(ConfigDocument& document, TreeNode& controller, Rows& rows,
                  std::vector<ColumnOfField> columns, const QLocale& locale,
                  DuplicateQuestion question, Outcome& outcome, const QString& text,
                  Progress progress = {});
    ~ImportCsvRows() override;

    void redo() override;
    void undo() override;

private:
    struct Step {
        std::shared_ptr<TreeNode> added; // a node that came in, else
        TreeNode* parent = nullptr;
        int row = 0;
        std::unique_ptr<SetObjectFields> fields; // the fields of an updated item
    };
    void importRows();
    bool importRow(PreparedRows& rows, const PreparedRow& row);
    bool updateRow(PreparedRows& rows, const PreparedRow& row, TreeNode& found);
    bool fail(const PreparedRow& row, const QString& what);
    TreeNode* added(TreeNode* node);
    void replay(bool forward);

    std::shared_ptr<TreeNode> m_controller;
    Rows* m_rows;
    std::vector<ColumnOfField> m_columns;
    QLocale m_locale;
    DuplicateQuestion m_question;
    Outcome* m_outcome;
    Progress m_progress;
    std::vector<Step> m_steps;
    bool m_done = false;
    // While first applied: the controller's name and its items' key prefix.
    QString m_ctrlName;
    QString m_keyPrefix;
};

} // namespace pellor
