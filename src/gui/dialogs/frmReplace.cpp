/*
 * Collects a find text, a replacement and an item field, and shows a preview line supplied by the
 * owner's Preview callback. Any change to the find text, the replacement or the field refreshes
 * the preview and enables Replace only when the find text is not empty. Replace hands the three
 * values to the Run callback: true accepts the window, false keeps it open with a refreshed
 * preview.
 */
#include "gui/dialogs/frmReplace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

namespace {

// Text ids.
enum : int {
    kVariableName = 20110,
    kDescription = 20111,
    kLinkItem = 20112,
    kEuUnit = 20113,
    kTitle = 20123,
    kFind = 20124,
    kWith = 20125,
    kField = 20126,
    kReplace = 20129,
    kCancel = 20130,
};

} // namespace

frmReplace::frmReplace(TextSource text, Preview preview, Run run, QWidget* parent)
    : QDialog(parent), m_previewOf(std::move(preview)), m_run(std::move(run)) {
    setObjectName(QStringLiteral("frmReplace"));
    setWindowTitle(text(kTitle));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtReplaceFind"));
    m_with = new QLineEdit(this);
    m_with->setObjectName(QStringLiteral("txtReplaceWith"));
    m_field = new QComboBox(this);
    m_field->setObjectName(QStringLiteral("cmbReplaceField"));
    // Each field is paired with its caption's text id. The field value is stored as the item data,
    // which is how field() and setValues map between the combo and ItemMatch::Field.
    const std::pair<ItemMatch::Field, int> fields[] = {{ItemMatch::Field::Description, kDescription},
                                                       {ItemMatch::Field::VariableName, kVariableName},
                                                       {ItemMatch::Field::EuUnit, kEuUnit},
                                                       {ItemMatch::Field::LinkItem, kLinkItem}};
    for (const auto& [field, id] : fields)
        m_field->addItem(text(id), int(field));
    const auto label = [&](int id, QWidget* buddy) {
        auto* l = new QLabel(text(id), this);
        l->setBuddy(buddy);
        // The accessible name is the caption without the mnemonic "&" and the trailing ":", e.g.
        // "&Find:" becomes "Find".
        buddy->setAccessibleName(QString(text(id)).remove(u'&').remove(u':').trimmed());
        form->addRow(l, buddy);
    };
    label(kFind, m_find);
    label(kWith, m_with);
    label(kField, m_field);
    layout->addLayout(form);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("lblReplacePreview"));
    m_preview->setWordWrap(true);
    m_preview->setAccessibleName(text(kTitle));
    layout->addWidget(m_preview);
    auto* buttons = new QDialogButtonBox(this);
    m_replace = buttons->addButton(text(kReplace), QDialogButtonBox::AcceptRole);
    m_replace->setObjectName(QStringLiteral("cmdReplace"));
    m_replace->setDefault(true);
    QPushButton* cancel = buttons->addButton(text(kCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(m_replace, &QPushButton::clicked, this, &frmReplace::cmdReplace_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_find, &QLineEdit::textChanged, this, &frmReplace::refreshPreview);
    connect(m_with, &QLineEdit::textChanged, this, &frmReplace::refreshPreview);
    connect(m_field, &QComboBox::currentIndexChanged, this, &frmReplace::refreshPreview);
    setMinimumWidth(360);
    // Runs once so the Replace button starts disabled and the preview matches the empty boxes.
    refreshPreview();
}

void frmReplace::setValues(const QString& find, ItemMatch::Field field) {
    m_find->setText(find);
    // A field not found in the combo leaves the current choice unchanged.
    if (const int i = m_field->findData(int(field)); i >= 0)
        m_field->setCurrentIndex(i);
    refreshPreview();
}

QString frmReplace::findText() const {
    return m_find->text();
}

QString frmReplace::replacement() const {
    return m_with->text();
}

ItemMatch::Field frmReplace::field() const {
    return ItemMatch::Field(m_field->currentData().toInt());
}

void frmReplace::refreshPreview() {
    m_replace->setEnabled(!findText().isEmpty());
    // With no Preview callback the line stays empty.
    m_preview->setText(m_previewOf ? m_previewOf(findText(), replacement(), field()) : QString());
}

void frmReplace::cmdReplace_Click() {
    // Guards direct calls too, since the button is only disabled while the find text is empty.
    if (findText().isEmpty())
        return;
    // With no Run callback the window simply accepts, leaving the replace to the caller.
    if (!m_run || m_run(findText(), replacement(), field()))
        accept();
    else
        refreshPreview();
}

} // namespace pellor
