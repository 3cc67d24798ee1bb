// Which commands are enabled: every row of the menus' and the tool bar's tables, per
// selection, alias controller, variant, clipboard and service state.
#include "core/rules/CommandAvailability.h"

#include <QTest>

#include <algorithm>

using namespace pellor;
using namespace pellor::CommandAvailability;

namespace {

using C = Command;

// The commands the cases name.
const std::pair<const char*, Command> kNames[] = {
    {"Open", C::Open}, {"Save", C::Save}, {"SaveAs", C::SaveAs},
    {"ImportSubtree", C::ImportSubtree}, {"ExportSubtree", C::ExportSubtree},
    {"ImportCsv", C::ImportCsv}, {"ExportCsv", C::ExportCsv},
    {"AddController", C::AddController}, {"AddItem", C::AddItem},
    {"AddArrayItem", C::AddArrayItem}, {"AddAliasController", C::AddAliasController},
    {"AddAliasItem", C::AddAliasItem}, {"AddGroup", C::AddGroup}, {"Rename", C::Rename},
    {"Delete", C::Delete}, {"Copy", C::Copy}, {"Paste", C::Paste}, {"Sort", C::Sort},
    {"CopyDdeString", C::CopyDdeString}, {"FillSeries", C::FillSeries}, {"Clone", C::Clone},
    {"FindReferences", C::FindReferences}, {"RegisterLocalServer", C::RegisterLocalServer},
    {"RegisterService", C::RegisterService}, {"ServiceStart", C::ServiceStart},
    {"ServiceStop", C::ServiceStop}, {"ServiceRestart", C::ServiceRestart},
    {"ServiceToggle", C::ServiceToggle}, {"RunTester", C::RunTester}, {"RunCmd", C::RunCmd},
    {"RunLauncher", C::RunLauncher},
};

// "Save SaveAs -ImportCsv" -> {Save: true, SaveAs: true, ImportCsv: false}
States states(const char* list) {
    States s;
    // Words are split on spaces with empty parts skipped, so extra spaces, including those at
    // joins of concatenated literals, change nothing.
    for (QString word : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A leading '-' marks the command disabled; the dash is removed before the name is looked
        // up.
        const bool on = !word.startsWith(QLatin1Char('-'));
        if (!on)
            word.remove(0, 1);
        // Names must match a kNames entry exactly, letter case included.
        const auto named = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](const auto& n) { return word == QLatin1String(n.first); });
        // An unknown name stops the run through qFatal rather than leaving the command out, which
        // would quietly test a smaller expectation.
        if (named == std::end(kNames))
            qFatal("no command named %s", qPrintable(word));
        // insert replaces an earlier value, so a name given twice keeps its last state.
        s.insert(named->second, on);
    }
    return s;
}

// Sets only selection, variant and the kestrin flag; every other field keeps the value a default
// Situation holds, and rows change the fields they need afterwards.
Situation situation(Selection selected, qint32 variant = 0, bool kestrin = false) {
    Situation s;
    s.selected = selected;
    s.variant = variant;
    s.kestrin = kestrin;
    return s;
}

} // namespace

// Lets Situation be stored in test rows and fetched with QFETCH.
Q_DECLARE_METATYPE(pellor::CommandAvailability::Situation)

