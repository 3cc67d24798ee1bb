#pragma once

#include <QString>
#include <memory>

namespace pellor {

class clsPellorItem;

// One row of a CSV import as it reaches the tree: read, and already turned into the new item
// it makes when it names one.
struct PreparedRow {
    qint64 line = 0;                     // the line of the file the row began on
    bool blank = false;                  // an empty line
    QString name;                        // field 0
    std::shared_ptr<clsPellorItem> item; // the new item the row makes; null without a name
};

} // namespace pellor
