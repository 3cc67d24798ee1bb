#include "gui/dialogs/frmObjOptSetting.h"

#include "core/model/clsPellorItem.h"
#include "gui/dialogs/PopupFrame.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

frmObjOptSetting::frmObjOptSetting(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
    // A tool window, not a pop-up menu's: screen readers see only the former. It is shown
    // modally, so clicks beside it do not reach the main window either.
    setObjectName(QStringLiteral("frmObjOptSetting"));
    auto* layout = borderedPopupBody(this);
    lblObjopt = new QLabel(QStringLiteral("Object Option :#12500"), this);
    lblObjopt->setObjectName(QStringLiteral("lblObjopt"));
    txtObjectOption = new QPlainTextEdit(this);
    txtObjectOption->setObjectName(QStringLiteral("txtObjectOption"));
    txtObjectOption->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtObjectOption->setTabChangesFocus(true);
    lblObjopt->setBuddy(txtObjectOption);
    cmdOK = new QPushButton(QStringLiteral("&OK#12501"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    layout->addWidget(lblObjopt);
    layout->addWidget(txtObjectOption, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    resize(360, 180);
    // OK is the default and the cancel button: Enter outside the text and Escape both hide.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The box shows line ends as LF; the item keeps CR LF like every other text.
    connect(txtObjectOption, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_printing)
            m_value = txtObjectOption->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    });
}

void frmObjOptSetting::PrintWorkingItemObjectOption(const clsPellorItem* item) {
    m_value = item ? item->m_strSysObjOption : QString();
    m_printing = true;
    txtObjectOption->setPlainText(m_value);
    m_printing = false;
}

QString frmObjOptSetting::workingText() const {
    return m_value;
}

QString frmObjOptSetting::caption() const {
    return lblObjopt->text();
}

void frmObjOptSetting::ClearItemObjectOption() {
    txtObjectOption->clear();
}

void frmObjOptSetting::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
    setResult(QDialog::Accepted);
}

} // namespace pellor
