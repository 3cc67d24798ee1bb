// Finding in the editor: the filtered tree (per field, letter case, accented text), the view
// following adds, renames, deletes, field edits and undo while filtered, the expansion and
// selection given back when the filter is cleared, next and previous match with wrap-around,
// Find References, and Replace with its undo down to the saved bytes.
#include "NodeObjects.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/document/commands/RemoveNodes.h"
#include "core/document/commands/RenameNode.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/platform/modLocale.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/FindActions.h"
#include "gui/editor/FindBar.h"
#include "gui/editor/ReferencesDock.h"
#include "gui/editor/TreeFilterModel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace pellor;

// Lets ItemMatch::Field be a QTest data column and a QVariant value.
Q_DECLARE_METATYPE(pellor::ItemMatch::Field)

namespace {

// Engine
//   RC1 (trigger on A)
//     A "Line 3 pump", B "valve", G1 / C "LINE 3 motor"
//   RC2
//     D "Étage 2", E "line 3 炉" (links RC1\A)
// Wired as the main window wires the tree: selection requests make a node current, the
// current node is the document's selected node, expansion is stored in the nodes.
struct Find {
    QTemporaryDir dir;
    ProgramState state;
    ConfigDocument doc{state};
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    // A real, shown main window, so focus, visibility and layout behave as they do in the
    // application.
    QMainWindow window;
    // The window owns the splitter and the view through parenting; afterwards FindActions is
    // expected to put the view inside a new parent that takes its place in the splitter.
    QSplitter* splitter = new QSplitter(&window);
    ConfigTreeView* view = new ConfigTreeView(splitter);
    // No icon function is given; the view gets this model in the constructor.
    ConfigTreeModel model{doc.sharedNodes(), {}};
    FindActions* actions = nullptr;
    // Counts modelReset on the tree's own model; the filter tests expect it to stay 0.
    int resets = 0;

