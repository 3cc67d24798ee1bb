#pragma once

#include <QString>
#include <vector>

namespace pellor {

class TreeNode;

// The copies a clone of an item would make, decided before anything is added: the names of
// the copies and their variable names count on from the original's (CloneNames), each
// copy's name must be one the add command takes (NameRules) and no sibling of the original
// may have it already (letter case aside). The first name refused refuses the whole clone.
class ClonePlan {
public:
    static constexpr int kMaxCount = 10000;
    static constexpr int kMaxStep = 1000000;

    struct Copy {
        QString name;         // the name without the group ("Temp8")
        QString variableName; // the copy's variable name
    };
    enum class Reason {
        None,
        NotAnItem,
        BadCount,      // count outside 1 to kMaxCount
        BadStep,       // step outside 1 to kMaxStep
        NumberTooLarge, // a name's number would need more digits than CloneNames takes
        NameRefused,   // the add command would refuse the name (name holds it)
        NameClash      // a sibling has the name already (name holds it)
    };
    struct Result {
        std::vector<Copy> copies; // empty when refused
        Reason reason = Reason::None;
        QString name;      // the name refused, or that clashes
        int messageId = 0; // NameRefused: the add command's message
        QString refused;   // NameRefused: its refused character
        bool accepted() const { return reason == Reason::None; }
    };

    static Result make(const TreeNode& item, int count, int step);
};

} // namespace pellor
