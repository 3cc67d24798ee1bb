/*
 * The two-page add-controller dialog. buildPages creates, lays out and wires the controls; the
 * constructor localises them, lists the ports and sets the default connection; showEvent applies
 * the caller's page and places the focus. The radio button groups keep m_lProviderType and the
 * enabled Ethernet or serial controls in step with what is checked. Next either moves to page 1 or
 * runs finish, which turns the link choice into a parameter string and stores it with the name.
 */
#include "gui/wizards/frmAddController.h"

#include "core/platform/modLocale.h"
#include "core/robot/ConnectionParameter.h"
#include "gui/widgets/PageControls.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/wizards/WizardButtons.h"
#include "gui/wizards/uctIPAddressCtrl.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pellor {

namespace {

// text ids: 13017, 13018
constexpr int NoPortSelectedText = 13017;
constexpr int OctetNameText = 13018;

} // namespace

frmAddController::frmAddController(const modLocale& locale, Prompter& prompter,
                                   SerialPortSource ports, QWidget* parent)
    : QDialog(parent), m_locale(locale), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmAddController"));
    setWindowTitle(QStringLiteral("PellorConfig"));
    buildPages();

    // Opening: the captions in the current language, page 0, the default connection.
    LocalizeForm(m_locale, this);
    // Each octet field is named from text 13018 with its 1-based position: field 0 gets the
    // argument "1", field 1 gets "2".
    for (int i = 0; i < uctIPAddressCtrl::FieldCount; ++i)
        uctIPAddr->field(i)->setAccessibleName(
            m_locale.GetStringArgs(OctetNameText, {QString::number(i + 1)}));
    AccessibleNames::nameControls(this);

    // An empty SerialPortSource means probing the machine's ports, and the list is read only here.
    // Each entry shows the port name and carries the port number as item data, which finish and
    // ReadParam rely on.
    const QList<SerialPortNumbering::Port> listed = ports ? ports() : openableSerialPorts();
    for (const SerialPortNumbering::Port& port : listed)
        cmbPort->addItem(port.name, port.number);
    // SetDefaultConnection runs after the ports are listed, so it can select the first port, or
    // nothing when the list is empty.
    SetDefaultConnection();
    ShowPage(0);
    cmdNext->setEnabled(!txtCtrlName->text().isEmpty());
    Cancel = false;
}

frmAddController::~frmAddController() = default;

