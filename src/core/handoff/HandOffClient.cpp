/*
 * Connects to the running editor's local socket, retrying until the connect deadline passes. It
 * then writes one encoded request and reads the reply through a HandOffLineReader until the line
 * is complete, too long, or the answer deadline passes. Each outcome maps to a Result, and each
 * failure also gives a reason in errorString when one is supplied.
 */
#include "core/handoff/HandOffClient.h"

#include "core/handoff/HandOffMessage.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace pellor {

namespace {

// Fills errorString only when it is given and returns result, so each failure path is a single
// statement.
HandOffClient::Result fail(HandOffClient::Result result, QString* errorString, const QString& why) {
    if (errorString)
        *errorString = why;
    return result;
}

} // namespace

HandOffClient::Result HandOffClient::send(const QString& socketPath, const HandOffRequest& request,
                                          int connectTimeoutMs, int answerTimeoutMs,
                                          QString* errorString) {
    QLocalSocket socket;
    const QDeadlineTimer connectDeadline(connectTimeoutMs);
    for (;;) {
        socket.connectToServer(socketPath);
        // remainingTime is clamped at 0 so that waitForConnected is never handed a negative time.
        if (socket.waitForConnected(int(qMax<qint64>(0, connectDeadline.remainingTime()))))
            break;
        const QString why = socket.errorString();
        // abort resets the socket so the next connectToServer starts afresh; retries come every
        // 100 ms until the deadline.
        socket.abort();
        if (connectDeadline.hasExpired())
            return fail(Result::NoEditor, errorString, QStringLiteral("%1: %2").arg(socketPath, why));
        QThread::msleep(100);
    }

    socket.write(HandOffMessage::encodeRequest(request));
    socket.flush();
    const QDeadlineTimer answerDeadline(answerTimeoutMs);
    HandOffLineReader reader;
    while (reader.state() == HandOffLineReader::State::Incomplete) {
        // It waits only when nothing is buffered. After a failed wait, bytes that arrived together
        // with the close are still read before the closed state is judged.
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(int(qMax<qint64>(0, answerDeadline.remainingTime())))) {
            if (socket.bytesAvailable() > 0)
                continue;
            if (socket.state() != QLocalSocket::ConnectedState)
                return fail(Result::NoAnswer, errorString,
                            QStringLiteral("the running editor closed the connection"));
            // For example, an answerTimeoutMs of 10000 is reported as "10 s".
            if (answerDeadline.hasExpired())
                return fail(Result::NoAnswer, errorString,
                            QStringLiteral("the running editor did not answer within %1 s")
                                .arg(answerTimeoutMs / 1000.0));
            // A failed wait while the socket is still open and time remains is simply tried again.
            continue;
        }
        // At most MaxLineLength bytes are read at a time. A TooLong state also ends the loop and
        // is reported below as an answer that is not one.
        reader.append(socket.read(HandOffMessage::MaxLineLength));
    }
    socket.abort();
    const std::optional<bool> accepted = reader.state() == HandOffLineReader::State::Complete
                                             ? HandOffMessage::decodeReply(reader.line())
                                             : std::nullopt;
    if (!accepted)
        return fail(Result::NoAnswer, errorString,
                    QStringLiteral("the running editor gave an answer that is not one"));
    if (!*accepted)
        return fail(Result::Refused, errorString, QStringLiteral("the running editor refused"));
    return Result::Accepted;
}

} // namespace pellor
