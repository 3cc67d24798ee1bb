#pragma once

#include <QString>

#include <memory>

namespace pellor {

class clsPellorController;
class ControllerWizard;

// The robot controller choice of the KESTRIN variant: runs the add-controller wizard, keeps
// its result and writes it into a controller. The program has one; it keeps its last result
// until the next InputShow or until a caller overwrites the members.
class clsKestrinCtrl {
public:
    // wizard runs the add-controller window; without one InputShow does nothing.
    explicit clsKestrinCtrl(ControllerWizard* wizard = nullptr) : m_wizard(wizard) {}

    void setWizard(ControllerWizard* wizard) { m_wizard = wizard; }

    QString CtrlName;
    QString Parameter;
    qint32 m_lProviderType = 0; // 0 Palisk, 1 Tarvik

    // True when the controller's provider is one of the two robot providers (any letter case).
    static bool CheckKestrinProvider(const clsPellorController& clsCtrl);
    // 0 for the Palisk provider (any letter case), 1 for any other.
    static qint32 ProviderTypeOf(const clsPellorController& clsCtrl);
    // These change nothing: the robot object keeps no working copy of a controller.
    void SetWorkingCtrl(const clsPellorController&) {}
    void RenameNode(const clsPellorController&) {}
    // Writes the result into a controller: name, the provider of the model, parameter.
    void AddNode(clsPellorController& clsCtrl) const;
    // A new controller of type lType (0 plain, 1 alias) named CtrlName, with its defaults and
    // the result written in: what the add command puts into the tree.
    std::shared_ptr<clsPellorController> CreateController(qint32 lType = 0) const;

    // Runs the wizard from page lShowPage; with bOnly that page alone, filled from CtrlName,
    // Parameter and m_lProviderType (an edit). Confirmed: the members take the wizard's
    // results and the result is true. Cancelled or closed: the members stay, false.
    bool InputShow(qint32 lShowPage, bool bOnly);

private:
    ControllerWizard* m_wizard = nullptr;
};

} // namespace pellor
