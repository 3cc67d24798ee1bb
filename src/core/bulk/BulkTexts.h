#pragma once

#include "core/bulk/ClonePlan.h"
#include "core/bulk/SeriesFill.h"
#include "core/bulk/SeriesPattern.h"

namespace pellor {

// The language texts of bulk editing: undo step names and what a refusal says.
class BulkTexts {
public:
    // "Edit %1% items", "Fill Series in %1% items", "Clone %1% ×%2%".
    static constexpr int kEditItems = 20410;
    static constexpr int kFillSeriesItems = 20409;
    static constexpr int kCloneItem = 20411;

    // Why a pattern is not one (no %n%); 0 for Error::None.
    static int patternError(SeriesPattern::Error error);
    // Why a fill is refused: %1% the item, %2% the value it would get; 0 for Reason::None.
    static int fillRefusal(SeriesFill::Reason reason);
    // Why a clone is refused: %1% the name refused; 0 for Reason::None and for
    // Reason::NameRefused, which the add command's own message (ClonePlan::Result::messageId)
    // tells.
    static int cloneRefusal(ClonePlan::Reason reason);
};

} // namespace pellor
