// Subtrees as text and files: serial names for clashes, reading a copied controller or item
// into nodes named and keyed for their new place, refusing what cannot be pasted or
// imported, export followed by import giving back the same subtree, and several items
// copied together pasted as one step.
#include "DocumentFixtures.h"
#include "NodeObjects.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/RemoveNodes.h"
#include "core/exchange/ItemListPaste.h"
#include "core/exchange/ItemListPayload.h"
#include "core/exchange/PasteNames.h"
#include "core/exchange/SubtreeTransfer.h"
#include "core/model/NodeTree.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace pellor;
using Kind = SubtreeTransfer::Kind;

namespace {

// The sample document: Engine / RC1 (G1 / Temp, Pressure), RC2 (温度).
struct Doc : fixtures::OpenedSample {
    // Serializes the subtree at key into the XML text a paste reads; the bool that serialize
    // returns is not checked here.
    QString copy(const QString& key) const {
        QString xml;
        SubtreeTransfer::serialize(*node(key), xml);
        return xml;
    }
    // Pastes text the way the window does; the new node, or nullptr.
    TreeNode* paste(const QString& xml, Kind kind, const QString& destination = QString()) {
        TreeNode* parent = kind == Kind::Controller ? doc.root() : node(destination);
        SubtreeTransfer::Result r = SubtreeTransfer::readPasted(xml, kind, doc.nodes(), parent);
        lastMessage = r.messageId;
        lastArgument = r.argument;
        if (!r.node)
            return nullptr;
        return SubtreeTransfer::insert(doc, parent, r.node, true, QString()) ? r.node.get() : nullptr;
    }
    // Stays 0 after a paste that went through, which childrenOfOneName relies on.
    int lastMessage = 0;
    QString lastArgument;
};

// The sample tree with one node renamed: "controller" RC1, "group" G1, "member" Temp (in
// G1), "item" Pressure (directly under RC1). Only the node's text changes; its object keeps
// the old name, as a hand-edited file would have it.
fixtures::SampleTree sampleWithName(const QString& where, const QString& name) {
    // Any where other than the first three picks Pressure, so "item" and any unknown text rename
    // the same node.
    fixtures::SampleTree t = fixtures::makeSampleTree();
    TreeNode* node = where == u"controller" ? t.rc1
                     : where == u"group"    ? t.g1
                     : where == u"member"   ? t.temp
                                            : t.pressure;
    node->setText(name);
    return t;
}

// Reads an export file holding the text into a new document.
SubtreeTransfer::Result importText(const QString& xml, ConfigDocument& into) {
    // The directory and its file are removed when this returns, so readImport must read the file
    // before then; a failed write stops the whole run through qFatal.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("in.plx"));
    if (!fixtures::writeAll(file, xml.toUtf8()))
        qFatal("cannot write %s", qPrintable(file));
    return SubtreeTransfer::readImport(file, into.nodes());
}

// Walks depth-first with an explicit stack, starting with node itself, so the list holds its key
// and every key below it.
QStringList keysBelow(const TreeNode* node) {
    QStringList keys;
    std::vector<const TreeNode*> pending{node};
    while (!pending.empty()) {
        const TreeNode* n = pending.back();
        pending.pop_back();
        keys << n->key();
        for (const auto& c : n->children())
            pending.push_back(c.get());
    }
    return keys;
}

} // namespace

