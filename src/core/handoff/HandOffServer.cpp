/*
 * Listens on a per-user local socket. For each connection it reads one request line with its own
 * HandOffLineReader, replies accepted or refused, hangs up, and announces valid requests through
 * requested(). A connection lives until it disconnects or a single-shot timer aborts it. Its
 * reader is shared with the readyRead handler and lives as long as that handler.
 */
#include "core/handoff/HandOffServer.h"

#include "core/handoff/HandOffMessage.h"
#include "core/platform/PellorLog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

namespace pellor {

namespace {

// How long a connection may take to deliver its line.
constexpr int kRequestTimeoutMs = 10000;

} // namespace

HandOffServer::HandOffServer(const QString& instanceName, const QString& runtimeFolder,
                             QObject* parent)
    : QObject(parent), m_path(socketPath(instanceName, runtimeFolder)),
      m_server(new QLocalServer(this)) {
    // Only processes of the same user may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &HandOffServer::acceptConnections);
}

HandOffServer::~HandOffServer() = default;

QString HandOffServer::socketPath(const QString& instanceName, const QString& runtimeFolder) {
    return runtimeFolder + QLatin1Char('/') + instanceName + QStringLiteral(".socket");
}

bool HandOffServer::listen() {
    // removeServer deletes a leftover socket file so that listen can bind the path again.
    QLocalServer::removeServer(m_path);
    if (m_server->listen(m_path))
        return true;
    m_error = QStringLiteral("%1: %2").arg(m_path, m_server->errorString());
    return false;
}

void HandOffServer::acceptConnections() {
    // Drains every pending connection, since one signal may stand for several of them.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto reader = std::make_shared<HandOffLineReader>();
        // deleteLater frees the socket after it disconnects, and with it the socket's timer and
        // its signal connections.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            // Bytes arriving after a finished or dropped line are ignored.
            if (reader->state() != HandOffLineReader::State::Incomplete)
                return;
            const qsizetype room = HandOffMessage::MaxLineLength;
            const auto state = reader->append(socket->read(room));
            if (state == HandOffLineReader::State::TooLong) {
                qCWarning(lcPellor) << "hand-off: a request longer than"
                                    << HandOffMessage::MaxLineLength << "bytes was dropped";
                socket->abort();
                return;
            }
            if (state != HandOffLineReader::State::Complete)
                return;
            QString error;
            const auto request = HandOffMessage::decodeRequest(reader->line(), &error);
            if (!request)
                qCWarning(lcPellor).noquote() << "hand-off: request refused:" << error;
            // The reply is "accepted" exactly when the line decoded into a request.
            socket->write(HandOffMessage::encodeReply(request.has_value()));
            socket->flush();
            // Checked after the flush and before hanging up, so that a request from a sender who
            // has already gone is not announced.
            const bool senderWaits = socket->state() == QLocalSocket::ConnectedState;
            socket->disconnectFromServer();
            if (request && senderWaits)
                emit requested(*request);
        });
        // A sender that never finishes its line does not hold the connection for ever.
        QTimer* timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
        timeout->start(kRequestTimeoutMs);
        // Bytes that arrived before the handler was connected would raise no new readyRead, so the
        // signal is raised here by hand.
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}

} // namespace pellor
