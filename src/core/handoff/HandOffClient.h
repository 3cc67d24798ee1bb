#pragma once

#include "core/handoff/HandOffRequest.h"

#include <QString>

namespace pellor {

// The second start's end of the hand-off: sends one request to the editor running the
// variant (HandOffServer) and waits for its answer.
class HandOffClient {
public:
    enum class Result {
        Accepted,  // the running editor took the request
        Refused,   // it answered, but refused the request
        NoEditor,  // nothing listens (an editor without the hand-off, or none)
        NoAnswer,  // it did not answer in time (busy or hung)
    };

    // Connecting is tried for up to connectTimeoutMs (the running editor may be just starting),
    // the answer awaited for up to answerTimeoutMs.
    static Result send(const QString& socketPath, const HandOffRequest& request,
                       int connectTimeoutMs = 3000, int answerTimeoutMs = 10000,
                       QString* errorString = nullptr);
};

} // namespace pellor
