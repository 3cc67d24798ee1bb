/*
 * Runs a real HandOffServer on a local socket in a fresh temporary folder and drives it with
 * HandOffClient or a raw QLocalSocket. The tests check the socket's path and permissions, and that
 * valid requests are accepted and announced through the requested signal. They check that
 * malformed or overlong input is not announced, and what the client reports when nobody listens or
 * the listener never answers. The client calls block, so sendServed and sendRaw run them on a
 * worker thread while this thread keeps processing events, without which the server could never
 * accept or reply.
 */
#include "core/handoff/HandOffClient.h"
#include "core/handoff/HandOffMessage.h"
#include "core/handoff/HandOffServer.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>

using pellor::HandOffClient;
using pellor::HandOffRequest;
using pellor::HandOffServer;

Q_DECLARE_METATYPE(HandOffRequest)

// The server runs in the test's thread; the client blocks, so it runs in another one while the
// test's event loop serves it.
class TestHandOffServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void requestsAreAcceptedAndAnnounced_data();
    void requestsAreAcceptedAndAnnounced();
    void aMalformedRequestIsRefusedAndNotAnnounced();
    void anOverlongRequestIsDroppedAndNotAnnounced();
    void nobodyListening();
    void anEditorThatNeverAnswers();
    void aSocketLeftByAnEditorThatEndedIsReplaced();
    void eachInstanceNameHasItsOwnSocket();

private:
    // The temporary folder made by init, so each test's sockets are kept apart from every other
    // test's.
    QString runtime() const { return m_dir->path(); }
    // Sends from another thread, serving events here until the answer came.
    HandOffClient::Result sendServed(const QString& socket, const HandOffRequest& request,
                                     int connectMs = 2000, int answerMs = 5000,
                                     QString* error = nullptr);
    // Writes raw bytes to the socket, serving events here; the answer line, if any.
    QByteArray sendRaw(const QString& socket, const QByteArray& bytes);

    // Replaced in init before each test; the previous folder is destroyed with the socket files in
    // it, so instance names can be reused from test to test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHandOffServer::initTestCase() {
    // Registering the type lets QSignalSpy record the argument of requested and lets
    // value<HandOffRequest>() read it back.
    qRegisterMetaType<HandOffRequest>();
}

void TestHandOffServer::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

HandOffClient::Result TestHandOffServer::sendServed(const QString& socket,
                                                    const HandOffRequest& request, int connectMs,
                                                    int answerMs, QString* error) {
    // The lambda copies its arguments; the error pointer is written on the worker thread while
    // this thread only polls, and the caller reads it after get().
    auto result = std::async(std::launch::async, [=] {
        return HandOffClient::send(socket, request, connectMs, answerMs, error);
    });
    // Blocking on get() would stall this thread's event loop, so the server would never accept and
    // the client would time out; polling every 10 ms keeps both sides moving.
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return result.get();
}

QByteArray TestHandOffServer::sendRaw(const QString& socket, const QByteArray& bytes) {
    auto answer = std::async(std::launch::async, [=] {
        // The socket is created inside the worker thread, so it is made and used only there.
        QLocalSocket client;
        client.connectToServer(socket);
        if (!client.waitForConnected(2000))
            return QByteArray("no connection");
        client.write(bytes);
        client.waitForBytesWritten(2000);
        QByteArray got;
        // Collects until the peer closes or stays silent for 3 s; the last readAll picks up any
        // bytes still buffered when the wait ends.
        while (client.waitForReadyRead(3000))
            got += client.readAll();
        return got + client.readAll();
    });
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return answer.get();
}

void TestHandOffServer::requestsAreAcceptedAndAnnounced_data() {
    QTest::addColumn<HandOffRequest>("request");
    QTest::newRow("open") << HandOffRequest{HandOffRequest::Kind::Open, "/plant/a b.plr"};
    QTest::newRow("open an exported controller")
        << HandOffRequest{HandOffRequest::Kind::Open, "/plant/rc1.plx"};
    QTest::newRow("activate") << HandOffRequest{HandOffRequest::Kind::Activate, {}};
}

void TestHandOffServer::requestsAreAcceptedAndAnnounced() {
    QFETCH(HandOffRequest, request);
    HandOffServer server(QStringLiteral("VentorConfig"), runtime());
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    // The socket path is the runtime folder, then the instance name, then a .socket suffix.
    QCOMPARE(server.socketPath(), runtime() + QStringLiteral("/VentorConfig.socket"));
    // Only the user may connect.
    QCOMPARE(QFile::permissions(server.socketPath()) &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                  QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QSignalSpy requested(&server, &HandOffServer::requested);

    QString error;
    QCOMPARE(sendServed(server.socketPath(), request, 2000, 5000, &error),
             HandOffClient::Result::Accepted);
    // The signal may come after the reply, so the count is waited for rather than read at once.
    QTRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).value<HandOffRequest>(), request);

    // The server goes on listening for the next start.
    QCOMPARE(sendServed(server.socketPath(), request), HandOffClient::Result::Accepted);
    QTRY_COMPARE(requested.count(), 2);
}

