/*
 * The controller details window is built once in the constructor. The controller page then
 * alternates two calls. PrintWorkingCtrlDetailsData fills every control from a controller, or from
 * a default-constructed one, and snapshots what it shows in m_printed and m_printedTrigger.
 * SetWorkingCtrlDetailsData reads the controls back and returns only the members that differ from
 * those snapshots. Dependent controls are enabled through DetailEnabling rules passed to
 * applyStates, driven by the check boxes and the two action lists. OK, Escape and the close box
 * all pass through validateForClose, so the window hides only with complete settings. ItemNames
 * must be set before printing, or the trigger stays empty and unchecked.
 */
#include "gui/dialogs/frmCtrlDetails.h"

#include "core/document/DetailValues.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/platform/NumberText.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/rules/DetailEnabling.h"
#include "core/rules/DetailNumbers.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/LeaveCheck.h"
#include "gui/dialogs/TextLimits.h"
#include "gui/widgets/PageControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace pellor {

namespace {
// text ids: 169-182, 272, 273
constexpr int kTitle = 169;
constexpr int kFileFilter = 170;
constexpr int kFileTitle = 171;
// The Then and Else action lists each take kActionCount consecutive ids from these starts: 172 to
// 176 and 177 to 181.
constexpr int kThenActionFirst = 172;
constexpr int kElseActionFirst = 177;
constexpr int kIncomplete = 182;
// The watchdog action list takes two consecutive ids from here, 272 and 273.
constexpr int kWatchActionFirst = 272;
constexpr int kActionCount = 5;
// The operator's list index is the stored condition: shownTrigger reads it and selectEntry sets
// it. Reordering this array would change the meaning of stored conditions.
const char* const kOperators[] = {"==", "!=", "<", ">", "<=", ">="};

// These watchdog count bounds are used both by the leave check and by validateForClose. The
// default is what the leave check is given for the count.
constexpr qint32 kCountMin = 1, kCountMax = 5, kCountDefault = 3;
constexpr qint32 kRecCountDefault = 10, kRecIntervalDefault = 60;
} // namespace

frmCtrlDetails::frmCtrlDetails(const modLocale& locale, Prompter& prompter,
                               PageEnabling::Variant variant, QWidget* parent)
    : QDialog(parent), m_locale(locale), m_prompter(prompter), m_variant(variant) {
    setObjectName(QStringLiteral("frmCtrlDetails"));
    // showEvent replaces this title on every show with kTitle formatted with CtrlName.
    setWindowTitle(QStringLiteral("Controller Details [xxx]#6000"));
    build();
    // The trigger's item list can hold every item of a large controller and is filled at
    // each print: a list model takes the names in one step, where the combo box's own model
    // makes an entry object per name.
    m_triggerNames = new QStringListModel(cmbTrigger[0]);
    cmbTrigger[0]->setModel(m_triggerNames);
    LocalizeForm(m_locale, this);
    // The "..." buttons are named by the file dialog they open.
    for (QPushButton* browse : cmdTrigger)
        browse->setAccessibleName(m_locale.GetString(171));
    // The condition's item, operator and operand are named by the trigger they belong to.
    const QString condition = AccessibleNames::fromCaption(chkTrigger->text());
    // The casts let one initializer list hold both the combo boxes and the line edit.
    for (QWidget* part : {static_cast<QWidget*>(cmbTrigger[0]), static_cast<QWidget*>(cmbTrigger[1]),
                          static_cast<QWidget*>(txtTrigger[0])})
        part->setAccessibleName(condition);
    AccessibleNames::nameControls(this);
    // This runs after build, so every line edit already exists and gets the document limit.
    limitTextsToDocument(this, m_locale, m_prompter);
    // Each LeaveCheck is parented to its box and owned by it. The reconnection fields accept 1 up
    // to INT32_MAX.
    new LeaveCheck(txtCount, [](const QString& t) {
        return DetailNumbers::leaveBoundedField(t, kCountMin, kCountMax, kCountDefault);
    });
    new LeaveCheck(txtReconn[0], [](const QString& t) {
        return DetailNumbers::leaveBoundedField(t, 1, INT32_MAX, kRecCountDefault);
    });
    new LeaveCheck(txtReconn[1], [](const QString& t) {
        return DetailNumbers::leaveBoundedField(t, 1, INT32_MAX, kRecIntervalDefault);
    });
    connect(chkWatch, &QCheckBox::toggled, this,
            [this](bool on) { applyStates(DetailEnabling::watchDependents(on)); });
    connect(chkReconn, &QCheckBox::toggled, this,
            [this](bool on) { applyStates(DetailEnabling::reconnDependents(on)); });
    connect(chkTrigger, &QCheckBox::toggled, this, &frmCtrlDetails::applyTriggerRule);
    for (int branch = 0; branch < 2; ++branch) {
        // Branch 0 is the Then list (cmbTrigger[2]) and branch 1 the Else list (cmbTrigger[3]).
        // Only the shell-execute entry enables that branch's file and parameters.
        connect(cmbTrigger[2 + branch], &QComboBox::currentIndexChanged, this, [this, branch](int index) {
            applyStates(DetailEnabling::actionDependents(branch, index == DetailEnabling::kShellExecute));
        });
        connect(cmdTrigger[branch], &QPushButton::clicked, this, [this, branch] { cmdTrigger_Click(branch); });
    }
    // The two file boxes are filtered so that eventFilter can set their tooltips on focus.
    txtTrigger[1]->installEventFilter(this);
    txtTrigger[3]->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmCtrlDetails::accept);
    // Printing a default controller fills the lists and sets the snapshots before any real
    // controller is shown.
    PrintWorkingCtrlDetailsData(nullptr);
}