void frmAddController::buildPages() {
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stkPages"));

    // Page 0: model and name.
    fraPage[0] = new QWidget(m_pages);
    fraPage[0]->setObjectName(QStringLiteral("fraPage_0"));
    lblProvider = PageControls::noteLabel(QStringLiteral("Choose the model of the controller to add.#13014"),
                               QStringLiteral("lblProvider"), fraPage[0]);
    optProvider[0] = new QRadioButton(QStringLiteral("Palisk#13015"), fraPage[0]);
    optProvider[0]->setObjectName(QStringLiteral("optProvider_0"));
    // Palisk is checked before the group is connected, which matches the default m_lProviderType
    // of 0.
    optProvider[0]->setChecked(true);
    optProvider[1] = new QRadioButton(QStringLiteral("Tarvik#13016"), fraPage[0]);
    optProvider[1]->setObjectName(QStringLiteral("optProvider_1"));
    // The button ids 0 and 1 are the model numbers, so the handler stores the id directly. The
    // signal also fires for the button being unchecked, and that call is ignored.
    auto* providers = new QButtonGroup(fraPage[0]);
    providers->addButton(optProvider[0], 0);
    providers->addButton(optProvider[1], 1);
    connect(providers, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_lProviderType = id;
    });
    lblCaption[0] = PageControls::noteLabel(QStringLiteral("Enter the name of the controller to add.#13000"),
                                 QStringLiteral("lblCaption_0"), fraPage[0]);
    txtCtrlName = new QLineEdit(fraPage[0]);
    txtCtrlName->setObjectName(QStringLiteral("txtCtrlName"));
    lblCtrlName = PageControls::captionLabel(QStringLiteral("Controller Name : #13001"),
                             QStringLiteral("lblCtrlName"), txtCtrlName, fraPage[0]);
    // Next stays disabled while the name is empty. ShowPage applies the same rule when page 0 is
    // shown.
    connect(txtCtrlName, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdNext->setEnabled(!text.isEmpty()); });

    auto* models = new QHBoxLayout;
    models->addWidget(optProvider[0]);
    models->addWidget(optProvider[1]);
    models->addStretch();
    auto* name = new QHBoxLayout;
    name->addWidget(lblCtrlName);
    name->addWidget(txtCtrlName, 1);
    auto* page0 = new QVBoxLayout(fraPage[0]);
    page0->addWidget(lblProvider);
    page0->addLayout(models);
    page0->addSpacing(8);
    page0->addWidget(lblCaption[0]);
    page0->addLayout(name);
    page0->addStretch();

    // Page 1: connection.
    fraPage[1] = new QWidget(m_pages);
    fraPage[1]->setObjectName(QStringLiteral("fraPage_1"));
    lblCaption[1] = PageControls::noteLabel(QStringLiteral("Choose how the controller is connected.#13002"),
                                 QStringLiteral("lblCaption_1"), fraPage[1]);
    optDevice[0] = new QRadioButton(QStringLiteral("&Ethernet#13003"), fraPage[1]);
    optDevice[0]->setObjectName(QStringLiteral("optDevice_0"));
    uctIPAddr = new uctIPAddressCtrl(fraPage[1]);
    uctIPAddr->setObjectName(QStringLiteral("uctIPAddr"));
    lblIPAddr = PageControls::captionLabel(QStringLiteral("IP Address : #13004"), QStringLiteral("lblIPAddr"),
                           uctIPAddr, fraPage[1]);
    optDevice[1] = new QRadioButton(QStringLiteral("&RS232C#13005"), fraPage[1]);
    optDevice[1]->setObjectName(QStringLiteral("optDevice_1"));
    auto* devices = new QButtonGroup(fraPage[1]);
    devices->addButton(optDevice[0], 0);
    devices->addButton(optDevice[1], 1);
    // Only the newly checked button calls applyLinkChoice, so each switch between Ethernet and
    // RS232C updates the controls once.
    connect(devices, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            applyLinkChoice();
    });

    auto combo = [this](const QString& name) {
        auto* box = new QComboBox(fraPage[1]);
        box->setObjectName(name);
        return box;
    };
    cmbPort = combo(QStringLiteral("cmbPort"));
    lblPort = PageControls::captionLabel(QStringLiteral("Port No. : #13006"), QStringLiteral("lblPort"), cmbPort,
                         fraPage[1]);
    cmbBaudRate = combo(QStringLiteral("cmbBaudRate"));
    // Each rate is shown with a "bps" suffix and also kept as item data. A rate of 9600 reads
    // "9600bps" on screen, and finish gets 9600 back from currentData.
    for (int rate : ConnectionParameter::baudRates())
        cmbBaudRate->addItem(QStringLiteral("%1bps").arg(rate), rate);
    lblBaudRate = PageControls::captionLabel(QStringLiteral("Baudrate : #13007"), QStringLiteral("lblBaudRate"),
                             cmbBaudRate, fraPage[1]);
    cmbParity = combo(QStringLiteral("cmbParity"));
    // Parity, data length and stop bit each have a single fixed entry, and applyLinkChoice keeps
    // these three boxes disabled.
    cmbParity->addItem(QStringLiteral("N - None"));
    lblParity = PageControls::captionLabel(QStringLiteral("Parity : #13008"), QStringLiteral("lblParity"),
                           cmbParity, fraPage[1]);
    cmbDataBit = combo(QStringLiteral("cmbDataBit"));
    cmbDataBit->addItem(QStringLiteral("8"));
    lblDataBit = PageControls::captionLabel(QStringLiteral("Data Length : #13009"), QStringLiteral("lblDataBit"),
                            cmbDataBit, fraPage[1]);
    cmbStopBit = combo(QStringLiteral("cmbStopBit"));
    cmbStopBit->addItem(QStringLiteral("1"));
    lblStopBit = PageControls::captionLabel(QStringLiteral("Stop Bit : #13010"), QStringLiteral("lblStopBit"),
                            cmbStopBit, fraPage[1]);

    auto* grid = new QGridLayout;
    // Column 0 is a 16-pixel indent under the radio buttons, which span columns 0 to 2. Column 3
    // takes the spare width, so the labels and controls stay at their natural size on the left.
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(3, 1);
    int row = 0;
    // The rows are: 0 Ethernet, 1 IP address, 2 RS232C, then 3 to 7 for port, baud rate, parity,
    // data length and stop bit.
    grid->addWidget(optDevice[0], row++, 0, 1, 3);
    grid->addWidget(lblIPAddr, row, 1);
    grid->addWidget(uctIPAddr, row++, 2, Qt::AlignLeft);
    grid->addWidget(optDevice[1], row++, 0, 1, 3);
    const std::pair<QLabel*, QComboBox*> serialRows[] = {{lblPort, cmbPort},
                                                         {lblBaudRate, cmbBaudRate},
                                                         {lblParity, cmbParity},
                                                         {lblDataBit, cmbDataBit},
                                                         {lblStopBit, cmbStopBit}};
    for (const auto& [label, box] : serialRows) {
        grid->addWidget(label, row, 1);
        grid->addWidget(box, row++, 2);
    }
    auto* page1 = new QVBoxLayout(fraPage[1]);
    page1->addWidget(lblCaption[1]);
    page1->addLayout(grid);
    page1->addStretch();

    // Stack indexes 0 and 1 are the page numbers that ShowPage and CurrentPage use.
    m_pages->addWidget(fraPage[0]);
    m_pages->addWidget(fraPage[1]);

    const WizardButtons buttons = layOutWizard(this, m_pages);
    cmdPrev = buttons.prev;
    cmdNext = buttons.next;
    cmdCancel = buttons.cancel;
    connect(cmdPrev, &QPushButton::clicked, this, &frmAddController::cmdPrev_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmAddController::cmdNext_Click);
    // Cancel goes through the overridden reject, which sets Cancel before closing.
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddController::reject);


    // Focus runs through the model options, the name, the Ethernet option, the IP fields from
    // first to last, the RS232C option, port and baud rate, and then the buttons.
    setTabOrder(optProvider[0], optProvider[1]);
    setTabOrder(optProvider[1], txtCtrlName);
    setTabOrder(txtCtrlName, optDevice[0]);
    setTabOrder(optDevice[0], uctIPAddr->field(0));
    setTabOrder(uctIPAddr->field(uctIPAddressCtrl::FieldCount - 1), optDevice[1]);
    setTabOrder(optDevice[1], cmbPort);
    setTabOrder(cmbPort, cmbBaudRate);
    setTabOrder(cmbBaudRate, cmdPrev);
    setTabOrder(cmdPrev, cmdNext);
    setTabOrder(cmdNext, cmdCancel);
}

