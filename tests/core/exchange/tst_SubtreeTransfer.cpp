// Subtrees as text and files: serial names for clashes, reading a copied controller or item
// into nodes named and keyed for their new place, refusing what cannot be pasted or
// imported, and export followed by import giving back the same subtree.
#include "DocumentFixtures.h"
#include "NodeObjects.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/InsertSubtree.h"
#include "core/document/commands/RemoveNodes.h"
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
        if (!r.node)
            return nullptr;
        auto* command = new InsertSubtree(doc, parent, r.node, true, QString());
        doc.push(command);
        return command->node();
    }
    int lastMessage = 0;
};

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

    void pastedControllersAreRenamedAndRekeyed() {
        Doc d;
        const QString xml = d.copy(QStringLiteral("Engine\\RC1"));
        for (const char* expected : {"RC1_1", "RC1_2"}) {
            TreeNode* pasted = d.paste(xml, Kind::Controller);
            QVERIFY(pasted);
            const QString name = QString::fromLatin1(expected);
            QCOMPARE(pasted->text(), name);
            QCOMPARE(pasted->parent(), d.doc.root());
            for (const QString& key : keysBelow(pasted))
                QCOMPARE(key, d.node(key)->FullPath());
            const auto* ctrl = TreeRules::controllerOf(pasted);
            QCOMPARE(ctrl->RSQLCtrlName, name);
            QCOMPARE(ctrl->m_strCtrlName, name);
            TreeNode* temp = d.node("Engine\\" + name + "\\G1\\Temp");
            QVERIFY(temp);
            QCOMPARE(TreeRules::itemOf(temp)->m_strCtrlName, name);
            QCOMPARE(TreeRules::itemOf(temp)->FullName(), temp->key());
            QCOMPARE(TreeRules::groupOf(temp->parent())->m_strCtrlName, name);
            QVERIFY(!pasted->isSelected() || d.doc.selectedNode() == pasted);
        }
        // The originals are untouched; counters and the default list follow.
        QCOMPARE(TreeRules::itemOf(d.node("Engine\\RC1\\G1\\Temp"))->m_strCtrlName, QStringLiteral("RC1"));
        QCOMPARE(d.state.controllerCount(), 4);
        QCOMPARE(d.state.itemCount(), 7);
        QCOMPARE(d.doc.defaultControllers(), (QStringList{"RC1", "RC2", "RC1_1", "RC1_2"}));
    }

    void pastedItemsTakeTheirNewPlace_data() {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<bool>("member");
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
        const QByteArray before = d.saved();
        TreeNode* pasted = d.paste(d.copy(copied), Kind::Item, destination);
        QVERIFY(pasted);
        QCOMPARE(pasted->key(), key);
        QCOMPARE(pasted->parent(), d.node(destination));
        const auto* item = TreeRules::itemOf(pasted);
        QCOMPARE(item->m_strItemName, itemName);
        QCOMPARE(item->IsGroupMember, member);
        QCOMPARE(item->FullName(), key);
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
        QVERIFY(SubtreeTransfer::exportFile(*d.node(QStringLiteral("Engine\\RC1")), file));

        // The controller is still there: refused by name.
        SubtreeTransfer::Result r = SubtreeTransfer::readImport(file, d.doc.nodes());
        QVERIFY(!r.node);
        QCOMPARE(r.messageId, 109);
        QCOMPARE(r.argument, QStringLiteral("RC1"));

        TreeNode* rc1 = d.node(QStringLiteral("Engine\\RC1"));
        d.doc.push(new RemoveNodes(d.doc, *rc1, TreeRules::nodeAfterRemoval(rc1), QString()));
        const QByteArray withoutRc1 = d.saved();
        r = SubtreeTransfer::readImport(file, d.doc.nodes());
        QVERIFY(r.node);
        auto* command = new InsertSubtree(d.doc, d.doc.root(), r.node, false, QString());
        d.doc.push(command);
        QString again;
        QVERIFY(SubtreeTransfer::serialize(*command->node(), again));
        // The same subtree; only its previous sibling differs, as it now comes after RC2.
        const QRegularExpression previous(QStringLiteral("\t<Previous(/>|>[^<]*</Previous>)\r\n"));
        QCOMPARE(QString(again).remove(previous), QString(exported).remove(previous));
        QVERIFY(again != exported);
        QCOMPARE(d.state.controllerCount(), 2);
        QCOMPARE(d.state.itemCount(), 3);
        QVERIFY(d.doc.defaultControllers().contains(QStringLiteral("RC1")));
        d.doc.undoStack().undo();
        QCOMPARE(d.saved(), withoutRc1);
        QCOMPARE(d.state.controllerCount(), 1);
    }

    void importRefusals_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<int>("message");
        QTest::newRow("a whole document") << fixtures::sampleDocument() << 108;
        QTest::newRow("no file") << QByteArray() << 153;
        QTest::newRow("not XML at all") << QByteArray("PK zip data") << 20006;
        QTest::newRow("an item, not a controller")
            << fixtures::serialize(*fixtures::makeSampleTree().temp).toUtf8() << 20006;
    }

    void importRefusals() {
        QFETCH(QByteArray, content);
        QFETCH(int, message);
        Doc d;
        const QString file = d.dir.filePath(QStringLiteral("in.plx"));
        if (!content.isEmpty())
            QVERIFY(fixtures::writeAll(file, content));
        const QByteArray before = d.saved();
        const SubtreeTransfer::Result r = SubtreeTransfer::readImport(file, d.doc.nodes());
        QVERIFY(!r.node);
        QCOMPARE(r.messageId, message);
        QCOMPARE(d.saved(), before);
    }
};

int runSubtreeTransferTests(int argc, char** argv) {
    TestSubtreeTransfer t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_SubtreeTransfer.moc"
