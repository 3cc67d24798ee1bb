/*
 * Creates, opens and saves the editor's document and keeps the window title naming its file. The
 * path lives in the settings returned by the getter: the dialogs start from it and write the
 * chosen file back, and RebuildTitle shows it. Opening and saving hide the tree and run their work
 * in one progress window, then read its m_isSuccess. While a document is being replaced,
 * readyChanged(false) turns the commands off until a document is ready.
 */
#include "gui/app/DocumentFiles.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/platform/FileExists.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/settings/ServerSettingsTransaction.h"
#include "core/settings/clsPellorData.h"
#include "gui/dialogs/frmProgress.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/ProblemWatcher.h"
#include "gui/editor/ProblemsDock.h"
#include "gui/widgets/LocalizeForm.h"

#include <QMainWindow>

namespace pellor {

DocumentFiles::DocumentFiles(const MainWindowContext& context, ConfigDocument& document,
                             ProblemWatcher& problems, ConfigTreeView& tree,
                             SettingsGetter settings, QMainWindow& window)
    : QObject(&window), m_ctx(context), m_document(document), m_problems(problems), m_tree(tree),
      m_settings(std::move(settings)), m_window(window) {}

// Texts and messages: 112-114, 116, 119-122, 158
QString DocumentFiles::text(int id) const {
    return m_ctx.locale.GetString(id);
}

int DocumentFiles::message(int id, int style) {
    return m_ctx.locale.ShowMessage(m_ctx.prompter, id, style);
}

// Created on the first open or save and parented to the window, then reused afterwards; it is
// localized only once.
frmProgress& DocumentFiles::progress() {
    if (!m_progress) {
        m_progress = new frmProgress([this](int id) { return text(id); }, &m_window);
        LocalizeForm(m_ctx.locale, m_progress);
    }
    return *m_progress;
}

// While the settings are absent, the path is empty, the same as for a new document.
QString DocumentFiles::path() const {
    const clsPellorData* settings = m_settings();
    return settings ? settings->m_strDataFilePath : QString();
}

// With no path the title ends in " - " and text 158; with a path, the path replaces text 158.
void DocumentFiles::RebuildTitle() {
    const QString file = path();
    m_window.setWindowTitle(m_ctx.programName + m_ctx.variant.titleSuffix + QStringLiteral(" - ") +
                            (file.isEmpty() ? text(158) : file));
}

void DocumentFiles::commandNew() {
    NewDocument();
    RebuildTitle();
}

void DocumentFiles::commandOpen() {
    openAndShow(QString());
    RebuildTitle();
}

void DocumentFiles::commandSave(bool saveAs) {
    SaveDocument(saveAs);
    RebuildTitle();
}

// If the document cannot be made new, the method returns with the commands still off. Clearing the
// path makes the next Save ask for a file name.
bool DocumentFiles::NewDocument() {
    emit readyChanged(false);
    if (!m_document.newDocument(m_ctx.variant.rootImageIndex))
        return false;
    if (clsPellorData* settings = m_settings())
        settings->m_strDataFilePath.clear();
    m_tree.setFocus();
    emit firstNodeRequested();
    emit paneTextChanged(2, QString());
    emit paneTextChanged(3, QString());
    emit readyChanged(true);
    return true;
}

bool DocumentFiles::OpenDocument(const QString& path) {
    QString file = path;
    // Cancelling the dialog returns true, so callers treat it as success. A chosen file that does
    // not exist shows message 121 and returns false. A chosen path is stored in the settings
    // before it is read.
    if (file.isEmpty()) {
        FileDialogRequest request;
        request.title = text(120);
        request.filter = text(119);
        request.initialPath = this->path();
        request.defaultSuffix = QStringLiteral("xml");
        const auto chosen = m_ctx.prompter.openFileName(request);
        if (!chosen)
            return true; // cancelled: nothing changes
        if (!fileExists(*chosen)) {
            message(121, MessageStyle::OkOnly + MessageStyle::Exclamation);
            return false;
        }
        file = *chosen;
        m_settings()->m_strDataFilePath = file;
    }

    // The tree stays hidden while the progress window runs the load, and it is shown again
    // whatever the result.
    m_tree.hide();
    frmProgress& window = progress();
    window.setLoadWork([&] {
        return m_document.open(file, m_ctx.variant.rootImageIndex,
                               [&window] { window.refreshElapsed(); });
    });
    window.SetActionPramater(QStringLiteral("2"), frmProgress::DocumentTarget);
    window.exec();
    const bool ok = window.m_isSuccess;
    if (ok) {
        emit treeOpened();
    } else {
        qCWarning(lcPellor).noquote() << m_document.errorString();
        message(122, MessageStyle::OkOnly + MessageStyle::Exclamation);
    }
    m_tree.show();
    return ok;
}

// If reading fails, the fallback NewDocument clears this path again, so the title names a new
// document.
bool DocumentFiles::OpenDocumentFile(const QString& path) {
    clsPellorData* settings = m_settings();
    if (!settings)
        return false; // the window is closing
    settings->m_strDataFilePath = path;
    const bool opened = openAndShow(path);
    RebuildTitle();
    return opened;
}

// On failure this falls back to a new document. A cancelled dialog counts as opened, so the old
// document's first node is shown and the commands come back on.
bool DocumentFiles::openAndShow(const QString& path) {
    emit readyChanged(false);
    const bool opened = OpenDocument(path);
    if (opened) {
        m_tree.setFocus();
        emit firstNodeRequested();
        emit readyChanged(true);
    } else {
        NewDocument();
    }
    m_ctx.state.setModified(true);
    return opened;
}

void DocumentFiles::SaveDocument(bool saveAs) {
    clsPellorData* settings = m_settings();
    if (!settings)
        return; // the window is closing
    QString path = settings->m_strDataFilePath;
    // Cancelling, or an empty choice, returns with nothing written and the path unchanged.
    if (saveAs || path.isEmpty()) {
        FileDialogRequest request;
        request.title = text(113);
        request.filter = text(112);
        request.defaultSuffix = QStringLiteral("xml");
        request.confirmOverwrite = true;
        // The current document, else the variant's default name (for Tovan in its data folder).
        request.initialPath = path.isEmpty() ? settings->proposedDocumentPath() : path;
        const auto chosen = m_ctx.prompter.saveFileName(request);
        if (!chosen || chosen->isEmpty())
            return;
        path = *chosen;
        settings->m_strDataFilePath = path;
    }

    // The server settings are written before the document; if they fail, message 114 is shown but
    // the document is still saved.
    m_tree.hide();
    if (!ServerSettingsTransaction(*settings, m_ctx.variant, m_ctx.registry, m_ctx.state)
             .SaveRegData())
        message(114, MessageStyle::OkOnly + MessageStyle::Exclamation);
    frmProgress& window = progress();
    window.setSaveWork([&] { return m_document.save(path); });
    window.SetActionPramater(QStringLiteral("1"), frmProgress::DocumentTarget);
    window.exec();
    // Only a successful save goes on to the problem count: with 3 errors, text 20222 gets "3" for
    // status panel 1 and the problems dock is shown.
    if (!window.m_isSuccess) {
        m_ctx.state.setModified(true); // what is on disk is not what the tree shows
        // Message 116 with what went wrong ("No space left on device") below it.
        qCWarning(lcPellor).noquote() << m_document.errorString();
        m_ctx.locale.ShowMessage(m_ctx.prompter,
                                 text(116) + QStringLiteral("\n\n") + m_document.errorString(),
                                 MessageStyle::OkOnly + MessageStyle::Exclamation);
    } else if (const int errors = m_problems.tracker().errorCount(); errors > 0) {
        // Saving is never refused; the user hears what the server will complain about.
        emit paneTextChanged(1, m_ctx.locale.GetStringArgs(20222, {QString::number(errors)}));
        m_problems.dock()->show();
    }
    m_tree.show();
}

} // namespace pellor