    // RC1's first trigger is named a, and E's link names RC1\A, so both become references to item
    // A.
    Find() {
        locale.InitLocale(1033);
        doc.newDocument(22);
        const auto add = [&](std::shared_ptr<SerialObject> o) { doc.push(new AddNode(doc, std::move(o), QString())); };
        auto rc1 = fixtures::controller(QStringLiteral("RC1"));
        std::dynamic_pointer_cast<clsPellorTriggerItem>(rc1->m_mapTrigger->enumerate().front())->m_strName =
            QStringLiteral("a");
        add(rc1);
        add(described(fixtures::item(QStringLiteral("RC1"), QStringLiteral("A")), "Line 3 pump"));
        add(described(fixtures::item(QStringLiteral("RC1"), QStringLiteral("B")), "valve"));
        add(fixtures::group(QStringLiteral("RC1"), QStringLiteral("G1")));
        add(described(fixtures::item(QStringLiteral("RC1"), QStringLiteral("[G1]C"), true), "LINE 3 motor"));
        add(fixtures::controller(QStringLiteral("RC2")));
        add(described(fixtures::item(QStringLiteral("RC2"), QStringLiteral("D")), "Étage 2"));
        auto e = described(fixtures::item(QStringLiteral("RC2"), QStringLiteral("E")), "line 3 炉");
        e->LinkItem = QStringLiteral("RC1\\A");
        add(e);
        // Clearing the stack keeps the setup from counting as steps, so the undo loops below stop
        // at this state.
        doc.undoStack().clear();

        splitter->addWidget(view);
        window.setCentralWidget(splitter);
        view->setModel(&model);
        // FindActions gets the window as its parent and is destroyed along with the fixture's
        // window.
        actions = new FindActions(doc, *view, prompter, locale, &window);
        actions->retranslate();
        QObject::connect(&doc, &ConfigDocument::selectionRequested, view,
                         [this](TreeNode* n) { view->setCurrentIndex(model.indexOf(n)); });
        QObject::connect(view, &ConfigTreeView::currentNodeChanged, view,
                         [this](const QModelIndex& i) { doc.nodes().setSelectedNode(model.nodeAt(i)); });
        QObject::connect(view, &ConfigTreeView::nodeExpanded, view,
                         [this](const QModelIndex& i) { model.nodeAt(i)->setExpanded(true); });
        QObject::connect(view, &ConfigTreeView::nodeCollapsed, view,
                         [this](const QModelIndex& i) { model.nodeAt(i)->setExpanded(false); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, view, [this] { ++resets; });
        window.resize(400, 500);
        window.show();
    }
    static std::shared_ptr<clsPellorItem> described(std::shared_ptr<clsPellorItem> i, const char* text) {
        i->m_strDescription = QString::fromUtf8(text);
        return i;
    }
    TreeNode* node(const char* key) const { return doc.nodes().nodeByKey(QString::fromUtf8(key)); }
    // Selects through the document's request, so the view's current index and the document's
    // selected node both change through the connections above.
    void select(const char* key) { doc.requestSelection(node(key)); }
    // Sets the field first and then types the text into the bar's box; the tests read the view
    // right after, with no wait.
    void filter(const QString& text, ItemMatch::Field field = ItemMatch::Field::Description) {
        actions->bar()->setField(field);
        actions->bar()->box()->setText(text);
    }
    // The item nodes the view shows, in tree order.
    QStringList shownItems() const {
        QStringList out;
        // The view's model may be the filter model, so its rows are walked and each index is
        // mapped back with treeIndex before nodeAt.
        const QAbstractItemModel* m = view->model();
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < m->rowCount(parent); ++r) {
                const QModelIndex i = m->index(r, 0, parent);
                // Only item nodes are listed; the root, controllers and groups are walked but not
                // named.
                if (TreeNode* n = model.nodeAt(view->treeIndex(i)); TreeRules::itemOf(n))
                    out << n->text();
                walk(i);
            }
        };
        walk({});
        return out;
    }
    // Every node with children the view shows expanded.
    bool allExpanded() const {
        const QAbstractItemModel* m = view->model();
        std::function<bool(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < m->rowCount(parent); ++r) {
                const QModelIndex i = m->index(r, 0, parent);
                // QTreeView::isExpanded is called on the view's own index; ConfigTreeView's
                // isExpanded takes a tree index. A collapsed parent, or a collapsed node further
                // down, makes the result false; leaves are skipped.
                if (m->rowCount(i) > 0 && (!view->QTreeView::isExpanded(i) || !walk(i)))
                    return false;
            }
            return true;
        };
        return walk({});
    }
    QString status() const { return actions->bar()->status()->text(); }
    QString current() const { return view->currentNode() ? view->currentNode()->text() : QString(); }
    // Saves into the temporary folder and returns the file's bytes, or empty bytes if saving
    // fails, so replace and undo can be compared byte for byte.
    QByteArray saved() {
        const QString path = dir.filePath(QStringLiteral("doc.plr"));
        if (!doc.save(path))
            return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setDescription(const char* key, const char* text) {
        // Each field edit is a SetObjectFields command and one undo step.
        doc.push(new SetObjectFields(doc, *node(key), {{"m_strDescription", QString::fromUtf8(text)}}, QString()));
    }
};

} // namespace

class TestFindActions : public QObject {
    Q_OBJECT

private slots:
    // Registers TreeNode* so that signal arguments of that type can be held in a QVariant, as
    // spies need.
    void initTestCase() { qRegisterMetaType<TreeNode*>(); }

