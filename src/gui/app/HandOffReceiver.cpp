/*
 * Brings the main window forward for each hand-off request and queues Open requests in arrival
 * order, delivering them only while windowIsFree() holds. When the window is busy, a repeating
 * timer calls deliverPending() again every kRetryMs until the queue drains, then stops. Each
 * delivery first checks that the file exists, then checks the sampling rate and writes the pages
 * back. It then either imports a .plx controller or opens the document, offering to save unsaved
 * changes first.
 */
#include "gui/app/HandOffReceiver.h"

#include "core/app/ProgramState.h"
#include "core/platform/FileExists.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/settings/clsPellorData.h"
#include "gui/app/DocumentFiles.h"
#include "gui/app/MenuStates.h"
#include "gui/app/frmPellorConfig.h"
#include "gui/editor/TransferActions.h"
#include "gui/pages/PropertyPages.h"

#include <QApplication>

namespace pellor {

namespace {

// How often a waiting request looks whether the window has become free.
constexpr int kRetryMs = 250;

} // namespace

HandOffReceiver::HandOffReceiver(frmPellorConfig& window, ProgramState& state, Prompter& prompter,
                                 const modLocale& locale, QObject* parent)
    : QObject(parent), m_window(window), m_state(state), m_prompter(prompter), m_locale(locale) {
    // The timer repeats: deliverPending() starts it whenever the window is busy and stops it once
    // the queue is empty, so it ticks only while requests wait.
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &HandOffReceiver::deliverPending);
}

bool HandOffReceiver::isExportedController(const QString& path) {
    return path.endsWith(QLatin1String(".plx"), Qt::CaseInsensitive);
}

bool HandOffReceiver::windowIsFree() const {
    return m_window.isReady() && m_window.settings() && !m_state.isLinkMode() &&
           m_window.menuStates().popupEnabled() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

void HandOffReceiver::receive(const HandOffRequest& request) {
    // Every request raises the window, but only Open requests are queued; other kinds still
    // trigger a delivery attempt for whatever is already waiting.
    bringWindowToFront();
    if (request.kind == HandOffRequest::Kind::Open)
        m_pending.push_back(request);
    deliverPending();
}

void HandOffReceiver::deliverPending() {
    while (!m_pending.empty()) {
        if (!windowIsFree()) {
            // The blocked request stays at the front, so a later retry keeps the arrival order.
            m_retry.start();
            return;
        }
        // The request is copied before pop_front(), because a reference to the front element would
        // dangle once it is removed.
        const HandOffRequest request = m_pending.front();
        m_pending.pop_front();
        deliver(request);
    }
    // Reached only when the queue is empty, so an idle receiver leaves no timer running.
    m_retry.stop();
}

void HandOffReceiver::bringWindowToFront() {
    if (m_window.isMinimized())
        m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
}

void HandOffReceiver::deliver(const HandOffRequest& request) {
    bringWindowToFront();
    // A missing file is named in message 20500 and the request is dropped; pages and document are
    // left untouched.
    if (!fileExists(request.path)) {
        m_locale.ShowMessage(m_prompter, 20500, MessageStyle::OkOnly + MessageStyle::Exclamation,
                             TextOrId(), {request.path});
        return;
    }
    // What the pages hold is stored first, as before any command.
    if (!m_window.pages().checkSamplingRateOrWarn()) {
        notOpened(request.path);
        return;
    }
    // Writing back happens only after the sampling rate is accepted, so the document holds the
    // pages' edits before it is opened over or imported into.
    m_window.pages().WriteBackPages(-1);
    // The extension check ignores case, so "A.PLX" and "a.plx" are both imported rather than
    // opened.
    if (isExportedController(request.path))
        importController(request.path);
    else
        openDocument(request.path);
}

void HandOffReceiver::openDocument(const QString& path) {
    if (m_state.isModified()) {
        const int answer = m_locale.ShowMessage(
            m_prompter, 159, MessageStyle::YesNoCancel + MessageStyle::Information);
        if (answer == MessageResult::Cancel)
            return; // the user chose to keep the configuration
        if (answer == MessageResult::Yes) {
            // The argument is true when the document has no path yet.
            m_window.documentFiles().SaveDocument(m_window.documentFiles().path().isEmpty());
            // The modified flag is read again because the save may not have happened; in that case
            // nothing is opened and the user is told.
            if (m_state.isModified()) {
                notOpened(path); // not saved: the changes are kept
                return;
            }
        }
    }
    // Reached with no changes, after a No answer, or after a save that cleared the modified flag.
    m_window.documentFiles().OpenDocumentFile(path);
}

void HandOffReceiver::importController(const QString& path) {
    m_window.transferActions().ImportSubtreeFile(path);
}

void HandOffReceiver::notOpened(const QString& path) {
    m_locale.ShowMessage(m_prompter, 20502, MessageStyle::OkOnly + MessageStyle::Exclamation,
                         TextOrId(), {path});
}

} // namespace pellor
