/*
 * Computes the enabled states of the item and controller detail dialogs as maps from control
 * object name to a flag. itemDetailsMode and ctrlDetailsMode give a whole dialog's state by
 * variant. The dependents functions give only the controls that one tick box or list governs.
 * ctrlDetailsMode and triggerDependents build their maps by merging the smaller ones.
 */
#include "core/rules/DetailEnabling.h"

namespace pellor::DetailEnabling {

namespace {
void set(ControlStates& s, std::initializer_list<const char*> names, bool enabled) {
    for (const char* n : names)
        s.insert(QString::fromLatin1(n), enabled);
}
void merge(ControlStates& into, const ControlStates& from) {
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        into.insert(it.key(), it.value());
}
} // namespace

// Example: 0 and 21 to 28 take no operand; 5 and 29 do.
bool calcTakesOperand(int index) {
    return (index >= 1 && index <= 20) || index > 28;
}

ControlStates itemCheckDependents(int index, bool ticked) {
    ControlStates s;
    // Indexes 1, 7, 8, 9 and any other value give an empty map, so nothing changes.
    switch (index) {
    case 0: set(s, {"txtItem_0"}, ticked); break;
    case 2: set(s, {"cmbRequestType"}, ticked); break;
    case 3: set(s, {"txtItem_2", "txtItem_3"}, ticked); break;
    case 4: set(s, {"txtItem_7", "txtItem_8"}, ticked); break;
    case 5: set(s, {"txtItem_14"}, ticked); break;
    case 6: set(s, {"cmbRequestTypeW"}, ticked); break;
    default: break;
    }
    return s;
}

ControlStates calcDependents(bool secondStage, int index) {
    ControlStates s;
    s.insert(secondStage ? QStringLiteral("txtItem_15") : QStringLiteral("txtItem_1"),
             calcTakesOperand(index));
    return s;
}

ControlStates itemDetailsMode(PageEnabling::Variant variant, qint32 type, qint32 attribute,
                              const ItemDetailsBoxes& b) {
    ControlStates s;
    static const char* const all[] = {
        "txtItem_0",  "txtItem_1",  "txtItem_2",  "txtItem_3",  "txtItem_4",   "txtItem_5",
        "txtItem_6",  "txtItem_7",  "txtItem_8",  "txtItem_9",  "txtItem_10",  "txtItem_11",
        "txtItem_12", "txtItem_13", "txtItem_14", "txtItem_15", "chkItem_0",   "chkItem_1",
        "chkItem_2",  "chkItem_3",  "chkItem_4",  "chkItem_5",  "chkItem_6",   "chkItem_7",
        "chkItem_8",  "chkItem_9",  "cmbCalc",    "cmbCalc2",   "cmbDataType", "cmbRequestType",
        "cmbRequestTypeW", "cmbLinkProp"};
    // The other variants first insert all 32 controls listed in all as disabled, then insert as
    // enabled the few their variant edits.
    if (!variant.isPellor()) {
        for (const char* n : all)
            s.insert(QString::fromLatin1(n), false);
        if (variant.number == 2) { // Kelvo: the allowed values
            set(s, {"txtItem_9", "txtItem_10", "txtItem_11", "txtItem_12", "txtItem_13"}, true);
        } else { // Ventor, Tovan
            set(s, {"txtItem_4", "txtItem_5", "txtItem_6", "chkItem_4", "cmbDataType"}, true);
            set(s, {"txtItem_7", "txtItem_8"}, b.minMax);
        }
        return s;
    }
    const bool notArray = type != 2;
    const bool notWriteOnly = attribute != 2;
    // Example: type 2 with attribute 0 makes filters false. cmbCalc, cmbCalc2, chkItem(3) to (5)
    // and (7) to (9), and both operand boxes are then off, while chkItem(2) stays on.
    const bool filters = notArray && notWriteOnly;
    // The operand boxes also need what the calculation rule left in operandEnabled, so a
    // calculation without an operand keeps them off even when filters holds.
    const bool operand = b.operandEnabled && filters;
    set(s, {"txtItem_1", "txtItem_15"}, operand);
    set(s, {"txtItem_4", "txtItem_5", "txtItem_6"}, false);
    set(s, {"chkItem_0", "chkItem_1"}, notArray);
    set(s, {"chkItem_2"}, notWriteOnly);
    set(s, {"chkItem_6"}, attribute != 1);
    set(s, {"chkItem_3", "chkItem_4", "chkItem_5"}, filters);
    set(s, {"txtItem_2", "txtItem_3"}, b.deadBand);
    set(s, {"txtItem_7", "txtItem_8"}, b.minMax);
    set(s, {"txtItem_14"}, b.chattering);
    set(s, {"txtItem_0"}, b.masking);
    set(s, {"cmbCalc", "cmbCalc2"}, filters);
    set(s, {"cmbDataType"}, false);
    set(s, {"cmbRequestType"}, notWriteOnly && b.changeType);
    set(s, {"cmbRequestTypeW"}, attribute != 1 && b.changeTypeW);
    set(s, {"chkItem_7", "chkItem_8"}, filters);
    set(s, {"cmbLinkProp"}, notArray);
    set(s, {"txtItem_9", "txtItem_10", "txtItem_11", "txtItem_12", "txtItem_13"}, false);
    set(s, {"chkItem_9"}, filters);
    // In this branch txtItem_4 to _6, txtItem_9 to _13 and cmbDataType are always off. The boxes
    // behind tick boxes follow their ticks whatever the type or attribute.
    return s;
}

QStringList itemDetailsAttributeControls(PageEnabling::Variant variant) {
    if (!variant.isPellor())
        return {};
    return {QStringLiteral("cmbCalc"),   QStringLiteral("txtItem_1"),
            QStringLiteral("cmbCalc2"),  QStringLiteral("txtItem_15"),
            QStringLiteral("chkItem_2"), QStringLiteral("cmbRequestType"),
            QStringLiteral("chkItem_6"), QStringLiteral("cmbRequestTypeW")};
}

qint32 complementaryOperator(qint32 condition) {
    // Example: 2 and 5 map to each other, so applying the function twice gives the condition back.
    switch (condition) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 5;
    case 5: return 2;
    case 3: return 4;
    case 4: return 3;
    default: return condition;
    }
}

