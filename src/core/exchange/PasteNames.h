#pragma once

#include <QString>
#include <optional>

namespace pellor {

class TreeNode;

// Names of pasted and imported nodes. A subtree that comes in holds only names the add
// command would take; the node that comes in and meets a sibling of the same name (compared
// with letter case) is renamed: Temp becomes Temp_1, Temp_1 becomes Temp_2, and so on until
// no sibling has it.
class PasteNames {
public:
    // Why a subtree cannot come in.
    struct Refusal {
        int messageId = 0; // the add command's message; 0 for a node without a name
        QString argument;  // its %1%: the refused character
        QString name;      // the name refused
    };
    // Checks the name of every node of a detached subtree as the add command checks a typed
    // name, and stores it trimmed of spaces as that command does. A name the command refuses
    // (a refused character, a number, "]" in a group name), an empty name, or two children
    // of one node with the same name (with letter case: their keys would be one; told as the
    // add command tells a second item, or a group beside a child, of a name) refuse the
    // whole subtree; the first found, in tree order, is told.
    static std::optional<Refusal> checkSubtree(TreeNode& subtree);

    // The number after the last "_" plus one ("Temp_09" gives "Temp_10"); "_1" appended when
    // there is no "_" or what follows it is no number ("Temp_x" gives "Temp_x_1").
    static QString NextSerialName(const QString& name);
    // Renames name until no child of parent has exactly that text. True when it changed.
    static bool RenameOnSiblingClash(const TreeNode& parent, QString& name);
};

} // namespace pellor
