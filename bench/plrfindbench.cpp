// Finding in the editor window on the 100,000-item benchmark document: the filter per
// keystroke (typing "line 3" into the filter box: 1, 2, 3 and 6 characters, then clearing it
// back to the whole tree), Find References of an item linked from 1,000 others, Replace in
// 10,000 items and its undo, and the editor's peak memory with and without a filter.
// Every time includes the window handling what the step left to do (repaints, the filter's
// deferred update).
//
//   plrfindbench [WORKDIR]     (runs on the offscreen platform unless QT_QPA_PLATFORM is set)

#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/app/VariantTable.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/registry/FileRegistry.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <cstdio>
#include <functional>

using namespace pellor;

namespace {

class SilentPrompter : public Prompter {
public:
    int messageBox(const QString& text, int, const QString&) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return MessageResult::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFileName(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(const FileDialogRequest&) override { return {}; }
};

double timed(const std::function<void()>& step) {
    QElapsedTimer t;
    t.start();
    step();
    QApplication::processEvents(); // the deferred update and the repaint
    return double(t.nsecsElapsed()) / 1e9;
}

// Peak and current resident memory of this process in MB (Linux).
double memoryMb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir tmp;
    const QString dir = app.arguments().size() >= 2 ? app.arguments()[1] : tmp.path();
    const QString file = dir + QStringLiteral("/bench-find.plr");
    if (!DocumentGenerator::writeDocument(file))
        return 2;

    FileRegistry registry(dir + QStringLiteral("/registry.reg"));
    ProgramState state;
    SilentPrompter prompter;
    modLocale locale;
    locale.InitLocale(1033);
    const ProgramVariant variant = VariantTable::lookup(QString(), QStringLiteral("PellorConfig"));
    frmPellorConfig window({state, variant, QStringLiteral("PellorConfig"), prompter, locale, registry});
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
