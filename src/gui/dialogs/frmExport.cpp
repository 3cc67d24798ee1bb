/*
 * Offers one check box for each CSV item column named by ItemCsvColumns, all ticked at first, with
 * the first two kept ticked. The owner sets the mode, the target node and a run callback, and may
 * have a file chosen. OK disables the controls, shows a progress bar and calls the run callback.
 * The callback reports progress through showProgress, which pumps events at most once every 50 ms.
 * When it returns true, the dialog is accepted.
 */
#include "gui/dialogs/frmExport.h"

#include "core/model/ItemCsvColumns.h"
#include "core/model/TreeNode.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/LocalizeForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

namespace {
// The window answers input at most this often while a run goes on.
constexpr qint64 kEventsEveryMs = 50;
} // namespace

frmExport::frmExport(const modLocale& locale, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_locale(locale) {
    setObjectName(QStringLiteral("frmExport"));
    // Both the title and the caption are replaced in showEvent according to the mode.
    setWindowTitle(QStringLiteral("Import Export - [**]#8000"));
    setModal(true);

    lblCaption = new QLabel(QStringLiteral("Select export items.#8005"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lstPropertyData = new QListWidget(this);
    lstPropertyData->setObjectName(QStringLiteral("lstPropertyData"));
    for (const QString& name : ItemCsvColumns::names()) {
        auto* entry = new QListWidgetItem(name, lstPropertyData);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
    lstPropertyData->setCurrentRow(0);
    // Each change to a check box goes through keepFirstTwoTicked, so rows 0 and 1 cannot be
    // unticked.
    connect(lstPropertyData, &QListWidget::itemChanged, this, &frmExport::keepFirstTwoTicked);

    cmdSelect = new QPushButton(QStringLiteral("&Select All#8002"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClear = new QPushButton(QStringLiteral("Cl&ear#8001"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdOK = new QPushButton(QStringLiteral("&OK#8004"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel#8003"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdSelect, &QPushButton::clicked, this, &frmExport::cmdSelect_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmExport::cmdClear_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmExport::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExport::reject);

    prgRows = new QProgressBar(this);
    prgRows->setObjectName(QStringLiteral("prgRows"));
    prgRows->setTextVisible(false);
    prgRows->hide();

    auto* side = new QVBoxLayout;
    side->addWidget(cmdSelect);
    side->addWidget(cmdClear);
    side->addStretch();
    side->addWidget(cmdOK);
    side->addWidget(cmdCancel);
    auto* body = new QHBoxLayout;
    body->addWidget(lstPropertyData, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption);
    layout->addLayout(body, 1);
    layout->addWidget(prgRows);
    resize(420, 460);

    LocalizeForm(m_locale, this);
}

void frmExport::SetMode(qint32 lType) {
    // Any value other than Import counts as Export; 5 gives Export.
    m_mode = lType == Import ? Import : Export;
}

void frmExport::SetControllerNode(TreeNode* ndCtrl) {
    m_target = ndCtrl;
}

// The caption and title are chosen at show time, so SetMode and SetControllerNode must be called
// before the dialog is shown; the title is the localized prefix followed by the node's text.
void frmExport::showEvent(QShowEvent* event) {
    const QString text = m_target ? m_target->text() : QString();
    if (m_mode == Import) {
        lblCaption->setText(m_locale.GetString(198));
        setWindowTitle(m_locale.GetString(199) + text);
    } else {
        lblCaption->setText(m_locale.GetString(200));
        setWindowTitle(m_locale.GetString(201) + text);
    }
    QDialog::showEvent(event);
}

bool frmExport::OpenDlgImportFile(Prompter& prompter) {
    FileDialogRequest request;
    request.filter = m_locale.GetString(213);
    request.title = m_locale.GetString(214);
    request.defaultSuffix = QStringLiteral("csv");
    const auto path = prompter.openFileName(request);
    // On cancel or an empty path it returns false and leaves m_path as it was.
    if (!path || path->isEmpty())
        return false;
    m_path = *path;
    return true;
}

bool frmExport::SaveDlgExportFile(Prompter& prompter) {
    FileDialogRequest request;
    const QString text = m_target ? m_target->text() : QString();
    // The suggested file name is the node's text plus ".csv"; an empty text suggests nothing.
    request.initialPath = text.isEmpty() ? QString() : text + QStringLiteral(".csv");
    request.filter = m_locale.GetString(211);
    request.title = m_locale.GetString(212);
    request.defaultSuffix = QStringLiteral("csv");
    request.confirmOverwrite = false;
    const auto path = prompter.saveFileName(request);
    if (!path || path->isEmpty())
        return false;
    m_path = *path;
    return true;
}

std::vector<int> frmExport::chosenColumns() const {
    std::vector<int> columns;
    for (int row = 0; row < lstPropertyData->count(); ++row) {
        const QListWidgetItem* entry = lstPropertyData->item(row);
        if (entry->checkState() == Qt::Checked)
            columns.push_back(ItemCsvColumns::indexOf(entry->text()));
    }
    return columns;
}

void frmExport::keepFirstTwoTicked(QListWidgetItem* item) {
    const int row = lstPropertyData->row(item);
    // Re-ticking emits itemChanged again, but the item is then checked, so the second call does
    // nothing.
    if (row < 2 && item->checkState() != Qt::Checked)
        item->setCheckState(Qt::Checked);
}

void frmExport::cmdSelect_Click() {
    for (int row = 0; row < lstPropertyData->count(); ++row)
        lstPropertyData->item(row)->setCheckState(Qt::Checked);
}

void frmExport::cmdClear_Click() {
    // Clear starts at row 2, leaving the two fixed columns ticked.
    for (int row = 2; row < lstPropertyData->count(); ++row)
        lstPropertyData->item(row)->setCheckState(Qt::Unchecked);
}

void frmExport::setRunning(bool running) {
    m_running = running;
    for (QWidget* w : {static_cast<QWidget*>(lstPropertyData), static_cast<QWidget*>(cmdSelect),
                       static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdOK),
                       static_cast<QWidget*>(cmdCancel)})
        w->setEnabled(!running);
    if (running) {
        // A range of 0 to 0 shows a busy bar until the first showProgress call sets a real range.
        prgRows->setRange(0, 0);
        prgRows->show();
        m_sinceEvents.invalidate(); // the first progress lets the window answer at once
    } else {
        prgRows->hide();
    }
}

// Calls outside a run, and calls within 50 ms of the last one, return at once.
void frmExport::showProgress(qsizetype done, qsizetype total) {
    if (!m_running || (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < kEventsEveryMs))
        return;
    // Above a million rows the bar is scaled down to fit an int: 2,500,000 gives a scale of 3 and
    // a range of 833,333, and done = 1,200,000 shows 400,000.
    const int scale = total > 1000000 ? int(total / 1000000 + 1) : 1;
    prgRows->setRange(0, int(total / scale));
    prgRows->setValue(int(qMin(done, total) / scale));
    // Events are processed here so the window repaints during a long run; its buttons are disabled
    // and reject is ignored meanwhile.
    QApplication::processEvents();
    m_sinceEvents.restart();
}

void frmExport::cmdOK_Click() {
    // A second click during a run, or a dialog without a callback, does nothing.
    if (m_running || !m_run)
        return;
    setRunning(true);
    const bool close = m_run(*this);
    setRunning(false);
    if (close)
        accept();
}

void frmExport::reject() {
    if (m_running)
        return; // a run cannot be interrupted halfway
    QDialog::reject();
}

} // namespace pellor
