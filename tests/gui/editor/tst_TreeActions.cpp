// The tree commands as the user reaches them: questions through the Prompter, the name
// rules with their messages, what each command changes, and undo and redo of it.
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/TreeActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

using namespace pellor;
using C = Command;

// Registers Command with the meta-type system so it can be a QTest data column and be read back by
// QFETCH.
Q_DECLARE_METATYPE(pellor::Command)

namespace {

// A new document with controller C holding item A and group G with item X, and the
// commands working on it with scripted answers.
struct Editing {
    // Holds the controller and item counts and the modified flag that the tests read after each
    // command.
    ProgramState state;
    // Declared after state because it is built on it; members are constructed in declaration
    // order.
    ConfigDocument doc{state};
    // Answers are queued before a command runs and consumed in order; asked() records every
    // question and message shown.
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    // Counts pagesToClear signals; the constructor resets it after setup, so tests see only the
    // emissions their own commands cause.
    int clearedTabs = 0;
    // Constructed last, because it keeps doc, prompter and locale, and those must already exist.
    TreeActions actions{doc, prompter, locale};

    // Builds Engine\C with A and G, then X inside G, and then clears every trace of the setup, so
    // each test starts with 1 controller, 2 items, no history and an unmodified document.
    Editing() {
        // Connected before the adds so the signal works from the start; the counter is zeroed at
        // the end.
        QObject::connect(&actions, &TreeActions::pagesToClear, [this] { ++clearedTabs; });
        locale.InitLocale(1033);
        // A document must exist before any node can be selected or added.
        doc.newDocument(22);
        select("Engine");
        add(C::AddController, "C");
        add(C::AddItem, "A");
        add(C::AddGroup, "G");
        // With the group selected, the item X is placed inside G rather than beside it.
        select("Engine\\C\\G");
        add(C::AddItem, "X");
        // Without this, refused-input tests could not expect an undo count of 0.
        doc.undoStack().clear();
        // Assigning replaces the contents but keeps the same object, so the reference held by
        // actions stays valid; it drops the setup's questions from asked().
        prompter = ScriptedPrompter();
        state.setModified(false);
        clearedTabs = 0;
    }
    // Keys are backslash paths from the root; tests rely on a null result once a key no longer
    // exists.
    TreeNode* node(const QString& key) const { return doc.nodes().nodeByKey(key); }
    void select(const QString& key) { doc.nodes().setSelectedNode(node(key)); }
    // The answer must be queued first because AddNewNode asks for the name through the prompter
    // while it runs.
    void add(Command command, const QString& name) {
        prompter.answerText(name);
        actions.AddNewNode(command);
    }
    void rename(const QString& name) {
        prompter.answerText(name);
        actions.RenameSelectedNode();
    }
    // The message boxes shown, as texts.
    QStringList messages() const {
        // Only entries of kind "message" are kept, so the name prompts are left out.
        QStringList shown;
        for (const auto& a : prompter.asked())
            if (a.kind == QLatin1String("message"))
                shown << a.text;
        return shown;
    }
    // A null argument selects the plain lookup, which is why data rows pass QString() when a
    // message takes no argument.
    QString text(int id, const QString& arg = QString()) const {
        return arg.isNull() ? locale.GetString(id) : locale.GetStringArgs(id, {arg});
    }
};

} // namespace

