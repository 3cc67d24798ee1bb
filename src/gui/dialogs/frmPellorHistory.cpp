/*
 * Edits the two history databases of a workspace (the primary and the secondary) plus four
 * switches. Each record holds a connection string, a table name and a maximum record count.
 * PrintWorkingDatabase copies the workspace into m_records and snapshots values() into m_printed.
 * Only the selected tab's record is in the controls, so every tab change, copy, accept and
 * write-back first stores the shown record through StoreTabRecord. SetWorkingDatabase returns only
 * the members that differ from that snapshot, and reject reprints so a cancelled edit leaves
 * nothing to store.
 */
#include "gui/dialogs/frmPellorHistory.h"

#include "core/document/DetailValues.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/rules/DetailNumbers.h"
#include "core/document/DocumentTextLimit.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/LeaveCheck.h"
#include "gui/dialogs/TextLimits.h"
#include "gui/widgets/PageControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <exception>

namespace pellor {

namespace {
// text ids: 165-168, 538, 20062
constexpr int kFileFilter = 165;
constexpr int kFileTitle = 166;
constexpr int kUnreadable = 167;
constexpr int kDelimiter = 168;
constexpr int kCopyQuestion = 538;
constexpr int kConnectionTooLong = 20062;
} // namespace

frmPellorHistory::frmPellorHistory(const modLocale& locale, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_locale(locale), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmPellorHistory"));
    setWindowTitle(QStringLiteral("Pellor History#11000"));
    build();
    LocalizeForm(m_locale, this);
    cmdRefer->setAccessibleName(m_locale.GetString(166)); // named by the file dialog it opens
    AccessibleNames::nameControls(this);
    limitTextsToDocument(this, m_locale, m_prompter);
    // The Data Source box refuses text that contains a connection-string delimiter, since that
    // text would break the string once it is joined. Otherwise the text is accepted as typed.
    auto* dataSource = new LeaveCheck(txtADOConn[0], [](const QString& t) -> std::optional<QString> {
        if (ConnectionString::HasConnDelimiter(t))
            return std::nullopt;
        return t;
    });
    // When the box is refused, a message names the two delimiter characters "=" and ";".
    dataSource->onRefused = [this] {
        m_locale.ShowMessage(m_prompter, kDelimiter, MessageStyle::OkOnly + MessageStyle::Exclamation,
                             {}, {QStringLiteral("="), QStringLiteral(";")});
    };
    // Leaving the Max Record box always rewrites it as a number. DetailNumbers::absoluteLongValue
    // normalises whatever was typed, so the box never keeps text that cannot be stored.
    new LeaveCheck(txtHistory[1], [](const QString& t) {
        return std::optional<QString>(QString::number(DetailNumbers::absoluteLongValue(t)));
    });
    // Both table boxes are watched so that Escape resets them from the workspace instead of
    // closing the window (see eventFilter).
    txtHistory[0]->installEventFilter(this);
    txtHistory[1]->installEventFilter(this);
    // m_settingTab is set whenever the code moves the tab itself. Without it, switchTab would
    // store the controls, which still show the old record, over a record that was just loaded or
    // copied.
    connect(TabParam, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_settingTab)
            switchTab(tab);
    });
    connect(chkMaxRecord, &QCheckBox::toggled, this, &frmPellorHistory::chkMaxRecord_Click);
    connect(cmdRefer, &QPushButton::clicked, this, &frmPellorHistory::cmdRefer_Click);
    // The menu opens on press, at the button's bottom-left corner.
    connect(cmdCopyto, &QPushButton::pressed, this, [this] {
        mnuPopup->popup(cmdCopyto->mapToGlobal(QPoint(0, cmdCopyto->height())));
    });
    const QList<QAction*> items = mnuPopup->actions();
    // Each menu action is bound to its position: 0 copies primary to secondary, 1 copies secondary
    // to primary, and 2 copies to the clipboard. This must match the order of the items added in
    // build().
    for (int i = 0; i < items.size(); ++i)
        connect(items[i], &QAction::triggered, this, [this, i] { mnuPopupItem_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &frmPellorHistory::accept);
}

