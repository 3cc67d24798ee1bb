#pragma once

#include "core/rules/PageEnabling.h"

#include <QStringList>

namespace pellor {

// Which controls of the detail dialogs are enabled. Controls are named by their object names
// ("txtItem_1", "chkWatch"); a control a rule leaves as it is does not appear.
namespace DetailEnabling {

// ---- Item details ----
// The calculation entries that take a second operand: 1 to 20 and those above 28.
bool calcTakesOperand(int index);
// What ticking or clearing chkItem(index) enables (nothing for 1, 7, 8, 9).
ControlStates itemCheckDependents(int index, bool ticked);
// The operand box that follows a calculation list (cmbCalc: txtItem_1, cmbCalc2: txtItem_15).
ControlStates calcDependents(bool secondStage, int index);

// The state of the item details that the enabling depends on.
struct ItemDetailsBoxes {
    bool masking = false;      // chkItem(0)
    bool changeType = false;   // chkItem(2)
    bool deadBand = false;     // chkItem(3)
    bool minMax = false;       // chkItem(4)
    bool chattering = false;   // chkItem(5)
    bool changeTypeW = false;  // chkItem(6)
    bool operandEnabled = false; // txtItem(1) as the calculation rule left it
};
// The enabling by variant, item type (0 plain, 1 alias, 2 array) and attribute (1 only read,
// 2 only written).
ControlStates itemDetailsMode(PageEnabling::Variant variant, qint32 type, qint32 attribute,
                              const ItemDetailsBoxes& boxes);
// The controls EnabledControl sets (Pellor only; empty for the other variants).
QStringList itemDetailsAttributeControls(PageEnabling::Variant variant);

// ---- Controller details ----
// The action entry of a trigger branch that runs a file with parameters.
inline constexpr int kShellExecute = 4;
// The operator of the "Else" branch: == and != swap, < and >= swap, > and <= swap; -1 (none)
// and anything unknown stay as they are.
qint32 complementaryOperator(qint32 condition);

ControlStates watchDependents(bool ticked);
ControlStates reconnDependents(bool ticked);
// branch 0 (Then) or 1 (Else): its file box, "..." button and parameter box.
ControlStates actionDependents(int branch, bool enabled);
ControlStates triggerDependents(bool ticked, int thenAction, int elseAction);

struct CtrlDetailsBoxes {
    bool watch = false;
    bool trigger = false;
    bool reconn = false;
    int thenAction = 0;
    int elseAction = 0;
};
ControlStates ctrlDetailsMode(PageEnabling::Variant variant, qint32 ctrlType,
                              const CtrlDetailsBoxes& boxes);

// ---- Script editor ----
// The editor and the not-safe-mode box: Pellor and KESTRIN only.
bool scriptEditable(PageEnabling::Variant variant);

} // namespace DetailEnabling
} // namespace pellor
