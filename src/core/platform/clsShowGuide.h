#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace pellor {

class ProcessLauncher;

// Opens documents with the desktop's viewer (xdg-open) and can wait for the process that
// was started, keeping the window responsive meanwhile.
class clsShowGuide {
public:
    // processEvents: lets the window handle what is pending, called between two looks at
    // the process (by default QCoreApplication::processEvents with a short pause).
    explicit clsShowGuide(ProcessLauncher& launcher, std::function<void()> processEvents = {},
                          QString opener = QStringLiteral("xdg-open"));

    // Applies the verb to the file: "open" (or an empty verb) opens it with the desktop's
    // viewer. The owner window and the window style have no meaning for that viewer and
    // are ignored. Returns the started process's id, or 0 when the file does not exist,
    // the verb is not known or nothing could be started (the reason goes to diagnostics).
    qint64 ShellStart(qint64 lngOwnerhWnd, const QString& strVerb, const QString& strExecPath,
                      int WindowStyle);
    // Waits until the process started by ShellStart has ended, letting the window process
    // pending events meanwhile.
    void ShellEnd(qint64 lhProcess);

private:
    ProcessLauncher& m_launcher;
    std::function<void()> m_processEvents;
    QString m_opener;
};

} // namespace pellor
