/*
 * Builds the controller page's widgets and moves one clsPellorController's values between the
 * object and those widgets. print fills the widgets from the object, keeps in m_stored the texts
 * Escape brings back and in m_printed a snapshot of the shown values; keepShown refreshes both
 * records without touching the widgets. changes returns the page's full list of field values only
 * when the sampling rate parses, the widgets differ from the snapshot and they also differ from
 * the object. The event filter gives four text boxes Escape-to-restore, reports the Enabled box
 * losing focus, and normalises or refocuses the sampling rate when it loses focus.
 */
#include "gui/pages/ControllerPage.h"

#include "core/model/clsPellorController.h"
#include "core/rules/PageNumbers.h"
#include "gui/widgets/PageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pellor {

using namespace PageControls;

namespace {
QString trimmed(const QLineEdit* box) {
    return box->text().trimmed();
}
} // namespace

ControllerPage::ControllerPage(PageEnabling::Variant variant, QWidget* parent)
    : QWidget(parent), m_variant(variant) {
    setObjectName(QStringLiteral("picFrame_1"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    // Both helpers store the new widget in chkCtrl or txtCtrl at its index and name it after that
    // index, so later code reaches controls by number: check(6, nullptr) fills chkCtrl[6], named
    // "chkCtrl_6".
    const auto check = [this](int i, const char* caption) {
        chkCtrl[i] = checkBox(QStringLiteral("chkCtrl_%1").arg(i), caption, this);
        return chkCtrl[i];
    };
    const auto text = [this](int i, QWidget* parent) {
        txtCtrl[i] = textBox(QStringLiteral("txtCtrl_%1").arg(i), parent);
        return txtCtrl[i];
    };
    // No text box is made for slot 0; every loop over the text boxes starts at 1.
    txtCtrl[0] = nullptr;

    lblCtrl0 = new QLabel(this);
    lblCtrl0->setObjectName(QStringLiteral("lblCtrl_0"));
    lblCtrl0->setFrameShape(QFrame::StyledPanel);
    lblCtrl0->setFrameShadow(QFrame::Sunken);
    lblCtrl0->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblCtrl0->setFocusPolicy(Qt::NoFocus); // shown only
    page->addWidget(rowOf(this, {lblCtrl0, check(0, "Enabled#3039")}, lblCtrl0));

    // Laid out in two columns so that the page fits the window's default size.
    auto* connection = new QGroupBox(QStringLiteral("QuarnController#3040"), this);
    connection->setObjectName(QStringLiteral("fraQuarnController"));
    auto* grid = new QGridLayout(connection);
    addCell(grid, 0, 0, text(2, connection), "Controller Name : #3042");
    cmbProvider = dropDown(QStringLiteral("cmbProvider"), connection, true);
    cmbProvider->setInsertPolicy(QComboBox::NoInsert);
    // Provider names are long dotted identifiers: the box is never narrower than the longest
    // (the grid's stretch alone would share the row out evenly and cut it).
    cmbProvider->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // AdjustToContents bases the size hint on the longest entry; making that the minimum width
    // after each insert or clear keeps the grid from squeezing the box. Being tied to the model,
    // it also runs after setProviders refills the list and after print inserts a provider.
    const auto fitProviders = [this] {
        cmbProvider->setMinimumWidth(cmbProvider->sizeHint().width());
    };
    connect(cmbProvider->model(), &QAbstractItemModel::rowsInserted, this, fitProviders);
    connect(cmbProvider->model(), &QAbstractItemModel::modelReset, this, fitProviders);
    addCell(grid, 0, 2, cmbProvider, "Provider Name  : #3044");
    addCell(grid, 1, 0, text(1, connection), "Machine : #3043");
    addCell(grid, 1, 2, text(3, connection), "Option : #3041");
    // Columns 1 and 3 take the spare width; columns 0 and 2 keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    page->addWidget(connection);

    auto* behaviour = new QGridLayout;
    // Made here so that addCell can place the box and the description text together in one row.
    check(6, nullptr);
    text(5, this);
    addCell(behaviour, 0, 0, chkCtrl[6], "Description : #3049",
            rowOf(this, {chkCtrl[6], txtCtrl[5]}, txtCtrl[5]), 3);
    text(4, this);
    // Caps the sampling-rate box at twelve widths of the digit 0 instead of a full column.
    txtCtrl[4]->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    addCell(behaviour, 1, 0, txtCtrl[4], "Sampling Rate : #3051",
            rowOf(this, {txtCtrl[4], check(3, "Distribute equally#3038")}), 3);
    cmbCtrlPriority = dropDown(QStringLiteral("cmbCtrlPriority"), this);
    addCell(behaviour, 2, 0, cmbCtrlPriority, "Thread Priority : #3050");
    cmbTimeStamp = dropDown(QStringLiteral("cmbTimeStamp"), this);
    addCell(behaviour, 2, 2, cmbTimeStamp, "Time Stamp : #3045");
    addCell(behaviour, 3, 0, check(1, nullptr), "Startup : #3047");
    addCell(behaviour, 3, 2, check(2, nullptr), "Auto History : #3048");
    addCell(behaviour, 4, 0, check(4, nullptr), "Write to Cache : #3046");
    check(5, nullptr);
    cmdScriptEdit = button(QStringLiteral("cmdScriptEdit"), "Edit...#3081", this);
    addCell(behaviour, 4, 2, chkCtrl[5], "Script : #3080",
            rowOf(this, {chkCtrl[5], cmdScriptEdit}));
    behaviour->setColumnStretch(1, 1);
    behaviour->setColumnStretch(3, 1);
    page->addLayout(behaviour);

    cmdCtrlDetails = button(QStringLiteral("cmdCtrlDetails"), "&Details...#3037", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCtrlDetails);
    page->addLayout(buttons);
    page->addStretch(1);

    // Text boxes 1 to 4 get Escape-to-restore and, for the sampling rate, the check on leaving;
    // the Enabled box is watched only for losing focus.
    for (int i : {1, 2, 3, 4})
        txtCtrl[i]->installEventFilter(this);
    chkCtrl[0]->installEventFilter(this);
    // These are the four boxes dependentStates reads, so toggling any of them tells the owner to
    // recompute which controls are enabled.
    for (int i : {0, 2, 5, 6})
        connect(chkCtrl[i], &QCheckBox::toggled, this, &ControllerPage::dependentsChanged);
    connect(cmdScriptEdit, &QPushButton::clicked, this, &ControllerPage::scriptRequested);
    connect(cmdCtrlDetails, &QPushButton::clicked, this, &ControllerPage::detailsRequested);
}

// Only the label and the three drop-downs are emptied; the text and check boxes keep what they
// hold.
void ControllerPage::clearShown() {
    lblCtrl0->clear();
    cmbProvider->setCurrentIndex(-1);
    cmbCtrlPriority->setCurrentIndex(-1);
    cmbTimeStamp->setCurrentIndex(-1);
}

bool ControllerPage::enabledChecked() const {
    return chkCtrl[0]->isChecked();
}

bool ControllerPage::scriptChecked() const {
    return chkCtrl[5]->isChecked();
}

// Fills the four widgets a robot wizard asks for; m_stored and m_printed stay as they were.
void ControllerPage::takeRobotController(const QString& name, bool enabled,
                                         const QString& parameter, const QString& samplingRate) {
    txtCtrl[2]->setText(name);
    chkCtrl[0]->setChecked(enabled);
    txtCtrl[3]->setText(parameter);
    txtCtrl[4]->setText(samplingRate);
}

void ControllerPage::fillLists(const std::function<QString(int)>& text) {
    // text ids: 225-235
    fill(cmbCtrlPriority, {225, 226, 227, 228, 229, 230, 231}, text);
    fill(cmbTimeStamp, {232, 233, 234, 235}, text);
}

void ControllerPage::setProviders(const QStringList& names) {
    QStringList sorted = names;
    // Sorted case-insensitively, the same order print uses when it inserts a provider that is not
    // listed.
    sorted.sort(Qt::CaseInsensitive);
    cmbProvider->clear();
    cmbProvider->addItems(sorted);
    if (cmbProvider->count() > 0)
        cmbProvider->setCurrentIndex(0);
}

void ControllerPage::print(const clsPellorController& c) {
    lblCtrl0->setText(c.RSQLCtrlName);
    // Qt::MatchFixedString compares without case, so a stored provider selects the listed entry
    // spelled in other case.
    const int provider = cmbProvider->findText(c.m_strProvider, Qt::MatchFixedString);
    if (provider >= 0) {
        cmbProvider->setCurrentIndex(provider);
    } else if (c.m_strProvider.isEmpty()) {
        // An empty provider selects no entry and leaves the edit text empty.
        cmbProvider->setCurrentIndex(-1);
        cmbProvider->setEditText(QString());
    } else {
        // A provider that is not installed here is still the controller's: list it, in order.
        int at = 0;
        // Finds the first entry not below the name: with A and C listed and B stored, at is 1,
        // between them. The entry stays in the list afterwards.
        while (at < cmbProvider->count() &&
               cmbProvider->itemText(at).compare(c.m_strProvider, Qt::CaseInsensitive) < 0)
            ++at;
        cmbProvider->insertItem(at, c.m_strProvider);
        cmbProvider->setCurrentIndex(at);
    }
    txtCtrl[1]->setText(c.m_strMachine);
    txtCtrl[2]->setText(c.m_strCtrlName);
    txtCtrl[3]->setText(c.m_strParam);
    txtCtrl[4]->setText(QString::number(c.m_lSamplingRate));
    chkCtrl[6]->setChecked(c.m_bDescription);
    txtCtrl[5]->setText(c.m_strDescription);
    selectEntry(cmbCtrlPriority, c.m_lPriority);
    selectEntry(cmbTimeStamp, c.m_lTimeStamp);
    chkCtrl[0]->setChecked(c.m_bEnabled);
    chkCtrl[1]->setChecked(c.m_bStartup);
    chkCtrl[2]->setChecked(c.m_bUseHistory);
    chkCtrl[3]->setChecked(c.m_bDistribute);
    chkCtrl[4]->setChecked(c.m_bWriteToCache);
    chkCtrl[5]->setChecked(c.m_bScript);
    // m_stored is indexed like txtCtrl and holds what Escape restores in boxes 1 to 4; slot 0 is
    // not used.
    m_stored[1] = c.m_strMachine;
    m_stored[2] = c.m_strCtrlName;
    m_stored[3] = c.m_strParam;
    m_stored[4] = QString::number(c.m_lSamplingRate);
    // setChecked emits toggled only when a box's state changes, so without this the dependent
    // states could stay stale when the boxes already held the object's values.
    emit dependentsChanged();
    // Taken last, once every widget holds the object's values, so changes reports nothing until
    // the user edits.
    m_printed = values();
}

void ControllerPage::keepShown(const clsPellorController& c) {
    // Records the object's values as the ones shown, without writing the widgets, so Escape and
    // changes compare against them from now on.
    m_stored[1] = c.m_strMachine;
    m_stored[2] = c.m_strCtrlName;
    m_stored[3] = c.m_strParam;
    m_stored[4] = QString::number(c.m_lSamplingRate);
    m_printed = values();
}

bool ControllerPage::samplingRateAcceptable() const {
    return PageNumbers::isSamplingRateAcceptable(txtCtrl[4]->text());
}

void ControllerPage::focusSamplingRate() {
    txtCtrl[4]->setFocus();
    txtCtrl[4]->selectAll();
}

std::vector<SetObjectFields::Value> ControllerPage::changes(const clsPellorController& c) const {
    // A rate that does not parse gives no changes at all, so nothing is written while the box
    // holds bad text.
    const std::optional<qint32> rate = PageNumbers::samplingRateValue(txtCtrl[4]->text());
    if (!rate)
        return {};
    std::vector<SetObjectFields::Value> all = values();
    // m_printed is empty until print or keepShown runs; an unchanged snapshot means no edit.
    if (!m_printed || PageControls::sameValues(all, *m_printed))
        return {};
    // The second test is against the object itself: drop-downs are compared by index, the rate by
    // its parsed value, and the other texts as typed, untrimmed.
    const bool differs =
        cmbProvider->currentText() != c.m_strProvider || txtCtrl[1]->text() != c.m_strMachine ||
        txtCtrl[2]->text() != c.m_strCtrlName || txtCtrl[3]->text() != c.m_strParam ||
        txtCtrl[5]->text() != c.m_strDescription || *rate != c.m_lSamplingRate ||
        chkCtrl[0]->isChecked() != c.m_bEnabled || chkCtrl[1]->isChecked() != c.m_bStartup ||
        chkCtrl[2]->isChecked() != c.m_bUseHistory || chkCtrl[3]->isChecked() != c.m_bDistribute ||
        chkCtrl[4]->isChecked() != c.m_bWriteToCache || chkCtrl[5]->isChecked() != c.m_bScript ||
        chkCtrl[6]->isChecked() != c.m_bDescription ||
        cmbCtrlPriority->currentIndex() != c.m_lPriority ||
        cmbTimeStamp->currentIndex() != c.m_lTimeStamp;
    if (!differs)
        return {};
    // The whole list is returned, not only the fields that differ.
    return all;
}

std::vector<SetObjectFields::Value> ControllerPage::values() const {
    // Texts are trimmed here; a rate that does not parse would be written as 0, but changes
    // returns nothing in that case.
    return {{"m_strProvider", cmbProvider->currentText().trimmed()},
            {"m_strMachine", trimmed(txtCtrl[1])},
            {"m_strCtrlName", trimmed(txtCtrl[2])},
            {"m_strParam", trimmed(txtCtrl[3])},
            {"m_strDescription", trimmed(txtCtrl[5])},
            {"m_bDescription", chkCtrl[6]->isChecked()},
            {"m_bDistribute", chkCtrl[3]->isChecked()},
            {"m_bWriteToCache", chkCtrl[4]->isChecked()},
            {"m_bEnabled", chkCtrl[0]->isChecked()},
            {"m_bStartup", chkCtrl[1]->isChecked()},
            {"m_bUseHistory", chkCtrl[2]->isChecked()},
            {"m_bScript", chkCtrl[5]->isChecked()},
            {"m_lSamplingRate", PageNumbers::samplingRateValue(txtCtrl[4]->text()).value_or(0)},
            {"m_lPriority", qint32(cmbCtrlPriority->currentIndex())},
            {"m_lTimeStamp", qint32(cmbTimeStamp->currentIndex())}};
}

ControlStates ControllerPage::dependentStates() const {
    return PageEnabling::controllerDependents(m_variant, chkCtrl[0]->isChecked(),
                                              chkCtrl[2]->isChecked(), chkCtrl[5]->isChecked(),
                                              chkCtrl[6]->isChecked());
}

bool ControllerPage::eventFilter(QObject* watched, QEvent* event) {
    // The Enabled box only reports losing focus; its events are always passed on.
    if (watched == chkCtrl[0]) {
        if (event->type() == QEvent::FocusOut)
            emit enabledBoxLeft();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape in an enabled box 1 to 4 restores its stored text and is consumed; in a disabled
        // box it is passed on.
        for (int i : {1, 2, 3, 4}) {
            if (watched == txtCtrl[i] && txtCtrl[i]->isEnabled()) {
                txtCtrl[i]->setText(m_stored[i]);
                return true;
            }
        }
    }
    // On leaving the sampling-rate box, a text that normalises is replaced by its normal form;
    // otherwise focus returns to the box with the text selected, queued so the focus change under
    // way completes first.
    if (event->type() == QEvent::FocusOut && watched == txtCtrl[4]) {
        if (const auto shown = PageNumbers::normaliseSamplingRate(txtCtrl[4]->text()))
            txtCtrl[4]->setText(*shown);
        else
            QTimer::singleShot(0, this, [this] { focusSamplingRate(); });
    }
    // The focus-out is passed on in either case, so the box still handles it.
    return QWidget::eventFilter(watched, event);
}

} // namespace pellor
