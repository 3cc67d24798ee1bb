/*
 * Runs the server settings dialog. The constructor builds the six tab pages, fills the choice
 * lists from the locale and copies the settings object into the controls; only then does it
 * connect the change rules, so loading runs no handler. The rule helpers work out enabling from
 * the variant, the ticked boxes and the chosen log type and level, and each rule runs once at load
 * and again on every change. An event filter on three line edits normalizes the locale ID and
 * checks the RAC timeout when focus leaves, and makes Up/Down step the port. StoreSettings, bound
 * to OK, is the only path that writes back into the settings object and marks the program state
 * modified.
 */
#include "gui/dialogs/frmPellorAction.h"

#include "core/app/ProgramState.h"
#include "core/platform/CommonAppData.h"
#include "core/platform/LaunchFailure.h"
#include "core/platform/ProcessLauncher.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/rules/ServerOptionStrings.h"
#include "core/rules/ServerSettingsRules.h"
#include "core/settings/clsPellorData.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/frmLocales.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>

namespace pellor {

namespace {

// Compared with the context's variant: only this variant shows the OPC UA tab, and only it
// requires a username and password when that logon is ticked.
constexpr qint32 Tovan = 3;
constexpr int StoredRealtime = 5; // a priority the list has no entry for

// A partially checked box counts as not ticked.
bool ticked(const QCheckBox* box) {
    return box->checkState() == Qt::Checked;
}

// An index outside the list shows no selection (-1). For example, a stored log level of 7 against
// five entries shows nothing. StoreSettings then skips that field, so the stored value survives OK
// unchanged.
void setIndexOrNone(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace

// m_ctx keeps references to the settings, state, prompter, locale and launcher, so those objects
// must outlive the dialog.
frmPellorAction::frmPellorAction(const Context& context, QWidget* parent)
    : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmPellorAction"));
    setWindowTitle(QStringLiteral("Settings#4000"));
    setModal(true);

    // Tabs are added in the order of the Tab enum, which later calls use as indexes (GeneralTab,
    // RacTab, OpcUaTab).
    tabSetting = new QTabWidget;
    tabSetting->setObjectName(QStringLiteral("tabSetting"));
    tabSetting->addTab(buildGeneralTab(), QStringLiteral("General#4001"));
    tabSetting->addTab(buildLogTab(), QStringLiteral("Log#4002"));
    tabSetting->addTab(buildApiTab(), QStringLiteral("API#4003"));
    tabSetting->addTab(buildRacTab(), QStringLiteral("RAC#4004"));
    tabSetting->addTab(buildOpcUaTab(), QStringLiteral("OPC UA#4026"));
    tabSetting->addTab(buildCoAPTab(), QStringLiteral("CoAP#4038"));

    // OK is the default button, so Enter in a line edit presses it; every other button has
    // auto-default turned off.
    cmdOK = new QPushButton(QStringLiteral("&OK#4024"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel#4025"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSetting);
    layout->addLayout(buttons);
    resize(520, 460);

    // Runs once every control exists; the arrow and browse tips and the list names are then set
    // from the locale by id.
    LocalizeForm(m_ctx.locale, this);
    // text ids: 4042-4047
    vsPortUp->setToolTip(m_ctx.locale.GetString(4042));
    vsPortDown->setToolTip(m_ctx.locale.GetString(4043));
    cmdRef->setToolTip(m_ctx.locale.GetString(4044));
    cmdRefer->setToolTip(m_ctx.locale.GetString(4045));
    listRACOption->setAccessibleName(m_ctx.locale.GetString(4046));
    listCoAPOption->setAccessibleName(m_ctx.locale.GetString(4047));
    // The lists must be filled before loadSettings, or its indexes would fall outside them and the
    // boxes would show no selection.
    FillSettingLists();
    tabSetting->setCurrentIndex(GeneralTab);
    loadSettings();
    // Connected after loading, so filling the controls runs none of the handlers; loadSettings
    // applies the rules itself.
    connectRules();
    AccessibleNames::nameControls(this);
}

// A list position is the value stored for it, so the id order here must not change. For example,
// the fourth priority entry (id 541) stores 3.
void frmPellorAction::FillSettingLists() {
    const modLocale& l = m_ctx.locale;
    // text ids: 258-260, 540, 541 (priorities), 262-266, 543 (log types), 267-271 (levels)
    cmbPrsPriority->clear();
    for (int id : {258, 540, 259, 541, 260})
        cmbPrsPriority->addItem(l.GetString(id));
    cmbLogType->clear();
    for (int id : {262, 263, 264, 265, 266, 543})
        cmbLogType->addItem(l.GetString(id));
    cmbLogLevel->clear();
    for (int id = 267; id <= 271; ++id)
        cmbLogLevel->addItem(l.GetString(id));
}

// Copies each stored value into its control, then runs the enabling rules in a fixed order.
void frmPellorAction::loadSettings() {
    const clsPellorData& s = m_ctx.settings;
    // The entry is appended only when it is stored, so the list grows to six entries and index 5
    // is in range for setIndexOrNone. Without it the box would show no selection.
    if (s.m_iProcessPriority == StoredRealtime) {
        // The list stops at "high"; a stored realtime priority is shown, and kept, as such.
        // text ids: 261
        cmbPrsPriority->addItem(m_ctx.locale.GetString(261));
    }
    setIndexOrNone(cmbPrsPriority, s.m_iProcessPriority);
    txtLCID->setText(QString::number(s.m_lLCID));
    setIndexOrNone(cmbLogType, s.m_iLogType);
    setIndexOrNone(cmbLogLevel, s.m_iLogLevel);
    chkErrorLog->setChecked(s.m_bNotRepeatErr);
    chkCapture->setChecked(s.m_bRACCapture);
    chkServer[0]->setChecked(s.m_bDcomEnabled);
    chkServer[1]->setChecked(s.m_bDDEEnabled);
    chkServer[2]->setChecked(s.m_bJNIEnabled);
    chkServer[3]->setChecked(s.m_bCORBAEnabled);
    txtCorbaOpt->setText(s.m_strCORBAOption);
    chkRacServer->setChecked(s.m_bRacEnabled);
    addOptionEntries(listRACOption, s.m_colRacOpt);

    // The OPC UA values are loaded in every variant, so that OK keeps them where the tab
    // is hidden.
    txtPortNumber->setText(QString::number(s.m_lOPCUAPortNumber));
    // Built from the port just put in the box, so txtPortNumber must be filled first.
    txtEndpointUrl->setText(BuildEndpointUrl());
    chkEnaAnonymous->setChecked(s.m_bOPCUAEnaAnonymous);
    chkEnaUserPw->setChecked(s.m_bOPCUAEnaUserPw);
    txtUsername->setText(s.m_strOPCUAUsername);
    txtPassword->setText(s.m_strOPCUAPassword);
    // Called by hand because the toggled connection does not exist yet.
    SetLogonEnabled(ticked(chkEnaUserPw));
    // Only the tab is hidden; its controls stay filled, and StoreSettings writes them back in
    // every variant.
    tabSetting->setTabVisible(OpcUaTab, m_ctx.variant == Tovan);

    chkCoAPServer->setChecked(s.m_bCoAPEnabled);
    addOptionEntries(listCoAPOption, s.m_colCoAPOpt);

    // These rules set enabling, and the file box's text, from the loaded values.
    // cmbLogLevel_Change comes after SetModeEnableAction because both set chkCapture's enabling,
    // and the log level rule must have the last word.
    cmbLogType_Change();
    chkServerCorba_Click();
    chkRacServer_Click();
    chkCoAPServer_Click();
    SetModeEnableAction();
    cmbLogLevel_Change();
}

// The list slots hang on both itemClicked and currentRowChanged, so moving through a list with the
// keyboard also loads the fields.
void frmPellorAction::connectRules() {
    connect(chkServer[3], &QCheckBox::toggled, this, &frmPellorAction::chkServerCorba_Click);
    connect(chkRacServer, &QCheckBox::toggled, this, &frmPellorAction::chkRacServer_Click);
    connect(chkCoAPServer, &QCheckBox::toggled, this, &frmPellorAction::chkCoAPServer_Click);
    connect(chkEnaUserPw, &QCheckBox::toggled, this, &frmPellorAction::SetLogonEnabled);
    connect(cmbLogLevel, &QComboBox::currentIndexChanged, this,
            &frmPellorAction::cmbLogLevel_Change);
    connect(cmbLogType, &QComboBox::currentIndexChanged, this, &frmPellorAction::cmbLogType_Change);
    connect(cmdAdd, &QPushButton::clicked, this, &frmPellorAction::cmdAdd_Click);
    connect(cmdAddCoAP, &QPushButton::clicked, this, &frmPellorAction::cmdAddCoAP_Click);
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteSelected(listRACOption); });
    connect(cmdDeleteCoAP, &QPushButton::clicked, this, [this] { deleteSelected(listCoAPOption); });
    connect(listRACOption, &QListWidget::itemClicked, this, &frmPellorAction::listRACOption_Click);
    connect(listRACOption, &QListWidget::currentRowChanged, this,
            &frmPellorAction::listRACOption_Click);
    connect(listCoAPOption, &QListWidget::itemClicked, this,
            &frmPellorAction::listCoAPOption_Click);
    connect(listCoAPOption, &QListWidget::currentRowChanged, this,
            &frmPellorAction::listCoAPOption_Click);
    connect(cmdRef, &QPushButton::clicked, this, &frmPellorAction::cmdRef_Click);
    connect(cmdRefer, &QPushButton::clicked, this, &frmPellorAction::cmdRefer_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmPellorAction::cmdUpdate_Click);
    connect(txtPortNumber, &QLineEdit::textChanged, this, &frmPellorAction::txtPortNumber_Change);
    connect(vsPortUp, &QToolButton::clicked, this, [this] { stepPort(+1); });
    connect(vsPortDown, &QToolButton::clicked, this, [this] { stepPort(-1); });
    // Switching tabs also rewrites the locale ID box as a number.
    connect(tabSetting, &QTabWidget::currentChanged, this, &frmPellorAction::normalizeLcid);
    connect(cmdOK, &QPushButton::clicked, this, &frmPellorAction::StoreSettings);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPellorAction::reject);
    // The filter acts on focus leaving txtLCID and txtTimeout, and on arrow keys in txtPortNumber.
    for (QLineEdit* edit : {txtLCID, txtTimeout, txtPortNumber})
        edit->installEventFilter(this);
}

// The loop skips chkServer[0], which is disabled in every variant; its stored value is only
// carried through to StoreSettings.
void frmPellorAction::SetModeEnableAction() {
    const ServerSettingsRules::VariantEnabling e =
        ServerSettingsRules::EnablingForVariant(m_ctx.variant);
    // cmbLogLevel_Change may set this enabling again from the chosen level.
    chkCapture->setEnabled(e.capture);
    for (int i = 1; i <= 3; ++i)
        chkServer[i]->setEnabled(e.servers);
    chkRacServer->setEnabled(e.racAndCoap);
    chkCoAPServer->setEnabled(e.racAndCoap);
    chkServer[0]->setEnabled(false);
}

// Reads the box on each call, so the URL follows the text as it is typed.
QString frmPellorAction::BuildEndpointUrl() const {
    return ServerSettingsRules::BuildEndpointUrl(
        m_ctx.computerName, ServerSettingsRules::PortNumber(txtPortNumber->text()));
}

void frmPellorAction::chkServerCorba_Click() {
    enableControl(txtCorbaOpt, ticked(chkServer[3]));
}

void frmPellorAction::chkRacServer_Click() {
    const bool on = ticked(chkRacServer);
    for (QWidget* w : std::initializer_list<QWidget*>{txtParam, txtPacketOption, txtEtherOption,
                                                      txtTimeout, cmdAdd, cmdDelete, listRACOption})
        enableControl(w, on);
}

void frmPellorAction::chkCoAPServer_Click() {
    const bool on = ticked(chkCoAPServer);
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtConn, txtSendRetry, txtRecvRetry, txtTout, txtPacketOpt,
                                         cmdAddCoAP, cmdDeleteCoAP, listCoAPOption})
        enableControl(w, on);
}