void frmAddController::SetDefaultConnection() {
    // applyLinkChoice is called directly because setChecked emits no toggle when Ethernet is
    // already checked.
    optDevice[0]->setChecked(true);
    applyLinkChoice();
    const ConnectionParameter::Address& a = ConnectionParameter::DefaultAddress;
    uctIPAddr->SetIPAddress(a[0], a[1], a[2], a[3]);
    // With no ports listed, the port box gets no selection (-1), and finish reports that as no
    // port selected.
    cmbPort->setCurrentIndex(cmbPort->count() > 0 ? 0 : -1);
    cmbBaudRate->setCurrentIndex(0);
    cmbParity->setCurrentIndex(0);
    cmbDataBit->setCurrentIndex(0);
    cmbStopBit->setCurrentIndex(0);
}

void frmAddController::applyLinkChoice() {
    // When Ethernet is checked, the IP label and field are enabled and the serial controls
    // disabled; when RS232C is checked, it is the other way round.
    const bool ethernet = optDevice[0]->isChecked();
    enableControl(lblIPAddr, ethernet);
    enableControl(uctIPAddr, ethernet);
    for (QWidget* serial :
         std::initializer_list<QWidget*>{lblPort, cmbPort, lblBaudRate, cmbBaudRate, lblParity,
                                         lblDataBit, lblStopBit})
        enableControl(serial, !ethernet);
    // The three one-entry boxes stay disabled either way, while their labels follow the link.
    for (QWidget* fixed : std::initializer_list<QWidget*>{cmbParity, cmbDataBit, cmbStopBit})
        enableControl(fixed, false);
}

void frmAddController::SwitchControlEnable(qint32 lModel) {
    // A non-zero model checks Ethernet before hiding the serial controls, so a hidden RS232C
    // option cannot remain the chosen link. Model 0 shows the serial controls again, and
    // applyLinkChoice then sets what is enabled.
    const bool serialOffered = lModel == 0;
    if (!serialOffered)
        optDevice[0]->setChecked(true);
    for (QWidget* serial : std::initializer_list<QWidget*>{
             optDevice[1], lblPort, cmbPort, lblBaudRate, cmbBaudRate, lblParity, cmbParity,
             lblDataBit, cmbDataBit, lblStopBit, cmbStopBit})
        serial->setVisible(serialOffered);
    applyLinkChoice();
}

void frmAddController::selectProviderOption() {
    // Any non-zero type checks Tarvik. Checking a button that was not checked fires the group's
    // toggle, which stores that button's id in m_lProviderType.
    optProvider[m_lProviderType == 0 ? 0 : 1]->setChecked(true);
}

