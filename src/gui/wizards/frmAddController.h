#pragma once

#include "gui/wizards/SerialPortList.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace pellor {

class modLocale;
class Prompter;
class uctIPAddressCtrl;

// The add-controller wizard of the KESTRIN variant. Page 0 asks for the controller model and
// name, page 1 for the connection (Ethernet with an IP address, or for Palisk controllers
// also RS232C with port and baud rate) and builds the connection parameter string.
//
// The caller sets CurrentPage and SelectPage (and for an edit the model, SwitchControlEnable
// and ReadParam), runs the dialog modally, and reads m_strNewCtrlName, m_strNewParam and
// m_lProviderType unless Cancel is true. The serial ports are listed once, when the wizard
// is created.
class frmAddController : public QDialog {
    Q_OBJECT

public:
    // ports lists the serial ports; empty means openableSerialPorts().
    frmAddController(const modLocale& locale, Prompter& prompter,
                     SerialPortSource ports = SerialPortSource(), QWidget* parent = nullptr);
    ~frmAddController() override;

    qint32 CurrentPage = 0;  // 0 model and name, 1 connection
    bool SelectPage = false; // only the page CurrentPage, without Back
    bool Cancel = false;
    qint32 m_lProviderType = 0; // 0 Palisk, 1 Tarvik
    QString m_strNewCtrlName;
    QString m_strNewParam;

    // Puts the name into the name box and shows the connection of the parameter string;
    // a parameter that cannot be read shows the connection of a new controller.
    void ReadParam(const QString& strCtrlName, const QString& strParam);
    // Tarvik (non-zero model): Ethernet only, the serial controls hidden; Palisk: shown.
    void SwitchControlEnable(qint32 lModel);
    // Ethernet to the default address, the first port and the first list entries.
    void SetDefaultConnection();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPages();
    void ShowPage(int page);
    void applyLinkChoice();
    void cmdNext_Click();
    void cmdPrev_Click();
    bool finish();
    void selectProviderOption();

    const modLocale& m_locale;
    Prompter& m_prompter;

    QStackedWidget* m_pages = nullptr;
    std::array<QWidget*, 2> fraPage{};
    QLabel* lblProvider = nullptr;
    std::array<QRadioButton*, 2> optProvider{};
    std::array<QLabel*, 2> lblCaption{};
    QLabel* lblCtrlName = nullptr;
    QLineEdit* txtCtrlName = nullptr;
    std::array<QRadioButton*, 2> optDevice{};
    QLabel* lblIPAddr = nullptr;
    uctIPAddressCtrl* uctIPAddr = nullptr;
    QLabel* lblPort = nullptr;
    QComboBox* cmbPort = nullptr;
    QLabel* lblBaudRate = nullptr;
    QComboBox* cmbBaudRate = nullptr;
    QLabel* lblParity = nullptr;
    QComboBox* cmbParity = nullptr;
    QLabel* lblDataBit = nullptr;
    QComboBox* cmbDataBit = nullptr;
    QLabel* lblStopBit = nullptr;
    QComboBox* cmbStopBit = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace pellor
