/*
 * Builds and fills a page for a robot controller. print shows a controller's name, enabled flag,
 * connection parameter and sampling rate when it passes the Kestrin provider check, and otherwise
 * shows only a red notice with its inputs disabled. The getters read the values back from the
 * controls, and the edit button hands name and parameter to the clsKestrinCtrl object, writing an
 * accepted non-empty parameter back to the label.
 */
#include "gui/pages/RobotControllerPage.h"

#include "core/model/clsPellorController.h"
#include "core/platform/modLocale.h"
#include "core/robot/RobotCatalogue.h"
#include "core/robot/clsKestrinCtrl.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/wizards/ControlValue.h"

#include "gui/widgets/PageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

using PageControls::captionLabel;
using PageControls::valueLabel;


RobotControllerPage::RobotControllerPage(const modLocale& locale, clsKestrinCtrl* robot,
                                         QWidget* parent)
    : QWidget(parent), m_locale(locale), m_kestrinCtrl(robot) {
    setObjectName(QStringLiteral("RobotControllerPage"));

    // Each caption label is created together with the value control it stands next to.
    lblCtrl_16 = valueLabel(QStringLiteral("lblCtrl_16"), this);
    lblItem_17 = captionLabel(QStringLiteral("Controller Name : #3072"),
                              QStringLiteral("lblItem_17"), lblCtrl_16, this);
    chkKestrinCtrl = new QCheckBox(QStringLiteral("Controller Enabled#3074"), this);
    chkKestrinCtrl->setObjectName(QStringLiteral("chkKestrinCtrl"));
    lblKestrinParam = valueLabel(QStringLiteral("lblKestrinParam"), this);
    lblCtrl_1 = captionLabel(QStringLiteral("Connect Param. : #3076"), QStringLiteral("lblCtrl_1"),
                             lblKestrinParam, this);
    cmdKestrinParamEdit = new QPushButton(QStringLiteral("Edit...#3073"), this);
    cmdKestrinParamEdit->setObjectName(QStringLiteral("cmdKestrinParamEdit"));
    txtKestrinSampling = new QLineEdit(this);
    txtKestrinSampling->setObjectName(QStringLiteral("txtKestrinSampling"));
    lblCtrl_23 = captionLabel(QStringLiteral("Sampling Rate : #3077"),
                              QStringLiteral("lblCtrl_23"), txtKestrinSampling, this);
    lblInfo_0 = new QLabel(this);
    lblInfo_0->setObjectName(QStringLiteral("lblInfo_0"));
    lblInfo_0->setWordWrap(true);
    QPalette red = lblInfo_0->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblInfo_0->setPalette(red);
    connect(cmdKestrinParamEdit, &QPushButton::clicked, this,
            &RobotControllerPage::cmdKestrinParamEdit_Click);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(lblItem_17, 0, 0);
    grid->addWidget(lblCtrl_16, 0, 1, 1, 2);
    grid->addWidget(chkKestrinCtrl, 1, 0, 1, 3);
    grid->addWidget(lblCtrl_1, 2, 0);
    grid->addWidget(lblKestrinParam, 2, 1);
    grid->addWidget(cmdKestrinParamEdit, 2, 2);
    grid->addWidget(lblCtrl_23, 3, 0);
    grid->addWidget(txtKestrinSampling, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lblInfo_0);
    layout->addStretch();

    // Tab order runs from the enabled box to the edit button to the sampling rate box.
    setTabOrder(chkKestrinCtrl, cmdKestrinParamEdit);
    setTabOrder(cmdKestrinParamEdit, txtKestrinSampling);

    LocalizeForm(m_locale, this);
    AccessibleNames::nameControls(this);
    // The notice has no accessible name until print sets it to the shown text.
    lblInfo_0->setAccessibleName(QString());
    // The page starts as for no controller: values cleared, notice shown, inputs disabled.
    print(nullptr, QString());
}

void RobotControllerPage::clearValues() {
    SetControlValue(lblCtrl_16, Variant(QString()));
    SetControlValue(chkKestrinCtrl, Variant(false));
    SetControlValue(lblKestrinParam, Variant(QString()));
    SetControlValue(txtKestrinSampling, Variant(QString()));
    lblInfo_0->clear();
}

// Values are cleared first so nothing of the previous controller remains. m_robot needs a
// controller that passes the provider check; a non-robot or null controller gets only the notice
// text, and the three inputs are enabled only for m_robot.
void RobotControllerPage::print(const clsPellorController* controller, const QString& nodeText) {
    clearValues();
    m_hasObject = controller != nullptr;
    m_robot = controller && clsKestrinCtrl::CheckKestrinProvider(*controller);
    m_provider = controller ? controller->m_strProvider : QString();
    if (m_robot) {
        SetControlValue(lblCtrl_16, Variant(nodeText));
        SetControlValue(chkKestrinCtrl, Variant(controller->m_bEnabled));
        SetControlValue(lblKestrinParam, Variant(controller->m_strParam));
        SetControlValue(txtKestrinSampling, Variant(controller->m_lSamplingRate));
    } else {
        lblInfo_0->setText(m_locale.GetString(351));
    }
    // The notice's accessible name follows its text, which is empty for a robot controller.
    lblInfo_0->setAccessibleName(lblInfo_0->text());
    enableControl(chkKestrinCtrl, m_robot);
    enableControl(cmdKestrinParamEdit, m_robot);
    enableControl(txtKestrinSampling, m_robot);
}

// Each getter reads its control back, falling back to an empty text or false when no value comes.
QString RobotControllerPage::ControllerName() const {
    return GetControlValue(lblCtrl_16).toString().value_or(QString());
}

bool RobotControllerPage::ControllerEnabled() const {
    return GetControlValue(chkKestrinCtrl).toBool().value_or(false);
}

QString RobotControllerPage::ConnectParameter() const {
    return GetControlValue(lblKestrinParam).toString().value_or(QString());
}

QString RobotControllerPage::SamplingRate() const {
    return GetControlValue(txtKestrinSampling).toString().value_or(QString());
}

// Runs only for a shown robot controller with a clsKestrinCtrl object. Provider type 0 is set for
// a provider that RobotCatalogue maps to Palisk, and 1 for any other.
void RobotControllerPage::cmdKestrinParamEdit_Click() {
    if (!m_kestrinCtrl || !m_hasObject || !m_robot)
        return;
    m_kestrinCtrl->CtrlName = ControllerName();
    m_kestrinCtrl->Parameter = ConnectParameter();
    m_kestrinCtrl->m_lProviderType =
        RobotCatalogue::modelOfProvider(m_provider) == RobotModel::Palisk ? 0 : 1;
    // The parameter is taken only when the dialog returns true with a non-empty parameter; then
    // the label shows it and parameterEdited is emitted.
    if (m_kestrinCtrl->InputShow(1, true) && !m_kestrinCtrl->Parameter.isEmpty()) {
        SetControlValue(lblKestrinParam, Variant(m_kestrinCtrl->Parameter));
        emit parameterEdited();
    }
}

} // namespace pellor
