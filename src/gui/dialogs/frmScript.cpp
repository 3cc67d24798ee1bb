/*
 * Edits a controller's script in a Scintilla editor with VBScript highlighting, along with a Not
 * Safe-mode switch that stays hidden unless NotSafe is set when the window is shown.
 * PrintWorkingCtrlScriptData fills the editor and snapshots values() into m_printed.
 * SetWorkingCtrlScriptData returns only the members that differ from that snapshot, and reject
 * restores the snapshot so a cancel leaves nothing to write back. Each show reapplies editability
 * from the page variant and titles the window with the controller name. Comment insert and remove
 * work on whole lines as one undo step.
 */
#include "gui/dialogs/frmScript.h"

#include "core/document/DetailValues.h"
#include "core/model/clsPellorController.h"
#include "core/platform/DataFiles.h"
#include "core/platform/PellorLog.h"
#include "core/platform/ProgramPaths.h"
#include "core/platform/modLocale.h"
#include "core/rules/DetailEnabling.h"
#include "core/rules/ScriptText.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/ScriptImages.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace pellor {

namespace {
// text ids: 15000
constexpr int kTitle = 15000;

// Colours of the VBScript lexer's styles, as Scintilla takes them (0xBBGGRR).
constexpr long kKeywordColour = 0x800000; // dark blue
constexpr long kCommentColour = 0x008000; // green
constexpr long kStringColour = 0x000080;  // dark red
constexpr long kNumberColour = 0x808000;  // teal
constexpr int kStyleComment = 1, kStyleNumber = 2, kStyleKeyword = 3, kStyleString = 4;
} // namespace

