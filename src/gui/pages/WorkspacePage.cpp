/*
 * Builds the workspace page and converts between its controls and a clsPellorWorkspace. print
 * fills the controls and records values() as the printed state. changes compares the current
 * values with that state and with the workspace to give the fields to store, and keepShown resets
 * the printed state without touching the controls. The retry count has three states, kept in step
 * by applyRetryRule, values and eventFilter: unlimited (checked, stored as -1), a number in the
 * box, or an empty box that falls back to m_retryRemembered. applyHistoryRule ties the table type
 * and Database button to the History box.
 */
#include "gui/pages/WorkspacePage.h"

#include "core/model/clsPellorWorkspace.h"
#include "core/rules/PageNumbers.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/PageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pellor {

using namespace PageControls;

WorkspacePage::WorkspacePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picFrame_0"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);

    auto* engine = new QGroupBox(QStringLiteral("QuarnEngine#3059"), this);
    engine->setObjectName(QStringLiteral("fraQuarnEngine"));
    auto* engineForm = new QFormLayout(engine);
    txtQuarnEngine = textBox(QStringLiteral("txtQuarnEngine"), engine);
    addRow(engineForm, txtQuarnEngine, "Location : #3063");
    txtRetry[0] = textBox(QStringLiteral("txtRetry_0"), engine);
    chkRetryCnt = checkBox(QStringLiteral("chkRetryCnt"), "Unlimited#3060", engine);
    addRow(engineForm, txtRetry[0], "Retry Count  : #3061",
           rowOf(engine, {txtRetry[0], chkRetryCnt}));
    txtRetry[1] = textBox(QStringLiteral("txtRetry_1"), engine);
    addRow(engineForm, txtRetry[1], "Retry Interval (ms)  : #3062", rowOf(engine, {txtRetry[1]}));
    for (QLineEdit* box : txtRetry) {
        // Each retry box is as wide as fourteen '0' digits and reports focus changes to
        // eventFilter.
        box->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
        box->installEventFilter(this);
    }
    page->addWidget(engine);

    auto* upnp = new QGroupBox(QStringLiteral("UPnP#3052"), this);
    upnp->setObjectName(QStringLiteral("fraUPnP"));
    auto* upnpForm = new QFormLayout(upnp);
    txtFriendly = textBox(QStringLiteral("txtFriendly"), upnp);
    // The default friendly name stays until print replaces it.
    txtFriendly->setText(QStringLiteral("Nimbal Device#3053"));
    cmdUPnP = button(QStringLiteral("cmdUPnP"), "&UPnP...#3054", upnp);
    addRow(upnpForm, txtFriendly, "Friendly Name : #3055",
           rowOf(upnp, {txtFriendly, cmdUPnP}, txtFriendly));
    page->addWidget(upnp);

    auto* history = new QGroupBox(this);
    history->setObjectName(QStringLiteral("fraHistory"));
    auto* historyForm = new QFormLayout(history);
    chkHistory = checkBox(QStringLiteral("chkHistory"), "History#3056", history);
    historyForm->addRow(chkHistory);
    cmbTableType = dropDown(QStringLiteral("cmbTableType"), history);
    cmbTableType->setSizeAdjustPolicy(QComboBox::AdjustToContents); // its row does not stretch it
    cmdDatabase = button(QStringLiteral("cmdDatabase"), "&Database...#3057", history);
    addRow(historyForm, cmbTableType, "Table Type : #3058",
           rowOf(history, {cmbTableType, cmdDatabase}));
    page->addWidget(history);

    auto* defaults = new QFormLayout;
    cmbDefaultController = dropDown(QStringLiteral("cmbDefaultController"), this);
    addRow(defaults, cmbDefaultController, "Default Controller : #3064");
    page->addLayout(defaults);
    page->addStretch(1);

    // The retry rule is connected to clicked, which a programmatic setChecked does not emit, so
    // print calls applyRetryRule itself. toggled, used for History, fires on setChecked as well.
    connect(chkRetryCnt, &QCheckBox::clicked, this, [this] { applyRetryRule(nullptr); });
    connect(chkHistory, &QCheckBox::toggled, this, [this] { applyHistoryRule(); });
    connect(cmdUPnP, &QPushButton::clicked, this, &WorkspacePage::descriptionRequested);
    connect(cmdDatabase, &QPushButton::clicked, this, &WorkspacePage::historySettingsRequested);
}

bool WorkspacePage::historyChecked() const {
    return chkHistory->isChecked();
}

bool WorkspacePage::retryUnlimited() const {
    return chkRetryCnt->isChecked();
}

void WorkspacePage::fillLists(const std::function<QString(int)>& text) {
    // text ids: 222-224
    fill(cmbTableType, {222, 223, 224}, text);
}

