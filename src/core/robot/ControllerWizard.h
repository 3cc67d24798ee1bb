#pragma once

#include <QString>

#include <optional>

namespace pellor {

// Runs the add-controller wizard for clsKestrinCtrl::InputShow. The editor shows the real
// window (frmAddController); tests answer with a fake.
class ControllerWizard {
public:
    struct Request {
        qint32 showPage = 0;     // 0 model and name, 1 connection
        bool only = false;       // true: that page alone, filled from the fields below
        qint32 providerType = 0; // 0 Palisk, 1 Tarvik
        QString ctrlName;
        QString parameter;
    };
    struct Result {
        QString ctrlName;
        QString parameter;
        qint32 providerType = 0;
    };

    virtual ~ControllerWizard() = default;
    // The user's choice, or std::nullopt when the wizard was cancelled or closed.
    virtual std::optional<Result> run(const Request& request) = 0;
};

} // namespace pellor