frmScript::frmScript(const modLocale& locale, PageEnabling::Variant variant, QWidget* parent,
                     const QString& keywordFile)
    : QDialog(parent), m_locale(locale), m_variant(variant) {
    setObjectName(QStringLiteral("frmScript"));
    setWindowTitle(QStringLiteral("Script [%1%]#15000"));
    setSizeGripEnabled(true);

    tbrScript = new QToolBar(this);
    tbrScript->setObjectName(QStringLiteral("tbrScript"));
    tbrScript->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbrScript->setIconSize(QSize(ScriptImages::Size, ScriptImages::Size));
    QAction* comment = tbrScript->addAction(ScriptImages::icon(ScriptImages::Comment), QStringLiteral("Comment"));
    comment->setObjectName(QStringLiteral("tbrScript_Comment"));
    comment->setToolTip(QStringLiteral("Insert Comment#15006"));
    QAction* commentIn =
        tbrScript->addAction(ScriptImages::icon(ScriptImages::CommentIn), QStringLiteral("CommentIn"));
    commentIn->setObjectName(QStringLiteral("tbrScript_CommentIn"));
    commentIn->setToolTip(QStringLiteral("Remove Comment#15007"));

    edrixScript = new QsciScintilla(this);
    edrixScript->setObjectName(QStringLiteral("edrixScript"));
    edrixScript->setUtf8(true);
    edrixScript->setContextMenuPolicy(Qt::CustomContextMenu);
    // The two display options: line numbers on, wrapping off.
    edrixScript->setMarginLineNumbers(0, true);
    edrixScript->setMarginWidth(0, QStringLiteral("00000"));
    edrixScript->setWrapMode(QsciScintilla::WrapNone);
    edrixScript->setTabWidth(4);
    const QFontMetrics metrics(font());
    edrixScript->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * 60,
                                metrics.lineSpacing() * 18);

    chkNotSafeMode = new QCheckBox(QStringLiteral("Not Safe-mode#15003"), this);
    chkNotSafeMode->setObjectName(QStringLiteral("chkNotSafeMode"));
    chkNotSafeMode->hide();
    cmdOK = new QPushButton(QStringLiteral("&OK#15001"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Neither button is auto-default, so neither becomes the dialog's default for Enter and Enter
    // can reach the editor.
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel#15002"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuPopup->addAction(QStringLiteral("Insert Comment#15004"))->setObjectName(QStringLiteral("mnuPopupItem_0"));
    mnuPopup->addAction(QStringLiteral("Remove Comment#15005"))->setObjectName(QStringLiteral("mnuPopupItem_1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbrScript);
    layout->addWidget(edrixScript, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkNotSafeMode);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    LocalizeForm(m_locale, this);
    edrixScript->setAccessibleName(AccessibleNames::fromCaption(m_locale.GetString(3080)));
    AccessibleNames::nameControls(this);
    // An empty keywordFile argument means the keyword list is searched for in the data folders.
    loadKeywords(keywordFile.isEmpty() ? defaultKeywordFile() : keywordFile);

    connect(comment, &QAction::triggered, this, &frmScript::insertComment);
    connect(commentIn, &QAction::triggered, this, &frmScript::removeComment);
    connect(mnuPopup->actions().at(0), &QAction::triggered, this, &frmScript::insertComment);
    connect(mnuPopup->actions().at(1), &QAction::triggered, this, &frmScript::removeComment);
    connect(edrixScript, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuPopup->popup(edrixScript->mapToGlobal(at)); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmScript::reject);
    // Prints a default controller so m_printed has a baseline even before any controller is
    // printed.
    PrintWorkingCtrlScriptData(nullptr);
}

QString frmScript::defaultKeywordFile() {
    const QString found = DataFiles::locate(QStringLiteral("VBScript.lng"));
    if (!found.isEmpty())
        return found;
    qCWarning(lcPellor).noquote() << DataFiles::missingText(QStringLiteral("VBScript.lng"),
                                                            DataFiles::folders());
    // When the file is not found, the program folder path is returned anyway. loadKeywords then
    // fails to open it and keeps the current list.
    return ProgramPaths::folder() + QStringLiteral("VBScript.lng");
}

bool frmScript::notSafeRequested(Qt::KeyboardModifiers modifiers) {
    // Both Ctrl and Shift must be held; either one alone does not count.
    return modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::ShiftModifier);
}

void frmScript::loadKeywords(const QString& path) {
    QFile file(path);
    // On a failed open, m_keywords keeps its previous list, which is empty on first use, and the
    // lexer is still set up.
    if (file.open(QIODevice::ReadOnly))
        m_keywords = ScriptText::parseKeywordFile(QString::fromUtf8(file.readAll()));
    edrixScript->SendScintilla(QsciScintillaBase::SCI_SETLEXER, QsciScintillaBase::SCLEX_VBSCRIPT);
    // Scintilla takes a keyword set as one space-separated string; this list goes into set 0.
    const QByteArray words = m_keywords.join(QLatin1Char(' ')).toUtf8();
    edrixScript->SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, 0ul, words.constData());
    const auto fore = [this](int style, long colour) {
        edrixScript->SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, style, colour);
    };
    fore(kStyleKeyword, kKeywordColour);
    fore(kStyleComment, kCommentColour);
    fore(kStyleString, kStringColour);
    fore(kStyleNumber, kNumberColour);
    // Keywords are drawn bold as well as coloured.
    edrixScript->SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, kStyleKeyword, 1l);
}

QString frmScript::scriptText() const {
    // The whole buffer by its length: a NUL inside the script does not end it.
    const long length = edrixScript->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // One extra byte is allocated because SCI_GETTEXT writes a terminating NUL after the text.
    QByteArray bytes(length + 1, '\0');
    edrixScript->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                               bytes.data());
    return QString::fromUtf8(bytes.constData(), length);
}

void frmScript::setScriptText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const bool readOnly = edrixScript->isReadOnly();
    // Read-only is lifted for the load and restored afterwards, because Scintilla refuses edits to
    // a read-only buffer.
    edrixScript->setReadOnly(false);
    edrixScript->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    edrixScript->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()),
                               bytes.constData());
    // The undo history is cleared, so Undo cannot go back past the loaded script to a previous
    // one.
    edrixScript->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    edrixScript->setReadOnly(readOnly);
}

