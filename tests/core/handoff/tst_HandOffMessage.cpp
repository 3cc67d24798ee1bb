/*
 * Tests the hand-off wire format. Requests encode to exactly one newline-ended line and decode
 * back unchanged, and decoding rejects each malformed line listed here. Replies decode to
 * accepted, refused or nothing. The line reader collects the first line from pieces of any size
 * and refuses a line longer than HandOffMessage::MaxLineLength. QTest runs each _data slot before
 * its test slot, which then runs once per row.
 */
#include "core/handoff/HandOffMessage.h"

#include <QTest>

using pellor::HandOffLineReader;
using pellor::HandOffMessage;
using pellor::HandOffRequest;

// Lets HandOffRequest serve as a QTest data column and a QFETCH target; QCOMPARE on it also relies
// on its equality operator.
Q_DECLARE_METATYPE(HandOffRequest)

class TestHandOffMessage : public QObject {
    Q_OBJECT

private slots:
    void requestsRoundTrip_data();
    void requestsRoundTrip();
    void decodeRequest_data();
    void decodeRequest();
    void replies_data();
    void replies();
    void lineReaderTakesTheFirstLineInAnyPieces_data();
    void lineReaderTakesTheFirstLineInAnyPieces();
    void lineReaderStopsAtTheLimit_data();
    void lineReaderStopsAtTheLimit();
};

void TestHandOffMessage::requestsRoundTrip_data() {
    QTest::addColumn<HandOffRequest>("request");
    using K = HandOffRequest::Kind;
    QTest::newRow("activate") << HandOffRequest{K::Activate, {}};
    QTest::newRow("open") << HandOffRequest{K::Open, "/home/ann/plant/Pellor.plr"};
    QTest::newRow("spaces, quotes, backslashes")
        << HandOffRequest{K::Open, R"(/tmp/a "b" \c\ d.plr)"};
    // A raw newline in the path has to be escaped by the encoding, or the request would span two
    // lines; the single-newline check in requestsRoundTrip catches that.
    QTest::newRow("line break in the name") << HandOffRequest{K::Open, "/tmp/two\nlines.plr"};
    QTest::newRow("Japanese and outside the BMP")
        << HandOffRequest{K::Open, QStringLiteral("/tmp/工場/設定\U0001F600.plr")};
    QTest::newRow("control characters")
        << HandOffRequest{K::Open, QStringLiteral("/tmp/\x01\t\x1f.plx")};
}

// Whatever the path holds, a request is one line and comes back as it was.
void TestHandOffMessage::requestsRoundTrip() {
    QFETCH(HandOffRequest, request);
    const QByteArray line = HandOffMessage::encodeRequest(request);
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    QString error;
    // decodeRequest takes the line without its end, so the trailing newline is chopped off first.
    const auto decoded = HandOffMessage::decodeRequest(line.chopped(1), &error);
    QVERIFY2(decoded.has_value(), qPrintable(error));
    QCOMPARE(*decoded, request);
}

void TestHandOffMessage::decodeRequest_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("path");

    QTest::newRow("open") << QByteArray(R"({"request":"open","path":"/a/b.plr"})") << true
                          << "/a/b.plr";
    QTest::newRow("members in another order, spaces")
        << QByteArray(R"( { "path" : "/a.plr" , "request" : "open" } )") << true << "/a.plr";
    QTest::newRow("activate") << QByteArray(R"({"request":"activate"})") << true << QString();
    // Each row from here on breaks one rule of a request and must be refused: relative or empty
    // path, NUL, wrong type, missing or extra member, wrong kind or case, wrong JSON shape,
    // truncation or excess length.
    QTest::newRow("relative path") << QByteArray(R"({"request":"open","path":"a.plr"})") << false
                                   << QString();
    QTest::newRow("empty path") << QByteArray(R"({"request":"open","path":""})") << false
                                << QString();
    QTest::newRow("NUL in the path")
        << QByteArray(R"({"request":"open","path":"/a\u0000.plr"})") << false << QString();
    QTest::newRow("path not a text") << QByteArray(R"({"request":"open","path":7})") << false
                                     << QString();
    QTest::newRow("open without a path") << QByteArray(R"({"request":"open"})") << false
                                         << QString();
    QTest::newRow("another member")
        << QByteArray(R"({"request":"open","path":"/a","run":"rm"})") << false << QString();
    QTest::newRow("activate with a path")
        << QByteArray(R"({"request":"activate","path":"/a"})") << false << QString();
    QTest::newRow("unknown request") << QByteArray(R"({"request":"close"})") << false << QString();
    QTest::newRow("request in capitals") << QByteArray(R"({"request":"OPEN","path":"/a"})")
                                         << false << QString();
    QTest::newRow("array") << QByteArray(R"(["open","/a"])") << false << QString();
    QTest::newRow("not JSON") << QByteArray("open /a.plr") << false << QString();
    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("cut short") << QByteArray(R"({"request":"open","path":"/a)") << false
                               << QString();
    // The path alone is MaxLineLength bytes plus its slash, so the line exceeds the limit however
    // the other members look.
    QTest::newRow("too long")
        << (QByteArray(R"({"request":"open","path":"/)") +
            QByteArray(HandOffMessage::MaxLineLength, 'a') + QByteArray(R"("})"))
        << false << QString();
}

