#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pellor {

class clsKestrinVariable;
class clsPellorController;
class clsPellorItem;
class modLocale;

// The robot variable page (KESTRIN variant): item name, enabled state, class, variable name,
// object name and information text of an item of a robot controller, with an Edit button that
// runs the variable page of the add-variable wizard.
//
// The main window copies the values (VariableEnabled, VariableName, ClassText / ClassIndex,
// ObjectName) into the general item page when the pages are applied, for an item of a robot
// controller only. An Edit changes the item at once: after variableEdited the window pushes
// one SetObjectFields step with EditValues().
class RobotVariablePage : public QWidget {
    Q_OBJECT

public:
    // robot runs the wizard for Edit and gives class names and information texts; without
    // it the Edit button does nothing.
    RobotVariablePage(const modLocale& locale, clsKestrinVariable* robot,
                      QWidget* parent = nullptr);

    // Shows an item node: nodeText is the node's text, item its object (nullptr for a node
    // without one) and controller the item's controller (the node's parent, or grandparent
    // for a group member). An item whose controller is no robot controller shows the notice
    // (text 352) and the page's controls are disabled.
    void print(const clsPellorItem* item, const QString& nodeText,
               const clsPellorController* controller);

    bool isRobotVariable() const { return m_robot; }

    QString ItemName() const;
    bool VariableEnabled() const;
    QString VariableName() const;
    QString ClassText() const;
    // The class index of ClassText (0 for a text that is no class name).
    qint32 ClassIndex() const;
    QString ObjectName() const;
    QString VariableInfo() const;

    // The member values of the last Edit (m_strVarName, m_lSystemType, m_strSysObjName).
    const std::vector<SetObjectFields::Value>& EditValues() const { return m_editValues; }

    QCheckBox* enabledBox() const { return chkKestrinVar; }
    QPushButton* editButton() const { return cmdKestrinVarEdit; }
    QLabel* notice() const { return lblInfo_1; }

signals:
    // Edit changed the variable; EditValues() holds what the item must take.
    void variableEdited();

private:
    void clearValues();
    void showVariable(const QString& varName, qint32 classIndex, const QString& objectText);
    void cmdKestrinVarEdit_Click();

    const modLocale& m_locale;
    clsKestrinVariable* m_kestrinVariable;
    bool m_hasObject = false;
    bool m_robot = false;
    QString m_provider;
    std::vector<SetObjectFields::Value> m_editValues;

    QLabel* lblItem_16 = nullptr;
    QLabel* lblItem_18 = nullptr;
    QCheckBox* chkKestrinVar = nullptr;
    QLabel* lblItem_14 = nullptr;
    QLabel* lblKestrinClass = nullptr;
    QLabel* lblItem_13 = nullptr;
    QLabel* lblKestrinVarName = nullptr;
    QLabel* lblkestrinObj = nullptr;
    QLabel* lblKestrinObjName = nullptr;
    QLabel* lblItem_15 = nullptr;
    QLabel* lblKestrinVarInfo = nullptr;
    QPushButton* cmdKestrinVarEdit = nullptr;
    QLabel* lblInfo_1 = nullptr;
};

} // namespace pellor