void frmAddController::ShowPage(int page) {
    // Any number other than 1 means page 0, so 2 or -1 both show the name page.
    page = page == 1 ? 1 : 0;
    // Both frames are disabled first and only the shown one is re-enabled, so the hidden page's
    // controls take no input.
    for (QWidget* frame : fraPage)
        frame->setEnabled(false);
    m_pages->setCurrentIndex(page);
    fraPage[page]->setEnabled(true);
    if (page == 0) {
        // Next takes a different locale caption on each page: 353 on page 0 and 354 on page 1.
        cmdNext->setText(m_locale.GetString(353));
        cmdNext->setEnabled(!txtCtrlName->text().isEmpty());
        cmdPrev->setEnabled(false);
    } else {
        cmdNext->setText(m_locale.GetString(354));
        cmdNext->setEnabled(true);
        // Entering page 1 applies the model picked on page 0: Tarvik forces Ethernet and hides the
        // serial controls.
        SwitchControlEnable(m_lProviderType);
        cmdPrev->setEnabled(true);
    }
    // The accessible name is refreshed because the caption has just changed.
    cmdNext->setAccessibleName(AccessibleNames::fromCaption(cmdNext->text()));
    // With SelectPage set, Back is hidden on either page.
    cmdPrev->setVisible(!SelectPage);
    CurrentPage = page;
}

void frmAddController::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The option for a model the caller set before exec is checked before the page is shown.
    selectProviderOption();
    // The page the caller put in CurrentPage takes effect here, and ShowPage stores it back
    // clamped to 0 or 1.
    ShowPage(CurrentPage);
    // Activation: the focus goes to the model choice on page 0, the link choice on page 1.
    QTimer::singleShot(0, this, [this] {
        // The focus is set from a zero timer, once the event loop has finished showing the window.
        if (CurrentPage == 0)
            optProvider[m_lProviderType == 0 ? 0 : 1]->setFocus(Qt::ActiveWindowFocusReason);
        else
            (optDevice[1]->isChecked() ? optDevice[1] : optDevice[0])
                ->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void frmAddController::cmdPrev_Click() {
    // Back does nothing on page 0 or when only one page is offered.
    if (CurrentPage == 1 && !SelectPage)
        ShowPage(0);
}

void frmAddController::cmdNext_Click() {
    if (CurrentPage == 0) {
        // With only the name page offered, the connection comes from SetDefaultConnection or from
        // ReadParam.
        if (SelectPage) {
            // The name page alone: it finishes with the connection the wizard holds.
            if (finish())
                accept();
            return;
        }
        ShowPage(1);
        return;
    }
    // On page 1, Next finishes; a failed finish leaves the dialog open on the same page.
    if (finish())
        accept();
}

bool frmAddController::finish() {
    QString param;
    // RS232C counts only for model 0. For any other model, the IP address is used even if the
    // serial option is checked.
    if (optDevice[1]->isChecked() && m_lProviderType == 0) {
        // An empty port list leaves index -1. In that case the message is shown, false keeps the
        // dialog open, and nothing is stored.
        if (cmbPort->currentIndex() < 0) {
            m_locale.ShowMessage(m_prompter, NoPortSelectedText, MessageStyle::OkOnly);
            return false;
        }
        // The port number and baud rate come from the item data, not from the displayed text.
        param = ConnectionParameter::serial(cmbPort->currentData().toInt(),
                                            cmbBaudRate->currentData().toInt());
    } else {
        // The address starts zeroed, is filled from the IP fields, and the model also goes into
        // the string.
        ConnectionParameter::Address a{};
        uctIPAddr->GetIPAddress(a[0], a[1], a[2], a[3]);
        param = ConnectionParameter::ethernet(m_lProviderType, a);
    }
    // The name and parameter are written only on success, so a refused finish leaves the earlier
    // values in place.
    m_strNewCtrlName = txtCtrlName->text();
    m_strNewParam = param;
    return true;
}

void frmAddController::ReadParam(const QString& strCtrlName, const QString& strParam) {
    txtCtrlName->setText(strCtrlName);
    using Link = ConnectionParameter::Reading::Link;
    // The parameter is read for the current m_lProviderType, so the model has to be set first.
    const ConnectionParameter::Reading reading =
        ConnectionParameter::read(m_lProviderType, strParam);
    switch (reading.link) {
    case Link::Default:
        // A parameter that cannot be read gets the connection of a new controller.
        SetDefaultConnection();
        break;
    case Link::Ethernet:
        optDevice[0]->setChecked(true);
        uctIPAddr->SetIPAddress(reading.address[0], reading.address[1], reading.address[2],
                                reading.address[3]);
        break;
    case Link::Serial:
        optDevice[1]->setChecked(true);
        if (reading.portNumber) {
            // The port is found by its number in the item data; a number not in the list keeps the
            // current selection.
            const int index = cmbPort->findData(*reading.portNumber);
            if (index >= 0)
                cmbPort->setCurrentIndex(index);
        }
        if (reading.baudIndex)
            cmbBaudRate->setCurrentIndex(*reading.baudIndex);
        break;
    }
    // This is called outright because setChecked emits no toggle when the option was already
    // checked.
    applyLinkChoice();
}

void frmAddController::reject() {
    // This override is reached from the Cancel button, from Escape and from closing the window;
    // run reads Cancel after exec returns.
    Cancel = true;
    QDialog::reject();
}

} // namespace pellor
