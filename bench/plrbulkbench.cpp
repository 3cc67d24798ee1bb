// Bulk editing benchmark on the 100,000-item document, in the core (no window): the mixed
// values and availability of the 10,000 items of one controller, one field written to all
// of them as one undo step and that step undone, and one item cloned 1,000 times and the
// clone undone; and the Problems tracker told of the 10,000 changed items one by one (as the
// window tells it of field changes now) and in one call, against checking the whole
// document. Best of 3 in one run (the one-by-one telling once); each figure also as a ratio
// of opening the document (the baseline of the same run).
//
//   plrbulkbench [WORKDIR]   (default WORKDIR: a temporary folder)

#include "BenchClock.h"
#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/bulk/BulkAvailability.h"
#include "core/bulk/CloneItem.h"
#include "core/bulk/ClonePlan.h"
#include "core/bulk/MixedFields.h"
#include "core/bulk/SetItemsFields.h"
#include "core/check/ProblemTracker.h"
#include "core/document/ConfigDocument.h"
#include "core/document/DocumentFile.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace pellor;
using pellor::bench::bestOf;
using pellor::bench::seconds;

namespace {

void collectItems(TreeNode& node, std::vector<TreeNode*>& out) {
    for (const auto& child : node.children()) {
        if (TreeRules::itemOf(child.get()))
            out.push_back(child.get());
        collectItems(*child, out);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dir = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    const QString file = dir + QStringLiteral("/bulk.plr");
    std::printf("Generating 10 controllers x 10,000 items...\n");
    if (!DocumentGenerator::writeDocument(file))
        return 2;

    const int runs = 3;
    ProgramState state;
    auto document = std::make_unique<ConfigDocument>(state);
    const double open = bestOf(runs, [&] {
        document = std::make_unique<ConfigDocument>(state);
        QElapsedTimer t;
        t.start();
        if (!document->open(file, NodeImages::RootPellor))
            std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        return seconds(t);
    });
    ConfigDocument& doc = *document;
    TreeNode* rc1 = doc.nodes().nodeByKey(TreeRules::controllerKey(QStringLiteral("RC1")));
    if (!rc1)
        return std::fprintf(stderr, "no controller RC1\n"), 2;
    std::vector<TreeNode*> nodes;
    collectItems(*rc1, nodes);
    std::vector<const clsPellorItem*> items;
    std::vector<const TreeNode*> constNodes;
    for (TreeNode* n : nodes) {
        items.push_back(TreeRules::itemOf(n));
        constNodes.push_back(n);
    }
    std::printf("Items of RC1: %zu\n\n", nodes.size());

    size_t mixedCount = 0;
    const double mixed = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        const auto fields = MixedFields::itemPage(items);
        mixedCount = size_t(std::count_if(fields.begin(), fields.end(),
                                          [](const MixedFields::Field& f) { return f.mixed; }));
        return seconds(t);
    });
    qsizetype controls = 0;
    const double availability = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        controls = BulkAvailability::forItems({0, false}, constNodes).size();
        return seconds(t);
    });

    int changed = 0;
    double undoWrite = 1e30;
    const double write = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        auto* edit = new SetItemsFields(doc, nodes, {{"m_strEUUnit", QStringLiteral("kPa")}},
                                        QStringLiteral("Edit items"));
        changed = edit->changedItems();
        doc.push(edit);
        const double s = seconds(t);
        if (std::getenv("PLRBULKBENCH_VERBOSE"))
            std::printf("write run: %.4f s, %d changed\n", s, changed);
        QElapsedTimer u;
        u.start();
        doc.undo();
        undoWrite = std::min(undoWrite, seconds(u));
        return s;
    });

    // What the Problems list does when it is told of each changed item one by one (the
    // window follows a bulk edit item by item), against checking the whole document once.
    ProblemTracker tracker;
    const double checkAll = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        tracker.reset(doc.nodes());
        return seconds(t);
    });
    const double trackEach = bestOf(1, [&] {
        QElapsedTimer t;
        t.start();
        for (TreeNode* n : nodes)
            tracker.nodeChanged(doc.nodes(), *n);
        return seconds(t);
    });
    const double trackAll = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        tracker.nodesChanged(doc.nodes(), constNodes);
        return seconds(t);
    });

    TreeNode* original = doc.nodes().nodeByKey(QStringLiteral("Engine\\RC1\\Item10000"));
    if (!original)
        return std::fprintf(stderr, "no item RC1\\Item10000\n"), 2;
    int added = 0;
    double undoClone = 1e30;
    const double clone = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        const ClonePlan::Result plan = ClonePlan::make(*original, 1000, 1);
        auto* command = new CloneItem(doc, *original, plan.copies, QStringLiteral("Clone"));
        doc.push(command);
        added = command->added();
        const double s = seconds(t);
        if (std::getenv("PLRBULKBENCH_VERBOSE"))
            std::printf("clone run: %.4f s, RC1 children %d\n", s, original->parent()->childCount());
        QElapsedTimer u;
        u.start();
        doc.undo();
        undoClone = std::min(undoClone, seconds(u));
        return s;
    });

    std::printf("%-52s %8s %8s %s\n", "Step", "Seconds", "Ratio", "Target");
    std::printf("%-52s %8.3f %8.2f\n", "open the document (baseline)", open, 1.0);
    std::printf("%-52s %8.4f %8.4f < 0.2 s with the page\n",
                "mixed values of the item page, 10,000 items", mixed, mixed / open);
    std::printf("%-52s %8.4f %8.4f < 0.2 s with the page\n",
                "availability of its controls, 10,000 items", availability, availability / open);
    std::printf("%-52s %8.4f %8.4f < 0.5 s\n", "write one field to 10,000 items (one step)", write,
                write / open);
    std::printf("%-52s %8.4f %8.4f < 0.5 s\n", "undo it", undoWrite, undoWrite / open);
    std::printf("%-52s %8.4f %8.4f < 0.5 s\n", "clone one item 1,000 times (one step)", clone,
                clone / open);
    std::printf("%-52s %8.4f %8.4f\n", "undo it", undoClone, undoClone / open);
    std::printf("%-52s %8.4f %8.4f\n", "problems: check the whole document", checkAll,
                checkAll / open);
    std::printf("%-52s %8.4f %8.4f\n", "problems: told of 10,000 items one by one", trackEach,
                trackEach / open);
    std::printf("%-52s %8.4f %8.4f\n", "problems: told of 10,000 items in one call", trackAll,
                trackAll / open);
    std::printf("\nmixed fields: %zu; controls: %lld; items changed: %d; copies added: %d\n",
                mixedCount, qint64(controls), changed, added);
    return changed == int(nodes.size()) && added == 1000 ? 0 : 1;
}
