#include "core/rules/CommandAvailability.h"

namespace pellor::CommandAvailability {

namespace {

bool isPellor(const Situation& s) {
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

// The entries the Edit menu and the pop-up menu share, by the Edit menu's indexes.
States sharedEditEntries(const Situation& s) {
    States e;
    const bool below = belowRoot(s);
    e[1] = e[2] = below && !s.controllerIsAlias; // Add Item, Add ArrayItem
    e[5] = below;                                // Add Alias Item
    if (s.selected == Selection::Root)
        e[7] = false;
    else if (s.selected == Selection::Controller)
        e[7] = true;
    else
        e[7] = s.previousAddGroup; // not decided for groups and items
    e[9] = e[10] = below; // Rename, Delete
    e[12] = s.selected == Selection::Controller || s.selected == Selection::Item; // Copy
    e[13] = s.clipboardHasSubtree;                                                // Paste
    e[15] = s.selected != Selection::Item;                                        // Sort
    return e;
}

// Entries only the Pellor variant outside robot mode offers: they stay as they are there and
// are disabled elsewhere.
void maskGeneralPellor(States& e, std::initializer_list<int> entries, const Situation& s) {
    for (int i : entries) {
        if (isGeneralPellor(s))
            continue;
        e[i] = false;
    }
}

// With several nodes selected, the entries that act on one node are disabled.
void maskSeveral(States& e, std::initializer_list<int> entries, const Situation& s) {
    if (s.selectedNodes <= 1)
        return;
    for (int i : entries)
        e[i] = false;
}

} // namespace

States fileMenu(const Situation& s) {
    States e;
    if (!isNode(s))
        return e;
    e[3] = e[4] = s.treeHasNodes; // Save, Save As
    e[6] = true;                  // Import
    e[7] = e[10] = s.selected == Selection::Controller; // Export, Export to CSV
    e[9] = belowRoot(s);                                // Import from CSV
    maskSeveral(e, {6, 7, 9, 10}, s);
    return e;
}

States editMenu(const Situation& s) {
    if (!isNode(s))
        return {};
    States e = sharedEditEntries(s);
    maskGeneralPellor(e, {2, 4, 5, 7}, s);
    e[17] = isPellor(s); // Copy DDE String
    maskSeveral(e, {0, 1, 2, 4, 5, 7, 9, 10, 12, 13, 15, 17}, s);
    return e;
}

States popupMenu(const Situation& s) {
    if (!isNode(s))
        return {};
    States e = sharedEditEntries(s);
    e[17] = true;                                       // Import
    e[18] = e[21] = s.selected == Selection::Controller; // Export, Export to CSV
    e[20] = belowRoot(s);                               // Import from CSV
    maskGeneralPellor(e, {2, 4, 5, 7}, s);
    e[23] = isPellor(s); // Copy DDE String
    maskSeveral(e, {0, 1, 2, 4, 5, 7, 9, 10, 12, 13, 15, 17, 18, 20, 21, 23}, s);
    return e;
}

States actionMenu(const Situation& s) {
    States e;
    if (!isNode(s))
        return e;
    const qint32 state = s.serviceState;
    const bool stoppedOrRunning = state == 1 || state == 4;
    switch (s.variant) {
    case 0: // Pellor
    case 2: // Kelvo
        e[2] = stoppedOrRunning;
        e[3] = !stoppedOrRunning;
        break;
    case 3: // Tovan
        e[2] = false;
        e[3] = !stoppedOrRunning;
        break;
    default: // Ventor has no service of its own to control
        e[2] = e[3] = e[5] = e[6] = e[7] = false;
        break;
    }
    if (s.variant != 1) {
        e[5] = state == 1;
        e[6] = e[7] = state == 4;
    }
    e[9] = e[10] = e[11] = isPellor(s); // the companion tools
    return e;
}

Toolbar toolbar(const Situation& s) {
    Toolbar t;
    t.enabled[2] = s.treeHasNodes;
    t.enabled[5] = t.enabled[6] = belowRoot(s);
    t.enabled[7] = s.clipboardHasSubtree;
    t.enabled[9] = true;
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
        t.enabled[9] = false;
        t.servicePressed = false;
        t.serviceImage = 18;
        break;
    }
    t.enabled[10] = t.enabled[11] = t.enabled[12] = isPellor(s);
    maskSeveral(t.enabled, {5, 6, 7}, s); // Delete, Copy, Paste
    return t;
}

bool fillSeries(const Situation& s) {
    return s.selectedItems >= 2;
}

bool clone(const Situation& s) {
    return s.selectedNodes <= 1 && s.selected == Selection::Item;
}

Decision decide(const Situation& s) {
    return {fileMenu(s), editMenu(s), actionMenu(s), popupMenu(s), toolbar(s)};
}

} // namespace pellor::CommandAvailability
