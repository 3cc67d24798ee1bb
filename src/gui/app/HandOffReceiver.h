#pragma once

#include "core/handoff/HandOffRequest.h"

#include <QObject>
#include <QTimer>

#include <deque>

namespace pellor {

class ProgramState;
class Prompter;
class frmPellorConfig;
class modLocale;

// Takes the files handed to the running editor (by a second start of its variant, or from
// its own command line) into the main window. The window comes to the front at once; a file
// is taken when the window is free to take one: loaded, with no dialog, pop-up or link choice
// open. Until then requests wait, in the order they came; none is dropped.
//
// A configuration document (.plr) is opened as File > Open opens one, after the pages are
// stored and, when the configuration has changes, the user chose to save or drop them. An
// exported controller (.plx) is imported as File > Import... imports one. A file that does
// not exist is named in a message.
class HandOffReceiver : public QObject {
    Q_OBJECT

public:
    HandOffReceiver(frmPellorConfig& window, ProgramState& state, Prompter& prompter,
                    const modLocale& locale, QObject* parent = nullptr);

    void receive(const pellor::HandOffRequest& request);

    // Requests not yet taken.
    std::size_t pendingCount() const { return m_pending.size(); }
    // True when the window can take a file now.
    bool windowIsFree() const;

    // True for a path of an exported controller (imported rather than opened).
    static bool isExportedController(const QString& path);

private:
    void deliverPending();
    void deliver(const HandOffRequest& request);
    void bringWindowToFront();
    void openDocument(const QString& path);
    void importController(const QString& path);
    void notOpened(const QString& path);

    frmPellorConfig& m_window;
    ProgramState& m_state;
    Prompter& m_prompter;
    const modLocale& m_locale;
    std::deque<HandOffRequest> m_pending;
    QTimer m_retry;
};

} // namespace pellor