void frmScript::PrintWorkingCtrlScriptData(const clsPellorController* clsCtrl) {
    clsPellorController fresh;
    // A null controller prints a default one, as the constructor does.
    const clsPellorController& c = clsCtrl ? *clsCtrl : fresh;
    setScriptText(c.m_strScript);
    chkNotSafeMode->setChecked(c.m_bNotSafeMode);
    m_printed = values();
}

std::vector<SetObjectFields::Value> frmScript::values() const {
    return {{"m_strScript", scriptText()}, {"m_bNotSafeMode", chkNotSafeMode->isChecked()}};
}

std::vector<SetObjectFields::Value> frmScript::SetWorkingCtrlScriptData() const {
    return DetailValues::edited(values(), m_printed);
}

void frmScript::CaretPos(int a, int b) {
    edrixScript->setCursorPosition(a, b);
}

void frmScript::SetModeEnableScript(qint32) {
    // The qint32 argument is not used; editability comes only from the page variant given at
    // construction.
    const bool editable = DetailEnabling::scriptEditable(m_variant);
    edrixScript->setReadOnly(!editable);
    enableControl(chkNotSafeMode, editable);
    for (QAction* a : tbrScript->actions())
        a->setEnabled(editable);
    for (QAction* a : mnuPopup->actions())
        a->setEnabled(editable);
}

void frmScript::commentLines(bool insert) {
    // A read-only script is left alone even if the command is invoked.
    if (edrixScript->isReadOnly())
        return;
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0, caretLine = 0, caretIndex = 0;
    edrixScript->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    edrixScript->getCursorPosition(&caretLine, &caretIndex);
    const ScriptText::LineRange lines =
        ScriptText::selectedLines(edrixScript->hasSelectedText(), lineFrom, lineTo, indexTo, caretLine);
    // The whole change is one undo step.
    edrixScript->beginUndoAction();
    // The loop also stops at the editor's last line, in case the range reaches past it.
    for (int line = lines.first; line <= lines.last && line < edrixScript->lines(); ++line) {
        if (insert) {
            edrixScript->insertAt(QString(ScriptText::kCommentMark), line, 0);
        } else {
            const qsizetype mark = ScriptText::commentMarkIndex(edrixScript->text(line));
            // Lines without a comment mark are skipped. When a mark is found, one character at its
            // index is removed.
            if (mark >= 0) {
                edrixScript->setSelection(line, int(mark), line, int(mark) + 1);
                edrixScript->removeSelectedText();
            }
        }
    }
    edrixScript->endUndoAction();
    // The lines worked on stay selected, whole.
    const long start = edrixScript->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lines.first);
    const long end = edrixScript->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, lines.last);
    edrixScript->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
}

void frmScript::insertComment() {
    commentLines(true);
}

void frmScript::removeComment() {
    commentLines(false);
}

void frmScript::showEvent(QShowEvent* event) {
    // NotSafe, CtrlType and CtrlName are read on each show, so they must be set before the window
    // is shown.
    chkNotSafeMode->setVisible(NotSafe);
    SetModeEnableScript(CtrlType);
    setWindowTitle(m_locale.GetStringArgs(kTitle, {CtrlName}));
    QDialog::showEvent(event);
}

void frmScript::reject() {
    // Escape and the close box are the Cancel button: what was edited since the print is
    // given up, so the next write-back finds nothing to store.
    m_cancel = true;
    discardEdits();
    QDialog::reject();
}

void frmScript::discardEdits() {
    // Restores each printed member by name. A value of the wrong type falls back to an empty
    // script or an unchecked box.
    for (const SetObjectFields::Value& v : m_printed) {
        if (v.member == "m_strScript")
            setScriptText(v.value.toString().value_or(QString()));
        else if (v.member == "m_bNotSafeMode")
            chkNotSafeMode->setChecked(v.value.toBool().value_or(false));
    }
}

void frmScript::closeEvent(QCloseEvent* event) {
    // The close box hides the window as Cancel does.
    event->ignore();
    // The close box takes the same discard path as Cancel, and the event is ignored so the window
    // is only hidden.
    reject();
}

} // namespace pellor
