/*
 * Turns hand-off requests and replies into single lines of compact JSON and back, rejecting
 * anything outside the two request shapes and the two replies. HandOffLineReader gathers incoming
 * bytes until the first newline, so a decoder always sees exactly one line. Both ends bound a line
 * by MaxLineLength.
 */
#include "core/handoff/HandOffMessage.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace pellor {

namespace {

const QString kRequest = QStringLiteral("request");
const QString kPath = QStringLiteral("path");
const QString kReply = QStringLiteral("reply");

QByteArray line(const QJsonObject& object) {
    // Compact JSON escapes line breaks inside strings, so the appended newline is the only one and
    // marks the end of the line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<HandOffRequest> fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

QByteArray HandOffMessage::encodeRequest(const HandOffRequest& request) {
    QJsonObject object;
    // Any kind but Open is written as activate, and the path is left out.
    if (request.kind == HandOffRequest::Kind::Open) {
        object.insert(kRequest, QStringLiteral("open"));
        object.insert(kPath, request.path);
    } else {
        object.insert(kRequest, QStringLiteral("activate"));
    }
    return line(object);
}

std::optional<HandOffRequest> HandOffMessage::decodeRequest(const QByteArray& text,
                                                            QString* error) {
    // A line of MaxLineLength bytes or more without its newline would exceed the limit once the
    // newline is counted.
    if (text.size() >= MaxLineLength)
        return fail(error, QStringLiteral("the request is too long"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, QStringLiteral("the request is not JSON: %1").arg(parseError.errorString()));
    if (!document.isObject())
        return fail(error, QStringLiteral("the request is not a JSON object"));
    const QJsonObject object = document.object();
    const QJsonValue kind = object.value(kRequest);
    HandOffRequest request;
    // A value that is not a string compares unequal to both names and is treated as an unknown
    // request.
    if (kind == QLatin1String("activate")) {
        // The one member allowed is "request" itself.
        if (object.size() != 1)
            return fail(error, QStringLiteral("an activate request has no other members"));
        return request;
    }
    if (kind != QLatin1String("open"))
        return fail(error, QStringLiteral("unknown request"));
    // Exactly two members are allowed: "request" and "path".
    if (object.size() != 2 || !object.value(kPath).isString())
        return fail(error, QStringLiteral("an open request has exactly one text member \"path\""));
    request.kind = HandOffRequest::Kind::Open;
    request.path = object.value(kPath).toString();
    if (request.path.contains(QChar(0)))
        return fail(error, QStringLiteral("the path holds a NUL character"));
    if (!QDir::isAbsolutePath(request.path))
        return fail(error, QStringLiteral("the path is not absolute"));
    return request;
}

QByteArray HandOffMessage::encodeReply(bool accepted) {
    QJsonObject object;
    object.insert(kReply, accepted ? QStringLiteral("accepted") : QStringLiteral("refused"));
    return line(object);
}

std::optional<bool> HandOffMessage::decodeReply(const QByteArray& text) {
    if (text.size() >= MaxLineLength)
        return std::nullopt;
    // Text that does not parse gives a null document, which is not an object.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject() || document.object().size() != 1)
        return std::nullopt;
    const QJsonValue reply = document.object().value(kReply);
    if (reply == QLatin1String("accepted"))
        return true;
    if (reply == QLatin1String("refused"))
        return false;
    return std::nullopt;
}

HandOffLineReader::State HandOffLineReader::append(const QByteArray& bytes) {
    if (m_state != State::Incomplete)
        return m_state;
    // Earlier bytes held no newline, since the state is still Incomplete, so the search starts at
    // the new bytes.
    const qsizetype searchFrom = m_buffer.size();
    m_buffer.append(bytes);
    const qsizetype end = m_buffer.indexOf('\n', searchFrom);
    // A newline at index 65535 still completes the line, because the line with its newline is then
    // 65536 bytes. One byte later and the buffer reaches TooLong instead.
    if (end >= 0 && end < HandOffMessage::MaxLineLength) {
        m_end = end;
        m_state = State::Complete;
    } else if (m_buffer.size() >= HandOffMessage::MaxLineLength) {
        m_state = State::TooLong;
        // The buffer is freed here; once the state is not Incomplete, later appends change
        // nothing.
        m_buffer.clear();
    }
    return m_state;
}

QByteArray HandOffLineReader::line() const {
    return m_state == State::Complete ? m_buffer.left(m_end) : QByteArray();
}

} // namespace pellor
