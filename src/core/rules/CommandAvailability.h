#pragma once

#include "core/rules/Command.h"

#include <QMap>
#include <optional>

namespace pellor {

// Which commands of the menus, the tree's pop-up menu and the tool bar are enabled, decided
// from what is selected, the variant, the clipboard and the state of the server's service.
namespace CommandAvailability {

enum class Selection { None, Root, Controller, Group, Item };

struct Situation {
    Selection selected = Selection::None;
    // The controller of the selection (the controller itself, a group's parent, an item's
    // owner) is an alias controller.
    bool controllerIsAlias = false;
    qint32 variant = 0; // ProgramVariant numbering: 0 Pellor, 1 Ventor, 2 Kelvo, 3 Tovan
    bool kestrin = false;
    bool clipboardHasSubtree = false;
    bool treeHasNodes = true;
    // The service state code: 1 stopped, 2 start pending, 3 stop pending, 4 running, 5 to 7
    // other states; 0 or below when it cannot be read or the service is not installed.
    qint32 serviceState = -2;
    // Add Group as the previous opening of the menu left it: with a group or an item selected
    // the entry is not decided anew.
    bool previousAddGroup = false;
    // Several nodes selected at once in the tree (selected is then the current one), and how
    // many of them are items. With one node or none these stay 1 and 0 and change nothing.
    int selectedNodes = 1;
    int selectedItems = 0;
    // The items selected belong to one controller (a CSV file holds one controller's items).
    bool selectedOfOneController = true;
};

// Command -> enabled, for the entries of one place (a menu, the pop-up menu or the tool bar).
// An entry that is left as it is does not appear; a command no rule names is always enabled.
using States = QMap<Command, bool>;

struct Toolbar {
    States enabled; // by the command of each button
    // The service button (ServiceToggle): pressed or released, and its image; std::nullopt
    // leaves it.
    std::optional<bool> servicePressed;
    std::optional<int> serviceImage;
};

// The File, Edit and Action menus and the pop-up menu, recomputed when opened. Nothing is
// recomputed without a selected node. The Edit menu and the pop-up menu share most commands,
// each with an entry of its own: their states are decided per place.
States fileMenu(const Situation& s);
States editMenu(const Situation& s);
States actionMenu(const Situation& s);
States popupMenu(const Situation& s);
// The tool bar, recomputed after node clicks, deletes, tool bar commands and loading.
Toolbar toolbar(const Situation& s);

// Edit > Fill Series...: two or more items among the selected nodes (part of editMenu).
bool fillSeries(const Situation& s);
// Edit > Clone...: one node selected, an item (part of editMenu).
bool clone(const Situation& s);
// Several nodes selected, all of them items: Delete, Copy and Find References act on them
// all, and Export to CSV writes them when they are of one controller.
bool severalItems(const Situation& s);

// Every decision above at once.
struct Decision {
    States file, edit, action, popup;
    Toolbar toolbar;
};
Decision decide(const Situation& s);

} // namespace CommandAvailability
} // namespace pellor
