/*
 * Decides which commands are enabled from one Situation: the selection, counts of selected nodes
 * and items, program variant, robot mode, clipboard and service state. Each menu function builds
 * its entries, then applies masks in a fixed order. maskGeneralPellor disables entries outside
 * plain Pellor, and maskSeveral disables single-node entries when several nodes are selected.
 * decideSeveral, applied last, re-decides entries that act on several items, so Delete or Copy can
 * come back on after the mask. decide collects all five results for one situation.
 */
#include "core/rules/CommandAvailability.h"

namespace pellor::CommandAvailability {

namespace {

bool isPellor(const Situation& s) {
    // Variant 0 is Pellor; actionMenu treats 1 as Ventor, 2 as Kelvo and 3 as Tovan.
    return s.variant == 0;
}
bool isGeneralPellor(const Situation& s) {
    return isPellor(s) && !s.kestrin;
}
bool isNode(const Situation& s) {
    return s.selected != Selection::None;
}
bool belowRoot(const Situation& s) {
    return isNode(s) && s.selected != Selection::Root;
}

using C = Command;

// The entries the Edit menu and the pop-up menu share.
States sharedEditEntries(const Situation& s) {
    States e;
    const bool below = belowRoot(s);
    // A plain or array item needs a selection below the root whose controller is not an alias; an
    // alias item only needs the selection below the root.
    e[C::AddItem] = e[C::AddArrayItem] = below && !s.controllerIsAlias;
    e[C::AddAliasItem] = below;
    if (s.selected == Selection::Root)
        e[C::AddGroup] = false;
    else if (s.selected == Selection::Controller)
        e[C::AddGroup] = true;
    else
        e[C::AddGroup] = s.previousAddGroup; // not decided for groups and items
    e[C::Rename] = e[C::Delete] = below;
    e[C::Copy] = s.selected == Selection::Controller || s.selected == Selection::Item;
    e[C::Paste] = s.clipboardHasSubtree;
    // Sort is on for every selection except an item.
    e[C::Sort] = s.selected != Selection::Item;
    e[C::CopyDdeString] = isPellor(s);
    e[C::FindReferences] = s.selected == Selection::Item;
    return e;
}

// Entries only the Pellor variant outside robot mode offers: they stay as they are there and
// are disabled elsewhere.
void maskGeneralPellor(States& e, const Situation& s) {
    if (isGeneralPellor(s))
        return;
    for (C c : {C::AddArrayItem, C::AddAliasController, C::AddAliasItem, C::AddGroup})
        e[c] = false;
}

// With several nodes selected, the entries that act on one node are disabled.
void maskSeveral(States& e, std::initializer_list<Command> entries, const Situation& s) {
    if (s.selectedNodes <= 1)
        return;
    for (C c : entries)
        e[c] = false;
}

// With several nodes selected, the entries that act on several items at once.
void decideSeveral(States& e, std::initializer_list<Command> entries, const Situation& s) {
    if (s.selectedNodes <= 1)
        return;
    for (C c : entries)
        e[c] = severalItems(s) && (c != C::ExportCsv || s.selectedOfOneController);
}

// The Edit menu's and the pop-up menu's entries that act on one node.
constexpr std::initializer_list<Command> kOneNodeEditEntries = {
    C::AddController, C::AddItem,  C::AddArrayItem, C::AddAliasController,
    C::AddAliasItem,  C::AddGroup, C::Rename,       C::Delete,
    C::Copy,          C::Paste,    C::Sort,         C::CopyDdeString};

} // namespace

States fileMenu(const Situation& s) {
    States e;
    if (!isNode(s))
        return e;
    e[C::Save] = e[C::SaveAs] = s.treeHasNodes;
    e[C::ImportSubtree] = true;
    // For one node, export needs a selected controller; for several nodes, decideSeveral below
    // enables CSV export only for items of one controller.
    e[C::ExportSubtree] = e[C::ExportCsv] = s.selected == Selection::Controller;
    e[C::ImportCsv] = belowRoot(s);
    maskSeveral(e, {C::ImportSubtree, C::ExportSubtree, C::ImportCsv}, s);
    decideSeveral(e, {C::ExportCsv}, s);
    return e;
}

States editMenu(const Situation& s) {
    if (!isNode(s))
        return {};
    States e = sharedEditEntries(s);
    maskGeneralPellor(e, s);
    maskSeveral(e, kOneNodeEditEntries, s);
    // maskSeveral above turned Delete and Copy off; decideSeveral turns them on again when every
    // selected node is an item.
    decideSeveral(e, {C::Delete, C::Copy}, s);
    e[C::FillSeries] = fillSeries(s);
    e[C::Clone] = clone(s);
    return e;
}

States popupMenu(const Situation& s) {
    if (!isNode(s))
        return {};
    States e = sharedEditEntries(s);
    e[C::ImportSubtree] = true;
    e[C::ExportSubtree] = e[C::ExportCsv] = s.selected == Selection::Controller;
    e[C::ImportCsv] = belowRoot(s);
    maskGeneralPellor(e, s);
    maskSeveral(e, kOneNodeEditEntries, s);
    maskSeveral(e, {C::ImportSubtree, C::ExportSubtree, C::ImportCsv}, s);
    decideSeveral(e, {C::Delete, C::Copy, C::ExportCsv}, s);
    return e;
}

States actionMenu(const Situation& s) {
    States e;
    if (!isNode(s))
        return e;
    const qint32 state = s.serviceState;
    // Register local server is offered for service state 1 or 4, and register service for any
    // other state.
    const bool stoppedOrRunning = state == 1 || state == 4;
    switch (s.variant) {
    case 0: // Pellor
    case 2: // Kelvo
        e[C::RegisterLocalServer] = stoppedOrRunning;
        e[C::RegisterService] = !stoppedOrRunning;
        break;
    case 3: // Tovan
        e[C::RegisterLocalServer] = false;
        e[C::RegisterService] = !stoppedOrRunning;
        break;
    default: // Ventor has no service of its own to control
        for (C c : {C::RegisterLocalServer, C::RegisterService, C::ServiceStart, C::ServiceStop,
                    C::ServiceRestart})
            e[c] = false;
        break;
    }
    // Variant 1 keeps the service entries the default case disabled; every other variant enables
    // start for state 1, and stop and restart for state 4.
    if (s.variant != 1) {
        e[C::ServiceStart] = state == 1;
        e[C::ServiceStop] = e[C::ServiceRestart] = state == 4;
    }
    e[C::RunTester] = e[C::RunCmd] = e[C::RunLauncher] = isPellor(s); // the companion tools
    return e;
}

Toolbar toolbar(const Situation& s) {
    Toolbar t;
    t.enabled[C::Save] = s.treeHasNodes;
    t.enabled[C::Delete] = t.enabled[C::Copy] = belowRoot(s);
    t.enabled[C::Paste] = s.clipboardHasSubtree;
    t.enabled[C::ServiceToggle] = true;
    // States 1 and 3 give an unpressed button with picture 18, 2 and 4 a pressed one with picture
    // 19; states 5 to 7 keep the Toolbar's initial pressed state and picture, and the button stays
    // enabled.
    switch (s.serviceState) {
    case 1:
    case 3:
        t.servicePressed = false;
        t.serviceImage = 18;
        break;
    case 2:
    case 4:
        t.servicePressed = true;
        t.serviceImage = 19;
        break;
    case 5:
    case 6:
    case 7:
        break;
    default: // cannot be read, or not installed: nothing runs
        t.enabled[C::ServiceToggle] = false;
        t.servicePressed = false;
        t.serviceImage = 18;
        break;
    }
    t.enabled[C::RunTester] = t.enabled[C::RunCmd] = t.enabled[C::RunLauncher] = isPellor(s);
    // Unlike the menus, the tool bar is computed even with nothing selected; Paste is masked for
    // several nodes, and Delete and Copy are re-decided for an all-item selection.
    maskSeveral(t.enabled, {C::Paste}, s);
    decideSeveral(t.enabled, {C::Delete, C::Copy}, s);
    return t;
}

bool fillSeries(const Situation& s) {
    return s.selectedItems >= 2;
}

bool severalItems(const Situation& s) {
    return s.selectedNodes > 1 && s.selectedItems == s.selectedNodes;
}

bool clone(const Situation& s) {
    return s.selectedNodes <= 1 && s.selected == Selection::Item;
}

Decision decide(const Situation& s) {
    return {fileMenu(s), editMenu(s), actionMenu(s), popupMenu(s), toolbar(s)};
}

} // namespace pellor::CommandAvailability