// Each slot builds its own Editing, so no state carries over from one test to the next.
class TestTreeActions : public QObject {
    Q_OBJECT

private slots:
    // With Engine\C\A selected, each row pairs a name with the id of the one message it must raise
    // and the character that message quotes; the " A " row shows that names are trimmed before
    // comparison, and the "c" row shows that add compares names without regard to letter case.
    void refusedNamesShowTheirMessageAndChangeNothing_data() {
        QTest::addColumn<Command>("command"); // an add command, or Rename
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("argument");
        QTest::newRow("add: backslash") << C::AddController << "a\\b" << 125 << "\\";
        QTest::newRow("add: exclamation") << C::AddItem << "a!" << 129 << "!";
        QTest::newRow("add: comma") << C::AddGroup << "a,b" << 129 << ",";
        QTest::newRow("add: number") << C::AddController << "42" << 130 << QString();
        QTest::newRow("add controller: other letter case") << C::AddController << "c" << 131 << QString();
        QTest::newRow("add item: other letter case") << C::AddItem << "a" << 134 << QString();
        QTest::newRow("add group: name of an item") << C::AddGroup << " A " << 349 << QString();
        QTest::newRow("rename: colon") << C::Rename << "a:b" << 141 << ":";
        QTest::newRow("rename: comma") << C::Rename << "a,b" << 20003 << ",";
        QTest::newRow("rename: hexadecimal") << C::Rename << "&HFF" << 130 << QString();
        QTest::newRow("add group: closing bracket") << C::AddGroup << "a]b" << 20004 << "]";
        QTest::newRow("rename: unchanged name") << C::Rename << "A" << 145 << QString();
        QTest::newRow("rename: a sibling's name") << C::Rename << "G" << 145 << QString();
    }

    // Runs the command with the row's name and accepts the message, then checks that nothing
    // changed at all.
    void refusedNamesShowTheirMessageAndChangeNothing() {
        QFETCH(Command, command);
        QFETCH(QString, name);
        QFETCH(int, message);
        QFETCH(QString, argument);
        Editing e;
        e.select(QStringLiteral("Engine\\C\\A"));
        const qint32 nodes = e.doc.nodes().Count();
        e.prompter.answerText(name);
        // A second answer is queued for the message box, which is shown after the name prompt.
        e.prompter.answerMessage(MessageResult::Ok);
        if (command == C::Rename)
            e.actions.RenameSelectedNode();
        else
            e.actions.AddNewNode(command);
        // Exactly one message, with the row's id and argument, is shown.
        QCOMPARE(e.messages(), QStringList{e.text(message, argument)});
        // The node count, the node A, the history and the modified flag all stay as the setup left
        // them.
        QCOMPARE(e.doc.nodes().Count(), nodes);
        QVERIFY(e.node(QStringLiteral("Engine\\C\\A")));
        QCOMPARE(e.doc.undoStack().count(), 0);
        QVERIFY(!e.state.isModified());
    }

    // A cancelled prompt (nullopt) and a name made only of spaces each end their command without a
    // message or a history step.
    void emptyOrCancelledNamesEndSilently() {
        Editing e;
        e.select(QStringLiteral("Engine\\C"));
        e.prompter.answerText(std::nullopt);
        e.actions.AddNewNode(C::AddController);
        e.add(C::AddItem, QStringLiteral("   "));
        e.prompter.answerText(std::nullopt);
        e.actions.RenameSelectedNode();
        QVERIFY(e.messages().isEmpty());
        QCOMPARE(e.doc.undoStack().count(), 0);
        // Three answers were queued, so this shows each command asked exactly once.
        QVERIFY(e.prompter.allAnswersUsed());
    }

    // The last two columns are the counts after the add; the setup has 1 controller and 2 items, A
    // and X.
    void addPromptsAndPlacesEachKind_data() {
        QTest::addColumn<Command>("index");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("prompt");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("controllers");
        QTest::addColumn<int>("items");
        QTest::newRow("controller") << C::AddController << "Engine\\C\\A" << 123 << "Engine\\New" << 2 << 2;
        QTest::newRow("alias controller") << C::AddAliasController << "Engine" << 123 << "Engine\\New" << 2 << 2;
        QTest::newRow("item under a controller") << C::AddItem << "Engine\\C" << 124 << "Engine\\C\\New" << 1 << 3;
        QTest::newRow("item beside an item") << C::AddAliasItem << "Engine\\C\\A" << 124 << "Engine\\C\\New" << 1 << 3;
        QTest::newRow("array item into a group") << C::AddArrayItem << "Engine\\C\\G" << 124 << "Engine\\C\\G\\New" << 1 << 3;
        QTest::newRow("item beside an item in a group")
            << C::AddItem << "Engine\\C\\G\\X" << 124 << "Engine\\C\\G\\New" << 1 << 3;
        // A group added from inside a group lands directly under the controller, and it adds no
        // item.
        QTest::newRow("group beside an item in a group")
            << C::AddGroup << "Engine\\C\\G\\X" << 348 << "Engine\\C\\New" << 1 << 2;
    }

