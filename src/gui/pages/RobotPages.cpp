/*
 * Connects the robot controller and variable pages to the robot objects that run the wizards. The
 * constructor builds one add-controller and one add-variable wizard, gives each to its robot
 * object, and gives those objects to the two pages. printController and printItem fill the pages
 * from tree nodes. copyInto moves a robot page's values into the general page only when the shown
 * object is a robot one. Adding a controller or variable has two steps: askController or
 * askVariable runs a wizard, then fillController or fillItem writes whatever the robot object last
 * took from it, so a fill belongs after an ask that returned a name.
 */
#include "gui/pages/RobotPages.h"

#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/robot/clsKestrinCtrl.h"
#include "core/robot/clsKestrinVariable.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/RobotControllerPage.h"
#include "gui/pages/RobotVariablePage.h"
#include "gui/wizards/AddControllerWizard.h"
#include "gui/wizards/AddVariableWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace pellor {

// The members are declared in dependency order: wizards, then the robot objects that keep their
// pointers, then the pages that keep the robot objects' pointers. Each is therefore built after
// what it points to.
RobotPages::RobotPages(const modLocale& locale, Prompter& prompter, QWidget* window,
                       QObject* parent)
    : QObject(parent),
      m_ctrlWizard(std::make_unique<AddControllerWizard>(locale, prompter, window)),
      m_varWizard(std::make_unique<AddVariableWizard>(locale, prompter, window)),
      m_ctrl(std::make_unique<clsKestrinCtrl>(m_ctrlWizard.get())),
      m_var(std::make_unique<clsKestrinVariable>(locale, m_varWizard.get())),
      m_ctrlPage(new RobotControllerPage(locale, m_ctrl.get())),
      m_varPage(new RobotVariablePage(locale, m_var.get())) {
    m_ctrlPage->setObjectName(QStringLiteral("picFrame_3"));
    m_varPage->setObjectName(QStringLiteral("picFrame_4"));
    // The variable page's bare signal is re-emitted with its EditValues, read when the signal
    // fires, so listeners get the last Edit's values without going to the page.
    connect(m_varPage, &RobotVariablePage::variableEdited, this,
            [this] { emit variableEdited(m_varPage->EditValues()); });
}

RobotPages::~RobotPages() = default;

void RobotPages::printController(const TreeNode* ctrlNode) {
    // A null node gives the page an empty text.
    m_ctrlPage->print(TreeRules::controllerOf(ctrlNode), ctrlNode ? ctrlNode->text() : QString());
}

void RobotPages::printItem(const TreeNode* itemNode) {
    const clsPellorItem* item = TreeRules::itemOf(itemNode);
    // The owning controller is only looked up when the node holds an item; otherwise the page gets
    // no controller. The const_cast is needed because GetParentController takes a non-const node.
    TreeNode* owner =
        item ? TreeRules::GetParentController(const_cast<TreeNode*>(itemNode)) : nullptr;
    m_varPage->print(item, itemNode ? itemNode->text() : QString(), TreeRules::controllerOf(owner));
}

void RobotPages::copyInto(ControllerPage& page) const {
    // For a controller that is not a robot one, the general page keeps its own values.
    if (!m_ctrlPage->isRobotController())
        return;
    page.takeRobotController(m_ctrlPage->ControllerName(), m_ctrlPage->ControllerEnabled(),
                             m_ctrlPage->ConnectParameter(), m_ctrlPage->SamplingRate());
}

void RobotPages::copyInto(ItemPage& page) const {
    if (!m_varPage->isRobotVariable())
        return;
    page.takeRobotVariable(m_varPage->VariableEnabled(), m_varPage->VariableName(),
                           m_varPage->ClassIndex(), m_varPage->ObjectName());
}

// A false return from the wizard counts as cancel; otherwise the name comes from CtrlName on the
// robot object.
std::optional<QString> RobotPages::askController() {
    if (!m_ctrl->InputShow(0, false))
        return std::nullopt;
    return m_ctrl->CtrlName;
}

std::optional<QString> RobotPages::askVariable(const QString& provider) {
    // The provider is set before the wizard runs, so that run has it.
    m_var->m_strProvider = provider;
    if (!m_var->InputShow(0, false))
        return std::nullopt;
    return m_var->ItemName;
}

void RobotPages::fillController(clsPellorController& ctrl) const {
    m_ctrl->AddNode(ctrl);
}

void RobotPages::fillItem(clsPellorItem& item) const {
    m_var->AddNode(item);
}

} // namespace pellor