void frmPellorAction::SetLogonEnabled(bool enabled) {
    enableControl(txtUsername, enabled);
    enableControl(txtPassword, enabled);
}

// When the rule returns nothing for this variant and level, chkCapture keeps its current enabling.
void frmPellorAction::cmbLogLevel_Change() {
    if (const std::optional<bool> capture =
            ServerSettingsRules::CaptureEnabledForLevel(m_ctx.variant, cmbLogLevel->currentIndex()))
        chkCapture->setEnabled(*capture);
}

// The text comes from the stored file name or UDP parameter, not from the box, so text typed for
// one type is replaced when the type changes. StoreSettings writes it back only for types 4 and 5.
void frmPellorAction::cmbLogType_Change() {
    const ServerSettingsRules::LogFileField field = ServerSettingsRules::LogFileFieldFor(
        cmbLogType->currentIndex(), m_ctx.settings.m_strFileName, m_ctx.settings.m_strUDPParam);
    enableControl(txtFile, field.fileEnabled);
    enableControl(cmdRefer, field.browseEnabled);
    txtFile->setText(field.text);
}

// An empty result adds nothing. There is no duplicate check, so the same entry can be listed, and
// stored, twice.
void frmPellorAction::cmdAdd_Click() {
    const QString entry = ServerOptionStrings::BuildRacOption(
        {txtParam->text(), txtPacketOption->text(), txtEtherOption->text(), txtTimeout->text()});
    if (!entry.isEmpty())
        addOptionEntries(listRACOption, {entry});
}