    void addPromptsAndPlacesEachKind() {
        QFETCH(Command, index);
        QFETCH(QString, selected);
        QFETCH(int, prompt);
        QFETCH(QString, key);
        QFETCH(int, controllers);
        QFETCH(int, items);
        Editing e;
        e.select(selected);
        // The spaces around the name are trimmed, so the node is keyed and shown as "New".
        e.add(index, QStringLiteral(" New "));
        // Only the name prompt was asked; a message would have added a second entry.
        QCOMPARE(e.prompter.asked().size(), 1);
        QCOMPARE(e.prompter.asked().first().text, e.text(prompt));
        TreeNode* added = e.node(key);
        QVERIFY(added);
        QCOMPARE(added->text(), QStringLiteral("New"));
        QCOMPARE(e.state.controllerCount(), controllers);
        QCOMPARE(e.state.itemCount(), items);
        QVERIFY(e.state.isModified());
        // A group leaves the selection where it was; anything else is selected.
        QCOMPARE(e.doc.selectedNode(), index == C::AddGroup ? e.node(selected) : added);
        // itemOf and controllerOf give null for nodes of other kinds, so only the checks for the
        // added kind run.
        if (auto* item = TreeRules::itemOf(added)) {
            QCOMPARE(item->FullName(), key);
            QCOMPARE(item->IsGroupMember, key.contains(QLatin1String("\\G\\")));
            // Expected type: 2 for an array item, 1 for an alias item, 0 otherwise.
            QCOMPARE(item->m_lType, index == C::AddArrayItem ? 2 : index == C::AddAliasItem ? 1 : 0);
            QCOMPARE(item->m_bVariableEnabled, index == C::AddItem);
            QCOMPARE(item->m_bExtrLink, index == C::AddArrayItem);
        }
        if (auto* ctrl = TreeRules::controllerOf(added)) {
            QCOMPARE(ctrl->m_lType, index == C::AddAliasController ? 1 : 0);
            // A new controller is appended after C in the document's default controller list.
            QCOMPARE(e.doc.defaultControllers(), (QStringList{"C", "New"}));
        }
        // Every add except a group clears the pages once.
        QCOMPARE(e.clearedTabs, index == C::AddGroup ? 0 : 1);
        // Each add command records its own history text id with the new name as its argument.
        const int history = index == C::AddGroup             ? 20015
                            : index == C::AddAliasController ? 20013
                            : index == C::AddAliasItem       ? 20014
                            : index == C::AddArrayItem       ? 20012
                            : index == C::AddItem            ? 20011
                                                             : 20010;
        QCOMPARE(e.doc.undoStack().undoText(), e.text(history, QStringLiteral("New")));
        // Undo removes the node and restores the previous selection and the setup counts of 2
        // items and 1 controller.
        e.actions.undo();
        QVERIFY(!e.node(key));
        QCOMPARE(e.doc.selectedNode(), e.node(selected));
        QCOMPARE(e.state.itemCount(), 2);
        QCOMPARE(e.state.controllerCount(), 1);
    }

    // With the root selected there is no controller to hold the item, so the name is asked and
    // then message 133 refuses it.
    void addingAnItemNeedsAController() {
        Editing e;
        e.select(QStringLiteral("Engine"));
        e.prompter.answerText(QStringLiteral("I"));
        e.prompter.answerMessage(MessageResult::Ok);
        e.actions.AddNewNode(C::AddItem);
        QCOMPARE(e.messages(), QStringList{e.text(133)});
    }

