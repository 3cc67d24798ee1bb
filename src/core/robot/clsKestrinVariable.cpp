/*
 * Carries one robot variable choice between the wizard, the information texts and tree items.
 * Class names and information texts are looked up through the locale from catalogue ids and texts.
 * InputShow fills the public members from the wizard. AddNode, CreateItem and FieldValues copy
 * whatever the name, class and object text members hold at the time of the call.
 */
#include "core/robot/clsKestrinVariable.h"

#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "core/robot/RobotCatalogue.h"
#include "core/robot/VariableWizard.h"

namespace pellor {

namespace {

QString infoText(const modLocale& locale, RobotModel model, const QString& varName,
                 qint32 classIndex) {
    return locale.GetString(RobotCatalogue::information(model, classIndex, varName));
}

} // namespace

QString clsKestrinVariable::GetClassName(qint32 lClassIndex) const {
    if (lClassIndex < 0 || lClassIndex >= RobotCatalogue::ClassCount)
        return QString();
    // text ids: 356-360
    return m_locale.GetString(RobotCatalogue::ClassNameBaseId + lClassIndex);
}

qint32 clsKestrinVariable::GetClassIndex(const QString& strClassName) const {
    for (qint32 i = 0; i < RobotCatalogue::ClassCount; ++i) {
        // The comparison is exact in letter case; a name matching no class gives 0, the same as
        // the first class, so the result cannot tell the two apart.
        if (GetClassName(i) == strClassName)
            return i;
    }
    return 0;
}

qint32 clsKestrinVariable::GetVarTypeListIndex(const QString& strVarName) {
    return RobotCatalogue::prefixIndex(strVarName);
}

qint32 clsKestrinVariable::GetVarType(const QString& strVarName) {
    // Positions refer to RobotCatalogue::kindPrefixes(), matched in any letter case; a name with
    // no prefix followed by a digit gives -1 and so type 0.
    switch (GetVarTypeListIndex(strVarName)) {
    case 0: // I
        return 3;
    case 1: // F
        return 7;
    case 5: // D
        return 8;
    case 7: // S
        return 9;
    default:
        return 0;
    }
}

QString clsKestrinVariable::GetVariableInfo(const QString& strVarName, qint32 lClassIndex) const {
    return infoText(m_locale, RobotModel::Palisk, strVarName, lClassIndex);
}

QString clsKestrinVariable::GetVariableInfoTarvik(const QString& strVarName,
                                                  qint32 lClassIndex) const {
    return infoText(m_locale, RobotModel::Tarvik, strVarName, lClassIndex);
}

QString clsKestrinVariable::VariableInfo(const QString& strVarName, qint32 lClassIndex) const {
    // Any provider other than Palisk, including an empty one, uses the Tarvik catalogue.
    return RobotCatalogue::modelOfProvider(m_strProvider) == RobotModel::Palisk
               ? GetVariableInfo(strVarName, lClassIndex)
               : GetVariableInfoTarvik(strVarName, lClassIndex);
}

void clsKestrinVariable::AddNode(clsPellorItem& clsVar) const {
    clsVar.m_strVarName = VarName;
    clsVar.m_lSystemType = SystemType;
    clsVar.m_strSysObjName = ObjectText;
}

std::shared_ptr<clsPellorItem> clsKestrinVariable::CreateItem(const QString& ctrlName,
                                                              const QString& groupName) const {
    auto item = std::make_shared<clsPellorItem>();
    item->IsGroupMember = !groupName.isEmpty();
    item->Initialize(ctrlName,
                     groupName.isEmpty() ? ItemName : u'[' + groupName + u']' + ItemName);
    AddNode(*item);
    return item;
}

std::vector<SetObjectFields::Value> clsKestrinVariable::FieldValues() const {
    // The field names are the item members AddNode writes, so this step and AddNode set the same
    // three values.
    return {{"m_strVarName", Variant(VarName)},
            {"m_lSystemType", Variant(SystemType)},
            {"m_strSysObjName", Variant(ObjectText)}};
}

bool clsKestrinVariable::InputShow(qint32 lShowPage, bool bOnly) {
    if (!m_wizard)
        return false;
    VariableWizard::Request request;
    request.showPage = lShowPage;
    request.only = bOnly;
    // The provider goes to the wizard only to choose the model; no result field writes it back, so
    // m_strProvider stays as it was.
    request.provider = m_strProvider;
    request.varName = VarName;
    request.systemType = SystemType;
    request.objectText = ObjectText;
    const std::optional<VariableWizard::Result> result = m_wizard->run(request);
    if (!result)
        return false;
    ItemName = result->itemName;
    VarName = result->varName;
    SystemType = result->systemType;
    ObjectText = result->objectText;
    return true;
}

} // namespace pellor
