#pragma once

#include "core/handoff/HandOffRequest.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pellor {

// The messages between a second start and the running editor, one line of UTF-8 JSON each,
// ended by "\n":
//   request  {"request":"open","path":"/abs/file.plr"}  or  {"request":"activate"}
//   reply    {"reply":"accepted"}  or  {"reply":"refused"}
// A line is at most MaxLineLength bytes, "\n" included.
class HandOffMessage {
public:
    static constexpr qsizetype MaxLineLength = 65536;

    static QByteArray encodeRequest(const HandOffRequest& request);
    // The request of one line (without its "\n"); nullopt, with the reason in error, for
    // anything else: not JSON, not an object, an unknown request, an open without an absolute
    // path, a path holding a NUL, other members.
    static std::optional<HandOffRequest> decodeRequest(const QByteArray& line,
                                                       QString* error = nullptr);

    static QByteArray encodeReply(bool accepted);
    // true for accepted, false for refused, nullopt for anything else.
    static std::optional<bool> decodeReply(const QByteArray& line);
};

// Collects bytes as they arrive until one whole line is there.
class HandOffLineReader {
public:
    enum class State { Incomplete, Complete, TooLong };

    // Appends bytes; bytes after the first "\n" are kept but not looked at.
    State append(const QByteArray& bytes);
    State state() const { return m_state; }
    // The first line without its "\n" (Complete only).
    QByteArray line() const;

private:
    QByteArray m_buffer;
    qsizetype m_end = -1;
    State m_state = State::Incomplete;
};

} // namespace pellor
