/*
 * Maps the refusal reasons of series patterns, series fills and clones to language text ids, with
 * 0 where this class has no text to show.
 */
#include "core/bulk/BulkTexts.h"

namespace pellor {

// text ids: 20409-20411, 20412-20418, 20419-20423, 20431-20434
int BulkTexts::patternError(SeriesPattern::Error error) {
    using E = SeriesPattern::Error;
    // Every enumerator has a case. The return after the switch only gives 0 for a value outside
    // the enumeration.
    switch (error) {
    case E::None: return 0;
    case E::NoField: return 20412;
    case E::SecondField: return 20413;
    case E::Unclosed: return 20414;
    case E::StrayBrace: return 20415;
    case E::BadField: return 20416;
    case E::NumberTooLarge: return 20417;
    case E::WidthTooLarge: return 20418;
    }
    return 0;
}

int BulkTexts::fillRefusal(SeriesFill::Reason reason) {
    using R = SeriesFill::Reason;
    switch (reason) {
    case R::None: return 0;
    case R::OutOfRange: return 20419;
    case R::TooLong: return 20420;
    case R::LineBreak: return 20421;
    case R::BadLink: return 20422;
    case R::SelfLink: return 20423;
    }
    return 0;
}

int BulkTexts::cloneRefusal(ClonePlan::Reason reason) {
    using R = ClonePlan::Reason;
    switch (reason) {
    case R::None:
    case R::NameRefused: return 0;
    case R::NameClash: return 20431;
    case R::NumberTooLarge: return 20432;
    case R::NotAnItem: return 20433;
    // A bad count and a bad step share one text.
    case R::BadCount:
    case R::BadStep: return 20434;
    }
    return 0;
}

} // namespace pellor
