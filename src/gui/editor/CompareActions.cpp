/*
 * Compares the open configuration with another document on disk and shows the result in a dock at
 * the bottom of the window. CompareWithFile asks for a path through the prompter when given none,
 * and CompareWithSaved first checks that the saved path is an existing file. Both go to
 * compareWith, which loads the other document, runs DocumentComparison with the other document as
 * the first argument and the open one as the second, and hands a summary line and the differences
 * to the dock. The dock's nodeRequested signal comes back to showNode, which selects that node in
 * the open document.
 */
#include "gui/editor/CompareActions.h"

#include "core/app/ProgramState.h"
#include "core/compare/DocumentComparison.h"
#include "core/document/ConfigDocument.h"
#include "core/document/DocumentFile.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/Hourglass.h"
#include "gui/editor/CompareDock.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

namespace pellor {

namespace {

// Text ids.
enum : int {
    kDialogTitle = 20302,
    kSameAsFile = 20304,
    kDiffersFromFile = 20305,
    kNotRead = 20306,
    kNeverSaved = 20313,
    kSameAsSaved = 20315,
    kDiffersFromSaved = 20316,
    kDocumentFilter = 119,
};

} // namespace

CompareActions::CompareActions(ConfigDocument& document, Prompter& prompter,
                               const modLocale& locale, QMainWindow* window)
    : QObject(window), m_document(document), m_prompter(prompter), m_locale(locale) {
    // The dock looks up its texts through this lambda, so each id is resolved in the locale when
    // the dock shows it. The dock stays hidden until a comparison is shown.
    m_dock = new CompareDock([this](int id) { return m_locale.GetString(id); }, window);
    window->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_dock->hide();
    connect(m_dock, &CompareDock::nodeRequested, this, &CompareActions::showNode);
}

bool CompareActions::CompareWithFile(const QString& path) {
    QString file = path;
    if (file.isEmpty()) {
        FileDialogRequest request;
        request.title = m_locale.GetString(kDialogTitle);
        request.filter = m_locale.GetString(kDocumentFilter);
        const auto chosen = m_prompter.openFileName(request);
        // A cancelled dialog (no value) and an empty answer both end here with false and no
        // message.
        if (!chosen || chosen->isEmpty())
            return false;
        file = *chosen;
    }
    return compareWith(file, kDiffersFromFile, kSameAsFile);
}

bool CompareActions::CompareWithSaved(const QString& savedPath) {
    if (savedPath.isEmpty() || !QFileInfo(savedPath).isFile()) {
        warn(kNeverSaved);
        return false;
    }
    return compareWith(savedPath, kDiffersFromSaved, kSameAsSaved);
}

bool CompareActions::compareWith(const QString& path, int summaryId, int sameId) {
    std::vector<NodeDifference> differences;
    {
        // The hourglass lives only until the end of this block, so it covers reading and comparing
        // but not filling the dock.
        Hourglass busy;
        // The other document is read into a tree of its own: its counters and images do not
        // touch the open document's.
        ProgramState state;
        auto other = std::make_shared<NodeTree>();
        DocumentFile file(state);
        // On failure the error is logged and shown with the native path, and false is returned
        // before the dock is touched, so an earlier comparison stays listed.
        if (!file.load(path, other, NodeImages::RootPellor)) {
            qCWarning(lcPellor).noquote() << "compare:" << file.errorString();
            warn(kNotRead, {QDir::toNativeSeparators(path), file.errorString()});
            return false;
        }
        // The other document is passed first, so it is the old side of each difference and the
        // open document is the new side.
        differences = DocumentComparison::compare(*other, m_document.nodes());
    }
    const QString name = QDir::toNativeSeparators(path);
    // With 3 differences the summary text gets "3" and the path; with none it gets only the path.
    const QString summary =
        differences.empty()
            ? m_locale.GetStringArgs(sameId, {name})
            : m_locale.GetStringArgs(summaryId, {QString::number(differences.size()), name});
    m_dock->showComparison(summary, differences);
    return true;
}

void CompareActions::showNode(const QString& key) {
    // A removed node is not in the open configuration: show the nearest node above it.
    QString k = key;
    // The key is cut at its last backslash until a node is found: "RC1\G1\Temp" is tried, then
    // "RC1\G1", then "RC1". If none of them exists, nothing is selected.
    while (!k.isEmpty()) {
        if (TreeNode* node = m_document.nodes().nodeByKey(k)) {
            m_document.requestSelection(node);
            return;
        }
        const qsizetype cut = k.lastIndexOf(u'\\');
        k = cut < 0 ? QString() : k.left(cut);
    }
}

// Every warning is an OK-only exclamation message; args fill the text's placeholders, and the
// message's result is returned.
int CompareActions::warn(int id, const QStringList& args) {
    return m_locale.ShowMessage(m_prompter, id, MessageStyle::OkOnly + MessageStyle::Exclamation,
                                TextOrId(), args);
}

} // namespace pellor
