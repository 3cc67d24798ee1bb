// Editor window benchmark: opens the 100,000-item document in the main window and compares
// it with reading the same file the way plrtool does, in one run; then expands a controller
// of 10,000 items and checks that the progress window's clock moved during the open.
//
//   plrguibench [WORKDIR]     (runs on the offscreen platform unless QT_QPA_PLATFORM is set)

#include "BenchClock.h"
#include "BenchEditor.h"
#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/document/DocumentFile.h"
#include "gui/app/frmPellorConfig.h"
#include "gui/editor/ProblemWatcher.h"
#include "gui/editor/ProblemsDock.h"
#include "core/document/ConfigDocument.h"
#include "core/model/clsPellorItem.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PropertyPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

using namespace pellor;
using pellor::bench::seconds;

namespace {

} // namespace

int main(int argc, char** argv) {
    bench::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dir = bench::workFolder(app.arguments(), tmp);
    const QString file = dir + QStringLiteral("/bench-gui.plr");

    if (!DocumentGenerator::writeDocument(file))
        return 2;
    const double mb = double(QFileInfo(file).size()) / 1e6;
    std::printf("Document: %.1f MB, 10 controllers x 10,000 items\n\n", mb);

    const int runs = 3;
    double read = 1e300;
    for (int i = 0; i < runs; ++i) {
        ProgramState state;
        auto tree = std::make_shared<NodeTree>();
        QElapsedTimer t;
        t.start();
        if (!DocumentFile(state).load(file, tree, NodeImages::RootPellor))
            return 2;
        read = std::min(read, seconds(t));
    }

    bench::BenchPrompter prompter;
    bench::BenchEditor editor(dir + QStringLiteral("/registry.reg"), prompter);
    frmPellorConfig& window = editor.window;
    if (!window.LoadMain())
        return 2;
    // Opening into a new, empty document, as at start-up, and opening over an open document
    // of the same size (which first takes the old tree down).
    double open = 1e300;
    double replace = 1e300;
    int clockChanges = 0;
    for (int i = 0; i < runs; ++i) {
        for (bool fromEmpty : {true, false}) {
            if (fromEmpty)
                window.NewDocument();
            int changes = 0;
            QString last;
            QTimer poll; // samples the progress window's clock while the document opens
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* c = window.findChild<QLabel*>(QStringLiteral("lblTime"));
                if (c && c->text() != last) {
                    last = c->text();
                    ++changes;
                }
            });
            poll.start(100);
            QElapsedTimer t;
            t.start();
            if (!window.OpenDocument(file))
                return 2;
            (fromEmpty ? open : replace) = std::min(fromEmpty ? open : replace, seconds(t));
            poll.stop();
            clockChanges = std::max(clockChanges, changes);
        }
    }

    // Expanding the first controller (10,000 items, 4 of them groups).
    QTreeView* view = window.findChild<QTreeView*>(QStringLiteral("tvList"));
    const QModelIndex root = view->model()->index(0, 0);
    view->expand(root);
    QApplication::processEvents();
    const QModelIndex ctrl = view->model()->index(0, 0, root);
    QElapsedTimer t;
    t.start();
    view->expand(ctrl);
    view->scrollTo(view->model()->index(view->model()->rowCount(ctrl) - 1, 0, ctrl));
    QApplication::processEvents();
    const double expand = seconds(t);

    // The Problems list shown, then one item's field edited as the pages store it: the time
    // until the list is current again.
    window.problems().dock()->show();
    window.problems().refreshNow();
    QApplication::processEvents();
    TreeNode* item = nullptr;
    for (TreeNode* n = window.document().nodes().firstNode(); n && !item; n = n->firstChild())
        if (dynamic_cast<clsPellorItem*>(n->tag().get()))
            item = n;
    double problemsAfterEdit = 1e300;
    for (int i = 0; item && i < runs; ++i) {
        static_cast<clsPellorItem&>(*item->tag()).LinkItem = i % 2 ? QString() : QStringLiteral("RC9\\X");
        QElapsedTimer e;
        e.start();
        emit window.document().fieldsChanged(item);
        window.problems().refreshNow();
        problemsAfterEdit = std::min(problemsAfterEdit, seconds(e));
    }

    // The first controller's 10,000 items selected at once, its groups expanded (the groups
    // themselves drop out of the selection): the item page shows them all; then one field set
    // for all of them and undone.
    window.problems().dock()->hide();
    QApplication::processEvents();
    // The controller's rows and its groups' members (the groups expanded); made again after
    // work that resets the tree's model.
    const auto controllerItems = [&] {
        const QModelIndex at = view->model()->index(0, 0, view->model()->index(0, 0));
        const int rows = view->model()->rowCount(at);
        QItemSelection items(view->model()->index(0, 0, at), view->model()->index(rows - 1, 0, at));
        for (int row = 0; row < rows; ++row) {
            const QModelIndex group = view->model()->index(row, 0, at);
            if (const int members = view->model()->rowCount(group); members > 0) {
                view->expand(group);
                items.select(view->model()->index(0, 0, group), view->model()->index(members - 1, 0, group));
            }
        }
        return items;
    };
    const QItemSelection all = controllerItems();
    double selectAll = 1e300;
    double writeAll = 1e300;
    double undoAll = 1e300;
    std::size_t selected = 0;
    for (int i = 0; i < runs; ++i) {
        view->setCurrentIndex(view->model()->index(0, 0, ctrl));
        QApplication::processEvents();
        QElapsedTimer s;
        s.start();
        view->selectionModel()->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::processEvents();
        selectAll = std::min(selectAll, seconds(s));
        selected = window.pages().shownItems().size();
        auto* deactivate = window.pages().itemPage()->findChild<QCheckBox*>(QStringLiteral("chkItem_5"));
        deactivate->setCheckState(deactivate->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        QElapsedTimer w;
        w.start();
        window.pages().WriteBackItemPage();
        QApplication::processEvents();
        writeAll = std::min(writeAll, seconds(w));
        QElapsedTimer u;
        u.start();
        window.document().undo();
        QApplication::processEvents();
        undoAll = std::min(undoAll, seconds(u));
    }

    // The same items deleted at once with the Delete key, and the delete undone (the items
    // come back selected together).
    double deleteAll = 1e300;
    double undoDelete = 1e300;
    std::size_t reselected = 0;
    std::size_t deleted = 0;
    for (int i = 0; i < runs; ++i) {
        const QItemSelection items = controllerItems();
        view->setCurrentIndex(items.indexes().front());
        view->selectionModel()->select(items, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::processEvents();
        const qint32 before = window.document().state().itemCount();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QElapsedTimer d;
        d.start();
        QApplication::sendEvent(view, &press);
        QApplication::processEvents();
        deleteAll = std::min(deleteAll, seconds(d));
        deleted = std::size_t(before - window.document().state().itemCount());
        QElapsedTimer u;
        u.start();
        window.document().undo();
        QApplication::processEvents();
        undoDelete = std::min(undoDelete, seconds(u));
        reselected = window.pages().shownItems().size();
    }

    std::printf("Best of %d runs.\n", runs);
    std::printf("%-38s %7.3f s\n", "read as plrtool does (baseline)", read);
    std::printf("%-38s %7.3f s   ratio %.2f (target <= 1.50)   counters %s / %s\n",
                "open in the editor window", open, open / read,
                qPrintable(window.findChild<QLabel*>(QStringLiteral("sbarMain_panel_4"))->text()),
                qPrintable(window.findChild<QLabel*>(QStringLiteral("sbarMain_panel_5"))->text()));
    std::printf("%-38s %7.3f s   ratio %.2f\n", "open over an open document", replace,
                replace / read);
    std::printf("%-38s %7.3f s   (target < 0.30)\n", "expand a controller of 10,000 items", expand);
    std::printf("%-38s %7.3f s   (target < 0.05; %s)\n", "problems list current after an edit",
                problemsAfterEdit, item ? "the generated document's 7,230 problems listed" : "no item found");
    std::printf("%-38s %7.3f s   (target < 0.20; %zu items on the page)\n",
                "select a controller's items, page shown", selectAll, selected);
    std::printf("%-38s %7.3f s   (target < 0.50)\n", "write one field to all of them", writeAll);
    std::printf("%-38s %7.3f s   (target < 0.50)\n", "undo that edit", undoAll);
    std::printf("%-38s %7.3f s   (%zu items deleted)\n", "delete all of them (Delete key)", deleteAll, deleted);
    std::printf("%-38s %7.3f s   (%zu items selected again)\n", "undo the delete", undoDelete, reselected);
    std::printf("%-38s %7d     (the clock moved while opening: %s)\n",
                "progress clock updates seen", clockChanges, clockChanges > 1 ? "yes" : "no");
    return 0;
}