    // The status counts matches among the 5 items. The rows cover case folding, an accented
    // capital, a CJK character, the name C matched without its [G1] prefix, the link field, Any
    // matching B's valve, and no match at all.
    void theFilterShowsMatchesWithTheirAncestors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ItemMatch::Field>("field");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("status");
        using F = ItemMatch::Field;
        QTest::newRow("description, any case") << "LINE 3" << F::Description << QStringList{"A", "C", "E"} << "3 of 5 items";
        QTest::newRow("accented capital") << "éTAGE" << F::Description << QStringList{"D"} << "1 of 5 items";
        QTest::newRow("Japanese") << "炉" << F::Description << QStringList{"E"} << "1 of 5 items";
        QTest::newRow("name without the group") << "c" << F::Name << QStringList{"C"} << "1 of 5 items";
        QTest::newRow("link item") << "rc1\\a" << F::LinkItem << QStringList{"E"} << "1 of 5 items";
        QTest::newRow("any field") << "VAL" << F::Any << QStringList{"B"} << "1 of 5 items";
        QTest::newRow("nothing") << "zzz" << F::Any << QStringList{} << "No item matches.";
    }
    void theFilterShowsMatchesWithTheirAncestors() {
        QFETCH(QString, text);
        QFETCH(ItemMatch::Field, field);
        QFETCH(QStringList, shown);
        QFETCH(QString, status);
        Find f;
        // Before any filtering, all five items show in tree order.
        QCOMPARE(f.shownItems(), QStringList({"A", "B", "C", "D", "E"}));
        f.filter(text, field);
        QVERIFY(f.view->isFiltered());
        QCOMPARE(f.shownItems(), shown);
        // The filter expands every ancestor of each match.
        QVERIFY(f.allExpanded());
        QCOMPARE(f.status(), status);
        QCOMPARE(f.resets, 0); // the tree's own model is never reset
        // The field chosen afterwards filters again.
        f.actions->bar()->setField(ItemMatch::Field::Any);
        // Changing only the field applies the filter again with that field.
        QVERIFY(f.view->filterModel().matchField() == ItemMatch::Field::Any);
    }

    void typingOnNarrowsAndClearingShowsAll() {
        Find f;
        for (const char* typed : {"l", "li", "lin", "line 3"})
            f.filter(QString::fromUtf8(typed));
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "E"}));
        f.filter(QStringLiteral("line 3 m")); // narrower still
        QCOMPARE(f.shownItems(), QStringList({"C"}));
        f.filter(QStringLiteral("line")); // wider again
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "E"}));
        // Empty text removes the filter and clears the status.
        f.filter(QString());
        QVERIFY(!f.view->isFiltered());
        QCOMPARE(f.shownItems(), QStringList({"A", "B", "C", "D", "E"}));
        QCOMPARE(f.status(), QString());
    }

    // D is selected before filtering, so it stays shown without matching; QTest::qWait(0) lets the
    // filter catch up after each change.
    void theFilteredViewFollowsEditsAndUndo() {
        Find f;
        f.select("Engine\\RC2\\D");
        f.filter(QStringLiteral("line 3"));
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "D", "E"})); // D selected: kept in view
        f.select("Engine\\RC1\\A");
        QTest::qWait(0);
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "E"})); // the selection moved on

        // Added: a new matching item shows, its parent expanded.
        f.doc.push(new AddNode(f.doc, Find::described(fixtures::item("RC2", "F"), "LINE 3 new"), QString()));
        QTest::qWait(0);
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "E", "F"}));
        QVERIFY(f.allExpanded());
        // F is the sixth item and the fourth match.
        QCOMPARE(f.status(), QStringLiteral("4 of 6 items"));
        // A field edit makes B match and E stop matching.
        f.setDescription("Engine\\RC1\\B", "now line 3");
        f.setDescription("Engine\\RC2\\E", "other");
        QTest::qWait(0);
        // B now matches and E drops out; A is still selected and still matches.
        QCOMPARE(f.shownItems(), QStringList({"A", "B", "C", "F"}));
        // Renamed while filtered by name.
        f.select("Engine");
        f.filter(QStringLiteral("x"), ItemMatch::Field::Name);
        QCOMPARE(f.shownItems(), QStringList());
        f.doc.push(new RenameNode(f.doc, *f.node("Engine\\RC1\\B"), QStringLiteral("Bx"), QString()));
        QTest::qWait(0);
        QCOMPARE(f.shownItems(), QStringList({"Bx"}));
        // Deleted, and back with undo.
        f.filter(QStringLiteral("line 3"));
        TreeNode* c = f.node("Engine\\RC1\\G1\\C");
        // Removing C's parent takes the whole group G1 away.
        f.doc.push(new RemoveNodes(f.doc, *c->parent(), nullptr, QString()));
        QTest::qWait(0);
        QCOMPARE(f.shownItems(), QStringList({"A", "Bx", "F"}));
        f.doc.undo(); // the group comes back
        QTest::qWait(0);
        QCOMPARE(f.shownItems(), QStringList({"A", "Bx", "C", "F"}));
        // Under the filter, the restored group is shown expanded as well.
        QVERIFY(f.allExpanded());
        for (int i = 0; i < 3; ++i) // the rename, E's and B's descriptions
            f.doc.undo();
        QTest::qWait(0);
        // After the three undos, B is named B again, and B and E have their old descriptions, so E
        // matches and B does not.
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "E", "F"}));
        QCOMPARE(f.resets, 0);
    }

    // A stops matching while selected: it stays shown but is no longer counted, giving 2 of 5; it
    // goes once E is selected.
    void aSelectedNodeThatStopsMatchingStaysUntilTheSelectionMoves() {
        Find f;
        f.filter(QStringLiteral("line 3"));
        f.select("Engine\\RC1\\A");
        f.setDescription("Engine\\RC1\\A", "pump");
        QTest::qWait(0);
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "E"}));
        QCOMPARE(f.status(), QStringLiteral("2 of 5 items"));
        f.select("Engine\\RC2\\E");
        QTest::qWait(0);
        QCOMPARE(f.shownItems(), QStringList({"C", "E"}));
    }

    // Runs once with B still selected when the filter clears, and once with C, inside the
    // collapsed G1, selected while filtered.
    void clearingGivesBackExpansionAndSelection_data() {
        QTest::addColumn<bool>("selectWhileFiltered");
        QTest::newRow("selection kept") << false;
        QTest::newRow("node selected while filtered") << true;
    }
    void clearingGivesBackExpansionAndSelection() {
        QFETCH(bool, selectWhileFiltered);
        Find f;
        const ConfigTreeModel& m = f.model;
        // Before filtering, Engine and RC1 are opened through the view, which stores it in the
        // nodes through the connection; RC2 and G1 are closed in the nodes directly.
        f.view->expand(m.indexOf(f.node("Engine")));
        f.view->expand(m.indexOf(f.node("Engine\\RC1")));
        f.node("Engine\\RC2")->setExpanded(false);
        f.node("Engine\\RC1\\G1")->setExpanded(false);
        f.select("Engine\\RC1\\B");
        f.filter(QStringLiteral("line 3"));
        QVERIFY(f.allExpanded());
        // Collapsing while filtered is the filter's own business.
        f.view->collapse(m.indexOf(f.node("Engine\\RC2")));
        if (selectWhileFiltered)
            f.select("Engine\\RC1\\G1\\C");
        // Escape in the box clears the text and ends the filter.
        QTest::keyClick(f.actions->bar()->box(), Qt::Key_Escape);
        QVERIFY(!f.view->isFiltered());
        QCOMPARE(f.actions->bar()->box()->text(), QString());
        QVERIFY(f.view->isExpanded(m.indexOf(f.node("Engine"))));
        QVERIFY(f.view->isExpanded(m.indexOf(f.node("Engine\\RC1"))));
        QVERIFY(!f.view->isExpanded(m.indexOf(f.node("Engine\\RC2"))));
        // G1 comes back open only when C inside it was selected while filtered, which keeps the
        // selection visible, and the node stores that state too.
        QCOMPARE(f.view->isExpanded(m.indexOf(f.node("Engine\\RC1\\G1"))), selectWhileFiltered);
        QCOMPARE(f.node("Engine\\RC1\\G1")->isExpanded(), selectWhileFiltered); // stored as shown
        QVERIFY(!f.node("Engine\\RC2")->isExpanded());
        QCOMPARE(f.current(), selectWhileFiltered ? QStringLiteral("C") : QStringLiteral("B"));
        // viewIndex maps a tree index to the view's model, so after clearing, the view's current
        // row must be the current node's row.
        QCOMPARE(f.view->QTreeView::currentIndex(), f.view->viewIndex(m.indexOf(f.view->currentNode())));
        QCOMPARE(f.resets, 0);
    }

    void nextAndPreviousWrapAround() {
        Find f;
        f.actions->FindNext(); // no filter yet: the box gets the focus
        QCOMPARE(f.current(), QString());
        f.filter(QStringLiteral("line 3"));
        // Starting at the root, four steps visit A, C and E and then wrap to A, and the status
        // notes the wrap. FindPrevious from A wraps to E, then goes to C with no note.
        f.select("Engine");
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            f.actions->FindNext();
            seen << f.current();
        }
        QCOMPARE(seen, QStringList({"A", "C", "E", "A"}));
        QCOMPARE(f.status(), QStringLiteral("3 of 5 items Continued from the top."));
        // Moving to a match also sets the document's selected node.
        QCOMPARE(f.doc.selectedNode(), f.node("Engine\\RC1\\A"));
        f.actions->FindPrevious();
        QCOMPARE(f.current(), QStringLiteral("E"));
        QCOMPARE(f.status(), QStringLiteral("3 of 5 items Continued from the bottom."));
        f.actions->FindPrevious();
        QCOMPARE(f.current(), QStringLiteral("C"));
        QCOMPARE(f.status(), QStringLiteral("3 of 5 items"));
    }

    // A is referred to by RC1's trigger a and by E's link; column 0 holds the referring node's
    // key, column 1 the field and its value.
    void findReferencesListsLinksAndTriggers() {
        Find f;
        f.select("Engine\\RC1\\A");
        QVERIFY(f.actions->FindReferences());
        QTreeWidget* list = f.actions->dock()->list();
        QVERIFY(f.actions->dock()->isVisible());
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Engine\\RC1"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Trigger: a"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Engine\\RC2\\E"));
        QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Link Item: RC1\\A"));
        QCOMPARE(f.actions->dock()->summary()->text(), QStringLiteral("2 references to RC1\\A"));
        // Double-click: the node is selected, even one the filter hides.
        f.filter(QStringLiteral("pump"));
        // The signal is emitted by hand, as a double-click would emit it; E does not match pump,
        // yet it is shown because it becomes selected.
        emit list->itemActivated(list->topLevelItem(1), 0);
        QCOMPARE(f.current(), QStringLiteral("E"));
        QCOMPARE(f.doc.selectedNode(), f.node("Engine\\RC2\\E"));
        QVERIFY(f.shownItems().contains(QStringLiteral("E")));

        f.select("Engine\\RC1\\B");
        QVERIFY(f.actions->FindReferences());
        QCOMPARE(list->topLevelItemCount(), 0);
        QCOMPARE(f.actions->dock()->summary()->text(), QStringLiteral("Nothing refers to RC1\\B."));
        f.select("Engine\\RC1");
        QVERIFY(!f.actions->FindReferences()); // not an item

        // Several items selected: what refers to any of them.
        f.view->selectNodes({f.node("Engine\\RC1\\A"), f.node("Engine\\RC1\\B")}, f.node("Engine\\RC1\\B"));
        QCOMPARE(f.view->selectedCount(), 2);
        QVERIFY(f.actions->FindReferences());
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Link Item: RC1\\A"));
        QCOMPARE(f.actions->dock()->summary()->text(), QStringLiteral("2 references to the 2 items selected"));
    }

    // The saved bytes are compared before the replace, after it, after undo and after redo, so
    // undo must restore every changed description exactly.
    void replaceAndUndoGiveBackTheSameBytes() {
        Find f;
        const QByteArray before = f.saved();
        QVERIFY(!before.isEmpty());
        f.filter(QStringLiteral("line 3"));
        QCOMPARE(f.actions->replacePreview(QStringLiteral("LINE 3"), QStringLiteral("Line 4"),
                                           ItemMatch::Field::Description),
                 QStringLiteral("3 items will change."));
        QVERIFY(f.actions->replaceInItems(QStringLiteral("LINE 3"), QStringLiteral("Line 4"),
                                          ItemMatch::Field::Description));
        QCOMPARE(f.doc.undoStack().count(), 1);
        QCOMPARE(f.doc.undoStack().undoText(), QStringLiteral("Replace in 3 items"));
        QCOMPARE(TreeRules::itemOf(f.node("Engine\\RC1\\G1\\C"))->m_strDescription, QStringLiteral("Line 4 motor"));
        QCOMPARE(TreeRules::itemOf(f.node("Engine\\RC2\\E"))->m_strDescription, QStringLiteral("Line 4 炉"));
        QTest::qWait(0);
        QCOMPARE(f.status(), QStringLiteral("No item matches."));
        const QByteArray after = f.saved();
        QVERIFY(after != before);
        f.doc.undo();
        QCOMPARE(f.saved(), before);
        QTest::qWait(0);
        // Undo brings the three matches back into view.
        QCOMPARE(f.shownItems(), QStringList({"A", "C", "E"}));
        f.doc.redo();
        QCOMPARE(f.saved(), after);
    }

    // With pump as the filter only A is changed, although E also holds line.
    void replaceWorksOnWhatTheFilterFindsOnly() {
        Find f;
        f.filter(QStringLiteral("pump"));
        QVERIFY(f.actions->replaceInItems(QStringLiteral("line"), QStringLiteral("Row"), ItemMatch::Field::Description));
        QCOMPARE(TreeRules::itemOf(f.node("Engine\\RC1\\A"))->m_strDescription, QStringLiteral("Row 3 pump"));
        QCOMPARE(TreeRules::itemOf(f.node("Engine\\RC2\\E"))->m_strDescription, QStringLiteral("line 3 炉"));
        // Without a filter: every item.
        f.filter(QString());
        // Replacing 3 with 4 changes the three items that hold a 3: A, C and E.
        QVERIFY(f.actions->replaceInItems(QStringLiteral("3"), QStringLiteral("4"), ItemMatch::Field::Description));
        QCOMPARE(TreeRules::itemOf(f.node("Engine\\RC2\\E"))->m_strDescription, QStringLiteral("line 4 炉"));
        QCOMPARE(f.doc.undoStack().undoText(), QStringLiteral("Replace in 3 items"));
    }

    // A replace that would empty a variable name is refused as a whole, and one that finds nothing
    // is reported; neither adds an undo step or changes the saved bytes.
    void refusedOrEmptyReplacesChangeNothing() {
        Find f;
        const QByteArray before = f.saved();
        const int steps = f.doc.undoStack().count();
        // Variable names are the items' names: taking "c" out empties C's.
        QCOMPARE(f.actions->replacePreview(QStringLiteral("c"), QString(), ItemMatch::Field::VariableName),
                 QStringLiteral("Refused: Engine\\RC1\\G1\\C (the variable name would be empty)."));
        // Each refused or empty replace shows one message, so an OK is queued before each one.
        f.prompter.answerMessage(MessageResult::Ok);
        QVERIFY(!f.actions->replaceInItems(QStringLiteral("c"), QString(), ItemMatch::Field::VariableName));
        QVERIFY(f.prompter.asked().last().text.contains(QStringLiteral("Engine\\RC1\\G1\\C")));
        f.prompter.answerMessage(MessageResult::Ok);
        QVERIFY(!f.actions->replaceInItems(QStringLiteral("zzz"), QStringLiteral("y"), ItemMatch::Field::EuUnit));
        QCOMPARE(f.prompter.asked().last().text, QStringLiteral("Nothing to replace: no item's EU Unit holds \"zzz\"."));
        QCOMPARE(f.doc.undoStack().count(), steps);
        QCOMPARE(f.saved(), before);
    }

    // The menu entries, their keys and their enabling are the main window's command table's
    // (tst_CommandTable, tst_CommandAvailability).
    void everyNewControlHasAnAccessibleNameAndFindFocusesTheBox() {
        // Each control the find feature adds must carry an accessible name for assistive tools.
        Find f;
        QVERIFY(!f.actions->bar()->box()->accessibleName().isEmpty());
        QVERIFY(!f.actions->bar()->fieldChooser()->accessibleName().isEmpty());
        QVERIFY(!f.actions->bar()->status()->accessibleName().isEmpty());
        QVERIFY(!f.actions->dock()->list()->accessibleName().isEmpty());
        // The box sits above the tree, in the tree's place.
        QCOMPARE(f.splitter->widget(0), f.view->parentWidget());
        // The window must be active before the box can take focus; QTRY_VERIFY keeps polling,
        // because the focus may arrive through the event loop.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.actions->Find();
        QTRY_VERIFY(f.actions->bar()->box()->hasFocus());
    }
};

// Runs every private slot of TestFindActions and returns QTest's result, which is zero when all
// pass.
int runFindActionsTests(int argc, char** argv) {
    TestFindActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FindActions.moc"