void TestHandOffServer::aMalformedRequestIsRefusedAndNotAnnounced() {
    HandOffServer server(QStringLiteral("KelvoConfig"), runtime());
    QVERIFY(server.listen());
    QSignalSpy requested(&server, &HandOffServer::requested);
    const QByteArray answer = sendRaw(server.socketPath(), R"({"request":"open","path":"rel.plr"})"
                                                           "\n");
    // The refusal comes back as a full line, newline included.
    QCOMPARE(answer, pellor::HandOffMessage::encodeReply(false));
    // Gives a late, wrongly emitted signal time to show up before the count is checked.
    QTest::qWait(50);
    QCOMPARE(requested.count(), 0);
}

void TestHandOffServer::anOverlongRequestIsDroppedAndNotAnnounced() {
    HandOffServer server(QStringLiteral("KelvoConfig"), runtime());
    QVERIFY(server.listen());
    QSignalSpy requested(&server, &HandOffServer::requested);
    const QByteArray answer =
        sendRaw(server.socketPath(), QByteArray(pellor::HandOffMessage::MaxLineLength * 2, 'x'));
    QCOMPARE(answer, QByteArray());
    QTest::qWait(50);
    QCOMPARE(requested.count(), 0);
}

void TestHandOffServer::nobodyListening() {
    QString error;
    // Called directly, since nothing in this thread has to serve events when no server exists at
    // that path.
    const auto result = HandOffClient::send(runtime() + QStringLiteral("/TovanConfig.socket"),
                                            {HandOffRequest::Kind::Open, "/a.plr"}, 300, 1000,
                                            &error);
    QCOMPARE(result, HandOffClient::Result::NoEditor);
    // The error text must name the socket that was tried.
    QVERIFY2(error.contains(QStringLiteral("TovanConfig.socket")), qPrintable(error));
}

void TestHandOffServer::anEditorThatNeverAnswers() {
    // A listener that takes the connection and says nothing: a hung editor.
    QLocalServer silent;
    QVERIFY(silent.listen(runtime() + QStringLiteral("/PellorConfig.socket")));
    QString error;
    QElapsedTimer waited;
    waited.start();
    // Goes through sendServed because this QLocalServer lives in this thread and needs its events
    // to accept. The connection succeeds, so the 700 ms answer time decides the result.
    const auto result = sendServed(silent.fullServerName(),
                                   {HandOffRequest::Kind::Open, "/a.plr"}, 1000, 700, &error);
    QCOMPARE(result, HandOffClient::Result::NoAnswer);
    QVERIFY2(error.contains(QStringLiteral("did not answer")), qPrintable(error));
    // At least the answer time passed, with 50 ms of slack for timer granularity, so the client
    // really waited rather than giving up early.
    QVERIFY(waited.elapsed() >= 650);
}

void TestHandOffServer::aSocketLeftByAnEditorThatEndedIsReplaced() {
    // A plain file at the server's own path stands for what an ended editor leaves behind; listen
    // must still succeed and take over the path.
    const QString path = HandOffServer::socketPath(QStringLiteral("PellorConfig"), runtime());
    {
        QFile leftOver(path);
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
    }
    HandOffServer server(QStringLiteral("PellorConfig"), runtime());
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    QCOMPARE(sendServed(path, {HandOffRequest::Kind::Activate, {}}),
             HandOffClient::Result::Accepted);
}

void TestHandOffServer::eachInstanceNameHasItsOwnSocket() {
    // Two names in one folder get separate sockets, and a request sent to one reaches only that
    // server's signal.
    HandOffServer ventor(QStringLiteral("VentorConfig"), runtime());
    HandOffServer kelvo(QStringLiteral("KelvoConfig"), runtime());
    QVERIFY(ventor.listen());
    QVERIFY(kelvo.listen());
    QSignalSpy toVentor(&ventor, &HandOffServer::requested);
    QSignalSpy toKelvo(&kelvo, &HandOffServer::requested);
    QCOMPARE(sendServed(kelvo.socketPath(), {HandOffRequest::Kind::Open, "/k.plr"}),
             HandOffClient::Result::Accepted);
    QTRY_COMPARE(toKelvo.count(), 1);
    QCOMPARE(toVentor.count(), 0);
}

int runHandOffServerTests(int argc, char** argv) {
    TestHandOffServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HandOffServer.moc"
