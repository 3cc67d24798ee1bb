// Copy and paste through the real clipboard (offscreen), the alias rule, and export and
// import with the file dialogs answered from a script.
#include "DocumentFixtures.h"
#include "NodeObjects.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/ClipboardFormats.h"
#include "gui/editor/CustomClipboard.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/editor/TransferActions.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace pellor;

namespace {

// C (plain: A, G / X), L (alias controller: Y, an alias item).
struct Transfer {
    // Members are built in the order they are declared, so the document gets a built state and the
    // actions get a built document, prompter and locale; moving a line down breaks this.
    ProgramState state;
    ConfigDocument doc{state};
    ScriptedPrompter prompter;
    modLocale locale{[] { return 0; }};
    TransferActions actions{doc, prompter, locale};

    // Builds the layout from the comment above by pushing AddNode commands through the document,
    // so the tree and the state's counts change the way a user step would change them.
    Transfer() {
        locale.InitLocale(1033);
        doc.newDocument(22);
        auto y = fixtures::item("L", "Y");
        // Y gets type 1, as controller L does below, so it is the alias item of the layout.
        y->m_lType = 1;
        // The list puts each parent before its children: C before A, G and X, and L before Y.
        for (const auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 fixtures::controller("C"), fixtures::item("C", "A"), fixtures::group("C", "G"),
                 fixtures::item("C", "[G]X", true), fixtures::controller("L", 1), y})
            doc.push(new AddNode(doc, object, QString()));
        // The tests assert undo counts of 0 or 1, so the five setup steps must not stay in the
        // history.
        doc.undoStack().clear();
        // The clipboard is the real system one and is shared by all tests, so a copy left by one
        // test would otherwise reach the next.
        QGuiApplication::clipboard()->clear();
    }
    // Keys are full paths from the root, such as "Engine\\C\\G\\X"; the tests treat a null result
    // as a node that is not there.
    TreeNode* node(const char* key) const {
        return doc.nodes().nodeByKey(QString::fromUtf8(key));
    }
    // A TreePaste called with no argument uses this selection as its target.
    void select(const char* key) { doc.nodes().setSelectedNode(node(key)); }
    // Returns the first message the prompter recorded, or an empty string if there was none; the
    // data-driven test below takes the last one instead.
    QString messageShown() const {
        for (const auto& a : prompter.asked())
            if (a.kind == QLatin1String("message"))
                return a.text;
        return {};
    }
};

// mimeData() may be null on an empty clipboard, so it is checked before asking for the format.
bool clipboardHas(const QString& format) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(format);
}

// PELLOR_TEST_DATA is a string literal that the build supplies, so it joins the literal that
// follows at compile time.
QString fixture(const char* name) {
    return QStringLiteral(PELLOR_TEST_DATA "/fixtures/") + QString::fromUtf8(name);
}

} // namespace

class TestTransferActions : public QObject {
    Q_OBJECT

private slots:
    // Several items selected: Copy puts them on the clipboard as one payload, Paste brings
    // them all in as one step, selected together; into an alias controller they are refused.
    void severalItemsCopyAndPasteTogether() {
        // The view gives the actions a selection of several rows; the model is given an empty icon
        // function.
        Transfer t;
        ConfigTreeModel model(t.doc.sharedNodes(), {});
        ConfigTreeView view;
        view.setModel(&model);
        t.actions.setTreeView(&view);
        // Holds the node list from the last several-selection request, so the test can check what
        // the paste selected.
        std::vector<TreeNode*> requested;
        QObject::connect(&t.doc, &ConfigDocument::severalSelectionRequested,
                         [&](const std::vector<TreeNode*>& nodes, TreeNode*) { requested = nodes; });
        // Selects X and A with A current, then also makes A the document's selected node.
        view.selectNodes({t.node("Engine\\C\\G\\X"), t.node("Engine\\C\\A")}, t.node("Engine\\C\\A"));
        t.select("Engine\\C\\A");
        t.actions.TreeCopy();
        // Two items go on the clipboard under the Items format alone, not as a single Item.
        QVERIFY(clipboardHas(ClipboardFormats::Items));
        QVERIFY(!clipboardHas(ClipboardFormats::Item));
        QVERIFY(ClipboardFormats::holdsSubtree(QGuiApplication::clipboard()->mimeData()));

        // G already holds X, so the pasted X becomes X_1, while A has no match in G and keeps its
        // name; both come in as one undo step whose text is string 20447 with the count "2".
        view.selectNodes({t.node("Engine\\C\\G")}, t.node("Engine\\C\\G"));
        t.actions.TreePaste(t.node("Engine\\C\\G"));
        QCOMPARE(t.doc.undoStack().count(), 1);
        QCOMPARE(t.doc.undoStack().undoText(), t.locale.GetStringArgs(20447, {"2"}));
        QCOMPARE(requested, (std::vector<TreeNode*>{t.node("Engine\\C\\G\\A"), t.node("Engine\\C\\G\\X_1")}));
        QVERIFY(t.messageShown().isEmpty());

        // The OK answer is queued before the refused paste; afterwards the count is still 1, so a
        // refused paste pushes nothing.
        t.prompter.answerMessage(MessageResult::Ok);
        t.actions.TreePaste(t.node("Engine\\L"));
        QCOMPARE(t.doc.undoStack().count(), 1);
        QCOMPARE(t.messageShown(), t.locale.GetString(345));
    }

