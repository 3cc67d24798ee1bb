#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace pellor {

class ConfigDocument;
class TreeNode;

// Pastes several copied items (an ItemListPayload) into a controller or a group as one
// undoable step. Every item is read first as a single pasted item is (SubtreeTransfer): one
// that is refused, or an item that is not an alias item going to an alias controller,
// refuses the whole paste and nothing is added. The items then go in one after the other,
// each renamed past the siblings it meets, those pasted before it included. (Should one be
// refused then after all, those before it stay in as the one step, and the refusal is given
// with them.)
class ItemListPaste {
public:
    struct Result {
        std::vector<TreeNode*> nodes; // the pasted nodes in order; empty when refused at once
        int messageId = 0;            // the refusal to show
        QString argument;             // its %1%
        QString detail;               // what the reader said, for the log
    };

    // text: the step's name for the number of items in the payload.
    static Result paste(ConfigDocument& document, const QString& payload, TreeNode* destination,
                        const std::function<QString(int)>& text);

    // An alias controller (and its groups) takes alias items only.
    static bool refusedByAlias(const TreeNode& destination, const TreeNode& item);
    static constexpr int kAliasOnly = 345;
};

} // namespace pellor
