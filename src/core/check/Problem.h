#pragma once

#include <QString>
#include <QStringList>

namespace pellor {

// One mistake in a configuration: which check found it, how bad it is, the node it is on
// and the text that explains it (a language resource id with its arguments).
struct Problem {
    enum class Severity {
        Error,  // the server refuses or misreads it
        Warning // likely a mistake
    };
    QString id; // the check: "link-missing-item", "name-rule", ...
    Severity severity = Severity::Error;
    QString key; // the node's key
    int messageId = 0;
    QStringList args;

    bool operator==(const Problem&) const = default;
};

} // namespace pellor
