// Comparison benchmark: two documents of 100,000 items that differ in 1,000 items (one
// field each: 600 descriptions, 200 attributes, 200 dead bands). Measures in one run, best
// of three: reading both documents (the baseline), comparing the two trees, checking one
// (against reading one), and writing the dump of one against the document writer saving it.
// Prints seconds and ratios.
//
//   plrcomparebench [WORKDIR]   (default WORKDIR: a temporary folder)

#include "BenchClock.h"
#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/check/ConfigurationCheck.h"
#include "core/check/ProblemTracker.h"
#include "core/compare/DocumentComparison.h"
#include "core/compare/DocumentDump.h"
#include "core/document/DocumentFile.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace pellor;
using pellor::bench::bestOf;
using pellor::bench::seconds;

namespace {

// Returns a null pointer when loading fails; the ProgramState filled while loading is thrown away.
std::shared_ptr<NodeTree> read(const QString& path) {
    ProgramState state;
    auto tree = std::make_shared<NodeTree>();
    if (!DocumentFile(state).load(path, tree, NodeImages::RootPellor))
        return {};
    return tree;
}

// Changes one field of 1,000 items spread over the tree.
int changeItems(NodeTree& tree) {
    int seen = 0;
    int changed = 0;
    std::function<void(TreeNode&)> walk = [&](TreeNode& node) {
        if (auto* item = dynamic_cast<clsPellorItem*>(node.tag().get())) {
            // Picks the first item and then every hundredth one; the 100,000 default items give
            // exactly 1,000 picks, and the cap guards larger trees.
            if (seen++ % 100 == 0 && changed < 1000) {
                // Cycling changed through 0 to 4 gives 600 description edits, 200 attribute edits
                // and 200 dead band edits.
                switch (changed % 5) {
                case 0: case 1: case 2: item->m_strDescription += QStringLiteral(" (moved)"); break;
                // Generated attributes lie in 0 to 2, so adding one modulo 3 always changes the
                // value; for example, 2 becomes 0.
                case 3: item->m_lAttribute = (item->m_lAttribute + 1) % 3; break;
                default: item->m_fDeadBandMax += 1.0f; break;
                }
                ++changed;
            }
        }
        for (const auto& child : node.children())
            walk(*child);
    };
    for (const auto& top : tree.topLevel())
        walk(*top);
    return changed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dir = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    const QString a = dir + QStringLiteral("/compare-a.plr");
    const QString b = dir + QStringLiteral("/compare-b.plr");
    const QString saved = dir + QStringLiteral("/compare-saved.plr");
    const QString dumped = dir + QStringLiteral("/compare.dump");

    std::printf("Generating 10 controllers x 10,000 items and a copy with 1,000 items changed...\n");
    {
        ProgramState state;
        DocumentFile doc(state);
        auto tree = DocumentGenerator::generate({});
        if (!doc.save(*tree, a))
            return std::fprintf(stderr, "cannot write %s\n", qPrintable(a)), 2;
        const int changed = changeItems(*tree);
        // Stops unless exactly 1,000 items changed, because the comparison result below is judged
        // against that count.
        if (changed != 1000 || !doc.save(*tree, b))
            return std::fprintf(stderr, "cannot write %s\n", qPrintable(b)), 2;
    }
    std::printf("Documents: %.1f MB each\n\n", double(QFileInfo(a).size()) / 1e6);

    const int runs = 3;
    std::shared_ptr<NodeTree> treeA, treeB;
    // Each run loads both files again; after the loop, treeA and treeB hold the trees of the last
    // run.
    const double readBoth = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        treeA = read(a);
        treeB = read(b);
        return seconds(t);
    });
    if (!treeA || !treeB)
        return std::fprintf(stderr, "cannot read the documents\n"), 2;

    size_t differences = 0;
    const double compare = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        // Each entry of the result is one difference; the exit code at the end depends on there
        // being 1,000.
        differences = DocumentComparison::compare(*treeA, *treeB).size();
        return seconds(t);
    });

    size_t problems = 0;
    const double check = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        problems = ConfigurationCheck::check(*treeA).size();
        return seconds(t);
    });

    // One edit as the Problems dock follows it: an item renamed (and back), then the list.
    ProblemTracker tracker;
    // The tracker needs the full problem list of the tree before it can update it for single
    // nodes.
    tracker.reset(*treeA);
    TreeNode* edited = nullptr;
    // Follows only first children down from the first node and stops at the first node whose tag
    // is an item.
    for (TreeNode* n = treeA->firstNode(); n && !edited; n = n->firstChild())
        if (dynamic_cast<clsPellorItem*>(n->tag().get()))
            edited = n;
    size_t listed = 0;
    const double oneEdit = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        const QString name = edited->text();
        // The name is changed and then restored, so the tree ends each run as it began. Each run
        // makes two edits, which is why the time is halved.
        edited->setText(name + QStringLiteral("x"));
        tracker.nodeChanged(*treeA, *edited);
        listed = tracker.problems().size();
        edited->setText(name);
        tracker.nodeChanged(*treeA, *edited);
        // The list is read again after the restore so that the cost of the second update is
        // counted as well.
        tracker.problems();
        return seconds(t) / 2;
    });

    ProgramState state;
    const double write = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        // A new DocumentFile for each run; its result is not checked, and only the time is used.
        DocumentFile(state).save(*treeA, saved); // written and synced to the disk
        return seconds(t);
    });
    qint64 dumpBytes = 0;
    const double dump = bestOf(runs, [&] {
        QElapsedTimer t;
        t.start();
        QFile f(dumped);
        // On failure the run reports 1e30, which is never the best unless every run fails.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1e30;
        DocumentDump().write(*treeA, f);
        f.flush();
        ::fsync(f.handle()); // as the writer syncs its file
        dumpBytes = f.size();
        return seconds(t);
    });

    std::printf("Best of %d runs each. %zu differences found (1,000 expected).\n", runs, differences);
    std::printf("%-36s %8.3f s\n", "read both documents (baseline)", readBoth);
    std::printf("%-36s %8.3f s   ratio %.2f to reading both (target < 1.00)\n",
                "compare the two trees", compare, compare / readBoth);
    // Half the time of reading both documents stands in for the time of reading one.
    std::printf("%-36s %8.3f s   ratio %.2f to reading one (target < 0.25), %zu problems\n",
                "check one document", check, check / (readBoth / 2), problems);
    std::printf("%-36s %8.4f s   (target < 0.05 with the list shown), %zu problems listed\n",
                "problems after one rename", oneEdit, listed);
    std::printf("%-36s %8.3f s\n", "write the document (writer)", write);
    std::printf("%-36s %8.3f s   ratio %.2f to the writer (target <= 1.00), %.1f MB\n",
                "write the dump", dump, dump / write, double(dumpBytes) / 1e6);
    // Exits with 1 when the comparison did not find exactly the 1,000 planted differences.
    return differences == 1000 ? 0 : 1;
}
