#pragma once

#include <QString>

#include <optional>

namespace pellor {

// Runs the add-variable wizard for clsKestrinVariable::InputShow. The editor shows the real
// window (frmAddVariable); tests answer with a fake.
class VariableWizard {
public:
    struct Request {
        qint32 showPage = 0; // 0 item name, 1 variable
        bool only = false;   // true: that page alone, filled from the fields below
        QString provider;    // chooses the controller model
        QString varName;
        qint32 systemType = 0;
        QString objectText;
    };
    struct Result {
        QString itemName;
        QString varName;
        qint32 systemType = 0;
        QString objectText;
    };

    virtual ~VariableWizard() = default;
    // The user's choice, or std::nullopt when the wizard was cancelled or closed.
    virtual std::optional<Result> run(const Request& request) = 0;
};

} // namespace pellor
