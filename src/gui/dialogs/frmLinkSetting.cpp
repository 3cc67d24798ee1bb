/*
 * Collects item references into a link text in a small floating window. offerNode turns a clicked
 * tree node into its controller path plus item name and passes that to SetLinkString.
 * SetLinkString strips the first path component and appends the rest unless it is empty, already
 * present, the target's own reference, or an alias. load shows m_strLink, and done copies the
 * edited text back and emits linkAccepted on OK, then emits unloaded on every close.
 */
#include "gui/dialogs/frmLinkSetting.h"

#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"
#include "core/rules/LinkReferences.h"
#include "gui/dialogs/PopupFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pellor {

frmLinkSetting::frmLinkSetting(const QString& alert, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_alert(alert) {
    setObjectName(QStringLiteral("frmLinkSetting"));
    setWindowTitle(QStringLiteral("Link Setting"));
    setModal(false);
    // With WA_DeleteOnClose, done deletes the window after closing it, so each pop-up serves one
    // link edit.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* frame = borderedPopupBody(this);
    Label1 = new QLabel(QStringLiteral("Link String :#12000"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtCreateLink = new QPlainTextEdit(this);
    txtCreateLink->setObjectName(QStringLiteral("txtCreateLink"));
    txtCreateLink->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCreateLink->setTabChangesFocus(true);
    Label1->setBuddy(txtCreateLink);
    lblAlert = new QLabel(this);
    lblAlert->setObjectName(QStringLiteral("lblAlert"));
    lblAlert->setWordWrap(true);
    QPalette alertColours = lblAlert->palette();
    alertColours.setColor(QPalette::WindowText, Qt::darkRed);
    lblAlert->setPalette(alertColours);
    cmdOK = new QPushButton(QStringLiteral("&OK#12001"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel#12002"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    frame->addWidget(Label1);
    frame->addWidget(txtCreateLink, 1);
    frame->addWidget(lblAlert);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    frame->addLayout(buttons);
    // About four lines of references.
    txtCreateLink->setFixedHeight(txtCreateLink->fontMetrics().lineSpacing() * 4 + 12);
    // The width starts at 380 pixels, and the height is whatever the layout asks for.
    resize(380, sizeHint().height());
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLinkSetting::load() {
    txtCreateLink->setPlainText(m_strLink);
}

void frmLinkSetting::SetLinkString(const QString& targetReference, const QString& referencePath,
                                   bool alias) {
    const qsizetype slash = referencePath.indexOf(QLatin1Char('\\'));
    // "Engine\RC1\[G1]Temp" has its first backslash at 6, leaving "RC1\[G1]Temp"; a path without a
    // backslash is used whole.
    const QString reference = slash >= 0 ? referencePath.mid(slash + 1) : referencePath;
    const QString text = txtCreateLink->toPlainText();
    // These cases return silently and leave any alert as it is.
    if (reference.isEmpty() || LinkReferences::contains(text, reference) ||
        LinkReferences::sameReference(reference, targetReference))
        return;
    // The alias check comes after the duplicate check, so an alias that the text already holds
    // shows no alert.
    if (alias) {
        lblAlert->setText(m_alert);
        return;
    }
    txtCreateLink->setPlainText(LinkReferences::append(text, reference));
}

void frmLinkSetting::offerNode(const TreeNode* target, const TreeNode* node) {
    const clsPellorItem* item = TreeRules::itemOf(node);
    // Nodes that are not items, and items with no controller above them, offer nothing and do not
    // clear the alert; GetParentController takes a non-const node.
    TreeNode* owner = item ? TreeRules::GetParentController(const_cast<TreeNode*>(node)) : nullptr;
    if (!owner)
        return;
    ClearAlert();
    SetLinkString(TreeRules::itemReference(target), owner->FullPath() + u'\\' + item->m_strItemName,
                  item->m_lType == 1);
}

void frmLinkSetting::showBeside(const QWidget* button) {
    // adjustSize runs first so the width and height used below are final. A button whose top-right
    // corner is at (500, 300) and a pop-up of 380 by 150 give a position of (120, 150).
    adjustSize();
    const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
    QPoint at(topRight.x() - width(), topRight.y() - height());
    if (const QScreen* screen = button->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() < room.top())
            at.setY(topRight.y() + button->height());
        // The upper bound is raised to the screen's edge when the pop-up is wider or taller than
        // the room, since std::clamp needs its low bound not above its high one.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    }
    move(at);
    show();
}

void frmLinkSetting::ClearAlert() {
    lblAlert->clear();
}

void frmLinkSetting::done(int result) {
    // Only OK replaces m_strLink; Cancel keeps the text given to the pop-up.
    if (result == QDialog::Accepted) {
        m_strLink = txtCreateLink->toPlainText();
        emit linkAccepted(m_strLink);
    }
    QDialog::done(result);
    // unloaded follows the base done on OK and Cancel alike.
    emit unloaded();
}

} // namespace pellor