void frmPellorAction::cmdAddCoAP_Click() {
    const QString entry = ServerOptionStrings::BuildCoAPOption(
        {txtConn->text(), txtSendRetry->text(), txtRecvRetry->text(), txtTout->text(),
         txtPacketOpt->text()});
    if (!entry.isEmpty())
        addOptionEntries(listCoAPOption, {entry});
}

// Each new item is created with the list as its parent, so the list owns it.
void frmPellorAction::addOptionEntries(QListWidget* list, const QStringList& entries) {
    // An entry wider than the list still shows whole in its tool tip.
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, list);
        item->setToolTip(entry);
    }
}

// Only the first selected item is removed, and it is removed only when something is selected.
void frmPellorAction::deleteSelected(QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const QSignalBlocker quiet(list); // the boxes keep what they show
    // takeItem hands the item back unowned, so the delete frees it.
    delete list->takeItem(list->row(selected.first()));
    list->clearSelection();
}

// Loads the current entry's fields into the boxes, where they can be edited and added again; the
// list's tool tip then shows the whole entry.
void frmPellorAction::listRACOption_Click() {
    const QListWidgetItem* item = listRACOption->currentItem();
    if (!item)
        return;
    const ServerOptionStrings::RacFields f = ServerOptionStrings::SplitRacOption(item->text());
    txtParam->setText(f.conn);
    txtPacketOption->setText(f.packetOpt);
    txtEtherOption->setText(f.etherOpt);
    txtTimeout->setText(f.timeout);
    listRACOption->setToolTip(item->text());
}

