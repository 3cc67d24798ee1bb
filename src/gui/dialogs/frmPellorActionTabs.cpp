// The layout of the server settings dialog: one page per tab, labelled rows in reading order
// (which is also the order the Tab key follows).
#include "gui/dialogs/frmPellorAction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pellor {

namespace {

// The object name comes from name and text is the starting content; a tool tip is set only when
// one is given.
QLineEdit* lineEdit(const char* name, const QString& text = QString(),
                    const QString& toolTip = QString()) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QLatin1String(name));
    if (!toolTip.isEmpty())
        edit->setToolTip(toolTip);
    return edit;
}

// Sets the object name that the dialog's other code looks controls up by.
QCheckBox* checkBox(const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Auto-default is off, so Enter in a field presses the dialog's default OK button rather than the
// button that has focus.
QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// A labelled row of a form: the label names the field for screen readers.
void addRow(QFormLayout* form, const QString& caption, QWidget* field, QWidget* beside = nullptr) {
    // The buddy ties the caption to the field, so the label names it.
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    if (!beside) {
        form->addRow(label, field);
        return;
    }
    // With a second widget, the field takes the spare width (stretch 1) and the widget beside it
    // keeps its own size.
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(beside);
    form->addRow(label, row);
}

} // namespace

// The page holds the process priority list and the locale ID with its chooser button.
QWidget* frmPellorAction::buildGeneralTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabGeneral"));
    auto* form = new QFormLayout(page);
    cmbPrsPriority = new QComboBox;
    cmbPrsPriority->setObjectName(QStringLiteral("cmbPrsPriority"));
    addRow(form, QStringLiteral("Process Priority : #4019"), cmbPrsPriority);
    // "1024" is only the text until loadSettings overwrites it.
    txtLCID = lineEdit("txtLCID", QStringLiteral("1024"));
    txtLCID->setAlignment(Qt::AlignRight);
    cmdRef = button("cmdRef", QStringLiteral("..."));
    addRow(form, QStringLiteral("Locale ID : #4020"), txtLCID, cmdRef);
    return page;
}

// The file box and its browse button share a row; cmbLogType_Change sets their enabling and text.
QWidget* frmPellorAction::buildLogTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabLog"));
    auto* form = new QFormLayout(page);
    cmbLogType = new QComboBox;
    cmbLogType->setObjectName(QStringLiteral("cmbLogType"));
    addRow(form, QStringLiteral("Log Type : #4021"), cmbLogType);
    // Starts empty; cmbLogType_Change fills it.
    txtFile = lineEdit("txtFile");
    cmdRefer = button("cmdRefer", QStringLiteral("..."));
    addRow(form, QStringLiteral("File Name : #4022"), txtFile, cmdRefer);
    cmbLogLevel = new QComboBox;
    cmbLogLevel->setObjectName(QStringLiteral("cmbLogLevel"));
    addRow(form, QStringLiteral("Log Level :#4023"), cmbLogLevel);
    chkErrorLog = checkBox("chkErrorLog", QStringLiteral("NOT repeat the same error#4006"));
    // A check box added alone spans the whole row, without a label.
    form->addRow(chkErrorLog);
    chkCapture = checkBox("chkCapture", QStringLiteral("RAC packet capture#4005"));
    form->addRow(chkCapture);
    return page;
}

QWidget* frmPellorAction::buildApiTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabApi"));
    auto* form = new QFormLayout(page);
    // The array order matches the stored fields StoreSettings writes: 0 DCOM, 1 DDE, 2 JNI, 3
    // CORBA.
    chkServer[0] = checkBox("chkServer_0", QStringLiteral("DCOM Server#4010"));
    chkServer[1] = checkBox("chkServer_1", QStringLiteral("DDE Server#4009"));
    chkServer[2] = checkBox("chkServer_2", QStringLiteral("JNI ( Java Native Interface )#4008"));
    chkServer[3] = checkBox("chkServer_3", QStringLiteral("CORBA Server#4007"));
    // Added in array order, which is also their Tab order.
    for (QCheckBox* box : chkServer)
        form->addRow(box);
    chkServer[0]->setEnabled(false); // shown and kept, never changed here
    chkServer[3]->setEnabled(false); // the variant's rule enables it
    // chkServerCorba_Click enables it only while chkServer[3] is ticked.
    txtCorbaOpt = lineEdit("txtCorbaOpt");
    addRow(form, QStringLiteral("Options : #4011"), txtCorbaOpt);
    return page;
}

