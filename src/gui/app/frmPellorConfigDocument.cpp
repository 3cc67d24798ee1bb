// The main window: a new document, opening one and saving it.
#include "gui/app/frmPellorConfig.h"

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

namespace pellor {

// Keeps the window not ready while the document is rebuilt; if newDocument fails it stays not
// ready. The stored file path is cleared so the next Save asks for a name.
bool frmPellorConfig::NewDocument() {
    setReady(false);
    if (!m_document->newDocument(m_ctx.variant.rootImageIndex))
        return false;
    if (m_settings)
        m_settings->m_strDataFilePath.clear();
    m_ui.tvList->setFocus();
    selectFirstNode();
    WriteMessagePane(2, QString());
    WriteMessagePane(3, QString());
    setReady(true);
    return true;
}

// With no path given the user picks one, and a missing file is refused with message 121. The tree
// is hidden while the progress window runs the load.
bool frmPellorConfig::OpenDocument(const QString& path) {
    QString file = path;
    if (file.isEmpty()) {
        FileDialogRequest request;
        request.title = text(120);
        request.filter = text(119);
        request.initialPath = m_settings ? m_settings->m_strDataFilePath : QString();
        request.defaultSuffix = QStringLiteral("xml");
        const auto chosen = m_ctx.prompter.openFileName(request);
        if (!chosen)
            return true; // cancelled: nothing changes
        if (!fileExists(*chosen)) {
            message(121, MessageStyle::OkOnly + MessageStyle::Exclamation);
            return false;
        }
        file = *chosen;
        m_settings->m_strDataFilePath = file;
    }

    m_ui.tvList->hide();
    frmProgress& window = progress();
    // Captures by reference, which holds because exec() runs the work before this function
    // returns. The callback keeps the elapsed time on the progress window moving during a long
    // load.
    window.setLoadWork([&] {
        return m_document->open(file, m_ctx.variant.rootImageIndex,
                                [&window] { window.refreshElapsed(); });
    });
    window.SetActionPramater(QStringLiteral("2"), frmProgress::DocumentTarget);
    window.exec();
    // Success is what the progress window recorded from the load, not a separate check of the
    // document.
    const bool ok = window.m_isSuccess;
    if (ok) {
        showTreeState();
    } else {
        qCWarning(lcPellor).noquote() << m_document->errorString();
        message(122, MessageStyle::OkOnly + MessageStyle::Exclamation);
    }
    m_ui.tvList->show();
    return ok;
}

// The path is stored as the document's file before opening, so a later Save writes back to it.
bool frmPellorConfig::OpenDocumentFile(const QString& path) {
    if (!m_settings)
        return false; // the window is closing
    m_settings->m_strDataFilePath = path;
    const bool opened = openAndShow(path);
    RebuildTitle();
    return opened;
}

// A failed open falls back to a new document. In both cases the state is marked modified.
bool frmPellorConfig::openAndShow(const QString& path) {
    setReady(false);
    const bool opened = OpenDocument(path);
    if (opened) {
        m_ui.tvList->setFocus();
        selectFirstNode();
        setReady(true);
    } else {
        NewDocument();
    }
    m_ctx.state.setModified(true);
    return opened;
}

// A name is asked for on Save As or when the document has none; cancelling or choosing an empty
// name saves nothing.
void frmPellorConfig::SaveDocument(bool saveAs) {
    if (!m_settings)
        return; // the window is closing
    QString path = m_settings->m_strDataFilePath;
    if (saveAs || path.isEmpty()) {
        FileDialogRequest request;
        request.title = text(113);
        request.filter = text(112);
        request.defaultSuffix = QStringLiteral("xml");
        request.confirmOverwrite = true;
        // The current document, else the variant's default name (for Tovan in its data folder).
        request.initialPath = path.isEmpty() ? m_settings->proposedDocumentPath() : path;
        const auto chosen = m_ctx.prompter.saveFileName(request);
        if (!chosen || chosen->isEmpty())
            return;
        path = *chosen;
        m_settings->m_strDataFilePath = path;
    }

    m_ui.tvList->hide();
    // The server settings are saved before the document. Their failure shows message 114 but does
    // not stop the document from being saved.
    if (!ServerSettingsTransaction(*m_settings, m_ctx.variant, m_ctx.registry, m_ctx.state)
             .SaveRegData())
        message(114, MessageStyle::OkOnly + MessageStyle::Exclamation);
    frmProgress& window = progress();
    window.setSaveWork([&] { return m_document->save(path); });
    window.SetActionPramater(QStringLiteral("1"), frmProgress::DocumentTarget);
    window.exec();
    if (!window.m_isSuccess) {
        m_ctx.state.setModified(true); // what is on disk is not what the tree shows
        // Message 116 with what went wrong ("No space left on device") below it.
        qCWarning(lcPellor).noquote() << m_document->errorString();
        m_ctx.locale.ShowMessage(m_ctx.prompter,
                                 text(116) + QStringLiteral("\n\n") + m_document->errorString(),
                                 MessageStyle::OkOnly + MessageStyle::Exclamation);
    } else if (const int errors = m_problems->tracker().errorCount(); errors > 0) {
        // Saving is never refused; the user hears what the server will complain about.
        WriteMessagePane(1, m_ctx.locale.GetStringArgs(20222, {QString::number(errors)}));
        m_problems->dock()->show();
    }
    m_ui.tvList->show();
}

} // namespace pellor
