/*
 * Adapts frmAddVariable to the VariableWizard interface. Each run builds a dialog for the
 * request's provider and preloads the existing variable when only one page is shown. It returns
 * the item name, variable name, class and object text, or nothing on cancel.
 */
#include "gui/wizards/AddVariableWizard.h"

#include "gui/wizards/frmAddVariable.h"

namespace pellor {

AddVariableWizard::AddVariableWizard(const modLocale& locale, Prompter& prompter,
                                     QWidget* parent)
    : m_locale(locale), m_prompter(prompter), m_parent(parent) {}

std::optional<VariableWizard::Result> AddVariableWizard::run(const Request& request) {
    frmAddVariable wizard(m_locale, m_prompter, request.provider, m_parent.data());
    wizard.CurrentPage = request.showPage;
    wizard.SelectPage = request.only;
    if (request.only)
        wizard.ReadParam(request.varName, request.systemType, request.objectText);
    wizard.exec();
    if (wizard.Cancel)
        return std::nullopt;
    return Result{wizard.m_strNewItemName, wizard.m_strNewVarName, wizard.m_lNewSystemType,
                  wizard.m_strNewObjectText};
}

} // namespace pellor
