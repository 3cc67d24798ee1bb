/*
 * Links the kept controller choice to controllers. The two static methods read a controller's
 * provider through the robot catalogue. AddNode and CreateController write the kept name,
 * parameter and model into a controller, and InputShow refills those members from the
 * add-controller wizard.
 */
#include "core/robot/clsKestrinCtrl.h"

#include "core/model/clsPellorController.h"
#include "core/robot/ControllerWizard.h"
#include "core/robot/RobotCatalogue.h"

namespace pellor {

bool clsKestrinCtrl::CheckKestrinProvider(const clsPellorController& clsCtrl) {
    return RobotCatalogue::isRobotProvider(clsCtrl.m_strProvider);
}

qint32 clsKestrinCtrl::ProviderTypeOf(const clsPellorController& clsCtrl) {
    // Any provider that is not Palisk, a robot provider or not, gives 1.
    return RobotCatalogue::modelOfProvider(clsCtrl.m_strProvider) == RobotModel::Palisk ? 0 : 1;
}

void clsKestrinCtrl::AddNode(clsPellorController& clsCtrl) const {
    clsCtrl.m_strCtrlName = CtrlName;
    clsCtrl.m_strProvider = RobotCatalogue::providerOfModel(m_lProviderType);
    clsCtrl.m_strParam = Parameter;
}

std::shared_ptr<clsPellorController> clsKestrinCtrl::CreateController(qint32 lType) const {
    auto ctrl = std::make_shared<clsPellorController>();
    ctrl->Initialize(CtrlName);
    ctrl->m_lType = lType;
    // AddNode runs after Initialize, so the name, provider and parameter it writes are the last
    // values set.
    AddNode(*ctrl);
    return ctrl;
}

bool clsKestrinCtrl::InputShow(qint32 lShowPage, bool bOnly) {
    if (!m_wizard)
        return false;
    ControllerWizard::Request request;
    request.showPage = lShowPage;
    request.only = bOnly;
    request.providerType = m_lProviderType;
    request.ctrlName = CtrlName;
    request.parameter = Parameter;
    const std::optional<ControllerWizard::Result> result = m_wizard->run(request);
    if (!result)
        return false;
    CtrlName = result->ctrlName;
    Parameter = result->parameter;
    m_lProviderType = result->providerType;
    return true;
}

} // namespace pellor
