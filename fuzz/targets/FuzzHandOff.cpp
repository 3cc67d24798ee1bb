/*
 * Treats each input as bytes arriving on the hand-off connection and checks the line reader and
 * the message codecs against them. fuzzHandOff gives the bytes to one HandOffLineReader all at
 * once and to another in pieces, then compares their state and line. It also checks that a line
 * counts as complete exactly when a newline comes early enough. The complete line, or all the
 * bytes when there is no complete line, then goes to checkRequest and checkReply. Each of these
 * decodes, re-encodes and decodes again.
 */
#include "FuzzHandOff.h"

#include "FuzzCheck.h"

#include "core/handoff/HandOffMessage.h"

#include <QDir>

namespace pellor::fuzz {

namespace {

int checkRequest(const QByteArray& line) {
    QString error;
    const std::optional<HandOffRequest> request = HandOffMessage::decodeRequest(line, &error);
    // Decoding must report through exactly one channel: either a result or an error text, never
    // both and never neither.
    PELLOR_FUZZ_CHECK(request.has_value() == error.isEmpty(),
                      QStringLiteral("decoded %1 with error '%2': %3")
                          .arg(request.has_value())
                          .arg(error, printable(line)));
    if (!request)
        return 0;
    // An Open request must carry an absolute path with no NUL character; every other kind must
    // carry an empty path.
    if (request->kind == HandOffRequest::Kind::Open) {
        PELLOR_FUZZ_CHECK(QDir::isAbsolutePath(request->path) && !request->path.contains(QChar(0)),
                          QStringLiteral("open path %1 from %2")
                              .arg(request->path, printable(line)));
    } else {
        PELLOR_FUZZ_CHECK(request->path.isEmpty(), printable(line));
    }
    const QByteArray encoded = HandOffMessage::encodeRequest(*request);
    // The encoding must be exactly one line ending in '\n', so chopping the last byte gives the
    // form the line reader hands to decode.
    PELLOR_FUZZ_CHECK(encoded.endsWith('\n') && encoded.count('\n') == 1,
                      QStringLiteral("encoded %1").arg(printable(encoded)));
    const auto again = HandOffMessage::decodeRequest(encoded.chopped(1));
    PELLOR_FUZZ_CHECK(again && *again == *request,
                      QStringLiteral("%1 encodes to %2, which decodes otherwise")
                          .arg(printable(line), printable(encoded)));
    return 0;
}

int checkReply(const QByteArray& line) {
    const std::optional<bool> reply = HandOffMessage::decodeReply(line);
    if (!reply)
        return 0;
    const QByteArray encoded = HandOffMessage::encodeReply(*reply);
    // The check compares optionals, so a reply that no longer decodes fails it too.
    PELLOR_FUZZ_CHECK(HandOffMessage::decodeReply(encoded.chopped(1)) == reply,
                      QStringLiteral("reply %1 encodes to %2").arg(printable(line), printable(encoded)));
    return 0;
}

} // namespace

int fuzzHandOff(const uint8_t* data, size_t size) {
    // Empty input is skipped, because data[0] chooses the piece size.
    if (size == 0 || size > kMaxInputSize)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    HandOffLineReader whole;
    whole.append(bytes);
    HandOffLineReader pieces;
    // The low four bits of the first byte give pieces of 1 to 16 bytes. For example, a first byte
    // of 0x23 gives pieces of 4 bytes.
    const qsizetype piece = 1 + (data[0] & 0x0f);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        pieces.append(bytes.mid(at, piece));
    PELLOR_FUZZ_CHECK(whole.state() == pieces.state() && whole.line() == pieces.line(),
                      QStringLiteral("whole: state %1 line %2; in pieces of %3: state %4 line %5")
                          .arg(int(whole.state()))
                          .arg(printable(whole.line()))
                          .arg(piece)
                          .arg(int(pieces.state()))
                          .arg(printable(pieces.line())));
    const qsizetype end = bytes.indexOf('\n');
    // A line counts as complete only when the first newline falls before MaxLineLength. For
    // example, with the newline at index 3, the line is the first 3 bytes without the newline.
    const bool fits = end >= 0 && end < HandOffMessage::MaxLineLength;
    PELLOR_FUZZ_CHECK((whole.state() == HandOffLineReader::State::Complete) == fits,
                      QStringLiteral("line end at %1, state %2").arg(end).arg(int(whole.state())));
    if (fits)
        PELLOR_FUZZ_CHECK(whole.line() == bytes.left(end), printable(whole.line()));

    // Without a complete line, the raw bytes are decoded anyway, so both decoders also see
    // newlines and overlong text.
    if (int failed = checkRequest(fits ? whole.line() : bytes))
        return failed;
    return checkReply(fits ? whole.line() : bytes);
}

} // namespace pellor::fuzz
