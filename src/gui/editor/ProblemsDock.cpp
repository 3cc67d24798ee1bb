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

constexpr int kKeyRole = Qt::UserRole + 1;

} // namespace

ProblemsDock::ProblemsDock(TextSource text, MessageSource message, QWidget* parent)
    : QDockWidget(parent), m_text(std::move(text)), m_message(std::move(message)) {
    setObjectName(QStringLiteral("dockProblems"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("lblProblemsSummary"));
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("tvProblems"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    setWidget(body);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row, int) {
        if (row)
            emit nodeRequested(row->data(0, kKeyRole).toString());
    });
}

void ProblemsDock::retranslate() {
    setWindowTitle(m_text(kTitle));
    m_list->setAccessibleName(m_text(kListName));
    m_list->setHeaderLabels({m_text(kSeverityColumn), m_text(kNodeColumn), m_text(kMessageColumn)});
}

void ProblemsDock::showProblems(const std::vector<Problem>& problems) {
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
        row->setData(0, kKeyRole, p.key);
        row->setToolTip(2, row->text(2));
        rows << row;
    }
    m_list->clear();
    m_list->addTopLevelItems(rows);
    // Severity and node as wide as they need (the node up to 40 % of the list); the
    // message takes the rest.
    m_list->resizeColumnToContents(0);
    m_list->resizeColumnToContents(1);
    m_list->setColumnWidth(1, std::min(m_list->columnWidth(1), std::max(160, m_list->width() * 2 / 5)));
    const QString counts = modLocale::ReplaceArg(m_text(kCounts), 1, QString::number(errors));
    m_summary->setText(modLocale::ReplaceArg(counts, 2, QString::number(int(problems.size()) - errors)));
}

} // namespace pellor