void WorkspacePage::print(const clsPellorWorkspace& w) {
    txtQuarnEngine->setText(w.m_strQuarnHost);
    // The stored count is kept for the later applyRetryRule calls that get no workspace.
    m_storedRetryCount = w.m_lRetryCnt;
    // A negative count means unlimited: the box is left as it is, and applyRetryRule then clears
    // it.
    if (w.m_lRetryCnt < 0) {
        chkRetryCnt->setChecked(true);
    } else {
        chkRetryCnt->setChecked(false);
        txtRetry[0]->setText(QString::number(w.m_lRetryCnt));
        m_retryRemembered = w.m_lRetryCnt;
    }
    applyRetryRule(&w);
    txtRetry[1]->setText(QString::number(w.m_lRetryInterval));
    chkHistory->setChecked(w.m_bEnableHistory);
    selectEntry(cmbTableType, w.m_lTableType);
    // The default controller is matched without regard to case; with no match, the list keeps its
    // current selection.
    for (int i = 0; i < cmbDefaultController->count(); ++i) {
        if (cmbDefaultController->itemText(i).compare(w.m_strDefCtrlName, Qt::CaseInsensitive) ==
            0) {
            cmbDefaultController->setCurrentIndex(i);
            break;
        }
    }
    applyHistoryRule();
    txtFriendly->setText(w.m_strFriendlyName);
    // This snapshot is what changes compares against to tell whether the user edited anything.
    m_printed = values();
}

void WorkspacePage::keepShown(const clsPellorWorkspace& w) {
    m_storedRetryCount = w.m_lRetryCnt;
    m_printed = values();
}

void WorkspacePage::applyRetryRule(const clsPellorWorkspace* workspace) {
    // Take a checked box, then unchecking it with a stored count of 5: unlimited clears the box,
    // and unchecking then finds it empty and shows 5. A stored value below 1, such as -1, is shown
    // as 0.
    const qint32 stored = workspace ? workspace->m_lRetryCnt : m_storedRetryCount;
    if (chkRetryCnt->isChecked()) {
        txtRetry[0]->clear();
        m_retryRemembered = -1;
    } else if (txtRetry[0]->text().isEmpty() || workspace) {
        const qint32 shown = stored >= 1 ? stored : 0;
        txtRetry[0]->setText(QString::number(shown));
        m_retryRemembered = shown;
    }
    // Where the page keeps the retry settings from the user, the box stays disabled too.
    enableControl(txtRetry[0], !chkRetryCnt->isChecked() && chkRetryCnt->isEnabled());
}

void WorkspacePage::applyHistoryRule() {
    // The table type and Database button are enabled only while History is both checked and
    // enabled.
    const bool on = chkHistory->isChecked() && chkHistory->isEnabled();
    enableControl(cmbTableType, on);
    enableControl(cmdDatabase, on);
}

std::vector<SetObjectFields::Value> WorkspacePage::values() const {
    const QString retryText = txtRetry[0]->text();
    // Unlimited gives -1. An empty box gives the remembered value, and a text retryValue rejects
    // gives 0, although changes stores nothing in that case.
    const qint32 retry =
        chkRetryCnt->isChecked()
            ? -1
            : (retryText.isEmpty() ? m_retryRemembered
                                   : PageNumbers::retryValue(retryText).value_or(0));
    // The order matters: changes reads the first six entries by index and takes the friendly name
    // from the end.
    return {{"m_strQuarnHost", txtQuarnEngine->text()},
            {"m_lRetryCnt", retry},
            {"m_lRetryInterval", PageNumbers::retryValue(txtRetry[1]->text()).value_or(0)},
            {"m_lTableType", qint32(cmbTableType->currentIndex())},
            {"m_bEnableHistory", chkHistory->isChecked()},
            {"m_strDefCtrlName", cmbDefaultController->currentText()},
            {"m_strFriendlyName", txtFriendly->text()}};
}

std::vector<SetObjectFields::Value> WorkspacePage::changes(const clsPellorWorkspace& w) const {
    // A retry value beyond a Long is not stored (nor replaced by 0): it stays in its box.
    for (QLineEdit* box : txtRetry)
        if (!box->text().isEmpty() && !PageNumbers::retryValue(box->text()))
            return {};
    std::vector<SetObjectFields::Value> v = values();
    // With no printed snapshot, or no change since print, there is nothing to store.
    if (!m_printed || PageControls::sameValues(v, *m_printed))
        return {};
    // The friendly name is always returned. The other six are kept only when one differs from the
    // workspace, so a change to the name alone gives a one-entry list.
    const SetObjectFields::Value friendly = v.back();
    v.pop_back();
    const bool differs =
        v[0].value != Variant(w.m_strQuarnHost) || v[1].value != Variant(w.m_lRetryCnt) ||
        v[2].value != Variant(w.m_lRetryInterval) || v[3].value != Variant(w.m_lTableType) ||
        v[4].value != Variant(w.m_bEnableHistory) || v[5].value != Variant(w.m_strDefCtrlName);
    if (!differs)
        v.clear();
    v.push_back(friendly);
    return v;
}

bool WorkspacePage::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a retry box shows the value that will be stored; a value beyond a Long keeps
    // the focus in the box.
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* box : txtRetry) {
            // The count box is skipped while Unlimited is checked, since it is empty then.
            if (watched != box || (box == txtRetry[0] && chkRetryCnt->isChecked()))
                continue;
            if (const auto value = PageNumbers::retryValue(box->text())) {
                // The box is rewritten as QString::number prints the parsed value, and the count
                // box's value is remembered for an empty box later.
                box->setText(QString::number(*value));
                if (box == txtRetry[0])
                    m_retryRemembered = *value;
            } else {
                // Focus is given back through a zero-delay timer, so it runs after the focus has
                // moved away.
                QTimer::singleShot(0, box, [box] {
                    box->setFocus();
                    box->selectAll();
                });
            }
        }
    }
    // The event is passed on, not consumed, so the box still handles its focus change.
    return QWidget::eventFilter(watched, event);
}

} // namespace pellor
