#pragma once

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
};

// Entry index -> enabled. An entry that is left as it is does not appear.
using States = QMap<int, bool>;

struct Toolbar {
    States enabled; // by button number (1..12)
    // The service button (9): pressed or released, and its image; std::nullopt leaves it.
    std::optional<bool> servicePressed;
    std::optional<int> serviceImage;
};

// The File (0), Edit (1) and Action (3) menus and the pop-up menu, recomputed when opened.
// Nothing is recomputed without a selected node.
States fileMenu(const Situation& s);
States editMenu(const Situation& s);
States actionMenu(const Situation& s);
States popupMenu(const Situation& s);
// The tool bar, recomputed after node clicks, deletes, tool bar commands and loading.
Toolbar toolbar(const Situation& s);

// Edit > Fill Series...: two or more items among the selected nodes.
bool fillSeries(const Situation& s);
// Edit > Clone...: one node selected, an item.
bool clone(const Situation& s);

// Every decision above at once.
struct Decision {
    States file, edit, action, popup;
    Toolbar toolbar;
};
Decision decide(const Situation& s);

} // namespace CommandAvailability
} // namespace pellor
