#pragma once

// Runs the real plrtool (PLRTOOL_PATH) as its users do and keeps what it said.
#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct PlrToolRun {
    int exitCode = -1; // -1: it did not end normally within two minutes
    QByteArray out;
    QByteArray err;
};

inline PlrToolRun plrtool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(PLRTOOL_PATH), args);
    PlrToolRun r;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
