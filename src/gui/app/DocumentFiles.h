#pragma once

#include "gui/app/MainWindowContext.h"

#include <QObject>
#include <QString>

#include <functional>

class QMainWindow;

namespace pellor {

class ConfigDocument;
class ConfigTreeView;
class ProblemWatcher;
class clsPellorData;
class frmProgress;

// The document's file: a new document, opening one (File > Open..., the stored document at
// start, a file handed in by a second start) and saving it (File > Save, Save As...), and the
// window's title, which names it. The window shows what follows through the signals.
class DocumentFiles : public QObject {
    Q_OBJECT

public:
    // The editor's settings (they hold the document's path); none while the window starts or
    // after it closed.
    using SettingsGetter = std::function<clsPellorData*()>;

    // Everything given must outlive this object; window owns the progress window and shows
    // the title.
    DocumentFiles(const MainWindowContext& context, ConfigDocument& document,
                  ProblemWatcher& problems, ConfigTreeView& tree, SettingsGetter settings,
                  QMainWindow& window);

    bool NewDocument();
    // Opens the document at path; an empty path asks with the open dialog. False when it
    // could not be read (message shown); true also when the dialog was cancelled.
    bool OpenDocument(const QString& path);
    void SaveDocument(bool saveAs);
    // Opens the document at path as File > Open opens a chosen file (for a file handed in
    // from outside). False when it could not be read (message shown; a new document then).
    bool OpenDocumentFile(const QString& path);

    // File > New, Open..., Save and Save As...: as above, and the title follows.
    void commandNew();
    void commandOpen();
    void commandSave(bool saveAs);

    // The path of the document in the settings (empty for a new one).
    QString path() const;
    // "PellorConfig - <path>", or the new document's name.
    void RebuildTitle();

signals:
    // Commands and edits are on (or off, while a document is replaced).
    void readyChanged(bool ready);
    // A new or opened document: its first node is to be shown as clicked.
    void firstNodeRequested();
    // An opened document: the tree is to show as far as it was expanded.
    void treeOpened();
    // A status panel's text.
    void paneTextChanged(int panel, const QString& text);

private:
    // Opens the document at path (asks for one when empty) and shows it as File > Open does:
    // a new document when it cannot be read; either way the settings are to be saved.
    bool openAndShow(const QString& path);
    QString text(int id) const;
    int message(int id, int style);
    frmProgress& progress();

    const MainWindowContext& m_ctx;
    ConfigDocument& m_document;
    ProblemWatcher& m_problems;
    ConfigTreeView& m_tree;
    SettingsGetter m_settings;
    QMainWindow& m_window;
    frmProgress* m_progress = nullptr;
};

} // namespace pellor