class TestSubtreeTransfer : public QObject {
    Q_OBJECT

private slots:
    // The text after the last underscore is read as a number and raised by one; when it is no
    // number or too large to count on, "_1" is appended to the whole name. Traces: "T_2.5" rounds
    // to even, 2, then gives 3; "T_&H10" reads hexadecimal 16 and gives 17; "Temp_2147483647" goes
    // past the 32-bit range instead of wrapping.
    void serialNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("next");
        QTest::newRow("no serial") << "Temp" << "Temp_1";
        QTest::newRow("serial") << "Temp_1" << "Temp_2";
        QTest::newRow("leading zero") << "Temp_09" << "Temp_10";
        QTest::newRow("past 99") << "Temp_99" << "Temp_100";
        QTest::newRow("past the 32-bit range") << "Temp_2147483647" << "Temp_2147483648";
        QTest::newRow("no number after the last _") << "Temp_x" << "Temp_x_1";
        QTest::newRow("only the last _ counts") << "a_1_b_7" << "a_1_b_8";
        // An empty text after the underscore is no number, so "_1" follows the trailing
        // underscore, giving two in a row.
        QTest::newRow("nothing after _") << "Temp_" << "Temp__1";
        QTest::newRow("decimal: rounded to even") << "T_2.5" << "T_3";
        QTest::newRow("negative") << "T_-1" << "T_0";
        QTest::newRow("hexadecimal") << "T_&H10" << "T_17";
        QTest::newRow("too large to count on") << "T_1E300" << "T_1E300_1";
    }

    void serialNames() {
        QFETCH(QString, name);
        QFETCH(QString, next);
        QCOMPARE(PasteNames::NextSerialName(name), next);
    }

    // "Temp" clashes, Temp_1 and Temp_2 are taken, and Temp_3 is free because only temp_3 exists.
    // "TEMP" matches no sibling exactly, so it counts as no clash and is left as it is.
    void clashesAreComparedWithLetterCaseAndRunThroughTheSerial() {
        ProgramState state;
        ConfigDocument doc(state);
        doc.newDocument(22);
        for (const char* n : {"Temp_2", "Temp", "temp_3", "Temp_1"})
            TreeRules::AddCtrlList(doc.nodes(), fixtures::controller(QString::fromLatin1(n)));
        QString name = QStringLiteral("Temp");
        QVERIFY(PasteNames::RenameOnSiblingClash(*doc.root(), name));
        QCOMPARE(name, QStringLiteral("Temp_3"));
        name = QStringLiteral("TEMP");
        QVERIFY(!PasteNames::RenameOnSiblingClash(*doc.root(), name));
        QCOMPARE(name, QStringLiteral("TEMP"));
    }

    // The same copied text is pasted twice: RC1 exists, so the first becomes RC1_1, and the
    // second, with RC1_1 now present, becomes RC1_2.
    void pastedControllersAreRenamedAndRekeyed() {
        Doc d;
        const QString xml = d.copy(QStringLiteral("Engine\\RC1"));
        for (const char* expected : {"RC1_1", "RC1_2"}) {
            TreeNode* pasted = d.paste(xml, Kind::Controller);
            QVERIFY(pasted);
            const QString name = QString::fromLatin1(expected);
            QCOMPARE(pasted->text(), name);
            QCOMPARE(pasted->parent(), d.doc.root());
            // Every key in the pasted subtree must find its node and equal that node's FullPath,
            // so the keys were rebuilt under the new name.
            for (const QString& key : keysBelow(pasted))
                QCOMPARE(key, d.node(key)->FullPath());
            // The controller, its items and its groups all carry the new controller name.
            const auto* ctrl = TreeRules::controllerOf(pasted);
            QCOMPARE(ctrl->RSQLCtrlName, name);
            QCOMPARE(ctrl->m_strCtrlName, name);
            TreeNode* temp = d.node("Engine\\" + name + "\\G1\\Temp");
            QVERIFY(temp);
            QCOMPARE(TreeRules::itemOf(temp)->m_strCtrlName, name);
            QCOMPARE(TreeRules::itemOf(temp)->FullName(), temp->key());
            QCOMPARE(TreeRules::groupOf(temp->parent())->m_strCtrlName, name);
            // A pasted node may be left unselected, but if it is selected it must be the
            // document's selected node.
            QVERIFY(!pasted->isSelected() || d.doc.selectedNode() == pasted);
        }
        // The originals are untouched; counters and the default list follow.
        QCOMPARE(TreeRules::itemOf(d.node("Engine\\RC1\\G1\\Temp"))->m_strCtrlName, QStringLiteral("RC1"));
        // Two controllers plus two pastes give 4; three items plus Temp and Pressure twice give 7.
        QCOMPARE(d.state.controllerCount(), 4);
        QCOMPARE(d.state.itemCount(), 7);
        // Pasted controllers join the default list in paste order.
        QCOMPARE(d.doc.defaultControllers(), (QStringList{"RC1", "RC2", "RC1_1", "RC1_2"}));
    }

    void pastedItemsTakeTheirNewPlace_data() {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<bool>("member");
        // A group member's item name is "[group]name" and a plain item's is the bare name; the key
        // follows the destination, renamed only when a sibling already has the name.
        QTest::newRow("into its own group: renamed")
            << "Engine\\RC1\\G1\\Temp" << "Engine\\RC1\\G1" << "Engine\\RC1\\G1\\Temp_1"
            << "[G1]Temp_1" << true;
        QTest::newRow("group member under a controller: a plain item")
            << "Engine\\RC1\\G1\\Temp" << "Engine\\RC2" << "Engine\\RC2\\Temp" << "Temp" << false;
        QTest::newRow("plain item into a group")
            << "Engine\\RC2\\温度" << "Engine\\RC1\\G1" << "Engine\\RC1\\G1\\温度" << "[G1]温度" << true;
        QTest::newRow("beside itself") << "Engine\\RC1\\Pressure" << "Engine\\RC1"
                                       << "Engine\\RC1\\Pressure_1" << "Pressure_1" << false;
    }

    void pastedItemsTakeTheirNewPlace() {
        QFETCH(QString, copied);
        QFETCH(QString, destination);
        QFETCH(QString, key);
        QFETCH(QString, itemName);
        QFETCH(bool, member);
        Doc d;
        // The bytes saved before the paste are compared after undo; the item count goes 3, 4, then
        // back to 3.
        const QByteArray before = d.saved();
        TreeNode* pasted = d.paste(d.copy(copied), Kind::Item, destination);
        QVERIFY(pasted);
        QCOMPARE(pasted->key(), key);
        QCOMPARE(pasted->parent(), d.node(destination));
        const auto* item = TreeRules::itemOf(pasted);
        QCOMPARE(item->m_strItemName, itemName);
        QCOMPARE(item->IsGroupMember, member);
        QCOMPARE(item->FullName(), key);
        // The item's controller name follows the destination's controller, not the one it was
        // copied from.
        QCOMPARE(item->m_strCtrlName, TreeRules::GetParentController(pasted)->text());
        QCOMPARE(d.state.itemCount(), 4);
        QVERIFY(!pasted->isSelected() || d.doc.selectedNode() == pasted);
        d.doc.undoStack().undo();
        QCOMPARE(d.saved(), before);
        QCOMPARE(d.state.itemCount(), 3);
    }

    void whatCannotBePastedIsRefusedAndChangesNothing_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("kind");
        // kind 0 pastes as a controller and 1 as an item, always with Engine\RC1 as destination.
        // Rows cover text that is no XML, XML cut after 300 characters, a whole document, each
        // kind given as the other, a class name the reader does not know, the root node, and text
        // one character over kMaxPayloadChars.
        const QString item = fixtures::serialize(*fixtures::makeSampleTree().temp);
        QTest::newRow("not XML") << "hello" << 0;
        QTest::newRow("broken XML") << fixtures::serialize(*fixtures::makeSampleTree().rc1).left(300) << 0;
        QTest::newRow("a whole document") << QString::fromUtf8(fixtures::sampleDocument()) << 0;
        QTest::newRow("an item as a controller") << item << 0;
        QTest::newRow("a controller as an item")
            << fixtures::serialize(*fixtures::makeSampleTree().rc2) << 1;
        QTest::newRow("an unknown class")
            << QString(item).replace(QStringLiteral("clsPellorItem"), QStringLiteral("clsEvil")) << 1;
        QTest::newRow("the workspace root") << fixtures::serialize(*fixtures::makeSampleTree().root) << 0;
        QTest::newRow("too large") << QString(SubtreeTransfer::kMaxPayloadChars + 1, u' ') << 0;
    }

    void whatCannotBePastedIsRefusedAndChangesNothing() {
        QFETCH(QString, xml);
        QFETCH(int, kind);
        Doc d;
        const QByteArray before = d.saved();
        // Every refusal here gives 20005 and leaves the saved bytes, both counts and the undo
        // stack as they were.
        QVERIFY(!d.paste(xml, kind ? Kind::Item : Kind::Controller, QStringLiteral("Engine\\RC1")));
        QCOMPARE(d.lastMessage, 20005);
        QCOMPARE(d.saved(), before);
        QCOMPARE(d.state.controllerCount(), 2);
        QCOMPARE(d.state.itemCount(), 3);
        QCOMPARE(d.doc.undoStack().count(), 0);
    }

    void exportThenImportGivesBackTheSameSubtree() {
        Doc d;
        const QString file = d.dir.filePath(QStringLiteral("RC1.plx"));
        const QString exported = d.copy(QStringLiteral("Engine\\RC1"));
        // RC1 is exported, refused on import while it is present, removed by an undoable command,
        // then imported and inserted again.
        QVERIFY(SubtreeTransfer::exportFile(*d.node(QStringLiteral("Engine\\RC1")), file));

        // The controller is still there: refused by name.
        SubtreeTransfer::Result r = SubtreeTransfer::readImport(file, d.doc.nodes());
        QVERIFY(!r.node);
        // 109 carries the clashing controller's name as its argument.
        QCOMPARE(r.messageId, 109);
        QCOMPARE(r.argument, QStringLiteral("RC1"));

        TreeNode* rc1 = d.node(QStringLiteral("Engine\\RC1"));
        // Pushing RemoveNodes makes the removal one undo step, so withoutRc1 is the state the
        // later undo must return to.
        d.doc.push(new RemoveNodes(d.doc, *rc1, TreeRules::nodeAfterRemoval(rc1), QString()));
        const QByteArray withoutRc1 = d.saved();
        r = SubtreeTransfer::readImport(file, d.doc.nodes());
        QVERIFY(r.node);
        QVERIFY(SubtreeTransfer::insert(d.doc, d.doc.root(), r.node, false, QString()));
        QString again;
        QVERIFY(SubtreeTransfer::serialize(*r.node, again));
        // The same subtree; only its previous sibling differs, as it now comes after RC2.
        const QRegularExpression previous(QStringLiteral("\t<Previous(/>|>[^<]*</Previous>)\r\n"));
        QCOMPARE(QString(again).remove(previous), QString(exported).remove(previous));
        // The two texts must still differ, which shows the Previous element did change.
        QVERIFY(again != exported);
        QCOMPARE(d.state.controllerCount(), 2);
        QCOMPARE(d.state.itemCount(), 3);
        QVERIFY(d.doc.defaultControllers().contains(QStringLiteral("RC1")));
        // One undo removes only the imported RC1, giving back the bytes saved after the removal
        // and one controller.
        d.doc.undoStack().undo();
        QCOMPARE(d.saved(), withoutRc1);
        QCOMPARE(d.state.controllerCount(), 1);
    }

    void importRefusals_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<int>("message");
        // Ids expected: 108 for a whole document, 153 when the file does not exist, 20006 for text
        // that is not a controller subtree, and 109 for a controller whose name the tree already
        // holds.
        QTest::newRow("a whole document") << fixtures::sampleDocument() << 108;
        QTest::newRow("no file") << QByteArray() << 153;
        QTest::newRow("not XML at all") << QByteArray("PK zip data") << 20006;
        QTest::newRow("an item, not a controller")
            << fixtures::serialize(*fixtures::makeSampleTree().temp).toUtf8() << 20006;
        // The name checked while reading is that of the element; the node's text counts too.
        QTest::newRow("a controller whose text the tree has")
            << fixtures::serialize(*fixtures::makeSampleTree().rc1)
                   .replace(QStringLiteral("Name=\"RC1\""), QStringLiteral("Name=\"RC9\""))
                   .toUtf8()
            << 109;
    }

    void importRefusals() {
        QFETCH(QByteArray, content);
        QFETCH(int, message);
        Doc d;
        const QString file = d.dir.filePath(QStringLiteral("in.plx"));
        // No file is written when content is empty, which makes the missing-file row; every
        // refusal leaves the saved bytes unchanged.
        if (!content.isEmpty())
            QVERIFY(fixtures::writeAll(file, content));
        const QByteArray before = d.saved();
        const SubtreeTransfer::Result r = SubtreeTransfer::readImport(file, d.doc.nodes());
        QVERIFY(!r.node);
        QCOMPARE(r.messageId, message);
        QCOMPARE(d.saved(), before);
    }

    // Names the add command refuses are refused wherever they stand in what is pasted or
    // imported, with the add command's message; a node without a name with the message of
    // what cannot be pasted or imported.
    void namesTheAddCommandRefuses_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("argument");
        // A forbidden character gives its own id with the character as argument, ! and , sharing
        // 129; names that read as numbers, including decimals, exponents, negatives, &H
        // hexadecimal and padded spaces, give 130 with no argument; 0 marks an empty or blank
        // name, which each path turns into its own refusal id.
        const struct {
            const char* name;
            int message;
            const char* argument;
        } refused[] = {
            {"A\\B", 125, "\\"}, {"A#B", 126, "#"}, {"A$B", 127, "$"}, {"A:B", 128, ":"},
            {"A!B", 129, "!"},   {"A,B", 129, ","}, {"12", 130, ""},   {"1.5", 130, ""},
            {"1E3", 130, ""},    {"-4", 130, ""},   {"&H1F", 130, ""}, {" 42 ", 130, ""},
            {"", 0, ""},         {"   ", 0, ""},
        };
        // Every name is tried in all four places, giving 56 rows; "]" is refused only in a group
        // name, so that row is added for groups alone.
        for (const char* where : {"controller", "group", "member", "item"})
            for (const auto& r : refused)
                QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(where, r.name)))
                    << where << QString::fromUtf8(r.name) << r.message
                    << QString::fromUtf8(r.argument);
        QTest::newRow("group \"G]1\"") << "group" << "G]1" << 20004 << "]";
    }

    void namesTheAddCommandRefuses() {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(int, message);
        QFETCH(QString, argument);
        // Only one node of a fresh sample tree is renamed, then the whole RC1 subtree is
        // serialized with it.
        const fixtures::SampleTree t = sampleWithName(where, name);
        const QString controller = fixtures::serialize(*t.rc1);

        // Pasted as a controller into the sample document.
        Doc d;
        const QByteArray before = d.saved();
        QVERIFY(!d.paste(controller, Kind::Controller));
        // A 0 in the table maps to 20005 for a paste; the argument is checked only when a specific
        // id is expected.
        QCOMPARE(d.lastMessage, message ? message : 20005);
        if (message)
            QCOMPARE(d.lastArgument, argument);
        QCOMPARE(d.saved(), before);
        QCOMPARE(d.doc.undoStack().count(), 0);

        // An item pasted on its own.
        if (where == u"member" || where == u"item") {
            const TreeNode* item = where == u"member" ? t.temp : t.pressure;
            QVERIFY(!d.paste(fixtures::serialize(*item), Kind::Item, QStringLiteral("Engine\\RC2")));
            QCOMPARE(d.lastMessage, message ? message : 20005);
            QCOMPARE(d.saved(), before);
        }

        // Imported into a new document.
        ProgramState state;
        ConfigDocument empty(state);
        empty.newDocument(22);
        const SubtreeTransfer::Result r = importText(controller, empty);
        QVERIFY(!r.node);
        QCOMPARE(r.messageId, message ? message : 20006);
        if (message)
            QCOMPARE(r.argument, argument);
        // The new document keeps only the one node it started with.
        QCOMPARE(empty.nodes().Count(), 1);
    }

    // Names the add command takes come in as it stores them: trimmed of spaces.
    void namesTheAddCommandTakes_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        // "]" and "[" are allowed in an item name and "12mm" does not read as a number, so both
        // rows keep the name unchanged.
        QTest::newRow("controller with spaces around") << "controller" << "  New 1 " << "New 1";
        QTest::newRow("group with spaces around") << "group" << " G 2" << "G 2";
        QTest::newRow("member with spaces around") << "member" << "Temp " << "Temp";
        QTest::newRow("item holding ] and [") << "item" << "a]b[c" << "a]b[c";
        QTest::newRow("item like a number with a unit") << "item" << "12mm" << "12mm";
    }

    void namesTheAddCommandTakes() {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        const fixtures::SampleTree t = sampleWithName(where, name);
        ProgramState state;
        ConfigDocument empty(state);
        empty.newDocument(22);
        const SubtreeTransfer::Result r = importText(fixtures::serialize(*t.rc1), empty);
        // r.detail is shown if the import is refused.
        QVERIFY2(r.node, qPrintable(r.detail));
        QVERIFY(SubtreeTransfer::insert(empty, empty.root(), r.node, false, QString()));
        // The renamed node takes the stored name, every other keeps its sample name, and the keys
        // looked up below are built from them.
        const QString ctrl = where == u"controller" ? stored : QStringLiteral("RC1");
        const QString group = where == u"group" ? stored : QStringLiteral("G1");
        const QString member = where == u"member" ? stored : QStringLiteral("Temp");
        const QString item = where == u"item" ? stored : QStringLiteral("Pressure");
        const QString ctrlKey = QStringLiteral("Engine\\") + ctrl;
        QCOMPARE(TreeRules::controllerOf(r.node.get())->RSQLCtrlName, ctrl);
        TreeNode* g = empty.nodes().nodeByKey(ctrlKey + u'\\' + group);
        QVERIFY(g);
        QCOMPARE(g->text(), group);
        QCOMPARE(TreeRules::groupOf(g)->m_strGrpName, group);
        TreeNode* m = empty.nodes().nodeByKey(ctrlKey + u'\\' + group + u'\\' + member);
        QVERIFY(m);
        // A member's item name joins the trimmed group name in brackets and the trimmed member
        // name.
        QCOMPARE(TreeRules::itemOf(m)->m_strItemName, u'[' + group + u']' + member);
        TreeNode* i = empty.nodes().nodeByKey(ctrlKey + u'\\' + item);
        QVERIFY(i);
        QCOMPARE(TreeRules::itemOf(i)->m_strItemName, item);
        QCOMPARE(TreeRules::itemOf(i)->FullName(), i->key());
    }

    // Two children of one node with one name would share a key: refused as the add command
    // refuses a group beside a child of its name (349; two items: 134, see the editor's
    // reproducers); another letter case is a different name, as for a rename.
    void childrenOfOneName_data() {
        QTest::addColumn<QString>("where"); // the node given the name of a sibling
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message");
        // The item renamed G1 sits under RC1 beside the group G1, so their keys would clash; the
        // group renamed Pressure clashes with the item after it.
        QTest::newRow("item named as the group before it") << "item" << "G1" << 349;
        QTest::newRow("group named as the item after it") << "group" << "Pressure" << 349;
        QTest::newRow("other letter case") << "item" << "g1" << 0;
    }

    void childrenOfOneName() {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(int, message);
        const QString controller = fixtures::serialize(*sampleWithName(where, name).rc1);
        Doc d;
        TreeNode* pasted = d.paste(controller, Kind::Controller);
        QCOMPARE(d.lastMessage, message);
        // A node comes back exactly when no message is expected, and the import into a new
        // document must give the same message as the paste.
        QCOMPARE(pasted != nullptr, message == 0);
        ProgramState state;
        ConfigDocument empty(state);
        empty.newDocument(22);
        QCOMPARE(importText(controller, empty).messageId, message);
    }

    // Objects are named after their nodes and places, whatever names they carried.
    void objectsAreNamedAfterTheirNodes() {
        // The objects inside get wrong names and flags: Temp's item name points elsewhere and its
        // member flag is cleared, Pressure is marked a member, and G1's group name is G9.
        fixtures::SampleTree t = fixtures::makeSampleTree();
        auto* temp = TreeRules::itemOf(t.temp);
        temp->m_strItemName = QStringLiteral("[Elsewhere]Other");
        temp->IsGroupMember = false;
        TreeRules::itemOf(t.pressure)->IsGroupMember = true;
        TreeRules::groupOf(t.g1)->m_strGrpName = QStringLiteral("G9");
        Doc d;
        TreeNode* pasted = d.paste(fixtures::serialize(*t.rc1), Kind::Controller);
        QVERIFY(pasted);
        // Every item in the pasted subtree must have FullName equal to its key, whatever it
        // carried.
        for (const QString& key : keysBelow(pasted)) {
            const TreeNode* n = d.node(key);
            if (const auto* item = TreeRules::itemOf(n))
                QCOMPARE(item->FullName(), key);
        }
        // Temp's item name and G1's group name are rebuilt from the node texts, not taken from the
        // objects.
        QCOMPARE(TreeRules::itemOf(d.node(QStringLiteral("Engine\\RC1_1\\G1\\Temp")))->m_strItemName,
                 QStringLiteral("[G1]Temp"));
        QCOMPARE(TreeRules::groupOf(d.node(QStringLiteral("Engine\\RC1_1\\G1")))->m_strGrpName,
                 QStringLiteral("G1"));
    }

    // ---- Several items copied together ----

    void itemListPayloadSplit_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("items"); // empty: refused
        // join wraps item texts in an ItemList root, and split must give them back as written,
        // entities like &lt; included; anything around or inside the list other than comments and
        // white space refuses the whole payload.
        const QString a = QStringLiteral("<INode Name=\"温度\"><Text>a &lt; b</Text></INode>");
        const QString b = QStringLiteral("<INode Name=\"B\"><INode Name=\"inner\"/></INode>");
        QTest::newRow("two items") << ItemListPayload::join({a, b}) << QStringList{a, b};
        // An XML declaration given with an item is dropped from what split returns.
        QTest::newRow("declarations left out")
            << ItemListPayload::join({QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + a})
            << QStringList{a};
        QTest::newRow("comments and white space around")
            << QStringLiteral("<!-- x --><ItemList>\n  %1<!-- y -->\n</ItemList>\n").arg(a) << QStringList{a};
        QTest::newRow("another root") << QStringLiteral("<INodes>%1</INodes>").arg(a) << QStringList();
        QTest::newRow("one item without a list") << a << QStringList();
        QTest::newRow("text between items") << QStringLiteral("<ItemList>%1 x %2</ItemList>").arg(a, b) << QStringList();
        QTest::newRow("another element") << QStringLiteral("<ItemList><Other/></ItemList>") << QStringList();
        QTest::newRow("no items") << QStringLiteral("<ItemList></ItemList>") << QStringList();
        QTest::newRow("an element after the list") << ItemListPayload::join({a}) + QStringLiteral("<INode/>") << QStringList();
        // Dropping the last 12 characters cuts into the closing tags, so the payload no longer
        // parses as a list.
        QTest::newRow("cut short") << ItemListPayload::join({a, b}).chopped(12) << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }
    void itemListPayloadSplit() {
        QFETCH(QString, payload);
        QFETCH(QStringList, items);
        const std::optional<QStringList> split = ItemListPayload::split(payload);
        // An empty expected list means split must give no value.
        QCOMPARE(split.has_value(), !items.isEmpty());
        if (split)
            QCOMPARE(*split, items);
    }

    // Items of two places pasted into a group: renamed past the group's items and past each
    // other, as one step that undo takes back to the same bytes.
    void severalItemsPasteAsOneStep() {
        Doc d;
        const QString temp = d.copy(QStringLiteral("Engine\\RC1\\G1\\Temp"));
        // Temp twice plus Pressure, pasted into G1: the first Temp clashes with G1\Temp and
        // becomes Temp_1, Pressure keeps its name, and the second Temp clashes with both and
        // becomes Temp_2.
        const QString payload = ItemListPayload::join(
            {temp, d.copy(QStringLiteral("Engine\\RC1\\Pressure")), temp});
        const QByteArray before = d.saved();
        const int steps = d.doc.undoStack().count();
        const ItemListPaste::Result r = ItemListPaste::paste(
            d.doc, payload, d.node(QStringLiteral("Engine\\RC1\\G1")),
            [](int n) { return QStringLiteral("Paste %1 items").arg(n); });
        QCOMPARE(r.messageId, 0);
        QStringList keys;
        for (TreeNode* n : r.nodes)
            keys << n->key();
        QCOMPARE(keys, QStringList({"Engine\\RC1\\G1\\Temp_1", "Engine\\RC1\\G1\\Pressure",
                                    "Engine\\RC1\\G1\\Temp_2"}));
        // Pressure, a plain item under RC1 before, takes the member form once it lands in G1.
        QCOMPARE(TreeRules::itemOf(r.nodes[1])->m_strItemName, QStringLiteral("[G1]Pressure"));
        // All three items come in as a single undo step; undo restores the saved bytes and redo
        // brings them back.
        QCOMPARE(d.doc.undoStack().count(), steps + 1);
        QCOMPARE(d.doc.undoStack().undoText(), QStringLiteral("Paste 3 items"));
        d.doc.undo();
        QCOMPARE(d.saved(), before);
        d.doc.redo();
        QVERIFY(d.node(QStringLiteral("Engine\\RC1\\G1\\Temp_2")));
    }

    // One item that cannot go in refuses them all: nothing changes and no step is recorded.
    void severalItemsRefusedTogether_data() {
        // The rows are told apart by their data tags in the test itself.
        QTest::addColumn<int>("message");
        QTest::newRow("an item that is not an alias item into an alias controller") << 345;
        QTest::newRow("one item not readable") << 20005;
        QTest::newRow("not a list") << 20005;
    }
    void severalItemsRefusedTogether() {
        QFETCH(int, message);
        Doc d;
        const QString temp = d.copy(QStringLiteral("Engine\\RC1\\G1\\Temp"));
        // The default payload pairs Temp with a node the reader cannot read; the tags below
        // replace it with two copies of Temp, or with Temp alone and not wrapped in a list.
        QString payload = ItemListPayload::join({temp, QStringLiteral("<INode Object=\"True\"/>")});
        if (QByteArray(QTest::currentDataTag()).startsWith("an item"))
            payload = ItemListPayload::join({temp, temp});
        if (QByteArray(QTest::currentDataTag()) == "not a list")
            payload = temp;
        // RC2 is an alias controller; RC1 takes any item.
        QCOMPARE(TreeRules::controllerOf(d.node(QStringLiteral("Engine\\RC2")))->m_lType, 1);
        // Only the 345 row goes to RC2; the others go to RC1.
        const QString destination = message == 345 ? QStringLiteral("Engine\\RC2") : QStringLiteral("Engine\\RC1");
        const QByteArray before = d.saved();
        const int steps = d.doc.undoStack().count();
        const ItemListPaste::Result r =
            ItemListPaste::paste(d.doc, payload, d.node(destination), [](int) { return QString(); });
        // A refused paste returns no nodes, records no step and leaves the saved bytes as they
        // were.
        QCOMPARE(r.messageId, message);
        QVERIFY(r.nodes.empty());
        QCOMPARE(d.doc.undoStack().count(), steps);
        QCOMPARE(d.saved(), before);
    }
};

// Runs every slot with the given command-line arguments and returns QTest's result, zero when all
// pass.
int runSubtreeTransferTests(int argc, char** argv) {
    TestSubtreeTransfer t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_SubtreeTransfer.moc"
