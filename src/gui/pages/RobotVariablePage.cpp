/*
 * Builds and fills the robot variable page. print clears every value, then decides from the item
 * and its controller's provider whether the item is a robot variable. It then either fills the
 * labels through showVariable or shows the notice, and the check box and Edit button are enabled
 * to match. The getters read back from the controls, so the main window copies exactly what the
 * page shows. Edit loads the shown values into the shared clsKestrinVariable, runs its wizard,
 * reprints the result and keeps the object's FieldValues for variableEdited.
 */
#include "gui/pages/RobotVariablePage.h"

#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "core/robot/RobotCatalogue.h"
#include "core/robot/clsKestrinCtrl.h"
#include "core/robot/clsKestrinVariable.h"
#include "gui/widgets/EnableControl.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/wizards/ControlValue.h"

#include "gui/widgets/PageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

using PageControls::captionLabel;
using PageControls::valueLabel;

namespace {

// A control whose value is not a string gives an empty text.
QString textOf(const QWidget* control) {
    return GetControlValue(control).toString().value_or(QString());
}

} // namespace

RobotVariablePage::RobotVariablePage(const modLocale& locale, clsKestrinVariable* robot,
                                     QWidget* parent)
    : QWidget(parent), m_locale(locale), m_kestrinVariable(robot) {
    setObjectName(QStringLiteral("RobotVariablePage"));

    lblItem_18 = valueLabel(QStringLiteral("lblItem_18"), this);
    lblItem_16 = captionLabel(QStringLiteral("Item Name : #3069"), QStringLiteral("lblItem_16"),
                              lblItem_18, this);
    chkKestrinVar = new QCheckBox(QStringLiteral("Variable Enabled#3068"), this);
    chkKestrinVar->setObjectName(QStringLiteral("chkKestrinVar"));
    lblKestrinClass = valueLabel(QStringLiteral("lblKestrinClass"), this);
    lblItem_14 = captionLabel(QStringLiteral("Class : #3070"), QStringLiteral("lblItem_14"),
                              lblKestrinClass, this);
    lblKestrinVarName = valueLabel(QStringLiteral("lblKestrinVarName"), this);
    lblItem_13 = captionLabel(QStringLiteral("Variable Name : #3071"),
                              QStringLiteral("lblItem_13"), lblKestrinVarName, this);
    lblKestrinObjName = valueLabel(QStringLiteral("lblKestrinObjName"), this);
    lblkestrinObj = captionLabel(QStringLiteral("Object Name : #3079"),
                                 QStringLiteral("lblkestrinObj"), lblKestrinObjName, this);
    lblKestrinVarInfo = valueLabel(QStringLiteral("lblKestrinVarInfo"), this);
    lblKestrinVarInfo->setWordWrap(true);
    lblKestrinVarInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines of height leave room for the wrapped information text, even while it is empty.
    lblKestrinVarInfo->setMinimumHeight(lblKestrinVarInfo->fontMetrics().height() * 3);
    lblItem_15 = captionLabel(QStringLiteral("Variable Info. : #3078"),
                              QStringLiteral("lblItem_15"), lblKestrinVarInfo, this);
    cmdKestrinVarEdit = new QPushButton(QStringLiteral("Edit...#3073"), this);
    cmdKestrinVarEdit->setObjectName(QStringLiteral("cmdKestrinVarEdit"));
    lblInfo_1 = new QLabel(this);
    lblInfo_1->setObjectName(QStringLiteral("lblInfo_1"));
    lblInfo_1->setWordWrap(true);
    // The notice is drawn in red through the label's palette.
    QPalette red = lblInfo_1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblInfo_1->setPalette(red);
    connect(cmdKestrinVarEdit, &QPushButton::clicked, this,
            &RobotVariablePage::cmdKestrinVarEdit_Click);

    // Column 1 takes the spare width. The item name and the information text span columns 1 and 2,
    // and Edit sits in column 2 of the class row.
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(lblItem_16, row, 0);
    grid->addWidget(lblItem_18, row++, 1, 1, 2);
    grid->addWidget(chkKestrinVar, row++, 0, 1, 3);
    grid->addWidget(lblItem_14, row, 0);
    grid->addWidget(lblKestrinClass, row, 1);
    grid->addWidget(cmdKestrinVarEdit, row++, 2);
    grid->addWidget(lblItem_13, row, 0);
    grid->addWidget(lblKestrinVarName, row++, 1);
    grid->addWidget(lblkestrinObj, row, 0);
    grid->addWidget(lblKestrinObjName, row++, 1);
    grid->addWidget(lblItem_15, row, 0, Qt::AlignTop);
    grid->addWidget(lblKestrinVarInfo, row++, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lblInfo_1);
    layout->addStretch();

    setTabOrder(chkKestrinVar, cmdKestrinVarEdit);

    // Localizing and naming run once every control exists, so they cover the whole page. print
    // with no item then starts the page with the notice shown and the check box and Edit disabled,
    // because m_robot comes out false.
    LocalizeForm(m_locale, this);
    AccessibleNames::nameControls(this);
    print(nullptr, QString(), nullptr);
}