void frmPellorAction::listCoAPOption_Click() {
    const QListWidgetItem* item = listCoAPOption->currentItem();
    if (!item)
        return;
    const ServerOptionStrings::CoAPFields f = ServerOptionStrings::SplitCoAPOption(item->text());
    txtConn->setText(f.conn);
    txtSendRetry->setText(f.sendRetry);
    txtRecvRetry->setText(f.recvRetry);
    txtTout->setText(f.timeout);
    txtPacketOpt->setText(f.packetOpt);
    listCoAPOption->setToolTip(item->text());
}

// The box always ends up holding digits, because NormalizeLcid returns a number and
// QString::number writes it back.
void frmPellorAction::normalizeLcid() {
    txtLCID->setText(QString::number(ServerSettingsRules::NormalizeLcid(txtLCID->text())));
}

// Normalized first so that toInt reads a number; when the chooser is cancelled, the box keeps its
// value.
void frmPellorAction::cmdRef_Click() {
    normalizeLcid();
    frmLocales chooser(m_ctx.locale, this);
    chooser.setLocaleID(txtLCID->text().toInt());
    chooser.exec();
    if (!chooser.Cancel())
        txtLCID->setText(QString::number(chooser.LocaleID()));
}

// No result, or an empty path, leaves the box unchanged.
void frmPellorAction::cmdRefer_Click() {
    FileDialogRequest request;
    request.title = m_ctx.locale.GetString(164);
    request.filter = m_ctx.locale.GetString(163);
    request.initialPath = m_ctx.programFolder;
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> chosen = m_ctx.prompter.openFileName(request);
    if (chosen && !chosen->isEmpty())
        txtFile->setText(*chosen);
}