    // Renaming a controller to its own name raises message 143 after prompt 137; for an item the
    // same case raises 145.
    void renameChecksSiblingsWithLetterCase() {
        Editing e;
        e.select(QStringLiteral("Engine\\C"));
        e.prompter.answerText(QStringLiteral("C"));
        e.prompter.answerMessage(MessageResult::Ok);
        e.actions.RenameSelectedNode();
        QCOMPARE(e.prompter.asked().first().text, e.text(137));
        QCOMPARE(e.messages(), QStringList{e.text(143)});

        // A rename that only changes letter case is accepted; the keys of the node's descendants
        // follow the new name.
        e.rename(QStringLiteral("c")); // the same name in other letter case is accepted
        TreeNode* c = e.node(QStringLiteral("Engine\\c"));
        QVERIFY(c);
        QVERIFY(e.node(QStringLiteral("Engine\\c\\G\\X")));
        QCOMPARE(e.doc.selectedNode(), c);
        // The history text takes two arguments, the old name and the new one.
        QCOMPARE(e.doc.undoStack().undoText(), e.locale.GetStringArgs(20016, {"C", "c"}));
        e.actions.undo();
        // Undo and redo move the key of the nested X back and forth with the controller's name.
        QVERIFY(e.node(QStringLiteral("Engine\\C\\G\\X")));
        e.actions.redo();
        QVERIFY(e.node(QStringLiteral("Engine\\c\\G\\X")));
    }

    // Deleting X empties the clipboard, leaves the controller C selected and counts as one history
    // step.
    void deleteSelectsTheNextNodeEmptiesTheClipboardAndUndoes() {
        Editing e;
        QGuiApplication::clipboard()->setText(QStringLiteral("something copied"));
        e.select(QStringLiteral("Engine\\C\\G\\X"));
        e.actions.DeleteSelectedNode();
        QVERIFY(!e.node(QStringLiteral("Engine\\C\\G\\X")));
        QCOMPARE(e.doc.selectedNode(), e.node(QStringLiteral("Engine\\C")));
        QCOMPARE(e.state.itemCount(), 1);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(e.state.isModified());
        QCOMPARE(e.clearedTabs, 1);
        QCOMPARE(e.doc.undoStack().undoText(), e.text(20017, QStringLiteral("X")));

        // Undo puts X back and selects it again.
        e.actions.undo();
        QCOMPARE(e.doc.selectedNode(), e.node(QStringLiteral("Engine\\C\\G\\X")));
        QCOMPARE(e.state.itemCount(), 2);
        // Undo at the start and redo at the end of the history do nothing.
        e.actions.undo();
        QCOMPARE(e.state.itemCount(), 2);
        e.actions.redo();
        e.actions.redo();
        QCOMPARE(e.state.itemCount(), 1);
        QCOMPARE(e.doc.undoStack().index(), 1);
    }

