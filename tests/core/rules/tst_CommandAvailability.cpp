// Which commands are enabled: every row of the menus' and the tool bar's tables, per
// selection, alias controller, variant, clipboard and service state.
#include "core/rules/CommandAvailability.h"

#include <QTest>

using namespace pellor;
using namespace pellor::CommandAvailability;

namespace {

// "1 2 -5" -> {1: true, 2: true, 5: false}
States states(const char* list) {
    States s;
    for (const QString& word : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        s.insert(qAbs(word.toInt()), !word.startsWith(QLatin1Char('-')));
    return s;
}

Situation situation(Selection selected, qint32 variant = 0, bool kestrin = false) {
    Situation s;
    s.selected = selected;
    s.variant = variant;
    s.kestrin = kestrin;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(pellor::CommandAvailability::Situation)

class TestCommandAvailability : public QObject {
    Q_OBJECT

private slots:
    void editAndPopupMenus_data() {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<States>("edit");
        QTest::addColumn<States>("popup");

        Situation root = situation(Selection::Root);
        root.previousAddGroup = true;
        QTest::newRow("root, Pellor")
            << root << states("-1 -2 -5 -7 -9 -10 -12 -13 15 17")
            << states("-1 -2 -5 -7 -9 -10 -12 -13 15 17 -18 -20 -21 23");
        Situation rootClip = root;
        rootClip.clipboardHasSubtree = true;
        QTest::newRow("root, clipboard holds a subtree")
            << rootClip << states("-1 -2 -5 -7 -9 -10 -12 13 15 17")
            << states("-1 -2 -5 -7 -9 -10 -12 13 15 17 -18 -20 -21 23");
        QTest::newRow("controller")
            << situation(Selection::Controller) << states("1 2 5 7 9 10 12 -13 15 17")
            << states("1 2 5 7 9 10 12 -13 15 17 18 20 21 23");
        Situation alias = situation(Selection::Controller);
        alias.controllerIsAlias = true;
        QTest::newRow("alias controller")
            << alias << states("-1 -2 5 7 9 10 12 -13 15 17")
            << states("-1 -2 5 7 9 10 12 -13 15 17 18 20 21 23");
        // Add Group keeps what the previous opening decided.
        Situation group = situation(Selection::Group);
        group.previousAddGroup = true;
        QTest::newRow("group after a controller")
            << group << states("1 2 5 7 9 10 -12 -13 15 17")
            << states("1 2 5 7 9 10 -12 -13 15 17 -18 20 -21 23");
        Situation itemAfterRoot = situation(Selection::Item);
        itemAfterRoot.previousAddGroup = false;
        itemAfterRoot.controllerIsAlias = true;
        QTest::newRow("item of an alias controller, after the root")
            << itemAfterRoot << states("-1 -2 5 -7 9 10 12 -13 -15 17")
            << states("-1 -2 5 -7 9 10 12 -13 -15 17 -18 20 -21 23");
        QTest::newRow("controller, KESTRIN")
            << situation(Selection::Controller, 0, true) << states("1 -2 -4 -5 -7 9 10 12 -13 15 17")
            << states("1 -2 -4 -5 -7 9 10 12 -13 15 17 18 20 21 23");
        for (const auto& [name, variant] : {std::pair{"Ventor", 1}, {"Kelvo", 2}, {"Tovan", 3}})
            QTest::newRow(QByteArray("item, ").append(name).constData())
                << situation(Selection::Item, variant) << states("1 -2 -4 -5 -7 9 10 12 -13 -15 -17")
                << states("1 -2 -4 -5 -7 9 10 12 -13 -15 17 -18 20 -21 -23");
        QTest::newRow("nothing selected") << situation(Selection::None) << States() << States();
    }
    void editAndPopupMenus() {
        QFETCH(Situation, situation);
        QFETCH(States, edit);
        QFETCH(States, popup);
        QCOMPARE(editMenu(situation), edit);
        QCOMPARE(popupMenu(situation), popup);
    }

    void fileMenu_data() {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<States>("expected");
        QTest::newRow("root") << situation(Selection::Root) << states("3 4 6 -7 -9 -10");
        QTest::newRow("controller") << situation(Selection::Controller) << states("3 4 6 7 9 10");
        QTest::newRow("group") << situation(Selection::Group) << states("3 4 6 -7 9 -10");
        QTest::newRow("item") << situation(Selection::Item) << states("3 4 6 -7 9 -10");
        QTest::newRow("nothing selected") << situation(Selection::None) << States();
    }
    void fileMenu() {
        QFETCH(Situation, situation);
        QFETCH(States, expected);
        QCOMPARE(CommandAvailability::fileMenu(situation), expected);
    }

    void actionMenuAndToolbar_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("service");
        QTest::addColumn<States>("action");
        QTest::addColumn<States>("toolbar");
        QTest::addColumn<int>("pressed"); // -1 unchanged, 0 released, 1 pressed
        QTest::addColumn<int>("image");   // -1 unchanged
        QTest::newRow("Pellor stopped") << 0 << 1 << states("2 -3 5 -6 -7 9 10 11")
                                        << states("2 5 6 -7 9 10 11 12") << 0 << 18;
        QTest::newRow("Pellor running") << 0 << 4 << states("2 -3 -5 6 7 9 10 11")
                                        << states("2 5 6 -7 9 10 11 12") << 1 << 19;
        QTest::newRow("Pellor start pending") << 0 << 2 << states("-2 3 -5 -6 -7 9 10 11")
                                              << states("2 5 6 -7 9 10 11 12") << 1 << 19;
        QTest::newRow("Pellor stop pending") << 0 << 3 << states("-2 3 -5 -6 -7 9 10 11")
                                             << states("2 5 6 -7 9 10 11 12") << 0 << 18;
        QTest::newRow("Pellor paused") << 0 << 7 << states("-2 3 -5 -6 -7 9 10 11")
                                       << states("2 5 6 -7 9 10 11 12") << -1 << -1;
        QTest::newRow("Pellor not installed") << 0 << -2 << states("-2 3 -5 -6 -7 9 10 11")
                                              << states("2 5 6 -7 -9 10 11 12") << 0 << 18;
        QTest::newRow("Kelvo running") << 2 << 4 << states("2 -3 -5 6 7 -9 -10 -11")
                                       << states("2 5 6 -7 9 -10 -11 -12") << 1 << 19;
        QTest::newRow("Tovan stopped") << 3 << 1 << states("-2 -3 5 -6 -7 -9 -10 -11")
                                       << states("2 5 6 -7 9 -10 -11 -12") << 0 << 18;
        QTest::newRow("Tovan unreadable") << 3 << 0 << states("-2 3 -5 -6 -7 -9 -10 -11")
                                          << states("2 5 6 -7 -9 -10 -11 -12") << 0 << 18;
        QTest::newRow("Ventor running") << 1 << 4 << states("-2 -3 -5 -6 -7 -9 -10 -11")
                                        << states("2 5 6 -7 9 -10 -11 -12") << 1 << 19;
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
        QCOMPARE(t.servicePressed ? int(*t.servicePressed) : -1, pressed);
        QCOMPARE(t.serviceImage.value_or(-1), image);
    }

    void toolbarFollowsSelectionAndClipboard() {
        Situation s = situation(Selection::Root);
        s.serviceState = 1;
        QCOMPARE(toolbar(s).enabled, states("2 -5 -6 -7 9 10 11 12"));
        s.selected = Selection::None;
        s.treeHasNodes = false;
        s.clipboardHasSubtree = true;
        QCOMPARE(toolbar(s).enabled, states("-2 -5 -6 7 9 10 11 12"));
        // The menus need a selection; the tool bar does not.
        QVERIFY(actionMenu(s).isEmpty());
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
        QTest::addColumn<bool>("oneNodeEntries"); // Rename, Delete, Copy, Sort, Export...
        QTest::addRow("one item") << 1 << 1 << int(Selection::Item) << false << true << true;
        QTest::addRow("one controller") << 1 << 0 << int(Selection::Controller) << false << false << true;
        QTest::addRow("two items") << 2 << 2 << int(Selection::Item) << true << false << false;
        QTest::addRow("many items") << 500 << 500 << int(Selection::Item) << true << false << false;
        QTest::addRow("an item and a group") << 2 << 1 << int(Selection::Item) << false << false << false;
        QTest::addRow("two items and a group") << 3 << 2 << int(Selection::Group) << true << false << false;
    }

    // Several nodes selected: Fill Series wants two items, Clone one; the entries that act
    // on one node are off in every place, and nothing else changes.
    void severalSelected() {
        QFETCH(int, nodes);
        QFETCH(int, items);
        QFETCH(int, current);
        QFETCH(bool, fill);
        QFETCH(bool, clone);
        QFETCH(bool, oneNodeEntries);
        Situation s = situation(Selection(current));
        s.selectedNodes = nodes;
        s.selectedItems = items;
        s.clipboardHasSubtree = true;
        s.serviceState = 1;
        QCOMPARE(fillSeries(s), fill);
        QCOMPARE(CommandAvailability::clone(s), clone);
        Situation one = situation(Selection(current));
        one.clipboardHasSubtree = true;
        one.serviceState = 1;
        const Decision several = decide(s);
        const Decision single = decide(one);
        const auto expect = [&](const States& got, const States& alone, std::initializer_list<int> masked) {
            States want = alone;
            if (!oneNodeEntries)
                for (int i : masked)
                    want[i] = false;
            QCOMPARE(got, want);
        };
        expect(several.edit, single.edit, {0, 1, 2, 4, 5, 7, 9, 10, 12, 13, 15, 17});
        expect(several.popup, single.popup, {0, 1, 2, 4, 5, 7, 9, 10, 12, 13, 15, 17, 18, 20, 21, 23});
        expect(several.file, single.file, {6, 7, 9, 10});
        expect(several.toolbar.enabled, single.toolbar.enabled, {5, 6, 7});
        QCOMPARE(several.action, single.action);
        if (!oneNodeEntries) {
            QVERIFY(!several.edit.value(9) && !several.edit.value(10) && !several.popup.value(18));
            QVERIFY(several.file.value(3)); // Save stays
        }
    }
};

int runCommandAvailabilityTests(int argc, char** argv) {
    TestCommandAvailability t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CommandAvailability.moc"
