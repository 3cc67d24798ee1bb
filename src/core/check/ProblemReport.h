#pragma once

#include "core/check/Problem.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace pellor {

class modLocale;

// Problems as people and scripts read them, in the language of the given texts.
class ProblemReport {
public:
    // "error Engine\RC1\Temp: Link item RC9\X names no item."
    static QString line(const Problem& problem, const modLocale& texts);
    static QString message(const Problem& problem, const modLocale& texts);
    // A JSON array of objects with id, severity ("error", "warning"), key and message.
    static QByteArray json(const std::vector<Problem>& problems, const modLocale& texts);
};

} // namespace pellor
