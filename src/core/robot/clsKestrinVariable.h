#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <QString>

#include <memory>
#include <vector>

namespace pellor {

class clsPellorItem;
class modLocale;
class VariableWizard;

// One robot variable choice of the KESTRIN variant, carried between the add-variable wizard,
// the robot variable page and an item (m_strVarName, m_lSystemType, m_strSysObjName). The
// program has one; its members keep their values between uses.
class clsKestrinVariable {
public:
    // locale gives the class names and information texts; wizard runs the add-variable
    // window (without one InputShow does nothing).
    explicit clsKestrinVariable(const modLocale& locale, VariableWizard* wizard = nullptr)
        : m_locale(locale), m_wizard(wizard) {}

    void setWizard(VariableWizard* wizard) { m_wizard = wizard; }

    QString ItemName;
    QString VarName;
    qint32 SystemType = 0; // class index 0 to 4
    QString ObjectText;    // task name (class 1), program name (class 4), else empty
    QString m_strProvider; // the provider of the variable's controller: selects the model

    // Display name of class lClassIndex (text 356 + index); empty outside 0 to 4.
    QString GetClassName(qint32 lClassIndex) const;
    // Index of the class whose display name equals strClassName exactly; 0 when none does.
    qint32 GetClassIndex(const QString& strClassName) const;
    // Position of the first kind prefix that starts the name (any letter case) and is
    // followed by a digit; -1 when there is none.
    static qint32 GetVarTypeListIndex(const QString& strVarName);
    // 3 for the prefix "I", 7 for "F", 8 for "D", 9 for "S", 0 for any other or none.
    static qint32 GetVarType(const QString& strVarName);
    // Information text of a variable in the Palisk and in the Tarvik catalogue.
    QString GetVariableInfo(const QString& strVarName, qint32 lClassIndex) const;
    QString GetVariableInfoTarvik(const QString& strVarName, qint32 lClassIndex) const;
    // The information text from the catalogue of the model of m_strProvider.
    QString VariableInfo(const QString& strVarName, qint32 lClassIndex) const;

    // Writes the choice into an item: m_strVarName, m_lSystemType, m_strSysObjName.
    void AddNode(clsPellorItem& clsVar) const;
    // A new item named ItemName of controller ctrlName (inside group groupName when that is
    // not empty), with its defaults and the choice written in.
    std::shared_ptr<clsPellorItem> CreateItem(const QString& ctrlName,
                                              const QString& groupName = QString()) const;
    // The same three members as values for one SetObjectFields step.
    std::vector<SetObjectFields::Value> FieldValues() const;

    // Runs the wizard from page lShowPage; with bOnly that page alone, filled from VarName,
    // SystemType and ObjectText (an edit). Confirmed: ItemName, VarName, SystemType and
    // ObjectText take the wizard's results and the result is true. Cancelled or closed: the
    // members stay, false.
    bool InputShow(qint32 lShowPage, bool bOnly);

private:
    const modLocale& m_locale;
    VariableWizard* m_wizard = nullptr;
};

} // namespace pellor
