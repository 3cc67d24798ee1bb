#pragma once

#include "core/rules/PageEnabling.h"

#include <vector>

namespace pellor {

class TreeNode;
class clsPellorController;
class clsPellorItem;

// Which controls of the item page are enabled while several items are shown at once: a
// control is enabled only where it is for every one of them, so an array item's disabled
// fields stay disabled for all.
class BulkAvailability {
public:
    // The item page's controls for one item as the window leaves them once the item is shown:
    // the rules of its controller's page that reach into the item page, then those of the
    // item page's own boxes, then the page's enabling for the item's type (a later rule wins).
    // owner: the item's controller (nullptr: its rules are left out).
    static ControlStates forItem(PageEnabling::Variant variant, const clsPellorItem& item,
                                 const clsPellorController* owner);
    // The same for the item nodes listed (other nodes are passed over), merged by strictest().
    static ControlStates forItems(PageEnabling::Variant variant,
                                  const std::vector<const TreeNode*>& nodes);
    // A control is enabled when every state that names it enables it; one named by none
    // of them does not appear.
    static ControlStates strictest(const std::vector<ControlStates>& states);
};

} // namespace pellor