QWidget* frmPellorAction::buildRacTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabRac"));
    auto* layout = new QVBoxLayout(page);
    chkRacServer = checkBox("chkRacServer", QStringLiteral("RAC Server#4012"));
    layout->addWidget(chkRacServer);
    auto* form = new QFormLayout;
    // These default texts stay until a list entry is picked; the tool tips show each field's
    // syntax.
    txtParam = lineEdit("txtParam", QStringLiteral("eth::5006"),
                        QStringLiteral("eth:[<IP Address>[:<Port No>]] | com:<COM Port>[:<BaudRate>"
                                       "[:<Parity>:<DataBits>:<StopBits>[:<Flow>]]]"));
    addRow(form, QStringLiteral("Conn : #4016"), txtParam);
    txtPacketOption = lineEdit("txtPacketOption", QStringLiteral("4:0:0:0"),
                               QStringLiteral("[<Convert>[:<Header>[:<Term>[:<Escape>]]]]"));
    addRow(form, QStringLiteral("PacketOpt : #4018"), txtPacketOption);
    txtEtherOption = lineEdit("txtEtherOption", QStringLiteral("1:10:900"),
                              QStringLiteral("[<Mode>[:<ConnMax>[:<ConnTimeout>]]]"));
    addRow(form, QStringLiteral("EtherOpt : #4015"), txtEtherOption);
    // Checked by checkRacTimeout when focus leaves it.
    txtTimeout = lineEdit("txtTimeout", QStringLiteral("500"));
    addRow(form, QStringLiteral("Timeout : #4017"), txtTimeout);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    cmdAdd = button("cmdAdd", QStringLiteral("&Add#4014"));
    cmdDelete = button("cmdDelete", QStringLiteral("&Delete#4013"));
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    layout->addLayout(buttons);
    listRACOption = new QListWidget;
    listRACOption->setObjectName(QStringLiteral("listRACOption"));
    // Stretch 1 gives the list the page's spare height.
    layout->addWidget(listRACOption, 1);
    return page;
}

