/*
 * The two-page add-variable dialog. Page 0 asks for the item name; page 1 asks for the robot
 * variable as a class, a kind from that class and, depending on the kind, a number, task name or
 * program name, with a preview of the variable's information. Changing the class refills the kind
 * list, and changing the kind shows the matching box and refreshes the preview; VariableChoice and
 * RobotCatalogue decide what each model and class offer. Next moves on or calls finish, which
 * either refuses with a message or stores the results the caller reads unless Cancel is true.
 */
#include "gui/wizards/frmAddVariable.h"

#include "core/platform/modLocale.h"
#include "core/robot/VariableChoice.h"
#include "gui/widgets/PageControls.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/wizards/ControlValue.h"
#include "gui/wizards/WizardButtons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pellor {

frmAddVariable::frmAddVariable(const modLocale& locale, Prompter& prompter,
                               const QString& provider, QWidget* parent)
    : QDialog(parent), m_locale(locale), m_prompter(prompter),
      m_model(RobotCatalogue::modelOfProvider(provider)) {
    setObjectName(QStringLiteral("frmAddVariable"));
    setWindowTitle(QStringLiteral("PellorConfig"));
    buildPages();

    // Opening: the captions in the current language, the class list with class 0 and its
    // first kind, the name boxes in their place, page 0.
    LocalizeForm(m_locale, this);
    AccessibleNames::nameControls(this);
    // ShowPage runs before the lists exist. FillClassList then selects class 0 and its first kind,
    // and shows that kind's boxes.
    ShowPage(0);
    FillClassList();
    ArrangeNameBoxes();
    Cancel = false;
}

frmAddVariable::~frmAddVariable() = default;

