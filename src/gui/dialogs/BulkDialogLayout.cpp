/*
 * Builds the layout the bulk editing dialogs share: a two-column grid with each caption to the
 * left of its box, a status label that wraps, then OK and Cancel pushed right by a stretch. Every
 * widget is created with the dialog as parent, and the outer layout is set on the dialog, so the
 * dialog owns them. The returned struct only points at the status label and the two buttons.
 */
#include "gui/dialogs/BulkDialogLayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

BulkDialogLayout BulkDialogLayout::build(QDialog* dialog,
                                         const std::vector<std::pair<const char*, QWidget*>>& rows) {
    BulkDialogLayout parts;
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, box] : rows) {
        auto* label = new QLabel(QString::fromUtf8(caption), dialog);
        // The buddy lets the caption's mnemonic move the focus into its box.
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    // Only the box column stretches, so captions keep their width when the dialog grows.
    grid->setColumnStretch(1, 1);
    parts.status = new QLabel(dialog);
    parts.status->setObjectName(QStringLiteral("lblStatus"));
    parts.status->setWordWrap(true);
    parts.ok = new QPushButton(QStringLiteral("OK#20405"), dialog);
    parts.ok->setObjectName(QStringLiteral("cmdOK"));
    parts.ok->setDefault(true);
    parts.cancel = new QPushButton(QStringLiteral("Cancel#20406"), dialog);
    parts.cancel->setObjectName(QStringLiteral("cmdCancel"));
    QObject::connect(parts.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(parts.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(parts.ok);
    buttons->addWidget(parts.cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(grid);
    layout->addWidget(parts.status);
    layout->addLayout(buttons);
    return parts;
}

} // namespace pellor