// The script path is relative to the program folder. The environment variable is set in this
// process, so the detached shell inherits it. If the folder cannot be made, the method returns
// without a message.
void frmPellorAction::cmdUpdate_Click() {
    const QString script = m_ctx.programFolder + QStringLiteral("../../Tovan/PKI/create_store.sh");
    const QString common = commonAppDataFolder();
    if (!common.isEmpty()) {
        if (!QDir().mkpath(common))
            return; // the script could not keep its store there
        qputenv("COMMON_APPDATA", QFile::encodeName(common));
    }
    QString failure;
    // A missing script is reported with the ENOENT text, through the same message as a failed
    // start.
    if (!QFileInfo::exists(script)) {
        failure = LaunchFailure::describe(m_ctx.locale, script, qt_error_string(ENOENT));
    } else {
        const QString shell = QStringLiteral("/bin/sh");
        const LaunchResult r =
            m_ctx.launcher.startDetached(shell, {script}, QFileInfo(script).absolutePath());
        // Only the start of the shell is checked; the detached script's own outcome is not
        // reported.
        if (!r.started)
            failure = LaunchFailure::describe(m_ctx.locale, shell, r.errorString);
    }
    if (!failure.isEmpty())
        m_ctx.locale.ShowMessage(m_ctx.prompter, failure,
                                 MessageStyle::OkOnly + MessageStyle::Exclamation);
}

// When the rule changes the text, setText re-enters this handler with the kept text, which then
// matches and updates the URL. The first pass returns so the URL is not built twice.
void frmPellorAction::txtPortNumber_Change() {
    const QString text = txtPortNumber->text();
    const QString kept = ServerSettingsRules::PortText(text, m_ctx.settings.m_lOPCUAPortNumber);
    if (kept != text) {
        txtPortNumber->setText(kept); // comes back here with a number
        return;
    }
    txtEndpointUrl->setText(BuildEndpointUrl());
}

// Writing the result fires txtPortNumber_Change, which checks the text and updates the URL.
void frmPellorAction::stepPort(int step) {
    txtPortNumber->setText(
        QString::number(ServerSettingsRules::StepPort(txtPortNumber->text(), step)));
}

// m_checkingTimeout is true while the message and the focus moves run, so the FocusOut events they
// cause schedule no second check.
bool frmPellorAction::checkRacTimeout() {
    if (ServerSettingsRules::RacTimeoutAcceptable(txtTimeout->text()))
        return true;
    m_checkingTimeout = true;
    m_ctx.locale.ShowMessage(m_ctx.prompter, 162, MessageStyle::OkOnly + MessageStyle::Exclamation);
    tabSetting->setCurrentIndex(RacTab);
    txtTimeout->setFocus();
    txtTimeout->selectAll();
    m_checkingTimeout = false;
    return false;
}