void TestHandOffMessage::decodeRequest() {
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(QString, path);
    QString error;
    const auto request = HandOffMessage::decodeRequest(line, &error);
    QCOMPARE(request.has_value(), valid);
    // An error text is set exactly when decoding fails, so a valid row must leave it empty and an
    // invalid one must fill it.
    QCOMPARE(error.isEmpty(), valid);
    if (request)
        QCOMPARE(request->path, path);
}

void TestHandOffMessage::replies_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected"); // 1 accepted, 0 refused, -1 not a reply
    // encodeReply yields a whole line; chopped(1) drops its newline because decodeReply takes the
    // bare line.
    QTest::newRow("accepted") << HandOffMessage::encodeReply(true).chopped(1) << 1;
    QTest::newRow("refused") << HandOffMessage::encodeReply(false).chopped(1) << 0;
    QTest::newRow("other word") << QByteArray(R"({"reply":"maybe"})") << -1;
    QTest::newRow("a request") << QByteArray(R"({"request":"activate"})") << -1;
    // An unknown member makes a reply invalid, just as it does a request.
    QTest::newRow("extra member") << QByteArray(R"({"reply":"accepted","x":1})") << -1;
    QTest::newRow("garbage") << QByteArray("accepted") << -1;
}

void TestHandOffMessage::replies() {
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    const std::optional<bool> reply = HandOffMessage::decodeReply(line);
    // Maps the optional result onto the column's numbers: true gives 1, false gives 0, no value
    // gives -1.
    QCOMPARE(reply.has_value() ? int(*reply) : -1, expected);
}

void TestHandOffMessage::lineReaderTakesTheFirstLineInAnyPieces_data() {
    QTest::addColumn<int>("pieceSize");
    // Sizes run from single bytes up to one piece larger than the whole input.
    for (int size : {1, 2, 7, 64, 100000})
        QTest::addRow("pieces of %d", size) << size;
}

void TestHandOffMessage::lineReaderTakesTheFirstLineInAnyPieces() {
    QFETCH(int, pieceSize);
    // The first line is 22 bytes, so its newline sits at index 22; the second line must be left
    // unread.
    const QByteArray bytes = QByteArray(R"({"request":"activate"})") + "\nsecond line\n";
    HandOffLineReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        // Before the piece at offset at is appended, exactly at bytes have been fed, so the reader
        // is Complete only once byte 22 is in. With pieces of 7, offsets 0, 7, 14 and 21 see
        // Incomplete and offset 28 sees Complete.
        QCOMPARE(reader.state(), at <= 22 ? HandOffLineReader::State::Incomplete
                                          : HandOffLineReader::State::Complete);
        reader.append(bytes.mid(at, pieceSize));
    }
    QCOMPARE(reader.state(), HandOffLineReader::State::Complete);
    // line() gives the first line without its newline, whatever arrived after it.
    QCOMPARE(reader.line(), QByteArray(R"({"request":"activate"})"));
}

void TestHandOffMessage::lineReaderStopsAtTheLimit_data() {
    QTest::addColumn<qsizetype>("lineLength"); // without "\n"
    QTest::addColumn<bool>("complete");
    const qsizetype limit = HandOffMessage::MaxLineLength;
    // The limit counts the newline: limit - 1 bytes plus the newline fill it exactly and complete,
    // while one byte more turns the reader TooLong.
    QTest::newRow("limit less the line end") << limit - 1 << true;
    QTest::newRow("one byte more") << limit << false;
    QTest::newRow("far more") << limit * 4 << false;
}

void TestHandOffMessage::lineReaderStopsAtTheLimit() {
    QFETCH(qsizetype, lineLength);
    QFETCH(bool, complete);
    HandOffLineReader reader;
    const QByteArray bytes = QByteArray(lineLength, 'x') + '\n';
    // Fed in 4096-byte pieces, so the limit is crossed in the middle of a series of appends.
    for (qsizetype at = 0; at < bytes.size(); at += 4096)
        reader.append(bytes.mid(at, 4096));
    QCOMPARE(reader.state(), complete ? HandOffLineReader::State::Complete
                                      : HandOffLineReader::State::TooLong);
    // A line that is too long leaves line() empty rather than truncated.
    QCOMPARE(reader.line().size(), complete ? lineLength : 0);
}

// Returns qExec's count of failed tests, which main adds up.
int runHandOffMessageTests(int argc, char** argv) {
    TestHandOffMessage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HandOffMessage.moc"