// Every value label and the check box are reset and the notice is emptied, so nothing of the
// previous node stays on the page.
void RobotVariablePage::clearValues() {
    for (QLabel* value :
         {lblItem_18, lblKestrinClass, lblKestrinVarName, lblKestrinObjName, lblKestrinVarInfo})
        SetControlValue(value, Variant(QString()));
    SetControlValue(chkKestrinVar, Variant(false));
    lblInfo_1->clear();
}

void RobotVariablePage::showVariable(const QString& varName, qint32 classIndex,
                                     const QString& objectText) {
    // Without a robot object, the class, name, object and information labels stay as clearValues
    // left them.
    if (!m_kestrinVariable)
        return;
    SetControlValue(lblKestrinClass, Variant(m_kestrinVariable->GetClassName(classIndex)));
    SetControlValue(lblKestrinVarName, Variant(varName));
    SetControlValue(lblKestrinObjName, Variant(objectText));
    // The catalogue of the model of the item's controller.
    const bool palisk = RobotCatalogue::modelOfProvider(m_provider) == RobotModel::Palisk;
    // Only the Palisk model uses GetVariableInfo; any other result of modelOfProvider uses the
    // Tarvik lookup.
    SetControlValue(lblKestrinVarInfo,
                    Variant(palisk ? m_kestrinVariable->GetVariableInfo(varName, classIndex)
                                   : m_kestrinVariable->GetVariableInfoTarvik(varName, classIndex)));
}

void RobotVariablePage::print(const clsPellorItem* item, const QString& nodeText,
                              const clsPellorController* controller) {
    // Clearing comes first, so a switch from a robot variable to a non-robot item leaves no old
    // values behind.
    clearValues();
    m_hasObject = item != nullptr;
    // All three must hold: an item, a controller, and a controller whose provider passes
    // CheckKestrinProvider. An item with no controller gives false.
    m_robot = item && controller && clsKestrinCtrl::CheckKestrinProvider(*controller);
    // The provider is kept even for a non-robot item; showVariable and Edit read it.
    m_provider = controller ? controller->m_strProvider : QString();
    if (m_robot) {
        SetControlValue(lblItem_18, Variant(nodeText));
        SetControlValue(chkKestrinVar, Variant(item->m_bEnabled));
        showVariable(item->m_strVarName, item->m_lSystemType, item->m_strSysObjName);
    } else {
        lblInfo_1->setText(m_locale.GetString(352));
    }
    // The accessible name follows the notice, so it is empty for a robot variable.
    lblInfo_1->setAccessibleName(lblInfo_1->text());
    enableControl(chkKestrinVar, m_robot);
    enableControl(cmdKestrinVarEdit, m_robot);
}

QString RobotVariablePage::ItemName() const {
    return textOf(lblItem_18);
}

// A value that is not a bool counts as not enabled.
bool RobotVariablePage::VariableEnabled() const {
    return GetControlValue(chkKestrinVar).toBool().value_or(false);
}

QString RobotVariablePage::VariableName() const {
    return textOf(lblKestrinVarName);
}

QString RobotVariablePage::ClassText() const {
    return textOf(lblKestrinClass);
}

// The index is worked out again from the shown class text, not stored; without a robot object it
// is 0.
qint32 RobotVariablePage::ClassIndex() const {
    return m_kestrinVariable ? m_kestrinVariable->GetClassIndex(ClassText()) : 0;
}

QString RobotVariablePage::ObjectName() const {
    return textOf(lblKestrinObjName);
}

QString RobotVariablePage::VariableInfo() const {
    return textOf(lblKestrinVarInfo);
}

void RobotVariablePage::cmdKestrinVarEdit_Click() {
    // These guards also cover a click that reaches the slot while the page shows no robot
    // variable.
    if (!m_kestrinVariable || !m_hasObject || !m_robot)
        return;
    clsKestrinVariable& robot = *m_kestrinVariable;
    // The robot object is loaded with the page's current values, so the wizard starts from what
    // the page shows.
    robot.ItemName = ItemName();
    robot.VarName = VariableName();
    robot.SystemType = robot.GetClassIndex(ClassText());
    robot.ObjectText = ObjectName();
    robot.m_strProvider = m_provider;
    // A cancelled wizard or an empty variable name leaves the page unchanged and emits nothing.
    if (!robot.InputShow(1, true) || robot.VarName.isEmpty())
        return;
    showVariable(robot.VarName, robot.SystemType, robot.ObjectText);
    // m_editValues is set before the signal, because listeners read it through EditValues while
    // handling variableEdited.
    m_editValues = robot.FieldValues();
    emit variableEdited();
}

} // namespace pellor
