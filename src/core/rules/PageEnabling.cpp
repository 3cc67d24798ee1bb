/*
 * Works out, for each property page, a map from control object name to enabled state; a control
 * missing from the map keeps its current state. The three Dependents functions handle the controls
 * that follow one check box or list. The three Page functions set up a whole page from the variant
 * and the node's type, and each first enables its frame. All results are built with set(), which
 * writes into a QMap, so when a name is set twice the later call decides.
 */
#include "core/rules/PageEnabling.h"

namespace pellor::PageEnabling {

namespace {
constexpr qint32 Ventor = 1;
constexpr qint32 Kelvo = 2;
constexpr qint32 Tovan = 3;

// Writes the same state for every name. QMap::insert replaces an existing entry, so the last call
// for a name wins.
void set(ControlStates& s, std::initializer_list<const char*> names, bool enabled) {
    for (const char* n : names)
        s.insert(QLatin1String(n), enabled);
}
} // namespace

ControlStates workspaceDependents(bool unlimitedRetry, bool history) {
    ControlStates s;
    set(s, {"txtRetry_0"}, !unlimitedRetry);
    set(s, {"cmbTableType", "cmdDatabase"}, history);
    return s;
}

ControlStates controllerDependents(Variant variant, bool enabled, bool autoHistory, bool script,
                                   bool description) {
    ControlStates s;
    set(s, {"chkItem_0"}, enabled);
    set(s, {"chkItem_3"}, autoHistory && variant.isPellor());
    set(s, {"cmdScriptEdit"}, script && variant.isPellor());
    set(s, {"txtCtrl_5"}, description);
    return s;
}

ControlStates itemDependents(Variant variant, bool variableUsed, int classIndex, bool initialize,
                             bool description) {
    ControlStates s;
    set(s, {"txtItem_1", "txtItem_6", "cmbItem"}, variableUsed);
    // The object name and its options exist only for a class other than the first.
    set(s, {"txtItem_2", "cmdReferObjOpt"}, variableUsed && classIndex != 0);
    // In the Kelvo variant the initialise boxes are left out of the map, so they keep whatever
    // state they had.
    if (variant.number != Kelvo)
        set(s, {"txtItem_5", "cmbInitType"}, initialize);
    set(s, {"txtItem_4"}, description);
    return s;
}

ControlStates workspacePage(Variant variant, bool history, bool unlimitedRetry) {
    ControlStates s;
    set(s, {"picFrame_0"}, true);
    // txtRetry_0 is first set to general and then overwritten just below. With general true and
    // unlimitedRetry true, it ends up disabled.
    if (variant.isPellor()) {
        // In kestrin mode general is false, so every box in this branch is disabled, whatever the
        // history and retry check boxes say.
        const bool general = !variant.kestrin;
        set(s,
            {"txtQuarnEngine", "txtRetry_0", "txtRetry_1", "chkRetryCnt", "chkHistory",
             "cmbDefaultController"},
            general);
        set(s, {"cmbTableType", "cmdDatabase"}, general && history);
        set(s, {"txtRetry_0"}, general && !unlimitedRetry);
        set(s, {"txtFriendly", "cmdUPnP"}, false);
    } else {
        set(s, {"chkHistory", "cmbTableType", "cmdDatabase"}, false);
        set(s, {"txtFriendly", "cmdUPnP"}, variant.number == Kelvo);
        set(s, {"cmbDefaultController"}, variant.number != Kelvo);
    }
    return s;
}

ControlStates controllerPage(Variant variant, qint32 type, bool script) {
    ControlStates s;
    set(s, {"picFrame_1"}, true);
    // These controls share one rule: all enabled in Pellor and all disabled in every other
    // variant.
    const char* const behaviour[] = {"txtCtrl_4",  "chkCtrl_1",       "chkCtrl_2",
                                     "chkCtrl_3",  "chkCtrl_4",       "cmbCtrlPriority",
                                     "cmbTimeStamp", "chkCtrl_6",     "chkCtrl_5"};
    // The connection boxes depend on type only in Pellor. Other variants leave them out of the
    // map, so they keep their state.
    if (variant.isPellor()) {
        set(s, {"txtCtrl_2", "cmbProvider", "txtCtrl_1", "txtCtrl_3"}, type == 0);
        for (const char* n : behaviour)
            set(s, {n}, true);
        set(s, {"cmdScriptEdit"}, script);
    } else {
        for (const char* n : behaviour)
            set(s, {n}, false);
        set(s, {"cmdScriptEdit"}, false);
    }
    return s;
}

ControlStates itemPage(Variant variant, qint32 type, qint32 attribute, bool variableUsed,
                       int classIndex, bool initialize) {
    ControlStates s;
    set(s, {"picFrame_2"}, true);
    const bool plain = type == 0;
    const bool array = type == 2;
    // Pellor, Ventor and Tovan allow initialising only a plain item (type 0) whose attribute is
    // not 1. For example, type 0 with attribute 0 in Ventor gives true, while Kelvo, an alias or
    // an array gives false. The value boxes also need the initialise box checked.
    const bool mayInitialize =
        (variant.isPellor() || variant.number == Ventor || variant.number == Tovan) && plain &&
        attribute != 1;
    set(s, {"chkItem_2"}, mayInitialize);
    set(s, {"txtItem_5", "cmbInitType"}, mayInitialize && initialize);
    // For an array (type 2), txtItem_1 is disabled even when the engine variable is used, and so
    // are the force and item check boxes.
    if (variant.isPellor()) {
        set(s, {"chkItem_1"}, plain);
        set(s, {"txtItem_1"}, (type == 1 || variableUsed) && !array);
        set(s, {"txtItem_6", "cmbItem"}, plain && variableUsed);
        set(s, {"txtItem_2"}, plain && classIndex != 0 && variableUsed);
        set(s, {"txtItem_3", "cmdReferLink"}, attribute != 2 || array);
        set(s, {"chkItem_5", "cmbForce"}, !array);
        set(s, {"chkItem_3", "chkItem_4"}, !array && attribute != 2);
    } else {
        set(s,
            {"chkItem_1", "txtItem_3", "cmdReferLink", "chkItem_5", "cmbForce", "chkItem_3",
             "chkItem_4", "chkItem_6"},
            false);
    }
    return s;
}

} // namespace pellor::PageEnabling