void frmPellorHistory::build() {
    using namespace PageControls;
    TabParam = new QTabBar(this);
    TabParam->setObjectName(QStringLiteral("TabParam"));
    TabParam->addTab(QStringLiteral("1 - Primary#11014"));
    TabParam->addTab(QStringLiteral("2 - Secondary#11015"));

    frameADO = new QGroupBox(QStringLiteral(" ADO Connection Strings #11005"), this);
    frameADO->setObjectName(QStringLiteral("frameADO"));
    auto* ado = new QFormLayout(frameADO);
    cmbADOProv = dropDown(QStringLiteral("cmbADOProv"), frameADO, true);
    cmbADOProv->addItems({QStringLiteral("SQLOLEDB.1"), QStringLiteral("MSDATAORA"),
                          QStringLiteral("Microsoft.Jet.OLEDB.3.51"), QStringLiteral("Microsoft.Jet.OLEDB.4.0")});
    addRow(ado, cmbADOProv, "OLEDB Provider : #11012");
    for (int i = 0; i < 6; ++i)
        txtADOConn[i] = textBox(QStringLiteral("txtADOConn_%1").arg(i), frameADO);
    txtADOConn[3]->setEchoMode(QLineEdit::Password);
    cmdRefer = button(QStringLiteral("cmdRefer"), "...", frameADO);
    cmdRefer->setFixedWidth(cmdRefer->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    addRow(ado, txtADOConn[0], "Data Source : #11011", rowOf(frameADO, {txtADOConn[0], cmdRefer}, txtADOConn[0]));
    addRow(ado, txtADOConn[1], "Initial Catalog : #11010");
    addRow(ado, txtADOConn[2], "User ID : #11009");
    addRow(ado, txtADOConn[3], "Password : #11008");
    addRow(ado, txtADOConn[4], "Extended Properties : #11007");
    addRow(ado, txtADOConn[5], "Misc. : #11006");

    auto* table = new QFormLayout;
    txtHistory[0] = textBox(QStringLiteral("txtHistory_0"), this);
    txtHistory[0]->setText(QStringLiteral("pellor_history"));
    addRow(table, txtHistory[0], "Table Name : #11003");
    chkMaxRecord = checkBox(QStringLiteral("chkMaxRecord"), nullptr, this);
    txtHistory[1] = textBox(QStringLiteral("txtHistory_1"), this);
    addRow(table, chkMaxRecord, "Max Record Count : #11004", rowOf(this, {chkMaxRecord, txtHistory[1]}, txtHistory[1]));

    chkAuto = checkBox(QStringLiteral("chkAuto"), "Auto Switch ( 1 to 2 )#11002", this);
    chkMeta = checkBox(QStringLiteral("chkMeta"), "Insert System Info. Record#11001", this);
    chkNoConvToBstr = checkBox(QStringLiteral("chkNoConvToBstr"), "No Conversion To BSTR#11016", this);
    chkBlobToFile = checkBox(QStringLiteral("chkBlobToFile"), "Blob to file#11017", this);

    cmdCopyto = button(QStringLiteral("cmdCopyto"), "Copy prameters...#11018", this);
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    const char* const items[] = {"Copy Primary to Secondary#11019", "Copy Secondary to Primary#11020",
                                 "Copy active parameters to clipboard as DB Provider#11021"};
    for (int i = 0; i < 3; ++i)
        mnuPopup->addAction(QString::fromUtf8(items[i]))->setObjectName(QStringLiteral("mnuPopupItem_%1").arg(i));
    cmdOK = button(QStringLiteral("cmdOK"), "OK#11013", this);
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabParam);
    layout->addWidget(frameADO);
    layout->addLayout(table);
    auto* switches = new QGridLayout;
    switches->addWidget(chkAuto, 0, 0);
    switches->addWidget(chkMeta, 0, 1);
    switches->addWidget(chkNoConvToBstr, 1, 0);
    switches->addWidget(chkBlobToFile, 1, 1);
    layout->addLayout(switches);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopyto);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    txtADOConn[0]->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    // Tab goes through the window as it reads: "..." right after the Data Source.
    QWidget* const order[] = {TabParam,      cmbADOProv,    txtADOConn[0], cmdRefer,        txtADOConn[1],
                              txtADOConn[2], txtADOConn[3], txtADOConn[4], txtADOConn[5],   txtHistory[0],
                              chkMaxRecord,  txtHistory[1], chkAuto,       chkMeta,         chkNoConvToBstr,
                              chkBlobToFile, cmdCopyto,     cmdOK};
    // Chains each control to the next in the array, so Tab follows the array's order from the tab
    // bar to OK.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmPellorHistory::setWorkspace(const std::shared_ptr<const clsPellorWorkspace>& workspace) {
    // Held weakly: if the workspace is released, printing falls back to a default workspace and
    // Escape resets nothing.
    m_clsWorkspace = workspace;
}