ControlStates watchDependents(bool ticked) {
    ControlStates s;
    set(s, {"frameWatch", "txtCount", "cmbAction"}, ticked);
    return s;
}

ControlStates reconnDependents(bool ticked) {
    ControlStates s;
    set(s, {"framReconn", "txtReconn_0", "txtReconn_1"}, ticked);
    return s;
}

ControlStates actionDependents(int branch, bool enabled) {
    ControlStates s;
    // Any branch other than 0 is treated as Else.
    if (branch == 0)
        set(s, {"txtTrigger_1", "cmdTrigger_0", "txtTrigger_2"}, enabled);
    else
        set(s, {"txtTrigger_3", "cmdTrigger_1", "txtTrigger_4"}, enabled);
    return s;
}

ControlStates triggerDependents(bool ticked, int thenAction, int elseAction) {
    ControlStates s;
    set(s, {"frameTrigger", "cmbTrigger_0", "cmbTrigger_1", "cmbTrigger_2", "cmbTrigger_3",
            "lblTrigger_0", "lblTrigger_1", "lblTrigger_2", "lblTrigger_3", "txtTrigger_0"},
        ticked);
    // A branch's file controls need the trigger ticked and that branch set to kShellExecute.
    // Ticked, with thenAction 4 and elseAction 1, enables the Then controls and disables the Else
    // ones.
    merge(s, actionDependents(0, ticked && thenAction == kShellExecute));
    merge(s, actionDependents(1, ticked && elseAction == kShellExecute));
    return s;
}

ControlStates ctrlDetailsMode(PageEnabling::Variant variant, qint32 ctrlType,
                              const CtrlDetailsBoxes& b) {
    ControlStates s;
    if (variant.isPellor()) {
        // ctrlType 2 disables only the three tick boxes; their dependents below still follow the
        // boxes' ticks.
        const bool on = ctrlType != 2;
        set(s, {"chkWatch", "chkTrigger", "chkReconn"}, on);
        merge(s, watchDependents(b.watch));
        merge(s, triggerDependents(b.trigger, b.thenAction, b.elseAction));
        merge(s, reconnDependents(b.reconn));
        return s;
    }
    set(s, {"chkWatch", "chkTrigger"}, false);
    merge(s, watchDependents(false));
    merge(s, triggerDependents(false, 0, 0));
    // For variant 3 the reconnection controls stay out of the map, so they keep their state.
    if (variant.number != 3) { // Ventor, Kelvo: reconnection too
        set(s, {"chkReconn"}, false);
        merge(s, reconnDependents(false));
    }
    return s;
}

bool scriptEditable(PageEnabling::Variant variant) {
    return variant.isPellor();
}

} // namespace pellor::DetailEnabling
