// Editing benchmark: the tree commands, subtree copy / paste / export / import, and their
// undo on the 100,000-item document in the editor window (offscreen). Each edit is timed from the command to the window having
// processed what it caused, best of 3; the tree model must never be reset by an edit.
//
//   plreditbench [WORKDIR]     (runs on the offscreen platform unless QT_QPA_PLATFORM is set)

#include "BenchEditor.h"
#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/DocumentFile.h"
#include "core/model/NodeTree.h"
#include "gui/app/frmPellorConfig.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/TransferActions.h"
#include "gui/editor/TreeActions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>
#include <functional>

using namespace pellor;
// Seconds from the start of a step to the end of the events it caused.
constexpr auto timed = &bench::timedWithEvents;

// Writes the generated document, opens it in the editor window and times each edit with its undo
// or redo, keeping the best of the runs. It returns 2 if the document cannot be written or opened,
// 1 if the prompter recorded a message, the model was reset or the document did not come back as
// it was, and 0 otherwise.
int main(int argc, char** argv) {
    bench::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dir = bench::workFolder(app.arguments(), tmp);
    const QString file = dir + QStringLiteral("/bench-edit.plr");
    if (!DocumentGenerator::writeDocument(file))
        return 2;

    bench::BenchPrompter prompter;
    bench::BenchEditor editor(dir + QStringLiteral("/registry-edit.reg"), prompter);
    frmPellorConfig& window = editor.window;
    ProgramState& state = editor.state;
    if (!window.LoadMain() || !window.OpenDocument(file))
        return 2;
    ConfigDocument& doc = window.document();
    TreeActions& actions = window.treeActions();
    QTreeView* view = window.ui().tvList;
    ConfigTreeModel& model = window.treeModel();
    int resets = 0;
    // Counts every reset of the tree model over the whole run; a single reset makes the run fail.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // Looks a node up by its key and expands its row, so the timed edits under it must update rows
    // on screen.
    const auto show = [&](const char* key) {
        TreeNode* n = doc.nodes().nodeByKey(QString::fromLatin1(key));
        view->expand(model.indexOf(n));
        return n;
    };
    show("Engine");
    show("Engine\\RC1");
    show("Engine\\RC2");
    QApplication::processEvents();
    // Selects through the window's NodeClick, so each action works on the node the window holds as
    // selected.
    const auto select = [&](const char* key) {
        window.NodeClick(doc.nodes().nodeByKey(QString::fromLatin1(key)));
    };

    const int runs = 3;
    // Each best starts at 1e300, so the first run's time always replaces it through std::min.
    double del = 1e300, undoDel = 1e300, redoDel = 1e300, rename = 1e300, undoRename = 1e300,
           sort = 1e300, undoSort = 1e300, add = 1e300;
    for (int i = 0; i < runs; ++i) {
        select("Engine\\RC2");
        del = std::min(del, timed([&] { actions.DeleteSelectedNode(); }));
        undoDel = std::min(undoDel, timed([&] { actions.undo(); }));
        redoDel = std::min(redoDel, timed([&] { actions.redo(); }));
        // Undoes the redone delete without timing it, so RC2 exists again for the later steps and
        // the next run.
        actions.undo();

        select("Engine\\RC3");
        // Sets the text that the prompter gives back when the rename asks for a name.
        prompter.next = QStringLiteral("Line3");
        rename = std::min(rename, timed([&] { actions.RenameSelectedNode(); }));
        undoRename = std::min(undoRename, timed([&] { actions.undo(); }));

        select("Engine");
        sort = std::min(sort, timed([&] { actions.SortSelectedNode(); }));
        undoSort = std::min(undoSort, timed([&] { actions.undo(); }));

        select("Engine\\RC1");
        // The name holds the run's number, so the three runs ask for NewItem0, NewItem1 and
        // NewItem2.
        prompter.next = QStringLiteral("NewItem%1").arg(i);
        add = std::min(add, timed([&] { actions.AddNewNode(Command::AddItem); }));
        // Untimed undo of the add, so the item count is back to 100,000 for the check after the
        // loops.
        actions.undo();
    }
    // Subtrees: a controller of 10,000 items copied and pasted (a new controller RC2_1), and
    // exported then imported into the document without it.
    TransferActions& transfer = window.transferActions();
    // The file the export writes and the import reads back, in the work folder.
    const QString exported = dir + QStringLiteral("/RC2.plx");
    double copy = 1e300, paste = 1e300, undoPaste = 1e300, exportTime = 1e300, import = 1e300,
           undoImport = 1e300;
    for (int i = 0; i < runs; ++i) {
        select("Engine\\RC2");
        copy = std::min(copy, timed([&] { transfer.TreeCopy(); }));
        paste = std::min(paste, timed([&] { transfer.TreePaste(); }));
        undoPaste = std::min(undoPaste, timed([&] { actions.undo(); }));

        select("Engine\\RC2");
        // The prompter gives this path to the export and the import when they ask for a file.
        prompter.next = exported;
        exportTime = std::min(exportTime, timed([&] { transfer.ExportSubtree(); }));
        // Untimed delete, so the import goes into a document that has no RC2.
        actions.DeleteSelectedNode();
        import = std::min(import, timed([&] { transfer.ImportSubtree(); }));
        undoImport = std::min(undoImport, timed([&] { actions.undo(); }));
        // Together with the undo of the import, this leaves the document as it was for the next
        // run.
        actions.undo(); // the delete
    }

    // After every edit is undone, the counts must be 100,000 items in 10 controllers and a known
    // RC3 item must still be found; a paste, import or add that was left in place would change the
    // counts.
    const bool consistent = state.itemCount() == 100000 && state.controllerCount() == 10 &&
                            doc.nodes().nodeByKey(QStringLiteral("Engine\\RC3\\Item25000"));

    // The document's size in megabytes is taken from the file on disk, at 1e6 bytes to the
    // megabyte.
    std::printf("Document: %.1f MB, 10 controllers x 10,000 items; best of %d runs.\n\n",
                double(QFileInfo(file).size()) / 1e6, runs);
    const auto row = [](const char* what, double s, const char* target) {
        std::printf("%-46s %8.4f s   (target %s)\n", what, s, target);
    };
    row("delete a controller of 10,000 items", del, "< 0.3 s");
    row("undo the delete", undoDel, "< 0.3 s");
    row("redo the delete", redoDel, "< 0.3 s");
    row("rename a controller of 10,000 items", rename, "< 0.3 s");
    row("undo the rename", undoRename, "< 0.3 s");
    row("sort the root (every level)", sort, "< 0.3 s");
    row("undo the sort", undoSort, "< 0.3 s");
    row("add an item to a controller of 10,000", add, "< 0.005 s");
    row("copy a controller of 10,000 items", copy, "-");
    row("paste it (a new controller RC2_1)", paste, "< 1.0 s");
    row("undo the paste", undoPaste, "< 0.3 s");
    row("export a controller of 10,000 items", exportTime, "< 1.0 s");
    row("import it into the document without it", import, "< 1.0 s");
    row("undo the import", undoImport, "< 0.3 s");
    std::printf("\nmodel resets caused by the edits: %d (target 0)\n", resets);
    std::printf("document back as it was after every undo: %s\n", consistent ? "yes" : "NO");
    // Slow times never fail the run; only prompter messages, model resets or a changed document
    // do.
    return prompter.messages == 0 && resets == 0 && consistent ? 0 : 1;
}
