/*
 * Holds the five detail dialogs, created once with the window, and passes the pages' calls on to
 * them: printing the working copies, collecting their values for a write-back, enabling by type,
 * and opening each one modally. The values of two dialogs are joined into one list for the
 * workspace or controller step.
 */
#include "gui/pages/PageDialogs.h"

#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "gui/dialogs/frmCtrlDetails.h"
#include "gui/dialogs/frmDescription.h"
#include "gui/dialogs/frmItemDetails.h"
#include "gui/dialogs/frmPellorHistory.h"
#include "gui/dialogs/frmScript.h"
#include "gui/dialogs/TextLimits.h"

namespace pellor {

PageDialogs::PageDialogs(const modLocale& locale, Prompter& prompter,
                         PageEnabling::Variant variant, QWidget* window)
    : m_itemDetails(new frmItemDetails(locale, variant, window)),
      m_ctrlDetails(new frmCtrlDetails(locale, prompter, variant, window)),
      m_history(new frmPellorHistory(locale, prompter, window)),
      m_description(new frmDescription(locale, prompter, window)),
      m_script(new frmScript(locale, variant, window)) {
    // The other dialogs limit their texts themselves.
    limitTextsToDocument(m_itemDetails, locale, prompter);
    limitTextsToDocument(m_script, locale, prompter);
}

void PageDialogs::printWorkspace(const std::shared_ptr<SerialObject>& workspace) {
    // An object that is not a workspace gives a null pointer, which both dialogs then receive.
    auto w = std::dynamic_pointer_cast<const clsPellorWorkspace>(workspace);
    m_history->setWorkspace(w);
    m_history->PrintWorkingDatabase();
    m_description->PrintWorkingUPnPDescriptionData(w.get());
}

void PageDialogs::printController(const clsPellorController* ctrl) {
    m_script->PrintWorkingCtrlScriptData(ctrl);
    m_ctrlDetails->PrintWorkingCtrlDetailsData(ctrl);
}

void PageDialogs::printItem(const clsPellorItem* item) {
    m_itemDetails->PrintWorkingItemDetailsData(item);
}

std::vector<SetObjectFields::Value> PageDialogs::workspaceValues() {
    // History values come first, then the UPnP description's, in the order they go into the step.
    std::vector<SetObjectFields::Value> values = m_history->SetWorkingDatabase();
    const auto upnp = m_description->SetWorkingUPnPDescriptionData();
    values.insert(values.end(), upnp.begin(), upnp.end());
    return values;
}

std::vector<SetObjectFields::Value> PageDialogs::controllerValues(const clsPellorController& ctrl) const {
    // Script values first, then the controller details' values.
    std::vector<SetObjectFields::Value> values = m_script->SetWorkingCtrlScriptData();
    const auto details = m_ctrlDetails->SetWorkingCtrlDetailsData(ctrl);
    values.insert(values.end(), details.begin(), details.end());
    return values;
}

std::vector<SetObjectFields::Value> PageDialogs::itemValues() const {
    return m_itemDetails->SetWorkingItemDetailsData();
}

void PageDialogs::prepareControllerStep(SetObjectFields& command,
                                        const clsPellorController& ctrl) const {
    m_ctrlDetails->renewTriggerKey(command, ctrl);
}

void PageDialogs::enableController(qint32 type) {
    m_ctrlDetails->SetModeEnableCtrlDetails(type);
    m_script->SetModeEnableScript(type);
}

void PageDialogs::enableItem(qint32 type, qint32 attribute) {
    m_itemDetails->SetModeEnableItemDetails(type, attribute);
}

void PageDialogs::attributeChosen() {
    // The item details controls are enabled and their check box and calculation handlers run again
    // with the current choices.
    m_itemDetails->EnabledControl(true);
    m_itemDetails->chkItem_Click(2);
    m_itemDetails->cmbCalc_Click();
}

void PageDialogs::setItemNames(const QStringList& names) {
    // An empty list calls the overload without names.
    if (names.isEmpty())
        m_ctrlDetails->ItemNames();
    else
        m_ctrlDetails->ItemNames(names);
}

void PageDialogs::showHistory() {
    m_history->exec();
}

void PageDialogs::showDescription() {
    m_description->exec();
}

void PageDialogs::showScript(const TreeNode& ctrlNode, const clsPellorController& ctrl, bool notSafe) {
    // The dialog gets the controller's type, name and data before it opens, and its caret is put
    // at the start.
    m_script->CtrlType = ctrl.m_lType;
    m_script->CtrlName = ctrlNode.text();
    m_script->NotSafe = notSafe;
    m_script->PrintWorkingCtrlScriptData(&ctrl);
    m_script->CaretPos(0, 0);
    m_script->exec();
}

void PageDialogs::showControllerDetails(const TreeNode& ctrlNode, const clsPellorController& ctrl) {
    m_ctrlDetails->CtrlType = ctrl.m_lType;
    m_ctrlDetails->CtrlName = ctrlNode.text();
    m_ctrlDetails->PrintWorkingCtrlDetailsData(&ctrl);
    m_ctrlDetails->exec();
}

// The item's data is not printed here: the dialog opens with the working copy printed along with
// the item page.
void PageDialogs::showItemDetails(const TreeNode& itemNode, const clsPellorItem& item,
                                  const QString& ctrlName, qint32 attribute) {
    m_itemDetails->CtrlName = ctrlName;
    m_itemDetails->ItemName = itemNode.text();
    m_itemDetails->ItemType = item.m_lType;
    m_itemDetails->ItemAttribute = attribute;
    m_itemDetails->exec();
}

} // namespace pellor
