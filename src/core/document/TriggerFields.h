#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <QString>
#include <memory>

namespace pellor {

class clsPellorController;
class clsPellorTriggerItem;

// The first trigger of a controller as the controller details edit it: the watched item's
// name, the "Then" branch (condition, threshold, action, file, parameters) and the "Else"
// branch, which is stored as a second entry with the complementary condition and the same
// threshold.
struct TriggerFields {
    QString name;
    qint32 condition = -1;
    QString threshold;
    qint32 thenAction = 0;
    QString thenFile;
    QString thenParams;
    qint32 elseAction = 0;
    QString elseFile;
    QString elseParams;

    bool operator==(const TriggerFields&) const = default;

    // The controller's first trigger item; empty when it has none.
    static std::shared_ptr<clsPellorTriggerItem> firstOf(const clsPellorController& ctrl);
    // What the first trigger item holds (entries it lacks keep the defaults above).
    static TriggerFields read(const clsPellorTriggerItem& item);

    // The "Then" part (name, entry 1, entry 2's condition and threshold) and the "Else" part
    // (entry 2's action, file and parameters) as values for the item and its entries; an
    // entry the item lacks is left out.
    std::vector<SetObjectFields::Value> thenValues(const std::shared_ptr<clsPellorTriggerItem>& item) const;
    std::vector<SetObjectFields::Value> elseValues(const std::shared_ptr<clsPellorTriggerItem>& item) const;
};

} // namespace pellor