    // Each copy puts only the format of the node's kind on the clipboard, a controller or an item.
    void copyPutsOneFormatOnTheClipboard() {
        Transfer t;
        t.actions.TreeCopy(t.node("Engine\\C"));
        QVERIFY(clipboardHas(ClipboardFormats::Controller));
        QVERIFY(!clipboardHas(ClipboardFormats::Item));
        t.actions.TreeCopy(t.node("Engine\\L\\Y"));
        QVERIFY(clipboardHas(ClipboardFormats::Item));
        QVERIFY(!clipboardHas(ClipboardFormats::Controller));
        // Reports the type of the last copied node: 1, Y's m_lType.
        QCOMPARE(t.actions.copiedType(), 1);
        // A group or the root leaves the clipboard as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        t.actions.TreeCopy(t.node("Engine\\C\\G"));
        t.actions.TreeCopy(t.node("Engine"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // The name C is taken, so the pasted controller becomes C_1 and takes its whole subtree with
    // it. Controllers become C, L and C_1, which is 3. Items were A, X and Y; with the copies of A
    // and X there are 5.
    void copiedControllerPastesAnywhereAndUndoes() {
        Transfer t;
        t.actions.TreeCopy(t.node("Engine\\C"));
        t.select("Engine\\L\\Y"); // a controller goes under the root whatever is selected
        t.actions.TreePaste();
        TreeNode* pasted = t.node("Engine\\C_1");
        QVERIFY(pasted);
        QVERIFY(t.node("Engine\\C_1\\G\\X"));
        QCOMPARE(t.doc.selectedNode(), pasted);
        QCOMPARE(t.state.controllerCount(), 3);
        QCOMPARE(t.state.itemCount(), 5);
        QVERIFY(t.doc.defaultControllers().contains(QStringLiteral("C_1")));
        QCOMPARE(t.doc.undoStack().undoText(), t.locale.GetStringArgs(20019, {"C_1"}));
        // The undo removes both pasted items and the default-controller entry, and the selection
        // goes back to Y.
        t.doc.undoStack().undo();
        QVERIFY(!t.node("Engine\\C_1"));
        QCOMPARE(t.state.itemCount(), 3);
        QCOMPARE(t.doc.selectedNode(), t.node("Engine\\L\\Y"));
        QVERIFY(!t.doc.defaultControllers().contains(QStringLiteral("C_1")));
    }

    // When the root is selected the paste is refused and pushes no step; when item A is selected,
    // X goes into A's parent C.
    void itemsPasteBesideTheSelectionAndKeepTheAliasRule() {
        Transfer t;
        t.actions.TreeCopy(t.node("Engine\\C\\G\\X"));
        t.select("Engine"); // the root takes only controllers
        t.actions.TreePaste();
        QCOMPARE(t.doc.undoStack().count(), 0);
        t.select("Engine\\C\\A"); // beside an item: into its parent
        t.actions.TreePaste();
        QVERIFY(t.node("Engine\\C\\X"));
        // The node was pasted outside group G, and its item name reads plain X.
        QCOMPARE(TreeRules::itemOf(t.node("Engine\\C\\X"))->m_strItemName, QStringLiteral("X"));

        t.prompter.answerMessage(MessageResult::Ok);
        t.select("Engine\\L");
        // L is an alias controller, so a plain item is refused with string 345 and L keeps only Y.
        t.actions.TreePaste(); // a plain item into an alias controller
        QCOMPARE(t.messageShown(), t.locale.GetString(345));
        QCOMPARE(t.node("Engine\\L")->childCount(), 1);

        // Y_1 is the fifth item: A, X and Y, then X pasted into C, then this copy.
        t.actions.TreeCopy(t.node("Engine\\L\\Y"));
        t.actions.TreePaste(t.node("Engine\\L\\Y")); // an alias item may go there
        QVERIFY(t.node("Engine\\L\\Y_1"));
        QCOMPARE(t.state.itemCount(), 5);
    }

    // Formats are looked up by name. Adding the same name twice gives the same id, and each id is
    // at least kFirstFormatId. Writing fails until the clipboard is opened, and empty text is
    // refused.
    void clipboardFormatsByNameWithALimitOnWhatIsRead() {
        CustomClipboard clipboard;
        const long id = clipboard.AddFormat(ClipboardFormats::Item);
        QVERIFY(id >= CustomClipboard::kFirstFormatId);
        QCOMPARE(clipboard.AddFormat(ClipboardFormats::Item), id);
        QVERIFY(clipboard.AddFormat(ClipboardFormats::Controller) != id);
        QVERIFY(!clipboard.SetTextData(id, QStringLiteral("x"))); // not open
        QVERIFY(clipboard.ClipboardOpen());
        QVERIFY(!clipboard.SetTextData(id, QString()));
        // Non-ASCII text more than 2000 characters long comes back unchanged; with a limit of 1024
        // the same read fails.
        const QString text = QStringLiteral("<INode/> 温度 ") + QString(2000, u'x');
        QVERIFY(clipboard.SetTextData(id, text));
        QVERIFY(clipboard.IsDataAvailableForFormat(id));
        QString back;
        QVERIFY(clipboard.GetTextData(id, back));
        QCOMPARE(back, text);
        QVERIFY(!clipboard.GetTextData(id, back, 1024)); // larger than allowed: not read
        QVERIFY(clipboard.ClearClipboard());
        QVERIFY(!clipboard.IsDataAvailableForFormat(id));
    }

    // The prompter's answers are queued before each call that asks. The export dialog suggests the
    // node name plus ".plx" and has the title string 155.
    void exportAndImportThroughTheFileDialogs() {
        Transfer t;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("C.plx"));
        t.select("Engine\\C");
        t.prompter.answerText(file);
        t.actions.ExportSubtree();
        QCOMPARE(t.prompter.asked().last().dialog.initialPath, QStringLiteral("C.plx"));
        QCOMPARE(t.prompter.asked().last().dialog.title, t.locale.GetString(155));

        // Importing into the same document is refused with message 109 for "C", because C is
        // already there.
        t.prompter.answerText(file);
        t.prompter.answerMessage(MessageResult::Ok);
        QVERIFY(!t.actions.ImportSubtree());
        QCOMPARE(t.messageShown(), t.locale.GetStringArgs(109, {"C"}));

        // A cancelled dialog gives no answer text; the import returns false and shows no message.
        t.prompter.answerText(std::nullopt); // cancelled: nothing, no message
        QVERIFY(!t.actions.ImportSubtree());

        // A new empty document takes the import: one controller and two items, A and X, with C as
        // the default controller. Undoing it leaves only the root.
        ScriptedPrompter fresh;
        ProgramState state;
        ConfigDocument other(state);
        other.newDocument(22);
        TransferActions actions(other, fresh, t.locale);
        fresh.answerText(file);
        QVERIFY(actions.ImportSubtree());
        QVERIFY(other.nodes().nodeByKey(QStringLiteral("Engine\\C\\G\\X")));
        QCOMPARE(state.controllerCount(), 1);
        QCOMPARE(state.itemCount(), 2);
        QCOMPARE(other.defaultControllers(), QStringList{"C"});
        QCOMPARE(other.undoStack().undoText(), t.locale.GetStringArgs(20020, {"C"}));
        other.undoStack().undo();
        QCOMPARE(other.nodes().Count(), 1);
        QCOMPARE(state.itemCount(), 0);
    }

    // Pastes and imports whose keys met the document's once left the window with a command
    // the history had already deleted. Each goes in under a name of its own or is refused
    // with the reason, and the document stays whole (run under the sanitizers).
    void reproducersOfPastesAndImportsThatClashed_data() {
        // Each row gives a fixture file and how it comes in, an import or a paste in a given
        // format, onto a target. It also gives the key expected for the new node, or an empty key
        // together with the message id and argument of the refusal.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how"); // "controller", "item" (pasted) or "import"
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("inserted"); // the new node's key; empty when refused
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("argument");
        // A Pressure item is already at that place, so the pasted one is expected as Pressure_1.
        QTest::newRow("item whose Text comes before its Tag")
            << fixture("item-text-before-tag.xml") << "item" << "Engine\\RC1"
            << "Engine\\RC1\\Pressure_1" << 0 << "";
        QTest::newRow("controller holding two children of one name")
            << fixture("controller-two-children-of-one-name.plx") << "import" << "Engine" << ""
            << 134 << "";
        QTest::newRow("controller whose name holds a backslash")
            << fixture("controller-name-with-backslash.xml") << "controller" << "Engine\\RC2"
            << "" << 125 << "\\";
        QTest::newRow("controller whose name holds a backslash, imported")
            << fixture("controller-name-with-backslash.xml") << "import" << "Engine" << "" << 125
            << "\\";
    }

    // saved() is captured before the action, so both a refusal and an undo can be checked to leave
    // the document byte for byte as it was.
    void reproducersOfPastesAndImportsThatClashed() {
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(QString, target);
        QFETCH(QString, inserted);
        QFETCH(int, message);
        QFETCH(QString, argument);
        fixtures::OpenedSample sample;
        ScriptedPrompter prompter;
        modLocale locale{[] { return 0; }};
        locale.InitLocale(1033);
        TransferActions actions(sample.doc, prompter, locale);
        QList<TreeNode*> told; // what the window is told came in
        connect(&actions, &TransferActions::subtreeInserted, this,
                [&told](TreeNode* node) { told << node; });
        const QByteArray before = sample.saved();

        if (how == u"import")
            prompter.answerText(file);
        prompter.answerMessage(MessageResult::Ok);
        if (how == u"import") {
            QCOMPARE(actions.ImportSubtree(), !inserted.isEmpty());
        } else {
            // A paste reads the fixture's text onto the clipboard in the controller or item
            // format, closes the clipboard, and then pastes onto the target.
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            CustomClipboard clipboard;
            const long format = clipboard.AddFormat(how == u"controller" ? ClipboardFormats::Controller
                                                                        : ClipboardFormats::Item);
            QVERIFY(clipboard.ClipboardOpen());
            QVERIFY(clipboard.ClearClipboard());
            QVERIFY(clipboard.SetTextData(format, QString::fromUtf8(in.readAll())));
            clipboard.ClipboardClose();
            actions.TreePaste(sample.node(target));
        }

        // On a refusal the window is told of no node, the last message matches the expected id and
        // argument, and no undo step exists.
        if (inserted.isEmpty()) {
            QVERIFY(told.isEmpty());
            QString shown;
            for (const auto& a : prompter.asked())
                if (a.kind == QLatin1String("message"))
                    shown = a.text;
            QCOMPARE(shown, locale.GetStringArgs(message, {argument}));
            QCOMPARE(sample.doc.undoStack().count(), 0);
            QCOMPARE(sample.saved(), before);
            return;
        }
        TreeNode* node = sample.node(inserted);
        QVERIFY(node);
        // On success the window is told exactly once, and of the new node itself, whose full name
        // equals the expected key; one undo step restores the saved bytes.
        QCOMPARE(told, QList<TreeNode*>{node});
        QCOMPARE(TreeRules::itemOf(node)->FullName(), inserted);
        QCOMPARE(sample.doc.undoStack().count(), 1);
        sample.doc.undoStack().undo();
        QCOMPARE(sample.saved(), before);
    }
};

// Runs every private slot of the class, each _data slot feeding its test, and returns QTest's
// result, which is nonzero when a test fails.
int runTransferActionsTests(int argc, char** argv) {
    TestTransferActions t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_TransferActions.moc"
