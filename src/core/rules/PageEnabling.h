#pragma once

#include <QMap>
#include <QString>

namespace pellor {

// Which controls of the property pages are enabled, decided from the variant, the node's
// type and the state of the controls they depend on. Controls are named by their object
// names ("txtRetry_0", "chkItem_3"); a control a rule leaves as it is does not appear.
using ControlStates = QMap<QString, bool>;

namespace PageEnabling {

// Variant numbers as ProgramVariant numbers them; kestrin is the robot mode of Pellor.
struct Variant {
    qint32 number = 0;
    bool kestrin = false;
    bool isPellor() const { return number == 0; }
};

// ---- Controls that follow a check box or a list of their page ----
// chkRetryCnt (unlimited retries) and chkHistory.
ControlStates workspaceDependents(bool unlimitedRetry, bool history);
// chkCtrl(0) enabled, chkCtrl(2) auto history, chkCtrl(5) script, chkCtrl(6) description.
// The first two reach into the item page.
ControlStates controllerDependents(Variant variant, bool enabled, bool autoHistory, bool script,
                                   bool description);
// chkItem(1) engine variable used, cmbItem class entry, chkItem(2) initialise, chkItem(6)
// description.
ControlStates itemDependents(Variant variant, bool variableUsed, int classIndex, bool initialize,
                             bool description);

// ---- Enabling of a whole page for the variant and the shown node's type ----
// The retry count box stays disabled while Unlimited is checked: what it would hold is not
// stored then.
ControlStates workspacePage(Variant variant, bool history, bool unlimitedRetry);
// type: the controller's m_lType (1 alias).
ControlStates controllerPage(Variant variant, qint32 type, bool script);
// type: the item's m_lType (0 plain, 1 alias, 2 array); attribute: the cmbAttr entry.
ControlStates itemPage(Variant variant, qint32 type, qint32 attribute, bool variableUsed,
                       int classIndex, bool initialize);

} // namespace PageEnabling
} // namespace pellor
