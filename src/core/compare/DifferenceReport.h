#pragma once

#include "core/compare/DocumentComparison.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace pellor {

// The differences of two configurations as people and scripts read them.
class DifferenceReport {
public:
    // One line each:
    //   + Engine\RC1\NewItem
    //   - Engine\RC2
    //   ~ Engine\RC1\Temp: Description "old" → "new"
    // A field that one side does not have shows "(none)" there.
    static QString line(const NodeDifference& d);
    static QString text(const std::vector<NodeDifference>& differences);
    // A JSON array of objects with change ("added", "removed", "changed"), key, kind and, for
    // a change, field, old and new (the value texts of line()).
    static QByteArray json(const std::vector<NodeDifference>& differences);
};

} // namespace pellor