void frmPellorHistory::PrintWorkingDatabase() {
    const auto ws = m_clsWorkspace.lock();
    clsPellorWorkspace fresh;
    // With no live workspace, a default-constructed one supplies the values, so the controls still
    // get a consistent baseline.
    const clsPellorWorkspace& w = ws ? *ws : fresh;
    m_records[0] = {w.m_strHistoryADOCon, w.m_strTableName, w.m_lMaxRecord};
    m_records[1] = {w.m_strHistoryADOCon2nd, w.m_strTableName2nd, w.m_lMaxRecord2nd};
    chkAuto->setChecked(w.m_bAutoSwitch);
    chkMeta->setChecked(w.m_bSysInfo);
    chkNoConvToBstr->setChecked(w.m_bNoConvToBstr);
    chkBlobToFile->setChecked(w.m_bBlobToFile);
    // The guard stops currentChanged from running switchTab, which would overwrite the freshly
    // loaded record 0 with the old controls.
    m_settingTab = true;
    TabParam->setCurrentIndex(0);
    m_settingTab = false;
    ShowTabRecord(0);
    // The baseline for SetWorkingDatabase. It is taken after the controls are filled, so any
    // normalisation they apply does not count as an edit.
    m_printed = values();
}

int frmPellorHistory::selectedTab() const {
    // Any index other than 1 (including -1 with no tab selected) counts as the primary record.
    return TabParam->currentIndex() == 1 ? 1 : 0;
}

frmPellorHistory::Record frmPellorHistory::recordFromControls(int tab) const {
    // Starts from the stored record. The stored connection string is kept as it stands unless its
    // split form differs from what the controls show.
    Record r = m_records[size_t(tab)];
    ConnectionString::Split shown;
    shown.provider = cmbADOProv->currentText();
    for (int i = 0; i < 6; ++i)
        shown.boxes[size_t(i)] = txtADOConn[i]->text();
    // Rebuilding only on a difference keeps parts of the string the provider box and six boxes
    // cannot show. For example, an unedited string with extra keys survives a tab switch
    // unchanged.
    if (!(shown == ConnectionString::split(r.conn)))
        r.conn = ConnectionString::BuildConnectionString(shown.provider, shown.boxes);
    r.table = txtHistory[0]->text();
    // An unchecked Max Record box stores 0 (no limit), whatever text the box holds.
    r.max = chkMaxRecord->isChecked() ? DetailNumbers::absoluteLongValue(txtHistory[1]->text()) : 0;
    return r;
}

void frmPellorHistory::StoreTabRecord(int tab) {
    m_records[size_t(tab)] = recordFromControls(tab);
}