    // Several items selected in the tree: Delete (the command or the key) removes them all
    // as one step; its undo brings them back selected together.
    void deleteSeveralItemsIsOneStep() {
        // B is added so that an item remains under C once A and X are gone.
        Editing e;
        e.select(QStringLiteral("Engine\\C"));
        e.add(C::AddItem, "B");
        // The add of B is removed from the history so the delete is the only step counted.
        e.doc.undoStack().clear();
        ConfigTreeModel model(e.doc.sharedNodes(), {});
        ConfigTreeView view;
        view.setModel(&model);
        view.expandAll();
        e.actions.setTreeView(&view);
        // Lets the document reselect several nodes in the view when the delete is undone.
        QObject::connect(&e.doc, &ConfigDocument::severalSelectionRequested, &view, &ConfigTreeView::selectNodes);
        TreeNode* a = e.node(QStringLiteral("Engine\\C\\A"));
        TreeNode* x = e.node(QStringLiteral("Engine\\C\\G\\X"));
        // X is passed first, but the selection read back after undo is in tree order, A then X.
        view.selectNodes({x, a}, a);
        e.select(QStringLiteral("Engine\\C\\A")); // the pages make the current node the selected one
        QCOMPARE(view.selectedCount(), 2);
        e.actions.DeleteSelectedNode();
        QVERIFY(!e.node(QStringLiteral("Engine\\C\\A")));
        QVERIFY(!e.node(QStringLiteral("Engine\\C\\G\\X")));
        QCOMPARE(e.state.itemCount(), 1);
        QCOMPARE(e.doc.undoStack().count(), 1);
        // Id 20445 takes the number of removed nodes as text, here "2".
        QCOMPARE(e.doc.undoStack().undoText(), e.text(20445, QStringLiteral("2")));
        // The item left after the last one removed is selected.
        QCOMPARE(e.doc.selectedNode(), e.node(QStringLiteral("Engine\\C\\B")));

        e.actions.undo();
        QCOMPARE(e.node(QStringLiteral("Engine\\C\\A")), a);
        QCOMPARE(e.node(QStringLiteral("Engine\\C\\G\\X")), x);
        // A returns to its first place among C's children, not to the end.
        QCOMPARE(a->siblingIndex(), 0);
        QCOMPARE(e.state.itemCount(), 3);
        QCOMPARE(view.selectedNodes(), (std::vector<TreeNode*>{a, x}));
        QCOMPARE(view.currentNode(), a);

        // The key does the same; Ctrl+V with several selected does nothing.
        int pastes = 0;
        QObject::connect(&e.actions, &TreeActions::pasteRequested, [&] { ++pastes; });
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pastes, 0);
        // The Delete key in the view reaches the actions through setTreeView and deletes both
        // selected items again.
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(e.state.itemCount(), 1);
        // The new delete replaces the undone step, so the history still holds one entry.
        QCOMPARE(e.doc.undoStack().count(), 1);
    }

    // The root cannot be deleted: all 5 nodes (Engine, C, A, G, X) remain and no step is recorded.
    void deleteLeavesTheRoot() {
        Editing e;
        e.select(QStringLiteral("Engine"));
        e.actions.DeleteSelectedNode();
        QVERIFY(e.doc.root());
        QCOMPARE(e.doc.nodes().Count(), 5);
        QCOMPARE(e.doc.undoStack().count(), 0);
    }

    // A second TreeActions works as an event filter on a plain QTreeView, and acts on the
    // document's selected node rather than the view's selection.
    void keysInTheTree() {
        Editing e;
        int copies = 0;
        int pastes = 0;
        TreeActions actions(e.doc, e.prompter, e.locale);
        QObject::connect(&actions, &TreeActions::copyRequested, [&] { ++copies; });
        QObject::connect(&actions, &TreeActions::pasteRequested, [&] { ++pastes; });
        QTreeView view;
        view.installEventFilter(&actions);
        view.show();
        // Key events only reach the filter once the view is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        e.select(QStringLiteral("Engine\\C\\A"));
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        // Shift+Delete also deletes; copy and paste only emit their signals.
        QTest::keyClick(&view, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(copies, 1);
        QCOMPARE(pastes, 1);
        QVERIFY(!e.node(QStringLiteral("Engine\\C\\A")));
    }

    // After A is renamed Z, C holds Z and then G, so sorting must put G first.
    void sortAndDdeString() {
        Editing e;
        e.select(QStringLiteral("Engine\\C\\A"));
        e.rename(QStringLiteral("Z"));
        e.select(QStringLiteral("Engine\\C"));
        e.actions.SortSelectedNode();
        TreeNode* c = e.node(QStringLiteral("Engine\\C"));
        QCOMPARE(c->firstChild()->text(), QStringLiteral("G"));
        QCOMPARE(c->lastChild()->text(), QStringLiteral("Z"));
        QCOMPARE(e.doc.undoStack().undoText(), e.text(20018, QStringLiteral("C")));
        e.actions.CopyDdeString();
        // One line per item, separated by a tab; an item inside a group is written as [G]X.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("=Pellor|'C'!'[G]X'\t=Pellor|'C'!'Z'"));
        e.select(QStringLiteral("Engine\\C\\G\\X"));
        e.actions.CopyDdeString();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("=Pellor|'C'!'[G]X'"));
        e.actions.SortSelectedNode(); // an item: nothing to sort
        // The history holds 2 steps, the rename and the sort; sorting an item adds none.
        QCOMPARE(e.doc.undoStack().count(), 2);

        // Sorting what is in order marks the document but leaves the history alone: an
        // undone step can still be redone.
        e.actions.undo();
        e.select(QStringLiteral("Engine\\C\\G"));
        e.state.setModified(false);
        e.actions.SortSelectedNode();
        QVERIFY(e.state.isModified());
        QVERIFY(e.doc.undoStack().canRedo());
    }
};

// Called from a shared main, which creates the application first.
int runTreeActionsTests(int argc, char** argv) {
    TestTreeActions t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_TreeActions.moc"