QWidget* frmPellorAction::buildOpcUaTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabOpcUa"));
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    // At most five characters, and only as wide as seven zeros plus 16 pixels.
    txtPortNumber = lineEdit("txtPortNumber");
    txtPortNumber->setMaxLength(5);
    txtPortNumber->setAlignment(Qt::AlignRight);
    txtPortNumber->setMaximumWidth(
        txtPortNumber->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    vsPort = new QWidget;
    vsPort->setObjectName(QStringLiteral("vsPort"));
    auto* arrows = new QVBoxLayout(vsPort);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // Auto-repeat makes a held arrow step the port again and again.
    vsPortUp = new QToolButton;
    vsPortUp->setObjectName(QStringLiteral("vsPortUp"));
    vsPortUp->setArrowType(Qt::UpArrow);
    vsPortUp->setAutoRepeat(true);
    vsPortDown = new QToolButton;
    vsPortDown->setObjectName(QStringLiteral("vsPortDown"));
    vsPortDown->setArrowType(Qt::DownArrow);
    vsPortDown->setAutoRepeat(true);
    for (QToolButton* arrow : {vsPortUp, vsPortDown}) {
        // Tab focus only, so clicking an arrow leaves focus in the port box.
        arrow->setFocusPolicy(Qt::TabFocus);
        // Half the box's height, so the two arrows stacked match it.
        arrow->setFixedHeight(txtPortNumber->sizeHint().height() / 2);
        arrows->addWidget(arrow);
    }
    // Built by hand so the trailing stretch keeps the box narrow; addRow would give the field
    // stretch 1.
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(txtPortNumber);
    portRow->addWidget(vsPort);
    portRow->addStretch();
    auto* portLabel = new QLabel(QStringLiteral("Port Number : #4027"));
    // Set here because this row does not go through addRow.
    portLabel->setBuddy(txtPortNumber);
    form->addRow(portLabel, portRow);
    txtEndpointUrl = lineEdit("txtEndpointUrl");
    // Read-only; only BuildEndpointUrl results are written into it.
    txtEndpointUrl->setReadOnly(true);
    addRow(form, QStringLiteral("URL : #4028"), txtEndpointUrl);
    layout->addLayout(form);

    auto* logon = new QGroupBox(QStringLiteral("Logon setting#4033"));
    logon->setObjectName(QStringLiteral("fraLogon"));
    auto* logonForm = new QFormLayout(logon);
    chkEnaAnonymous = checkBox("chkEnaAnonymous", QStringLiteral("Enable Anonymous logon#4029"));
    logonForm->addRow(chkEnaAnonymous);
    chkEnaUserPw = checkBox("chkEnaUserPw", QStringLiteral("Enable Username/Password logon#4030"));
    logonForm->addRow(chkEnaUserPw);
    txtUsername = lineEdit("txtUsername");
    addRow(logonForm, QStringLiteral("Username : #4031"), txtUsername);
    txtPassword = lineEdit("txtPassword");
    // Typed characters are masked.
    txtPassword->setEchoMode(QLineEdit::Password);
    addRow(logonForm, QStringLiteral("Password : #4032"), txtPassword);
    layout->addWidget(logon);

    auto* pki = new QGroupBox(QStringLiteral("PKI#4034"));
    pki->setObjectName(QStringLiteral("fraPki"));
    auto* pkiLayout = new QHBoxLayout(pki);
    // cmdUpdate_Click runs the PKI store script.
    cmdUpdate = button("cmdUpdate", QStringLiteral("Rebuilding#4036"));
    pkiLayout->addWidget(cmdUpdate);
    pkiLayout->addStretch();
    layout->addWidget(pki);
    layout->addStretch();
    return page;
}

// Mirrors the RAC page: the server box, the entry fields, Add/Delete and the list, all enabled
// together by chkCoAPServer_Click.
QWidget* frmPellorAction::buildCoAPTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabCoAP"));
    auto* layout = new QVBoxLayout(page);
    chkCoAPServer = checkBox("chkCoAPServer", QStringLiteral("CoAP Server#4039"));
    layout->addWidget(chkCoAPServer);
    auto* form = new QFormLayout;
    txtConn = lineEdit("txtConn", QStringLiteral("udp"),
                       QStringLiteral("udp[:Dest IP[:Dest Port[:Src IP[:Src Port]]]]"));
    addRow(form, QStringLiteral("Conn : #4016"), txtConn);
    // The ranges appear only as tool tips; nothing on this page checks them.
    txtSendRetry = lineEdit("txtSendRetry", QStringLiteral("5"), QStringLiteral("Range=0-7"));
    addRow(form, QStringLiteral("SendRetry : #4040"), txtSendRetry);
    txtRecvRetry = lineEdit("txtRecvRetry", QStringLiteral("5"), QStringLiteral("Range=0-7"));
    addRow(form, QStringLiteral("RecvRetry : #4041"), txtRecvRetry);
    txtTout = lineEdit("txtTout", QStringLiteral("500"), QStringLiteral("Unit=ms"));
    addRow(form, QStringLiteral("Timeout : #4017"), txtTout);
    txtPacketOpt = lineEdit("txtPacketOpt", QStringLiteral("0:0:0"),
                            QStringLiteral("[<Convert>[:<URIEncode>[:<Space>]]]"));
    addRow(form, QStringLiteral("PacketOpt : #4018"), txtPacketOpt);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    cmdAddCoAP = button("cmdAddCoAP", QStringLiteral("&Add#4014"));
    cmdDeleteCoAP = button("cmdDeleteCoAP", QStringLiteral("&Delete#4013"));
    buttons->addWidget(cmdAddCoAP);
    buttons->addWidget(cmdDeleteCoAP);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Entries are filled from the settings by loadSettings and written back in list order on OK.
    listCoAPOption = new QListWidget;
    listCoAPOption->setObjectName(QStringLiteral("listCoAPOption"));
    layout->addWidget(listCoAPOption, 1);
    return page;
}

} // namespace pellor
