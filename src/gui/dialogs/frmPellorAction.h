#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace pellor {

class ProcessLauncher;
class ProgramState;
class Prompter;
class clsPellorData;
class modLocale;

// The server's settings: process priority and locale, logging, the communication servers,
// the RAC and CoAP server lists and, for Tovan, the OPC UA port and logon. The values are
// read from the settings object when the window is made and reach it only by OK, which also
// marks the document as modified (the settings are saved with it, outside the edit history).
class frmPellorAction : public QDialog {
    Q_OBJECT

public:
    struct Context {
        clsPellorData& settings;
        ProgramState& state;
        qint32 variant; // ProgramVariant numbering
        Prompter& prompter;
        const modLocale& locale;
        ProcessLauncher& launcher; // starts the PKI rebuild
        QString programFolder;     // ending in "/"
        QString computerName;      // for the endpoint URL
    };

    // Tab indexes.
    enum Tab { GeneralTab, LogTab, ApiTab, RacTab, OpcUaTab, CoAPTab };

    explicit frmPellorAction(const Context& context, QWidget* parent = nullptr);

    // Enabling by variant.
    void SetModeEnableAction();
    // The OPC UA endpoint for the port in the box.
    QString BuildEndpointUrl() const;

    // OK: checks, stores into the settings object, marks the document modified and closes;
    // stays open (false) when a check refused.
    bool StoreSettings();

    // The controls (object names as the members, "chkServer_0" for chkServer[0]).
    QTabWidget* tabSetting = nullptr;
    QComboBox* cmbPrsPriority = nullptr;
    QLineEdit* txtLCID = nullptr;
    QPushButton* cmdRef = nullptr;
    QComboBox* cmbLogType = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdRefer = nullptr;
    QComboBox* cmbLogLevel = nullptr;
    QCheckBox* chkErrorLog = nullptr;
    QCheckBox* chkCapture = nullptr;
    QCheckBox* chkServer[4] = {};
    QLineEdit* txtCorbaOpt = nullptr;
    QCheckBox* chkRacServer = nullptr;
    QLineEdit* txtParam = nullptr;
    QLineEdit* txtPacketOption = nullptr;
    QLineEdit* txtEtherOption = nullptr;
    QLineEdit* txtTimeout = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QListWidget* listRACOption = nullptr;
    QLineEdit* txtPortNumber = nullptr;
    QWidget* vsPort = nullptr; // the arrows: vsPortUp, vsPortDown
    QToolButton* vsPortUp = nullptr;
    QToolButton* vsPortDown = nullptr;
    QLineEdit* txtEndpointUrl = nullptr;
    QCheckBox* chkEnaAnonymous = nullptr;
    QCheckBox* chkEnaUserPw = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QCheckBox* chkCoAPServer = nullptr;
    QLineEdit* txtConn = nullptr;
    QLineEdit* txtSendRetry = nullptr;
    QLineEdit* txtRecvRetry = nullptr;
    QLineEdit* txtTout = nullptr;
    QLineEdit* txtPacketOpt = nullptr;
    QPushButton* cmdAddCoAP = nullptr;
    QPushButton* cmdDeleteCoAP = nullptr;
    QListWidget* listCoAPOption = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneralTab();
    QWidget* buildLogTab();
    QWidget* buildApiTab();
    QWidget* buildRacTab();
    QWidget* buildOpcUaTab();
    QWidget* buildCoAPTab();
    void connectRules();
    void FillSettingLists();
    void loadSettings();

    // Click and change rules.
    void chkServerCorba_Click();
    void chkRacServer_Click();
    void chkCoAPServer_Click();
    void SetLogonEnabled(bool enabled);
    void cmbLogLevel_Change();
    void cmbLogType_Change();
    void cmdAdd_Click();
    void cmdAddCoAP_Click();
    void listRACOption_Click();
    void listCoAPOption_Click();
    void cmdRef_Click();
    void cmdRefer_Click();
    void cmdUpdate_Click();
    void txtPortNumber_Change();
    void stepPort(int step);
    void normalizeLcid();
    // False when the RAC timeout is refused (message shown, focus kept).
    bool checkRacTimeout();
    static void deleteSelected(QListWidget* list);
    static void addOptionEntries(QListWidget* list, const QStringList& entries);

    Context m_ctx;
    bool m_checkingTimeout = false;
};

} // namespace pellor