bool frmPellorAction::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus going to another window (a message box, the menu) is no leaving.
        const bool leaving =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        // Leaving the locale box normalizes it right away. Leaving the timeout box checks it
        // unless a check is already running or focus went to Cancel.
        if (watched == txtLCID && leaving) {
            normalizeLcid();
        } else if (watched == txtTimeout && leaving && !m_checkingTimeout &&
                   QApplication::focusWidget() != cmdCancel) {
            // After the event, so that the focus can be taken back.
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) // not after OK or Cancel closed the window
                    checkRacTimeout();
            });
        }
    } else if (watched == txtPortNumber && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down are consumed (true), so the line edit does not also handle them.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepPort(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    // Every other event goes on to the base class.
    return QDialog::eventFilter(watched, event);
}

// Normalized first so the box and the stored value agree.
bool frmPellorAction::StoreSettings() {
    normalizeLcid();
    // Only this variant refuses to close while a username or password is empty with that logon
    // ticked.
    if (m_ctx.variant == Tovan && ticked(chkEnaUserPw) &&
        (txtUsername->text().isEmpty() || txtPassword->text().isEmpty())) {
        m_ctx.locale.ShowMessage(m_ctx.prompter, 537,
                                 MessageStyle::OkOnly + MessageStyle::Exclamation);
        return false;
    }
    clsPellorData& s = m_ctx.settings;
    // With no selection (-1), the stored value stays as loaded. The appended realtime entry is
    // stored as 5.
    if (cmbPrsPriority->currentIndex() >= 0)
        s.m_iProcessPriority = static_cast<qint16>(cmbPrsPriority->currentIndex());
    s.m_lLCID = ServerSettingsRules::NormalizeLcid(txtLCID->text());
    if (cmbLogType->currentIndex() >= 0)
        s.m_iLogType = static_cast<qint16>(cmbLogType->currentIndex());
    // The file box holds the file name for type 4 and the UDP parameter for type 5; other types
    // store neither.
    if (s.m_iLogType == 4)
        s.m_strFileName = txtFile->text();
    else if (s.m_iLogType == 5)
        s.m_strUDPParam = txtFile->text();
    if (cmbLogLevel->currentIndex() >= 0)
        s.m_iLogLevel = static_cast<qint16>(cmbLogLevel->currentIndex());
    s.m_bNotRepeatErr = ticked(chkErrorLog);
    s.m_bRACCapture = ticked(chkCapture);
    s.m_bDcomEnabled = ticked(chkServer[0]);
    s.m_bDDEEnabled = ticked(chkServer[1]);
    s.m_bJNIEnabled = ticked(chkServer[2]);
    s.m_bCORBAEnabled = ticked(chkServer[3]);
    s.m_strCORBAOption = txtCorbaOpt->text();
    s.m_bRacEnabled = ticked(chkRacServer);
    // The OPC UA values are written in every variant, including where their tab is hidden.
    s.m_lOPCUAPortNumber = ServerSettingsRules::PortNumber(txtPortNumber->text());
    s.m_bOPCUAEnaAnonymous = ticked(chkEnaAnonymous);
    s.m_bOPCUAEnaUserPw = ticked(chkEnaUserPw);
    s.m_strOPCUAUsername = txtUsername->text();
    s.m_strOPCUAPassword = txtPassword->text();
    s.m_bCoAPEnabled = ticked(chkCoAPServer);
    // Both lists replace the stored collections in their displayed order.
    s.m_colRacOpt.clear();
    for (int i = 0; i < listRACOption->count(); ++i)
        s.m_colRacOpt.append(listRACOption->item(i)->text());
    s.m_colCoAPOpt.clear();
    for (int i = 0; i < listCoAPOption->count(); ++i)
        s.m_colCoAPOpt.append(listCoAPOption->item(i)->text());
    // Marked modified before accept closes the window.
    m_ctx.state.setModified(true);
    accept();
    return true;
}

} // namespace pellor
