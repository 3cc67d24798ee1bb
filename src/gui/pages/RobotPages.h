#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <QObject>
#include <memory>
#include <optional>

class QWidget;

namespace pellor {

class AddControllerWizard;
class AddVariableWizard;
class ControllerPage;
class ItemPage;
class Prompter;
class RobotControllerPage;
class RobotVariablePage;
class TreeNode;
class clsKestrinCtrl;
class clsKestrinVariable;
class clsPellorController;
class clsPellorItem;
class modLocale;

// What the robot-controller mode adds to the editor: the robot controller and robot variable
// pages (tabs 3 and 4), the add-controller and add-variable wizards that take the place of the
// name boxes, and the robot objects that carry a wizard's result into a new controller or item.
class RobotPages : public QObject {
    Q_OBJECT

public:
    RobotPages(const modLocale& locale, Prompter& prompter, QWidget* window,
               QObject* parent = nullptr);
    ~RobotPages() override;

    RobotControllerPage* controllerPage() const { return m_ctrlPage; }
    RobotVariablePage* variablePage() const { return m_varPage; }

    // The pages of a controller node or an item node (nullptr: nothing to show).
    void printController(const TreeNode* ctrlNode);
    void printItem(const TreeNode* itemNode);
    // Before the general pages are written back: a robot controller's or variable's page holds
    // what the user edited; it goes into the general page's controls.
    void copyInto(ControllerPage& page) const;
    void copyInto(ItemPage& page) const;

    // The add commands: the wizard runs; the name it was given, or nothing when cancelled.
    std::optional<QString> askController();
    std::optional<QString> askVariable(const QString& provider);
    // What the wizard chose, written into the new object.
    void fillController(clsPellorController& ctrl) const;
    void fillItem(clsPellorItem& item) const;

signals:
    // Edit on the variable page: the item is to take these values at once (one step).
    void variableEdited(const std::vector<pellor::SetObjectFields::Value>& values);

private:
    std::unique_ptr<AddControllerWizard> m_ctrlWizard;
    std::unique_ptr<AddVariableWizard> m_varWizard;
    std::unique_ptr<clsKestrinCtrl> m_ctrl;
    std::unique_ptr<clsKestrinVariable> m_var;
    RobotControllerPage* m_ctrlPage;
    RobotVariablePage* m_varPage;
};

} // namespace pellor