void frmAddVariable::buildPages() {
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stkPages"));

    fraPage[0] = new QWidget(m_pages);
    fraPage[0]->setObjectName(QStringLiteral("fraPage_0"));
    lblCaption[0] = PageControls::noteLabel(QStringLiteral("Enter the name of the item to add.#14000"),
                                 QStringLiteral("lblCaption_0"), fraPage[0]);
    txtVarName = PageControls::textBox(QStringLiteral("txtVarName"), fraPage[0]);
    lblVarName = PageControls::captionLabel(QStringLiteral("Variable Name : #14001"),
                            QStringLiteral("lblVarName"), txtVarName, fraPage[0]);
    // On page 1 Next is always enabled, so the name governs it only on page 0.
    connect(txtVarName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (CurrentPage == 0)
            cmdNext->setEnabled(!text.isEmpty());
    });
    auto* name = new QHBoxLayout;
    name->addWidget(lblVarName);
    name->addWidget(txtVarName, 1);
    auto* page0 = new QVBoxLayout(fraPage[0]);
    page0->addWidget(lblCaption[0]);
    page0->addLayout(name);
    page0->addStretch();

    fraPage[1] = new QWidget(m_pages);
    fraPage[1]->setObjectName(QStringLiteral("fraPage_1"));
    lblCaption[1] =
        PageControls::noteLabel(QStringLiteral("Choose the robot variable that the item reads.#14002"),
                     QStringLiteral("lblCaption_1"), fraPage[1]);
    cmbClass = new QComboBox(fraPage[1]);
    cmbClass->setObjectName(QStringLiteral("cmbClass"));
    lblClass = PageControls::captionLabel(QStringLiteral("Class : #14003"), QStringLiteral("lblClass"), cmbClass,
                          fraPage[1]);
    cmbVariableType = new QComboBox(fraPage[1]);
    cmbVariableType->setObjectName(QStringLiteral("cmbVariableType"));
    // Up to 16 kinds show in the open list before it scrolls.
    cmbVariableType->setMaxVisibleItems(16);
    Label1 = PageControls::captionLabel(QStringLiteral("Variable Type : #14004"), QStringLiteral("Label1"),
                        cmbVariableType, fraPage[1]);
    txtVariableNo = PageControls::textBox(QStringLiteral("txtVariableNo"), fraPage[1]);
    // eventFilter limits typing to digits. Drops are refused because dropped text would bypass
    // that key filter.
    txtVariableNo->installEventFilter(this);
    txtVariableNo->setAcceptDrops(false);
    lblVarNo = PageControls::captionLabel(QStringLiteral("Variable No. : #14005"), QStringLiteral("lblVarNo"),
                          txtVariableNo, fraPage[1]);
    txtTaskName = PageControls::textBox(QStringLiteral("txtTaskName"), fraPage[1]);
    txtTaskName->setToolTip(QStringLiteral("Input the program name.#14008"));
    lblTask = PageControls::captionLabel(QStringLiteral("Task Name : #14006"), QStringLiteral("lblTask"),
                         txtTaskName, fraPage[1]);
    txtProgName = PageControls::textBox(QStringLiteral("txtProgName"), fraPage[1]);
    txtProgName->setToolTip(QStringLiteral("Input the program file name.#14009"));
    lblProgram = PageControls::captionLabel(QStringLiteral("Program Name : #14007"), QStringLiteral("lblProgram"),
                            txtProgName, fraPage[1]);
    lblKestrinVarInfo = new QLabel(fraPage[1]);
    lblKestrinVarInfo->setObjectName(QStringLiteral("lblKestrinVarInfo"));
    lblKestrinVarInfo->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblKestrinVarInfo->setWordWrap(true);
    lblKestrinVarInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The info box keeps room for three lines even when empty, wraps longer text, and lets the
    // user select it with the mouse.
    lblKestrinVarInfo->setMinimumHeight(lblKestrinVarInfo->fontMetrics().height() * 3);
    lblKestrinVarInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label4 = PageControls::captionLabel(QStringLiteral("Variable Info. : #3078"), QStringLiteral("Label4"),
                        lblKestrinVarInfo, fraPage[1]);

    // A new class refills the kind list, and a new kind rearranges the boxes and the preview.
    connect(cmbClass, &QComboBox::currentIndexChanged, this, [this] { FillKindList(); });
    connect(cmbVariableType, &QComboBox::currentIndexChanged, this,
            [this] { cmbVariableType_Click(); });

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(lblClass, 0, 0);
    grid->addWidget(cmbClass, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(cmbVariableType, 1, 1);
    // The number, task and program boxes share one row: at most one of them is shown.
    grid->addWidget(lblVarNo, 2, 0);
    grid->addWidget(txtVariableNo, 2, 1);
    grid->addWidget(lblTask, 2, 0);
    grid->addWidget(txtTaskName, 2, 1);
    grid->addWidget(lblProgram, 2, 0);
    grid->addWidget(txtProgName, 2, 1);
    // The info caption is aligned with the top of its box, which can grow to several lines.
    grid->addWidget(Label4, 3, 0, Qt::AlignTop);
    grid->addWidget(lblKestrinVarInfo, 3, 1);
    auto* page1 = new QVBoxLayout(fraPage[1]);
    page1->addWidget(lblCaption[1]);
    page1->addLayout(grid);
    page1->addStretch();

    m_pages->addWidget(fraPage[0]);
    m_pages->addWidget(fraPage[1]);

    const WizardButtons buttons = layOutWizard(this, m_pages);
    cmdPrev = buttons.prev;
    cmdNext = buttons.next;
    cmdCancel = buttons.cancel;
    // Back only returns from page 1 to page 0, and only when both pages are offered.
    connect(cmdPrev, &QPushButton::clicked, this, [this] {
        if (CurrentPage == 1 && !SelectPage)
            ShowPage(0);
    });
    connect(cmdNext, &QPushButton::clicked, this, &frmAddVariable::cmdNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddVariable::reject);

    setMinimumWidth(420);

    // Tab order runs from the name through class, kind and the three shared-row boxes to the
    // buttons; invisible boxes are passed over.
    setTabOrder(txtVarName, cmbClass);
    setTabOrder(cmbClass, cmbVariableType);
    setTabOrder(cmbVariableType, txtVariableNo);
    setTabOrder(txtVariableNo, txtTaskName);
    setTabOrder(txtTaskName, txtProgName);
    setTabOrder(txtProgName, cmdPrev);
    setTabOrder(cmdPrev, cmdNext);
    setTabOrder(cmdNext, cmdCancel);
}