void frmCtrlDetails::build() {
    using namespace PageControls;
    auto* layout = new QVBoxLayout(this);
    const auto frame = [this](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::StyledPanel);
        return f;
    };
    const auto unit = [this](const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        return l;
    };

    chkWatch = checkBox(QStringLiteral("chkWatch"), "Watchdog#6006", this);
    frameWatch = frame("frameWatch");
    auto* watch = new QHBoxLayout(frameWatch);
    txtCount = textBox(QStringLiteral("txtCount"), frameWatch);
    txtCount->setToolTip(QStringLiteral("1 to 5#6007"));
    cmbAction = dropDown(QStringLiteral("cmbAction"), frameWatch);
    watch->addWidget(labelFor(txtCount, "Counter : #6009"));
    watch->addWidget(txtCount);
    watch->addWidget(labelFor(cmbAction, "Action : #6008"));
    watch->addWidget(cmbAction, 1);

    chkTrigger = checkBox(QStringLiteral("chkTrigger"), "Trigger #6010", this);
    frameTrigger = frame("frameTrigger");
    auto* trigger = new QGridLayout(frameTrigger);
    const char* const labels[] = {"If  (", ")  Then", "Else", "End If"};
    for (int i = 0; i < 4; ++i) {
        lblTrigger[i] = new QLabel(QString::fromLatin1(labels[i]), frameTrigger);
        lblTrigger[i]->setObjectName(QStringLiteral("lblTrigger_%1").arg(i));
        cmbTrigger[i] = dropDown(QStringLiteral("cmbTrigger_%1").arg(i), frameTrigger);
    }
    for (int i = 0; i < 5; ++i)
        txtTrigger[i] = textBox(QStringLiteral("txtTrigger_%1").arg(i), frameTrigger);
    for (int i = 0; i < 2; ++i) {
        cmdTrigger[i] = button(QStringLiteral("cmdTrigger_%1").arg(i), "...", frameTrigger);
        // The browse button is kept to the width of "...." plus 16 pixels.
        cmdTrigger[i]->setFixedWidth(cmdTrigger[i]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    }
    cmbTrigger[1]->setMinimumContentsLength(3);
    auto* condition = new QHBoxLayout;
    condition->addWidget(lblTrigger[0]);
    condition->addWidget(cmbTrigger[0], 2);
    condition->addWidget(cmbTrigger[1]);
    condition->addWidget(txtTrigger[0], 1);
    condition->addWidget(lblTrigger[1]);
    trigger->addLayout(condition, 0, 0, 1, 4);
    // Each branch takes three rows: action at row, file and browse at row+1, parameters at row+2.
    // Then fills rows 1 to 3, Else rows 5 to 7, with the Else and End If labels at rows 4 and 8.
    const auto branch = [&](int row, int list, int file, int params, int browse, const char* action,
                            const char* fileCaption, const char* paramsCaption) {
        trigger->addWidget(labelFor(cmbTrigger[list], action), row, 1);
        trigger->addWidget(cmbTrigger[list], row, 2, 1, 2);
        trigger->addWidget(labelFor(txtTrigger[file], fileCaption), row + 1, 1);
        trigger->addWidget(txtTrigger[file], row + 1, 2);
        trigger->addWidget(cmdTrigger[browse], row + 1, 3);
        trigger->addWidget(labelFor(txtTrigger[params], paramsCaption), row + 2, 1);
        trigger->addWidget(txtTrigger[params], row + 2, 2, 1, 2);
    };
    branch(1, 2, 1, 2, 0, "Action :#6017", "File :#6016", "Parameters :#6015");
    trigger->addWidget(lblTrigger[2], 4, 0);
    branch(5, 3, 3, 4, 1, "Action :#6014", "File :#6013", "Parameters :#6012");
    trigger->addWidget(lblTrigger[3], 8, 0);
    trigger->setColumnMinimumWidth(0, 16);
    trigger->setColumnStretch(2, 1);

    chkReconn = checkBox(QStringLiteral("chkReconn"), "Auto Reconnection#6001", this);
    framReconn = frame("framReconn");
    auto* reconn = new QGridLayout(framReconn);
    for (int i = 0; i < 2; ++i)
        txtReconn[i] = textBox(QStringLiteral("txtReconn_%1").arg(i), framReconn);
    reconn->addWidget(labelFor(txtReconn[0], "Condition  : #6005"), 0, 0);
    reconn->addWidget(txtReconn[0], 0, 1);
    reconn->addWidget(unit("times error continued#6003"), 0, 2);
    reconn->addWidget(labelFor(txtReconn[1], "Retry Interval  : #6004"), 1, 0);
    reconn->addWidget(txtReconn[1], 1, 1);
    reconn->addWidget(unit("seconds#6002"), 1, 2);
    reconn->setColumnStretch(2, 1);

    cmdOK = button(QStringLiteral("cmdOK"), "OK#6011", this);
    cmdOK->setDefault(true);
    layout->addWidget(chkWatch);
    layout->addWidget(frameWatch);
    layout->addWidget(chkTrigger);
    layout->addWidget(frameTrigger);
    layout->addWidget(chkReconn);
    layout->addWidget(framReconn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // Tab goes through the window as it reads: the condition, then each branch.
    QWidget* const order[] = {chkWatch,       txtCount,       cmbAction,      chkTrigger,     cmbTrigger[0],
                              cmbTrigger[1],  txtTrigger[0],  cmbTrigger[2],  txtTrigger[1],  cmdTrigger[0],
                              txtTrigger[2],  cmbTrigger[3],  txtTrigger[3],  cmdTrigger[1],  txtTrigger[4],
                              chkReconn,      txtReconn[0],   txtReconn[1],   cmdOK};
    // Each control is chained to its predecessor. A new control must be inserted into the array to
    // get a tab stop in reading order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmCtrlDetails::applyStates(const ControlStates& states) {
    PageControls::applyStates(this, states);
}

void frmCtrlDetails::applyTriggerRule() {
    applyStates(DetailEnabling::triggerDependents(chkTrigger->isChecked(), cmbTrigger[2]->currentIndex(),
                                                  cmbTrigger[3]->currentIndex()));
}

void frmCtrlDetails::ItemNames(const QStringList& aryItemName) {
    m_itemNames = aryItemName;
    // An empty list counts the same as no names.
    m_namesGiven = !aryItemName.isEmpty();
}

void frmCtrlDetails::ItemNames() {
    m_itemNames.clear();
    m_namesGiven = false;
}

void frmCtrlDetails::PrintWorkingCtrlDetailsData(const clsPellorController* ctrl) {
    clsPellorController fresh;
    const clsPellorController& c = ctrl ? *ctrl : fresh;
    // The list is cleared and refilled from consecutive ids, so an entry's index equals its offset
    // from first.
    const auto fill = [this](QComboBox* box, int first, int count) {
        box->clear();
        for (int id = first; id < first + count; ++id)
            box->addItem(m_locale.GetString(id));
    };
    // Watchdog.
    fill(cmbAction, kWatchActionFirst, 2);
    chkWatch->setChecked(c.m_bWDT);
    txtCount->setText(QString::number(c.m_lWDTCount));
    PageControls::selectEntry(cmbAction, c.m_lWDTAction);
    applyStates(DetailEnabling::watchDependents(chkWatch->isChecked()));
    // Trigger: emptied, then filled when there are items to watch.
    m_triggerNames->setStringList({});
    cmbTrigger[1]->clear();
    for (const char* op : kOperators)
        cmbTrigger[1]->addItem(QString::fromLatin1(op));
    for (QLineEdit* box : txtTrigger)
        box->clear();
    fill(cmbTrigger[2], kThenActionFirst, kActionCount);
    fill(cmbTrigger[3], kElseActionFirst, kActionCount);
    cmbTrigger[2]->setCurrentIndex(0);
    cmbTrigger[3]->setCurrentIndex(0);
    chkTrigger->setChecked(false);
    if (m_namesGiven) {
        m_triggerNames->setStringList(m_itemNames);
        // No item or operator is selected until a matching name is found. A checked trigger left
        // like this is refused by validateForClose.
        cmbTrigger[0]->setCurrentIndex(-1);
        cmbTrigger[1]->setCurrentIndex(-1);
        chkTrigger->setChecked(c.m_bUseTrigger);
        if (const auto item = TriggerFields::firstOf(c)) {
            for (qsizetype i = 0; i < m_itemNames.size(); ++i) {
                // Names are matched without regard to case and the first match wins. With no
                // match, the item stays unselected.
                if (m_itemNames[i].compare(item->m_strName, Qt::CaseInsensitive) == 0) {
                    cmbTrigger[0]->setCurrentIndex(int(i));
                    break;
                }
            }
            // Stored fields are read only when the item has at least one entry. Otherwise the
            // lists keep the defaults set above.
            if (item->Count() >= 1) {
                const TriggerFields f = TriggerFields::read(*item);
                PageControls::selectEntry(cmbTrigger[1], f.condition);
                PageControls::selectEntry(cmbTrigger[2], f.thenAction);
                txtTrigger[1]->setText(f.thenFile);
                txtTrigger[2]->setText(f.thenParams);
                PageControls::selectEntry(cmbTrigger[3], f.elseAction);
                txtTrigger[3]->setText(f.elseFile);
                txtTrigger[4]->setText(f.elseParams);
                txtTrigger[0]->setText(f.threshold);
            }
        }
    }
    // This must come after all trigger values are set, because the rule reads the check box and
    // both action indexes.
    applyTriggerRule();
    // Reconnection.
    chkReconn->setChecked(c.m_bAutoReconn);
    applyStates(DetailEnabling::reconnDependents(chkReconn->isChecked()));
    txtReconn[0]->setText(QString::number(c.m_lRecCount));
    txtReconn[1]->setText(c.m_lRecInterval.text());

    // Without names, chkTrigger stays unchecked. Storing the controller's own m_bUseTrigger in the
    // snapshot makes a true value differ from the shown false, so the comparison reports it as
    // edited.
    m_printed = ownValues();
    for (SetObjectFields::Value& v : m_printed)
        if (v.member == "m_bUseTrigger")
            v.value = c.m_bUseTrigger; // a controller shown without items loses its trigger
    m_printedTrigger = shownTrigger();
}

TriggerFields frmCtrlDetails::shownTrigger() const {
    TriggerFields f;
    // With nothing selected (index -1), the name is empty whatever text the box holds.
    f.name = cmbTrigger[0]->currentIndex() < 0 ? QString() : cmbTrigger[0]->currentText();
    f.condition = cmbTrigger[1]->currentIndex();
    f.threshold = txtTrigger[0]->text();
    f.thenAction = cmbTrigger[2]->currentIndex();
    f.thenFile = txtTrigger[1]->text();
    f.thenParams = txtTrigger[2]->text();
    f.elseAction = cmbTrigger[3]->currentIndex();
    f.elseFile = txtTrigger[3]->text();
    f.elseParams = txtTrigger[4]->text();
    return f;
}

std::vector<SetObjectFields::Value> frmCtrlDetails::ownValues() const {
    // Text that does not convert to a long gives a count of 0.
    const qint32 count = NumberText::toLong(NumberText::val(txtCount->text())).value_or(0);
    return {
        {"m_bWDT", chkWatch->isChecked()},
        {"m_lWDTCount", count},
        {"m_lWDTAction", qint32(cmbAction->currentIndex())},
        {"m_bUseTrigger", chkTrigger->isChecked()},
        {"m_bAutoReconn", chkReconn->isChecked()},
        {"m_lRecCount", DetailNumbers::absoluteLongValue(txtReconn[0]->text())},
        {"m_lRecInterval", DetailNumbers::absoluteLongValue(txtReconn[1]->text())},
    };
}

namespace {
// The Then values are compared together with the condition's item, operator and threshold, so a
// change to any of these rewrites the Then values.
bool sameThen(const TriggerFields& a, const TriggerFields& b) {
    return a.name == b.name && a.condition == b.condition && a.threshold == b.threshold &&
           a.thenAction == b.thenAction && a.thenFile == b.thenFile && a.thenParams == b.thenParams;
}
bool sameElse(const TriggerFields& a, const TriggerFields& b) {
    return a.elseAction == b.elseAction && a.elseFile == b.elseFile && a.elseParams == b.elseParams;
}
} // namespace

std::vector<SetObjectFields::Value>
frmCtrlDetails::SetWorkingCtrlDetailsData(const clsPellorController& ctrl) const {
    // Own members are compared with m_printed. Trigger members are added only when the controller
    // has a first trigger item, and each branch only when it differs from the printed one.
    std::vector<SetObjectFields::Value> result = DetailValues::edited(ownValues(), m_printed);
    const auto item = TriggerFields::firstOf(ctrl);
    if (!item)
        return result;
    const TriggerFields shown = shownTrigger();
    if (!sameThen(shown, m_printedTrigger))
        DetailValues::append(result, shown.thenValues(item));
    if (!sameElse(shown, m_printedTrigger))
        DetailValues::append(result, shown.elseValues(item));
    return result;
}

void frmCtrlDetails::renewTriggerKey(SetObjectFields& command, const clsPellorController& ctrl) const {
    const auto item = TriggerFields::firstOf(ctrl);
    const TriggerFields shown = shownTrigger();
    // This uses the same Then test as SetWorkingCtrlDetailsData, plus a selected name, so the key
    // changes only when the Then values are stored.
    if (item && !shown.name.isEmpty() && !sameThen(shown, m_printedTrigger))
        command.renewKey(ctrl.m_mapTrigger, item, shown.name);
}

void frmCtrlDetails::SetModeEnableCtrlDetails(qint32 lCtrlType) {
    DetailEnabling::CtrlDetailsBoxes boxes;
    boxes.watch = chkWatch->isChecked();
    boxes.trigger = chkTrigger->isChecked();
    boxes.reconn = chkReconn->isChecked();
    boxes.thenAction = cmbTrigger[2]->currentIndex();
    boxes.elseAction = cmbTrigger[3]->currentIndex();
    applyStates(DetailEnabling::ctrlDetailsMode(m_variant, lCtrlType, boxes));
}

bool frmCtrlDetails::leaveField(int which) {
    // Values other than 0, 1 and 2 select no box and pass without a check.
    QLineEdit* box = which == 0 ? txtCount : which == 1 ? txtReconn[0] : which == 2 ? txtReconn[1] : nullptr;
    return !box || LeaveCheck::runOn(box);
}

bool frmCtrlDetails::validateForClose() {
    bool complete = true;
    if (chkWatch->isChecked()) {
        // A checked watchdog needs a count that parses and lies in 1 to 5. A checked trigger needs
        // an item and an operator selected.
        const auto count = NumberText::parse(txtCount->text());
        complete = count && *count >= kCountMin && *count <= kCountMax;
    }
    if (complete && chkTrigger->isChecked())
        complete = !cmbTrigger[0]->currentText().isEmpty() && cmbTrigger[0]->currentIndex() >= 0 &&
                   cmbTrigger[1]->currentIndex() >= 0;
    if (!complete)
        m_locale.ShowMessage(m_prompter, kIncomplete);
    return complete;
}

void frmCtrlDetails::cmdTrigger_Click(int branch) {
    FileDialogRequest request;
    request.title = m_locale.GetString(kFileTitle);
    request.filter = m_locale.GetString(kFileFilter);
    const std::optional<QString> chosen = m_prompter.openFileName(request);
    // A cancelled file dialog gives no value, which clears the box. Branch 0 writes txtTrigger[1]
    // and branch 1 writes txtTrigger[3].
    txtTrigger[branch == 0 ? 1 : 3]->setText(chosen.value_or(QString()));
}

void frmCtrlDetails::accept() {
    if (validateForClose())
        QDialog::accept();
}

void frmCtrlDetails::reject() {
    // Escape closes like the close box.
    accept();
}

void frmCtrlDetails::closeEvent(QCloseEvent* event) {
    // The close is always ignored here. The window hides only through QDialog::accept, after
    // validation succeeds.
    event->ignore();
    accept();
}

void frmCtrlDetails::showEvent(QShowEvent* event) {
    // The caller sets CtrlType and CtrlName before showing, and both are read again on every show.
    SetModeEnableCtrlDetails(CtrlType);
    setWindowTitle(m_locale.GetStringArgs(kTitle, {CtrlName}));
    QDialog::showEvent(event);
}

bool frmCtrlDetails::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == txtTrigger[1] || watched == txtTrigger[3])) {
        auto* box = static_cast<QLineEdit*>(watched);
        // The tooltip takes the box's text at focus, so a long file path can be read in full. The
        // event is still passed on.
        box->setToolTip(box->text());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pellor
