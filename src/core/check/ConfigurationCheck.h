#pragma once

#include "core/check/Problem.h"

#include <vector>

namespace pellor {

class NodeTree;
class TreeNode;

// The checks of a configuration that catch what the server would refuse or misread, before
// it runs it. Each problem names its check:
//
//   name-rule            error    a name the editor's add and rename refuse (a character of
//                                 \ # $ : ! , or a number; "]" in a group's name)
//   name-case-duplicate  warning  a sibling of the same name in another letter case
//   key-mismatch         error    a node's key is not its path in the tree
//   link-missing-controller error a link entry names no controller
//   link-missing-item    error    a link entry names no item of its controller
//   link-alias-item      error    a link entry names an alias item
//   link-self            warning  an item links to itself
//   trigger-missing-item error    a controller that uses triggers names an item it lacks
//   default-controller-missing error the workspace's default controller is not in the tree
//   sampling-rate        error    a controller's sampling rate is negative
//   retry-interval       error    the workspace's retry interval is negative
//   alias-controller-item error   an item that is not an alias item under an alias controller
//   robot-parameter      warning  a robot controller's connection parameter the robot page
//                                 cannot read (it would put a new controller's in its place)
//   robot-variable       warning  a robot controller's variable that no kind of its class
//                                 describes (the robot variable page would not show it)
class ConfigurationCheck {
public:
    static std::vector<Problem> check(const NodeTree& tree);
    // The problems of one node only (its own fields, name and references), in the order
    // check() reports them.
    static void checkNode(const NodeTree& tree, const TreeNode& node, std::vector<Problem>& out);
};

} // namespace pellor
