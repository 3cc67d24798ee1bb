/*
 * Adapts frmAddController to the ControllerWizard interface. Each run builds a fresh dialog over
 * the parent, which is null if the parent has gone, runs it modally, and returns the name,
 * parameter and model unless it was cancelled.
 */
#include "gui/wizards/AddControllerWizard.h"

#include "gui/wizards/frmAddController.h"

namespace pellor {

AddControllerWizard::AddControllerWizard(const modLocale& locale, Prompter& prompter,
                                         QWidget* parent, SerialPortSource ports)
    : m_locale(locale), m_prompter(prompter), m_parent(parent), m_ports(std::move(ports)) {}

std::optional<ControllerWizard::Result> AddControllerWizard::run(const Request& request) {
    frmAddController wizard(m_locale, m_prompter, m_ports, m_parent.data());
    wizard.CurrentPage = request.showPage;
    wizard.SelectPage = request.only;
    if (request.only) {
        // The model is set before ReadParam because ReadParam reads the parameter string for
        // m_lProviderType.
        wizard.m_lProviderType = request.providerType;
        wizard.SwitchControlEnable(request.providerType);
        wizard.ReadParam(request.ctrlName, request.parameter);
    }
    wizard.exec();
    if (wizard.Cancel)
        return std::nullopt;
    return Result{wizard.m_strNewCtrlName, wizard.m_strNewParam, wizard.m_lProviderType};
}

} // namespace pellor