class TestCommandAvailability : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the expected Edit and popup menus for one situation; both are compared as
    // whole maps, so a command a row leaves out must be absent from the result, not merely
    // disabled.
    void editAndPopupMenus_data() {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<States>("edit");
        QTest::addColumn<States>("popup");

        // Even with previousAddGroup set, AddGroup stays off at the root, as do every add entry
        // and Rename, Delete and Copy.
        Situation root = situation(Selection::Root);
        root.previousAddGroup = true;
        QTest::newRow("root, Pellor")
            << root << states("-AddItem -AddArrayItem -AddAliasItem -AddGroup -Rename -Delete "
                              "-Copy -Paste Sort CopyDdeString -FillSeries -Clone -FindReferences")
            << states("-AddItem -AddArrayItem -AddAliasItem -AddGroup -Rename -Delete -Copy "
                      "-Paste Sort ImportSubtree -ExportSubtree -ImportCsv -ExportCsv "
                      "CopyDdeString -FindReferences");
        // The only change from the root row is the clipboard, and the only difference in both
        // menus is Paste turning on.
        Situation rootClip = root;
        rootClip.clipboardHasSubtree = true;
        QTest::newRow("root, clipboard holds a subtree")
            << rootClip << states("-AddItem -AddArrayItem -AddAliasItem -AddGroup -Rename -Delete "
                                  "-Copy Paste Sort CopyDdeString -FillSeries -Clone "
                                  "-FindReferences")
            << states("-AddItem -AddArrayItem -AddAliasItem -AddGroup -Rename -Delete -Copy Paste "
                      "Sort ImportSubtree -ExportSubtree -ImportCsv -ExportCsv CopyDdeString "
                      "-FindReferences");
        // A plain controller enables every add entry the maps list, Rename, Delete and Copy, and
        // in the popup both exports as well as both imports.
        QTest::newRow("controller")
            << situation(Selection::Controller)
            << states("AddItem AddArrayItem AddAliasItem AddGroup Rename Delete Copy -Paste Sort "
                      "CopyDdeString -FillSeries -Clone -FindReferences")
            << states("AddItem AddArrayItem AddAliasItem AddGroup Rename Delete Copy -Paste Sort "
                      "ImportSubtree ExportSubtree ImportCsv ExportCsv CopyDdeString "
                      "-FindReferences");
        // Against the plain controller row, the alias flag turns AddItem and AddArrayItem off and
        // leaves the rest as they were.
        Situation alias = situation(Selection::Controller);
        alias.controllerIsAlias = true;
        QTest::newRow("alias controller")
            << alias << states("-AddItem -AddArrayItem AddAliasItem AddGroup Rename Delete Copy "
                               "-Paste Sort CopyDdeString -FillSeries -Clone -FindReferences")
            << states("-AddItem -AddArrayItem AddAliasItem AddGroup Rename Delete Copy -Paste "
                      "Sort ImportSubtree ExportSubtree ImportCsv ExportCsv CopyDdeString "
                      "-FindReferences");
        // Add Group keeps what the previous opening decided.
        Situation group = situation(Selection::Group);
        group.previousAddGroup = true;
        // A group can be renamed and deleted but not copied, and has no subtree or CSV export,
        // while both imports stay on.
        QTest::newRow("group after a controller")
            << group << states("AddItem AddArrayItem AddAliasItem AddGroup Rename Delete -Copy "
                               "-Paste Sort CopyDdeString -FillSeries -Clone -FindReferences")
            << states("AddItem AddArrayItem AddAliasItem AddGroup Rename Delete -Copy -Paste Sort "
                      "ImportSubtree -ExportSubtree ImportCsv -ExportCsv CopyDdeString "
                      "-FindReferences");
        // previousAddGroup false turns AddGroup off here; the alias flag turns AddItem and
        // AddArrayItem off as for a controller, and an item turns Sort off and Clone and
        // FindReferences on.
        Situation itemAfterRoot = situation(Selection::Item);
        itemAfterRoot.previousAddGroup = false;
        itemAfterRoot.controllerIsAlias = true;
        QTest::newRow("item of an alias controller, after the root")
            << itemAfterRoot << states("-AddItem -AddArrayItem AddAliasItem -AddGroup Rename "
                                       "Delete Copy -Paste -Sort CopyDdeString -FillSeries Clone "
                                       "FindReferences")
            << states("-AddItem -AddArrayItem AddAliasItem -AddGroup Rename Delete Copy -Paste "
                      "-Sort ImportSubtree -ExportSubtree ImportCsv -ExportCsv CopyDdeString "
                      "FindReferences");
        // With the kestrin flag AddAliasController enters the maps as off, and AddArrayItem,
        // AddAliasItem and AddGroup turn off too.
        QTest::newRow("controller, KESTRIN")
            << situation(Selection::Controller, 0, true)
            << states("AddItem -AddArrayItem -AddAliasController -AddAliasItem -AddGroup Rename "
                      "Delete Copy -Paste Sort CopyDdeString -FillSeries -Clone -FindReferences")
            << states("AddItem -AddArrayItem -AddAliasController -AddAliasItem -AddGroup Rename "
                      "Delete Copy -Paste Sort ImportSubtree ExportSubtree ImportCsv ExportCsv "
                      "CopyDdeString -FindReferences");
        // Variants 1 to 3 share one expectation, one row each named after it; unlike the variant-0
        // rows, AddAliasController appears as off and CopyDdeString is off.
        for (const auto& [name, variant] : {std::pair{"Ventor", 1}, {"Kelvo", 2}, {"Tovan", 3}})
            QTest::newRow(QByteArray("item, ").append(name).constData())
                << situation(Selection::Item, variant)
                << states("AddItem -AddArrayItem -AddAliasController -AddAliasItem -AddGroup "
                          "Rename Delete Copy -Paste -Sort -CopyDdeString -FillSeries Clone "
                          "FindReferences")
                << states("AddItem -AddArrayItem -AddAliasController -AddAliasItem -AddGroup "
                          "Rename Delete Copy -Paste -Sort ImportSubtree -ExportSubtree ImportCsv "
                          "-ExportCsv -CopyDdeString FindReferences");
        // With nothing selected both menus are empty maps, not maps of disabled entries.
        QTest::newRow("nothing selected") << situation(Selection::None) << States() << States();
    }
    void editAndPopupMenus() {
        QFETCH(Situation, situation);
        QFETCH(States, edit);
        QFETCH(States, popup);
        QCOMPARE(editMenu(situation), edit);
        QCOMPARE(popupMenu(situation), popup);
    }

    // Save and SaveAs are on for each selection kind; only a controller enables both exports, and
    // the root alone has ImportCsv off.
    void fileMenu_data() {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<States>("expected");
        QTest::newRow("root") << situation(Selection::Root)
            << states("Save SaveAs ImportSubtree -ExportSubtree -ImportCsv -ExportCsv");
        QTest::newRow("controller") << situation(Selection::Controller)
            << states("Save SaveAs ImportSubtree ExportSubtree ImportCsv ExportCsv");
        QTest::newRow("group") << situation(Selection::Group)
            << states("Save SaveAs ImportSubtree -ExportSubtree ImportCsv -ExportCsv");
        QTest::newRow("item") << situation(Selection::Item)
            << states("Save SaveAs ImportSubtree -ExportSubtree ImportCsv -ExportCsv");
        QTest::newRow("nothing selected") << situation(Selection::None) << States();
    }
    void fileMenu() {
        QFETCH(Situation, situation);
        QFETCH(States, expected);
        QCOMPARE(CommandAvailability::fileMenu(situation), expected);
    }

    // Every row uses an item selection and varies only variant and service state; the pressed and
    // image columns describe the tool bar's service button.
    void actionMenuAndToolbar_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("service");
        QTest::addColumn<States>("action");
        QTest::addColumn<States>("toolbar");
        QTest::addColumn<int>("pressed"); // -1 unchanged, 0 released, 1 pressed
        QTest::addColumn<int>("image");   // -1 unchanged
        // Across these rows the tool bar keeps Save, Delete and Copy on and Paste off; only
        // ServiceToggle and the three Run commands change.
        QTest::newRow("Pellor stopped") << 0 << 1
            << states("RegisterLocalServer -RegisterService ServiceStart -ServiceStop "
                      "-ServiceRestart RunTester RunCmd RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle RunTester RunCmd RunLauncher")
            << 0 << 18;
        QTest::newRow("Pellor running") << 0 << 4
            << states("RegisterLocalServer -RegisterService -ServiceStart ServiceStop "
                      "ServiceRestart RunTester RunCmd RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle RunTester RunCmd RunLauncher")
            << 1 << 19;
        QTest::newRow("Pellor start pending") << 0 << 2
            << states("-RegisterLocalServer RegisterService -ServiceStart -ServiceStop "
                      "-ServiceRestart RunTester RunCmd RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle RunTester RunCmd RunLauncher")
            << 1 << 19;
        QTest::newRow("Pellor stop pending") << 0 << 3
            << states("-RegisterLocalServer RegisterService -ServiceStart -ServiceStop "
                      "-ServiceRestart RunTester RunCmd RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle RunTester RunCmd RunLauncher")
            << 0 << 18;
        // State 7 leaves the button's pressed state and image unset, while every other row sets
        // both.
        QTest::newRow("Pellor paused") << 0 << 7
            << states("-RegisterLocalServer RegisterService -ServiceStart -ServiceStop "
                      "-ServiceRestart RunTester RunCmd RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle RunTester RunCmd RunLauncher")
            << -1 << -1;
        // States -2 and 0 turn ServiceToggle off in the tool bar and RegisterService on in the
        // Action menu.
        QTest::newRow("Pellor not installed") << 0 << -2
            << states("-RegisterLocalServer RegisterService -ServiceStart -ServiceStop "
                      "-ServiceRestart RunTester RunCmd RunLauncher")
            << states("Save Delete Copy -Paste -ServiceToggle RunTester RunCmd RunLauncher")
            << 0 << 18;
        // Non-zero variants turn RunTester, RunCmd and RunLauncher off in both the Action menu and
        // the tool bar.
        QTest::newRow("Kelvo running") << 2 << 4
            << states("RegisterLocalServer -RegisterService -ServiceStart ServiceStop "
                      "ServiceRestart -RunTester -RunCmd -RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle -RunTester -RunCmd -RunLauncher")
            << 1 << 19;
        QTest::newRow("Tovan stopped") << 3 << 1
            << states("-RegisterLocalServer -RegisterService ServiceStart -ServiceStop "
                      "-ServiceRestart -RunTester -RunCmd -RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle -RunTester -RunCmd -RunLauncher")
            << 0 << 18;
        QTest::newRow("Tovan unreadable") << 3 << 0
            << states("-RegisterLocalServer RegisterService -ServiceStart -ServiceStop "
                      "-ServiceRestart -RunTester -RunCmd -RunLauncher")
            << states("Save Delete Copy -Paste -ServiceToggle -RunTester -RunCmd -RunLauncher")
            << 0 << 18;
        // Variant 1 turns every Action-menu entry off, yet the tool bar's ServiceToggle stays on.
        QTest::newRow("Ventor running") << 1 << 4
            << states("-RegisterLocalServer -RegisterService -ServiceStart -ServiceStop "
                      "-ServiceRestart -RunTester -RunCmd -RunLauncher")
            << states("Save Delete Copy -Paste ServiceToggle -RunTester -RunCmd -RunLauncher")
            << 1 << 19;
    }
    void actionMenuAndToolbar() {
        QFETCH(int, variant);
        QFETCH(int, service);
        QFETCH(States, action);
        QFETCH(States, toolbar);
        QFETCH(int, pressed);
        QFETCH(int, image);
        Situation s = situation(Selection::Item, variant);
        s.serviceState = service;
        QCOMPARE(actionMenu(s), action);
        const Toolbar t = CommandAvailability::toolbar(s);
        QCOMPARE(t.enabled, toolbar);
        // servicePressed is optional; an absent value becomes -1, so one int column holds pressed,
        // released and unchanged.
        QCOMPARE(t.servicePressed ? int(*t.servicePressed) : -1, pressed);
        // serviceImage is optional in the same way, with -1 for no image change.
        QCOMPARE(t.serviceImage.value_or(-1), image);
    }

    void toolbarFollowsSelectionAndClipboard() {
        // At the root the tool bar turns Delete and Copy off while Save stays on.
        Situation s = situation(Selection::Root);
        s.serviceState = 1;
        QCOMPARE(toolbar(s).enabled, states("Save -Delete -Copy -Paste ServiceToggle RunTester "
                                            "RunCmd RunLauncher"));
        // With no selection and an empty tree Save turns off, and Paste follows the clipboard
        // alone.
        s.selected = Selection::None;
        s.treeHasNodes = false;
        s.clipboardHasSubtree = true;
        QCOMPARE(toolbar(s).enabled, states("-Save -Delete -Copy Paste ServiceToggle RunTester "
                                            "RunCmd RunLauncher"));
        // The menus need a selection; the tool bar does not.
        QVERIFY(actionMenu(s).isEmpty());
        // decide gathers every result at once; its three menu maps are empty here, and its tool
        // bar must equal a direct toolbar call.
        const Decision all = decide(s);
        QVERIFY(all.edit.isEmpty() && all.popup.isEmpty() && all.file.isEmpty());
        QCOMPARE(all.toolbar.enabled, toolbar(s).enabled);
    }

    void severalSelected_data() {
        QTest::addColumn<int>("nodes");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("current"); // Selection
        QTest::addColumn<bool>("fill");
        QTest::addColumn<bool>("clone");
        QTest::addColumn<bool>("oneNodeEntries"); // Rename, Sort, Export...
        QTest::addColumn<bool>("oneController");  // the items selected are of one controller
        QTest::addColumn<bool>("onAll");          // Delete, Copy: on for all of them
        QTest::addColumn<bool>("csv");            // Export to CSV of them
        // The "one ..." rows have oneNodeEntries true and act as controls where nothing is masked;
        // the other rows have several nodes selected.
        QTest::addRow("one item") << 1 << 1 << int(Selection::Item) << false << true << true << true << true << false;
        QTest::addRow("one controller") << 1 << 0 << int(Selection::Controller) << false << false << true << true << true << true;
        QTest::addRow("two items") << 2 << 2 << int(Selection::Item) << true << false << false << true << true << true;
        QTest::addRow("many items") << 500 << 500 << int(Selection::Item) << true << false << false << true << true << true;
        // Delete and Copy stay on for items of two controllers, but ExportCsv is off.
        QTest::addRow("items of two controllers") << 2 << 2 << int(Selection::Item) << true << false << false << false << true << false;
        // With a group among the nodes ExportCsv stays off even though the items are of one
        // controller, and Delete and Copy are off too.
        QTest::addRow("an item and a group") << 2 << 1 << int(Selection::Item) << false << false << false << true << false << false;
        QTest::addRow("two items and a group") << 3 << 2 << int(Selection::Group) << true << false << false << true << false << false;
    }

    // Several nodes selected: Fill Series wants two items, Clone one; Delete and Copy act on
    // all the items selected (and Export to CSV when they are of one controller); the other
    // entries that act on one node are off in every place, and nothing else changes.
    void severalSelected() {
        QFETCH(int, nodes);
        QFETCH(int, items);
        QFETCH(int, current);
        QFETCH(bool, fill);
        QFETCH(bool, clone);
        QFETCH(bool, oneNodeEntries);
        QFETCH(bool, oneController);
        QFETCH(bool, onAll);
        QFETCH(bool, csv);
        // s carries the counts; one has the same selection kind with counts left as a default
        // Situation has them, so decide(one) is the single-selection baseline.
        Situation s = situation(Selection(current));
        s.selectedNodes = nodes;
        s.selectedItems = items;
        s.selectedOfOneController = oneController;
        // The same clipboard and service state are set on both situations so only the counts
        // differ between them.
        s.clipboardHasSubtree = true;
        s.serviceState = 1;
        // fillSeries and clone are checked directly here and through decide below.
        QCOMPARE(fillSeries(s), fill);
        QCOMPARE(CommandAvailability::clone(s), clone);
        Situation one = situation(Selection(current));
        one.clipboardHasSubtree = true;
        one.serviceState = 1;
        const Decision several = decide(s);
        const Decision single = decide(one);
        // expect starts from the single-selection states; when oneNodeEntries is false each masked
        // command is forced off through operator[], which also adds commands the single result
        // leaves out, and the decided entries then overwrite. Trace of "two items" in the Edit
        // menu: Rename on alone becomes off, Delete becomes onAll (true), FillSeries true, Clone
        // false.
        const auto expect = [&](const States& got, const States& alone,
                                std::initializer_list<Command> masked, const States& decided = {}) {
            States want = alone;
            if (!oneNodeEntries)
                for (Command c : masked)
                    want[c] = false;
            want.insert(decided);
            QCOMPARE(got, want);
        };
        // Edit-menu entries that act on one node and turn off when several are selected.
        const auto oneNodeEdit = {C::AddController, C::AddItem, C::AddArrayItem,
                                  C::AddAliasController, C::AddAliasItem, C::AddGroup, C::Rename,
                                  C::Paste, C::Sort, C::CopyDdeString};
        // With several selected: what acts on all of them is decided for them.
        const auto onSeveral = [&](std::initializer_list<std::pair<Command, bool>> decided) {
            States d;
            if (!oneNodeEntries)
                for (const auto& [c, on] : decided)
                    d[c] = on;
            return d;
        };
        // FillSeries and Clone are inserted in every row, the one-node rows included, since their
        // state depends on the counts.
        States edit = onSeveral({{C::Delete, onAll}, {C::Copy, onAll}});
        edit.insert(C::FillSeries, fill);
        edit.insert(C::Clone, clone);
        expect(several.edit, single.edit, oneNodeEdit, edit);
        // The popup also masks the subtree entries and ImportCsv, and decides ExportCsv from the
        // csv column.
        expect(several.popup, single.popup,
               {C::AddController, C::AddItem, C::AddArrayItem, C::AddAliasController,
                C::AddAliasItem, C::AddGroup, C::Rename, C::Paste, C::Sort, C::CopyDdeString,
                C::ImportSubtree, C::ExportSubtree, C::ImportCsv},
               onSeveral({{C::Delete, onAll}, {C::Copy, onAll}, {C::ExportCsv, csv}}));
        // In the File menu Save and SaveAs are not masked; the imports and the subtree export are,
        // and ExportCsv is decided.
        expect(several.file, single.file, {C::ImportSubtree, C::ExportSubtree, C::ImportCsv},
               onSeveral({{C::ExportCsv, csv}}));
        // The tool bar masks only Paste and decides Delete and Copy from onAll.
        expect(several.toolbar.enabled, single.toolbar.enabled, {C::Paste},
               onSeveral({{C::Delete, onAll}, {C::Copy, onAll}}));
        // The Action menu does not depend on the selection counts.
        QCOMPARE(several.action, single.action);
        if (!oneNodeEntries) {
            // Direct checks on the several-selection maps, independent of how expect builds its
            // wanted states.
            QVERIFY(!several.edit.value(C::Rename) && !several.edit.value(C::Paste) &&
                    !several.popup.value(C::ExportSubtree));
            QCOMPARE(several.edit.value(C::Delete), onAll);
            QVERIFY(several.file.value(C::Save)); // Save stays
        }
    }
};

// Returns qExec's failure count, the value main adds up.
int runCommandAvailabilityTests(int argc, char** argv) {
    TestCommandAvailability t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CommandAvailability.moc"