void frmPellorHistory::ShowTabRecord(int tab) {
    const Record& r = m_records[size_t(tab)];
    const ConnectionString::Split s = ConnectionString::split(r.conn);
    cmbADOProv->setEditText(s.provider);
    for (int i = 0; i < 6; ++i)
        txtADOConn[i]->setText(s.boxes[size_t(i)]);
    txtHistory[0]->setText(r.table);
    // m_shownTab records which record the controls now hold. It is what StoreTabRecord and
    // values() write back to, and it can differ from the tab bar while a copy is in progress.
    m_shownTab = tab;
    if (r.max > 0) {
        // Signals are blocked so the toggle does not run chkMaxRecord_Click. That slot reads the
        // selected tab's record, which is not always the record being shown here.
        const QSignalBlocker block(chkMaxRecord);
        chkMaxRecord->setChecked(true);
        txtHistory[1]->setText(QString::number(r.max));
        enableControl(txtHistory[1], true);
    } else {
        const QSignalBlocker block(chkMaxRecord);
        chkMaxRecord->setChecked(false);
        // Called directly so the unchecked state also clears and disables the count box.
        chkMaxRecord_Click();
    }
}

void frmPellorHistory::chkMaxRecord_Click() {
    if (chkMaxRecord->isChecked()) {
        // Re-checking the box restores the stored limit of the selected tab, or 0 when that record
        // has none.
        const qint32 max = m_records[size_t(selectedTab())].max;
        txtHistory[1]->setText(QString::number(max > 0 ? max : 0));
        enableControl(txtHistory[1], true);
    } else {
        txtHistory[1]->clear();
        enableControl(txtHistory[1], false);
    }
}

void frmPellorHistory::switchTab(int tab) {
    // The outgoing record is saved before the new one is shown, so switching back brings back what
    // was typed.
    StoreTabRecord(m_shownTab);
    ShowTabRecord(tab);
}

void frmPellorHistory::selectTab(int tab) {
    TabParam->setCurrentIndex(tab);
}

std::vector<SetObjectFields::Value> frmPellorHistory::values() const {
    // Works on a copy, so the const method can include unsaved control values without touching
    // m_records.
    std::array<Record, 2> r = m_records;
    r[size_t(m_shownTab)] = recordFromControls(m_shownTab);
    return {
        {"m_strHistoryADOCon", r[0].conn},
        {"m_strTableName", r[0].table},
        {"m_lMaxRecord", r[0].max},
        {"m_strHistoryADOCon2nd", r[1].conn},
        {"m_strTableName2nd", r[1].table},
        {"m_lMaxRecord2nd", r[1].max},
        {"m_bAutoSwitch", chkAuto->isChecked()},
        {"m_bSysInfo", chkMeta->isChecked()},
        {"m_bNoConvToBstr", chkNoConvToBstr->isChecked()},
        {"m_bBlobToFile", chkBlobToFile->isChecked()},
    };
}

std::vector<SetObjectFields::Value> frmPellorHistory::SetWorkingDatabase() {
    // The controls are stored first, so unsaved typing on the shown tab counts as an edit.
    StoreTabRecord(m_shownTab);
    return DetailValues::edited(values(), m_printed);
}

void frmPellorHistory::mnuPopupItem_Click(int index) {
    try {
        if (index == 0 || index == 1) {
            // For index 0, source is 0 and target is 1. For index 1, source is 1 and target is 0.
            const int source = index;
            const int target = 1 - index;
            const int answer = m_locale.ShowMessage(
                m_prompter, kCopyQuestion, MessageStyle::YesNo + MessageStyle::Question, {},
                {TabParam->tabText(source), TabParam->tabText(target)});
            if (answer != MessageResult::Yes)
                return;
            if (m_shownTab != source)
                ShowTabRecord(source); // what the target tab showed unsaved is given up
            // The source record is stored from the controls before the copy, so the target also
            // receives what was just typed on the source tab.
            StoreTabRecord(source);
            m_records[size_t(target)] = m_records[size_t(source)];
            // The target is shown before the tab bar moves, and the guarded setCurrentIndex keeps
            // switchTab from storing the source's controls into the target again.
            ShowTabRecord(target);
            m_settingTab = true;
            TabParam->setCurrentIndex(target);
            m_settingTab = false;
        } else if (index == 2) {
            // The shown record is stored first, so the clipboard gets the connection string as
            // edited, rebuilt from the boxes if they changed.
            StoreTabRecord(m_shownTab);
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(m_records[size_t(m_shownTab)].conn);
        }
    } catch (const std::exception& e) {
        qCWarning(lcPellor) << "Error frmPellorHistory.mnuPopupItem_Click" << e.what();
    }
}

