#pragma once

#include "core/robot/VariableWizard.h"

#include <QPointer>

class QWidget;

namespace pellor {

class modLocale;
class Prompter;

// Runs frmAddVariable for clsKestrinVariable::InputShow: a new wizard for every run, shown
// modally over the parent window and discarded afterwards.
class AddVariableWizard : public VariableWizard {
public:
    AddVariableWizard(const modLocale& locale, Prompter& prompter, QWidget* parent = nullptr);

    std::optional<Result> run(const Request& request) override;

private:
    const modLocale& m_locale;
    Prompter& m_prompter;
    QPointer<QWidget> m_parent;
};

} // namespace pellor
