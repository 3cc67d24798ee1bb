#pragma once

#include <QString>

namespace pellor {

class TreeNode;

// New names for pasted nodes that meet a sibling of the same name (compared with letter
// case): Temp becomes Temp_1, Temp_1 becomes Temp_2, and so on until no sibling has it.
class PasteNames {
public:
    // The number after the last "_" plus one ("Temp_09" gives "Temp_10"); "_1" appended when
    // there is no "_" or what follows it is no number ("Temp_x" gives "Temp_x_1").
    static QString NextSerialName(const QString& name);
    // Renames name until no child of parent has exactly that text. True when it changed.
    static bool RenameOnSiblingClash(const TreeNode& parent, QString& name);
};

} // namespace pellor
