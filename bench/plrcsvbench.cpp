// CSV benchmark: one controller of 100,000 items with all 53 columns exported to a CSV file,
// the file imported into an empty controller (one undoable step: reading, converting and
// putting the items in the tree) and that import undone.
// The baseline, measured in the same run on the same file, is Python's csv module merely
// parsing the file. Prints seconds and ratios; never fails on a slow machine.
#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvImport.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>

using namespace pellor;

namespace {

// Number of rows exported and imported; the import must add exactly this many items.
constexpr int kItems = 100000;
constexpr int kRuns = 3;

// Times only the parse inside Python, so interpreter startup is not counted. The script prints the
// elapsed seconds and the row count.
double pythonParse(const QString& python, const QString& file) {
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import csv, sys, time\n"
                                    "t = time.perf_counter()\n"
                                    "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                    "    n = sum(1 for _ in csv.reader(f))\n"
                                    "print(time.perf_counter() - t, n)\n"),
                     file});
    // Waits up to 600000 ms; -1 stands for a timeout or a nonzero exit.
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    // Takes the first word of the output, the seconds, and drops the row count.
    return p.readAllStandardOutput().split(' ').value(0).toDouble();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("items.csv"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        std::fprintf(stderr, "python3 is needed for the baseline\n");
        return 2;
    }

    DocumentGenerator::Shape shape;
    shape.controllers = 1;
    shape.itemsPerController = kItems;
    // With no groups, the generator's second loop puts all 100,000 items directly under RC1.
    shape.groupsPerController = 0;
    std::printf("Generating 1 controller x %d items; all %d columns.\n", kItems,
                ItemCsvColumns::Count);
    auto source = DocumentGenerator::generate(shape);
    const TreeNode* rc1 = source->nodeByKey(QStringLiteral("Engine\\RC1"));

    double exportBest = 1e9, importBest = 1e9, undoBest = 1e9, pythonBest = 1e9;
    // Each run exports, imports into a new document, undoes the import and runs the Python parse.
    // Each step keeps its own best time across runs.
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        // Export and import both use the C locale and UTF-8, so numbers and text read back in the
        // form they were written.
        CsvExport exporter(QLocale::c(), "UTF-8");
        if (!exporter.WriteExportFile(*rc1, ItemCsvColumns::allColumns(), file)) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(exporter.errorString()));
            return 2;
        }
        exportBest = std::min(exportBest, t.nsecsElapsed() / 1e9);

        // A new state and document for each run, so every import starts from an empty controller.
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(NodeImages::RootPellor);
        auto ctrl = std::make_shared<clsPellorController>();
        ctrl->Initialize(QStringLiteral("Empty"));
        TreeNode* target = doc.insertNew(ctrl);
        // Restarts the clock, so the import time leaves out building the document and the target
        // controller.
        t.restart();
        CsvImport importer(QLocale::c(), "UTF-8");
        if (!importer.ReadImportFile(file) ||
            !importer.ApplyImportRows(doc, *target, ItemCsvColumns::allColumns(),
                                      [](const QString&) { return CsvImport::Answer::Skip; },
                                      QStringLiteral("Import"))) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(importer.errorString()));
            return 2;
        }
        importBest = std::min(importBest, t.nsecsElapsed() / 1e9);
        if (importer.outcome().added != kItems) {
            std::fprintf(stderr, "import added %d items\n", importer.outcome().added);
            return 2;
        }
        t.restart();
        // The import was pushed as one step, so one undo must remove all items; the check below
        // confirms that.
        doc.undoStack().undo();
        undoBest = std::min(undoBest, t.nsecsElapsed() / 1e9);
        if (target->childCount() != 0) {
            std::fprintf(stderr, "undo left %d items\n", target->childCount());
            return 2;
        }
        pythonBest = std::min(pythonBest, pythonParse(python, file));
    }
    // Size of the file written by the last export, used for the MB figure.
    const double mb = QFileInfo(file).size() / 1e6;
    std::printf("CSV file: %.1f MB. Best of %d runs each.\n", mb, kRuns);
    std::printf("%-36s %8.3f s\n", "python3 csv.reader parse (baseline)", pythonBest);
    std::printf("%-36s %8.3f s   ratio %.2f (target < 1.00)\n", "import 100,000 rows", importBest,
                importBest / pythonBest);
    std::printf("%-36s %8.3f s   ratio %.2f (target < 0.50)\n", "export 100,000 items",
                exportBest, exportBest / pythonBest);
    std::printf("%-36s %8.3f s   (target < 0.5 s)\n", "undo of the import", undoBest);
    // Always returns 0 once every step succeeded; slow times are printed but never fail the run.
    return 0;
}
