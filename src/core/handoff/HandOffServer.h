#pragma once

#include "core/handoff/HandOffRequest.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace pellor {

// The running editor's end of the hand-off: a local socket "<instance name>.socket" in the
// user's runtime folder, beside the instance lock and only for the user. Each connection
// brings one request line (HandOffMessage); a well-formed request is answered "accepted" and
// announced through requested(), anything else is answered "refused" (or, when too long, the
// connection is dropped). A request whose sender hung up before it was read is not announced:
// the sender has already said that the file was not taken.
class HandOffServer : public QObject {
    Q_OBJECT

public:
    explicit HandOffServer(const QString& instanceName, const QString& runtimeFolder,
                           QObject* parent = nullptr);
    ~HandOffServer() override;

    // Starts listening. Call only while holding the instance lock: a socket file left behind
    // by an editor that ended is removed first. False, with errorString(), on failure.
    bool listen();
    QString errorString() const { return m_error; }
    const QString& socketPath() const { return m_path; }

    static QString socketPath(const QString& instanceName, const QString& runtimeFolder);

signals:
    void requested(const pellor::HandOffRequest& request);

private:
    void acceptConnections();

    QString m_path;
    QString m_error;
    QLocalServer* m_server = nullptr;
};

} // namespace pellor