void frmAddVariable::FillClassList() {
    // Signals are blocked while the list is rebuilt, so clear and addItem do not run FillKindList
    // for each change; it is called once at the end instead.
    const QSignalBlocker block(cmbClass);
    cmbClass->clear();
    // text ids: 356-360
    for (int i = 0; i < RobotCatalogue::ClassCount; ++i)
        cmbClass->addItem(m_locale.GetString(RobotCatalogue::ClassNameBaseId + i));
    cmbClass->setCurrentIndex(0);
    FillKindList();
}

void frmAddVariable::FillKindList() {
    const int classIndex = cmbClass->currentIndex();
    {
        // The kind list is blocked the same way, and cmbVariableType_Click runs once afterwards,
        // outside the blocker.
        const QSignalBlocker block(cmbVariableType);
        cmbVariableType->clear();
        // text ids: 361
        cmbVariableType->addItems(RobotCatalogue::kindNames(
            m_model, classIndex, m_locale.GetString(RobotCatalogue::EmptyClassEntryId)));
        // An empty list leaves no selection (-1), and its current text is then empty.
        cmbVariableType->setCurrentIndex(cmbVariableType->count() > 0 ? 0 : -1);
    }
    cmbVariableType_Click();
}

void frmAddVariable::cmbVariableType_Click() {
    const int classIndex = cmbClass->currentIndex();
    const QString kind = cmbVariableType->currentText();
    // boxes says which of the number, task and program boxes the class and kind call for, and
    // whether the number box can be edited.
    const VariableChoice::Boxes boxes = VariableChoice::boxes(m_model, classIndex, kind);
    lblVarNo->setVisible(boxes.number);
    txtVariableNo->setVisible(boxes.number);
    lblTask->setVisible(boxes.task);
    txtTaskName->setVisible(boxes.task);
    lblProgram->setVisible(boxes.program);
    txtProgName->setVisible(boxes.program);
    // The number box's enabled state is changed only while it is shown.
    if (boxes.number)
        enableControl(txtVariableNo, boxes.numberEnabled);

    // The preview name joins the kind with the typed number. The info text is the locale string
    // that RobotCatalogue::information picks for it, and the empty class shows a blank box.
    const QString name = VariableChoice::previewName(kind, txtVariableNo->text());
    showLabelValue(lblKestrinVarInfo,
                   classIndex == RobotCatalogue::EmptyClass
                       ? QString()
                       : m_locale.GetString(RobotCatalogue::information(m_model, classIndex, name)));
}

void frmAddVariable::ArrangeNameBoxes() {
    // The three boxes share the row of the number box (see buildPages); only the one the
    // class calls for is visible.
    cmbVariableType_Click();
}

void frmAddVariable::ShowPage(int page) {
    page = page == 1 ? 1 : 0;
    for (QWidget* frame : fraPage)
        frame->setEnabled(false);
    m_pages->setCurrentIndex(page);
    fraPage[page]->setEnabled(true);
    CurrentPage = page;
    if (page == 0) {
        cmdNext->setText(m_locale.GetString(353));
        cmdNext->setEnabled(!txtVarName->text().isEmpty());
        cmdPrev->setEnabled(false);
    } else {
        cmdNext->setText(m_locale.GetString(354));
        // Page 1 always enables Next, even with empty boxes, because finish checks them.
        cmdNext->setEnabled(true);
        cmdPrev->setEnabled(true);
    }
    // The accessible name is refreshed because the caption has just changed.
    cmdNext->setAccessibleName(AccessibleNames::fromCaption(cmdNext->text()));
    // With SelectPage set, Back is hidden on either page.
    cmdPrev->setVisible(!SelectPage);
}

void frmAddVariable::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The caller's CurrentPage takes effect here, clamped to 0 or 1.
    ShowPage(CurrentPage);
    // The focus is set from a zero timer, after the show has returned to the event loop: the name
    // box on page 0, the class list on page 1.
    QTimer::singleShot(0, this, [this] {
        if (CurrentPage == 0)
            txtVarName->setFocus(Qt::ActiveWindowFocusReason);
        else
            cmbClass->setFocus(Qt::ActiveWindowFocusReason);
    });
}

