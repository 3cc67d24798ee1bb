#pragma once

#include <QString>

namespace pellor {

// What may name a controller, group or item. The entered text is trimmed of spaces; then an
// empty name ends the command silently, a name holding "\", "#", "$", ":", "!" or "," is
// refused with the refused character named, and so is a name that reads as a number
// (12, 1.5, 1E3, -4, &H1F). The message numbers differ between adding and renaming.
class NameRules {
public:
    enum class Use { Add, Rename };

    struct Verdict {
        QString name;      // the trimmed name
        bool empty = false; // nothing entered: end without a word
        int messageId = 0; // the refusal to show; 0 when the name is accepted
        QString refused;   // the refused character (%1% of the message); empty for numbers

        bool accepted() const { return !empty && messageId == 0; }
    };

    static Verdict check(const QString& entered, Use use);
    // A group's name also must not hold "]": its items carry it as "[group]name", and the
    // first "]" ends the group name there. Refines an accepted verdict for a group.
    static void checkGroupName(Verdict& verdict);
};

} // namespace pellor
