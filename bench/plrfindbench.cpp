// Finding in the editor window on the 100,000-item benchmark document: the filter per
// keystroke (typing "line 3" into the filter box: 1, 2, 3 and 6 characters, then clearing it
// back to the whole tree), Find References of an item linked from 1,000 others, Replace in
// 10,000 items and its undo, and the editor's peak memory with and without a filter.
// Every time includes the window handling what the step left to do (repaints, the filter's
// deferred update).
//
//   plrfindbench [WORKDIR]     (runs on the offscreen platform unless QT_QPA_PLATFORM is set)

#include "BenchClock.h"
#include "BenchEditor.h"
#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "gui/app/frmPellorConfig.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/FindActions.h"
#include "gui/editor/FindBar.h"
#include "gui/editor/ReferencesDock.h"
#include "gui/editor/TreeFilterModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <cstdio>
#include <functional>

using namespace pellor;
// Seconds from the start of a step to the end of the events it caused.
constexpr auto timed = &bench::timedWithEvents;
using pellor::bench::memoryMb;

int main(int argc, char** argv) {
    bench::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dir = bench::workFolder(app.arguments(), tmp);
    const QString file = dir + QStringLiteral("/bench-find.plr");
    if (!DocumentGenerator::writeDocument(file))
        return 2;

    bench::BenchPrompter prompter;
    bench::BenchEditor editor(dir + QStringLiteral("/registry.reg"), prompter);
    frmPellorConfig& window = editor.window;
    if (!window.LoadMain() || !window.OpenDocument(file))
        return 2;
    ConfigDocument& doc = window.document();
    ConfigTreeView& view = *window.ui().tvList;
    FindActions& find = window.findActions();
    QLineEdit* box = find.bar()->box();
    find.bar()->setField(ItemMatch::Field::Description);
    // The tree as a user leaves it after a look around: two controllers open.
    for (const char* key : {"Engine\\RC1", "Engine\\RC2"})
        view.expand(window.treeModel().indexOf(doc.nodes().nodeByKey(QString::fromLatin1(key))));
    QApplication::processEvents();
    const double peakBefore = memoryMb("VmHWM:");
    const double rssBefore = memoryMb("VmRSS:");
    int resets = 0;
    QObject::connect(&window.treeModel(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    // Typing "line 3" and clearing it, three times; the best time of each step.
    const QStringList typed = {QStringLiteral("l"), QStringLiteral("li"), QStringLiteral("lin"),
                               QStringLiteral("line 3")};
    const int runs = 3;
    std::vector<double> best(size_t(typed.size()) + 1, 1e300);
    std::vector<int> shown(size_t(typed.size()), 0);
    double peakFiltered = 0;
    for (int r = 0; r < runs; ++r) {
        for (qsizetype i = 0; i < typed.size(); ++i) {
            best[size_t(i)] = std::min(best[size_t(i)], timed([&] { box->setText(typed[i]); }));
            shown[size_t(i)] = view.filterModel().matchCount();
        }
        peakFiltered = std::max(peakFiltered, memoryMb("VmHWM:"));
        best.back() = std::min(best.back(), timed([&] { box->clear(); }));
    }
    const double rssFilteredCleared = memoryMb("VmRSS:");
    // Any field, one character (every item matches).
    find.bar()->setField(ItemMatch::Field::Any);
    double anyOne = 1e300;
    for (int r = 0; r < runs; ++r) {
        anyOne = std::min(anyOne, timed([&] { box->setText(QStringLiteral("e")); }));
        timed([&] { box->clear(); });
    }
    find.bar()->setField(ItemMatch::Field::Description);
    const double peakAfter = std::max(peakFiltered, memoryMb("VmHWM:"));

    // Find References of an item linked from 1,000 others (in every controller).
    TreeNode* target = doc.nodes().nodeByKey(QStringLiteral("Engine\\RC5\\Item45000"));
    int linked = 0;
    for (int n = 1; n <= 100000 && linked < 1000; n += 41) {
        TreeNode* item = nullptr;
        for (const auto& ctrl : doc.root()->children())
            if ((item = ctrl->childByText(QStringLiteral("Item%1").arg(n))))
                break;
        if (!item) // a group member
            continue;
        if (auto* i = TreeRules::itemOf(item); i && item != target) {
            i->LinkItem = QStringLiteral("RC2\\Item11000,RC5\\Item45000");
            ++linked;
        }
    }
    doc.requestSelection(target);
    QApplication::processEvents();
    double references = 1e300;
    for (int r = 0; r < runs; ++r)
        references = std::min(references, timed([&] { find.FindReferences(); }));
    const int listed = find.dock()->list()->topLevelItemCount();

    // Replace in 10,000 items: RC3's items carry a word of their own; the filter finds them
    // and the replace takes the word out of what the filter shows.
    for (const auto& child : doc.nodes().nodeByKey(QStringLiteral("Engine\\RC3"))->children()) {
        const auto mark = [](TreeNode& n) {
            if (auto* i = TreeRules::itemOf(&n))
                i->m_strDescription += QStringLiteral(" Zone7");
        };
        mark(*child);
        for (const auto& member : child->children())
            mark(*member);
    }
    box->setText(QStringLiteral("zone7"));
    QApplication::processEvents();
    const int inFilter = view.filterModel().matchCount();
    double replace = 1e300;
    double undo = 1e300;
    int changed = 0;
    for (int r = 0; r < runs; ++r) {
        replace = std::min(replace, timed([&] {
            find.replaceInItems(QStringLiteral("Zone7"), QStringLiteral("Zone8"), ItemMatch::Field::Description);
        }));
        changed = int(TreeRules::itemOf(doc.nodes().nodeByKey(QStringLiteral("Engine\\RC3\\Item29000")))
                          ->m_strDescription.endsWith(QStringLiteral("Zone8")));
        undo = std::min(undo, timed([&] { doc.undo(); }));
    }
    const int afterUndo = view.filterModel().matchCount();

    std::printf("Document: 10 controllers x 10,000 items, in the editor window. Best of %d runs.\n\n", runs);
    std::printf("%-44s %7s   %s\n", "filter box, Description field", "time", "items matching");
    for (qsizetype i = 0; i < typed.size(); ++i)
        std::printf("  typed \"%s\"%*s %7.3f s   %d   (target < 0.10)\n", qPrintable(typed[i]),
                    int(34 - typed[i].size()), "", best[size_t(i)], shown[size_t(i)]);
    std::printf("  %-42s %7.3f s   (target < 0.10)\n", "cleared: the whole tree as it was", best.back());
    std::printf("  %-42s %7.3f s   (every item matches)\n", "Any field, typed \"e\"", anyOne);
    std::printf("%-44s %7d     (the filter never resets the tree's model)\n", "tree model resets", resets);
    std::printf("%-44s %7.3f s   %d listed   (target < 0.10)\n", "Find References, linked from 1,000 items",
                references, listed);
    std::printf("%-44s %7.3f s   %d items in the filter, changed: %s   (target < 0.50)\n",
                "Replace in 10,000 items", replace, inFilter, changed ? "yes" : "no");
    std::printf("%-44s %7.3f s   %d items in the filter again   (target < 0.50)\n", "its undo", undo, afterUndo);
    std::printf("%-44s %7.1f MB\n", "peak memory before filtering", peakBefore);
    std::printf("%-44s %7.1f MB   ratio %.3f   (target < 1.10)\n", "peak memory after filtering", peakAfter,
                peakAfter / peakBefore);
    std::printf("%-44s %7.1f MB -> %.1f MB (filter cleared)\n", "resident memory", rssBefore, rssFilteredCleared);
    return 0;
}