bool frmAddVariable::eventFilter(QObject* watched, QEvent* event) {
    // The number box takes the digits and Backspace; every other key that types is dropped.
    if (watched == txtVariableNo && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys that produce no text, such as the arrows, pass untouched, and so does Backspace.
        if (!text.isEmpty() && key->key() != Qt::Key_Backspace) {
            const QChar c = text.at(0);
            // Only a single ASCII digit passes: "7" is kept, while "a" or a full-width digit is
            // dropped.
            const bool digit = text.size() == 1 && c >= u'0' && c <= u'9';
            // Tab, Enter and Escape also produce text, so they are let through by key code so that
            // moving focus, accepting and cancelling still work.
            const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                    key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                    key->key() == Qt::Key_Escape;
            // Returning true consumes the key before the text box receives it.
            if (!digit && !navigation)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddVariable::refuse(int textId) {
    // The message has an OK button in the exclamation style, and the dialog stays open.
    m_locale.ShowMessage(m_prompter, textId,
                         MessageStyle::OkOnly + MessageStyle::Exclamation);
}

void frmAddVariable::cmdNext_Click() {
    if (CurrentPage == 0 && !SelectPage) {
        ShowPage(1);
        return;
    }
    // With SelectPage set, Next finishes from either page, so the name page alone finishes with
    // whatever page 1 holds.
    if (finish())
        accept();
}

bool frmAddVariable::finish() {
    const int classIndex = cmbClass->currentIndex();
    // VariableChoice::finish checks the class, the kind and the three boxes. It returns either a
    // refusal text id, or the variable name and object text.
    const VariableChoice::Outcome out =
        VariableChoice::finish(classIndex, cmbVariableType->currentText(), txtVariableNo->text(),
                               txtTaskName->text(), txtProgName->text());
    // A non-zero refusal shows its message and keeps the dialog open without storing anything.
    if (out.refusal) {
        // text ids: 355, 434, 435, 536
        refuse(out.refusal);
        return false;
    }
    m_strNewItemName = txtVarName->text();
    m_strNewVarName = out.varName;
    // The class index itself is stored as the system type.
    m_lNewSystemType = classIndex;
    m_strNewObjectText = out.objectText;
    return true;
}

qint32 frmAddVariable::GetVarTypeListIndex(const QString& strVarName) const {
    QStringList kinds;
    for (int i = 0; i < cmbVariableType->count(); ++i)
        kinds << cmbVariableType->itemText(i);
    // The name is matched against the kinds now in the list, so the result depends on the class
    // already selected.
    return VariableChoice::kindListIndex(kinds, strVarName);
}

void frmAddVariable::ReadParam(const QString& strVarName, qint32 lClassIndex,
                               const QString& strObjectText) {
    // A class that is not in the list (a damaged document) leaves the page as it is.
    if (lClassIndex < 0 || lClassIndex >= RobotCatalogue::ClassCount)
        return;
    // Changing the class fires FillKindList, which refills the kinds and resets the boxes. Index 0
    // is already current, so nothing fires for it and the constructor's list stands.
    cmbClass->setCurrentIndex(lClassIndex);
    // Class 1 keeps its object text in the task box, and class 4 in the program box.
    if (lClassIndex == 1)
        txtTaskName->setText(strObjectText);
    else if (lClassIndex == 4)
        txtProgName->setText(strObjectText);

    // A name starting with "@" is looked up as a whole kind entry. If it is absent, the first kind
    // stays and no message is shown.
    if (strVarName.startsWith(u'@')) {
        const int index = cmbVariableType->findText(strVarName, Qt::MatchExactly);
        if (index >= 0)
            cmbVariableType->setCurrentIndex(index);
        return;
    }
    // Numbered names occur for class 0 and, for Tarvik, for class 2.
    const bool numbered = lClassIndex == 0 || (lClassIndex == 2 && m_model == RobotModel::Tarvik);
    if (numbered) {
        const int index = GetVarTypeListIndex(strVarName);
        if (index >= 0) {
            cmbVariableType->setCurrentIndex(index);
            txtVariableNo->setText(VariableChoice::numberPart(strVarName));
            // The number is set after the kind, so the preview is rebuilt once more with it.
            cmbVariableType_Click();
            return;
        }
    }
    // Any other name, or a numbered name with no matching kind, gets message 355; the class chosen
    // above stays selected.
    refuse(355);
}

void frmAddVariable::reject() {
    // This override is reached from the Cancel button, from Escape and from closing the window;
    // run reads Cancel after exec returns.
    Cancel = true;
    QDialog::reject();
}

} // namespace pellor