void frmPellorHistory::cmdRefer_Click() {
    FileDialogRequest request;
    request.title = m_locale.GetString(kFileTitle);
    request.filter = m_locale.GetString(kFileFilter);
    request.defaultSuffix = QStringLiteral("mdb");
    const std::optional<QString> chosen = m_prompter.openFileName(request);
    if (!chosen)
        return;
    QFile file(*chosen);
    // The chosen path goes into Data Source only if the file can be opened for reading; otherwise
    // an unreadable-file message is shown and the box is unchanged.
    if (file.open(QIODevice::ReadOnly))
        txtADOConn[0]->setText(*chosen);
    else
        m_locale.ShowMessage(m_prompter, kUnreadable);
}

bool frmPellorHistory::leaveDataSource() {
    return LeaveCheck::runOn(txtADOConn[0]);
}

void frmPellorHistory::resetFromWorkspace(int box) {
    const auto ws = m_clsWorkspace.lock();
    // Nothing happens without a live workspace or when the box is disabled, as the count box is
    // while Max Record is unchecked.
    if (!ws || !txtHistory[box]->isEnabled())
        return;
    // The value is taken from the workspace member of the selected tab's record, not from
    // m_records.
    const bool primary = selectedTab() == 0;
    if (box == 0)
        txtHistory[0]->setText(primary ? ws->m_strTableName : ws->m_strTableName2nd);
    else
        txtHistory[1]->setText(QString::number(primary ? ws->m_lMaxRecord : ws->m_lMaxRecord2nd));
}

bool frmPellorHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        for (int i = 0; i < 2; ++i) {
            if (watched == txtHistory[i]) {
                resetFromWorkspace(i);
                return true; // the key does not close the window
            }
        }
    }
    // Other keys, other events and other watched objects go on to the normal handling.
    return QDialog::eventFilter(watched, event);
}

void frmPellorHistory::accept() {
    // The shown record is stored first so the length check sees the connection string as it would
    // be saved.
    StoreTabRecord(m_shownTab);
    // Each box is limited, but the connection string joins six of them.
    if (DocumentTextLimit::firstTooLong(values())) {
        // On a too-long value the window stays open and nothing is accepted.
        m_locale.ShowMessage(m_prompter, kConnectionTooLong, MessageStyle::OkOnly + MessageStyle::Exclamation,
                             {}, {QString::number(DocumentTextLimit::kMaxBytes)});
        return;
    }
    QDialog::accept();
}

void frmPellorHistory::reject() {
    // Escape elsewhere and the close box discard what was typed since the window opened: the
    // controls show the workspace again, so the next write-back finds nothing to store.
    PrintWorkingDatabase();
    QDialog::reject();
}

void frmPellorHistory::closeEvent(QCloseEvent* event) {
    // The event is ignored and reject() hides the window, so the close box takes the same discard
    // path as Cancel.
    event->ignore();
    reject();
}

void frmPellorHistory::showEvent(QShowEvent* event) {
    // Reprinted on every show, so the window always opens on the current workspace with the
    // primary tab selected.
    PrintWorkingDatabase();
    QDialog::showEvent(event);
}

} // namespace pellor
