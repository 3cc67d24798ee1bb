#pragma once

#include <QString>

namespace pellor {

class TreeNode;

// DDE reference texts of items, as spreadsheets take them: "=Pellor|'RC1'!'[G1]Temp'".
class DdeString {
public:
    // An item gives its own reference; a controller or group the references of every item
    // beneath it in tree order joined by TAB; anything else (the root) the empty text.
    static QString MakeDdeString(const TreeNode& node);
};

} // namespace pellor
