/*
 * Fills the Problems dock with one top-level row per problem: a localized severity word with its
 * icon, the node's key and the message. A summary line gives the numbers of errors and warnings.
 * All texts come from the TextSource and MessageSource given at construction, so the dock holds no
 * locale itself.
 */
#include "gui/editor/ProblemsDock.h"

#include "core/platform/modLocale.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pellor {

namespace {

// Text ids of the dock.
enum : int {
    kErrorWord = 20214,
    kWarningWord = 20215,
    kTitle = 20216,
    kSeverityColumn = 20217,
    kNodeColumn = 20218,
    kMessageColumn = 20219,
    kListName = 20220,
    kCounts = 20221,
};

} // namespace

ProblemsDock::ProblemsDock(TextSource text, MessageSource message, QWidget* parent)
    : NodeListDock({"dockProblems", "lblProblemsSummary", "tvProblems"}, 3, false, parent),
      m_text(std::move(text)), m_message(std::move(message)) {}

void ProblemsDock::retranslate() {
    setWindowTitle(m_text(kTitle));
    list()->setAccessibleName(m_text(kListName));
    list()->setHeaderLabels({m_text(kSeverityColumn), m_text(kNodeColumn), m_text(kMessageColumn)});
}

void ProblemsDock::showProblems(const std::vector<Problem>& problems) {
    // Any severity other than Error counts as a warning, so warnings are the total minus the
    // errors.
    int errors = 0;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(problems.size()));
    const QIcon errorIcon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QString errorWord = m_text(kErrorWord);
    const QString warningWord = m_text(kWarningWord);
    for (const Problem& p : problems) {
        const bool error = p.severity == Problem::Severity::Error;
        errors += error;
        auto* row = new QTreeWidgetItem({error ? errorWord : warningWord, p.key, m_message(p)});
        row->setIcon(0, error ? errorIcon : warningIcon);
        row->setData(0, KeyRole, p.key);
        row->setToolTip(2, row->text(2));
        rows << row;
    }
    // All rows are built first, then the old list is cleared and the new rows are added in one
    // call.
    list()->clear();
    list()->addTopLevelItems(rows);
    // Severity and node as wide as they need (the node up to 40 % of the list); the
    // message takes the rest.
    list()->resizeColumnToContents(0);
    list()->resizeColumnToContents(1);
    // Example: a list 500 wide caps the node column at max(160, 200) = 200, so a key column 260
    // wide shrinks to 200 while one 120 wide stays.
    list()->setColumnWidth(1, std::min(list()->columnWidth(1), std::max(160, list()->width() * 2 / 5)));
    // The count text is filled in two passes: argument 1 takes the errors, argument 2 the rest.
    const QString counts = modLocale::ReplaceArg(m_text(kCounts), 1, QString::number(errors));
    summary()->setText(modLocale::ReplaceArg(counts, 2, QString::number(int(problems.size()) - errors)));
}

} // namespace pellor
