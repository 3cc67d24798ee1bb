// The configuration document's answers to the serializer (classes, counters, values kept
// as text, node images) and loading and saving through DocumentFile.
#include "DocumentFixtures.h"

#include "core/model/NodeImages.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/document/DocumentFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pellor;

namespace {

// Cuts the sample document just after the nth (1-based) occurrence of marker.
QByteArray sampleCutAfter(const QByteArray& marker, int nth) {
    const QByteArray doc = fixtures::sampleDocument();
    qsizetype at = -1;
    // Each search starts one byte past the previous hit, so with nth = 2 the second search skips
    // the first marker and the cut ends right after the closing '>' of the second one. When the
    // last search fails the result is empty, and the load test rejects empty content before using
    // it.
    for (int i = 0; i < nth; ++i)
        at = doc.indexOf(marker, at + 1);
    return at < 0 ? QByteArray() : doc.left(at + marker.size());
}

// Builds a document holding one node whose key and text are N, so tests can find it with
// nodeByKey("N"). The given image number goes into both Image and SelectedImage, the Tag element
// is inserted as passed (an empty one leaves the node without an object), and the ForeColor
// element is added only when foreColor is true.
QByteArray imageNode(const QByteArray& type, const QByteArray& tag, const QByteArray& image,
                     bool foreColor) {
    return fixtures::documentWith(
        "<INode Object=\"True\" Type=\"" + type + "\" Name=\"N\"><Image>" + image +
        "</Image><Key VT=\"8\">N</Key><SelectedImage>" + image + "</SelectedImage>" + tag +
        "<Text VT=\"8\">N</Text>" + (foreColor ? "<ForeColor>-2147483640</ForeColor>" : "") +
        "</INode>");
}

QStringList entriesOf(const QString& dir) {
    // Hidden entries are listed too and . and .. are left out, so any extra file in the folder,
    // hidden or not, shows up in the comparison.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestDocumentOwner : public QObject {
    Q_OBJECT

private slots:
    void createObjectByName_data();
    void createObjectByName();
    void countersFollowTheObjectsCreated_data();
    void countersFollowTheObjectsCreated();
    void valuesThatStayText_data();
    void valuesThatStayText();
    void imagesChosenAtForeColor_data();
    void imagesChosenAtForeColor();
    void loadShowsTheRootAndLinkImages();
    void saveReplacesTheFileAndClearsModified();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
};

void TestDocumentOwner::createObjectByName_data() {
    // Only the rows marked true give an object, each for an exact class name. A name differing
    // only in letter case, the settings class, INode and the empty name give none, and only a
    // controller or an item raises its counter, by one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("created");
    QTest::addColumn<int>("controllers");
    QTest::addColumn<int>("items");
    QTest::newRow("workspace") << "clsPellorWorkspace" << true << 0 << 0;
    QTest::newRow("controller") << "clsPellorController" << true << 1 << 0;
    QTest::newRow("collection") << "Collection" << true << 0 << 0;
    QTest::newRow("trigger item") << "clsPellorTriggerItem" << true << 0 << 0;
    QTest::newRow("trigger entry") << "clsPellorTriggerInfo" << true << 0 << 0;
    QTest::newRow("item") << "clsPellorItem" << true << 0 << 1;
    QTest::newRow("group") << "clsPellorGroup" << true << 0 << 0;
    QTest::newRow("settings class") << "clsPellorData" << false << 0 << 0;
    QTest::newRow("other case") << "clspellorItem" << false << 0 << 0;
    QTest::newRow("node") << "INode" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
}

void TestDocumentOwner::createObjectByName() {
    QFETCH(QString, name);
    QFETCH(bool, created);
    QFETCH(int, controllers);
    QFETCH(int, items);
    // A fresh state, serializer and owner for each row, so the counters start from zero and
    // reflect this one call.
    ProgramState state;
    clsNodesSerializer serializer;
    DocumentOwner owner(state, serializer);
    // The view points into utf8, which stays alive for the call, and the size is passed
    // explicitly, so nothing relies on a terminating zero.
    const QByteArray utf8 = name.toUtf8();
    const ObjectRef object =
        owner.CreateObjectByName(std::string_view(utf8.constData(), size_t(utf8.size())));
    QCOMPARE(bool(object), created);
    // A created object reports the same type name it was asked for.
    if (object)
        QCOMPARE(object->typeName(), name);
    QCOMPARE(state.controllerCount(), controllers);
    QCOMPARE(state.itemCount(), items);

    // Objects are only constructed: a workspace from a document starts empty.
    if (name == u"clsPellorWorkspace") {
        // The retry interval of the new workspace reads back as the text 0.
        Variant v;
        QVERIFY(object->getProperty("m_lRetryInterval", v));
        QCOMPARE(v.text(), QStringLiteral("0"));
    }
}

void TestDocumentOwner::countersFollowTheObjectsCreated_data() {
    // Rows give the file content, whether load succeeds, the counters and node count expected
    // afterwards, and a text the error must contain; an empty reason matches any error.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("controllers");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("nodes");
    QTest::addColumn<QString>("reason"); // a part of the error

    const QByteArray itemTag = "<clsPellorItem Object=\"True\" Property=\"Tag\">";
    const QByteArray ctrlTag = "<clsPellorController Object=\"True\" Property=\"Tag\">";
    // The full sample has 7 nodes (Engine, RC1, G1, Temp, Pressure, RC2 and 温度), with 2
    // controllers and 3 items.
    QTest::newRow("whole document") << fixtures::sampleDocument() << true << 2 << 3 << 7 << "";
    // Cut right after the second controller's Tag opening: both controller objects are already
    // counted, RC2's item is not, and the 6 nodes read so far stay in the tree even though load
    // fails.
    QTest::newRow("cut inside the second controller")
        << sampleCutAfter(ctrlTag, 2) << false << 2 << 2 << 6 << "";
    // Cut after the Pressure node opens, then given a Tag of an unknown class. Only RC1 and Temp
    // have objects by then, giving 1 controller and 1 item, and Engine, RC1, G1, Temp and Pressure
    // make 5 nodes; the error names the class.
    QTest::newRow("unknown class for the second item")
        << sampleCutAfter("<INode Object=\"True\" Type=\"clsPellorItem\" Name=\"Pressure\">", 1) +
               "<clsPellorWidget Object=\"True\" "
               "Property=\"Tag\"><m_bEnabled>True</m_bEnabled></clsPellorWidget>"
               "<Text VT=\"8\">Pressure</Text></INode></INode></INode></INodes>"
        << false << 1 << 1 << 5 << "clsPellorWidget";
}

// The counters count every controller and item object created, also in a document that
// fails half-way; the elapsed time is refreshed once per item.
void TestDocumentOwner::countersFollowTheObjectsCreated() {
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(int, controllers);
    QFETCH(int, items);
    QFETCH(int, nodes);
    QFETCH(QString, reason);
    // Catches a marker that sampleCutAfter did not find.
    QVERIFY(!content.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.plr"));
    QVERIFY(fixtures::writeAll(path, content));

    ProgramState state;
    // Both counters start at 5, so the expected values show that load resets them instead of
    // adding to them.
    for (int i = 0; i < 5; ++i) {
        state.incrementControllerCount();
        state.incrementItemCount();
    }
    auto tree = std::make_shared<NodeTree>();
    // A node from before the load, which must be gone afterwards whether load succeeds or fails.
    tree->add(nullptr, "Old", "Old");
    DocumentFile document(state);
    int refreshes = 0;
    // Counts progress callbacks; the row's item count is expected.
    document.setProgressHandler([&] { ++refreshes; });

    QCOMPARE(document.load(path, tree, NodeImages::RootPellor), ok);
    QCOMPARE(state.controllerCount(), controllers);
    QCOMPARE(state.itemCount(), items);
    QCOMPARE(tree->Count(), nodes);
    QCOMPARE(tree->nodeByKey("Old"), nullptr);
    QCOMPARE(refreshes, items);
    if (!ok) {
        // A failed load names the file in its error as well as the row's reason.
        QVERIFY(document.errorString().contains(path));
        QVERIFY2(document.errorString().contains(reason), qPrintable(document.errorString()));
    }
}

// Rows give one item's elements, the member read back and its expected text. With m_lInitDataType
// 9 the initial data keeps its written text (0012, 1E3); with type 3 it is read as a number,
// giving 12 and 1000. The type counts only when it comes before the data: written after it, 0012
// still turns into 12. VT 8 keeps the text whatever the type.
void TestDocumentOwner::valuesThatStayText_data() {
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("initial data of type 9")     << "<m_lInitDataType>9</m_lInitDataType><m_strInitData>0012</m_strInitData>" << "m_strInitData" << "0012";
    QTest::newRow("initial data of type 3")     << "<m_lInitDataType>3</m_lInitDataType><m_strInitData>0012</m_strInitData>" << "m_strInitData" << "12";
    QTest::newRow("exponent, type 9")           << "<m_lInitDataType>9</m_lInitDataType><m_strInitData>1E3</m_strInitData>" << "m_strInitData" << "1E3";
    QTest::newRow("exponent, type 3")           << "<m_lInitDataType>3</m_lInitDataType><m_strInitData>1E3</m_strInitData>" << "m_strInitData" << "1000";
    QTest::newRow("type given after the data")  << "<m_strInitData>0012</m_strInitData><m_lInitDataType>9</m_lInitDataType>" << "m_strInitData" << "12";
    QTest::newRow("initial data with VT 8")     << "<m_lInitDataType>3</m_lInitDataType><m_strInitData VT=\"8\">0012</m_strInitData>" << "m_strInitData" << "0012";
    // The [G1] prefix of the item name, the controller name and IsGroupMember True build the full
    // name Engine\RC1\G1\Temp. -1 reads as True, and a comma is kept in a String member but turns
    // a Long member into 0.
    QTest::newRow("group member True")          << "<m_strItemName VT=\"8\">[G1]Temp</m_strItemName><m_strCtrlName VT=\"8\">RC1</m_strCtrlName><IsGroupMember>True</IsGroupMember>" << "FullName" << "Engine\\RC1\\G1\\Temp";
    QTest::newRow("group member -1")            << "<IsGroupMember>-1</IsGroupMember>" << "IsGroupMember" << "True";
    QTest::newRow("group member False")         << "<IsGroupMember>False</IsGroupMember>" << "IsGroupMember" << "False";
    QTest::newRow("comma in a String")          << "<m_strOption>1,000</m_strOption>" << "m_strOption" << "1,000";
    QTest::newRow("comma in a Long")            << "<m_lMask>1,000</m_lMask>" << "m_lMask" << "0";
    // clang-format on
}

void TestDocumentOwner::valuesThatStayText() {
    QFETCH(QString, elements);
    QFETCH(QString, member);
    QFETCH(QString, expected);
    fixtures::DocumentReader reader;
    auto item = std::make_shared<clsPellorItem>();
    // The item element is deserialized on its own into a new item, with an empty third argument;
    // on failure the serializer's error is shown.
    const QString xml =
        QString::fromUtf8(fixtures::utf8Head()) +
        QStringLiteral("<clsPellorItem Object=\"True\">%1</clsPellorItem>").arg(elements);
    QVERIFY2(reader.serializer.Deserialize(item, xml, {}),
             qPrintable(reader.serializer.errorString()));
    Variant v;
    // getProperty takes a C string name, so the member is converted to Latin-1 first.
    QVERIFY(item->getProperty(member.toLatin1().constData(), v));
    QCOMPARE(v.text(), expected);
}

void TestDocumentOwner::imagesChosenAtForeColor_data() {
    // Each row writes a node with Image 5 and the given Tag, with or without ForeColor, and gives
    // the image the node must show after reading.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("foreColor");
    QTest::addColumn<int>("image");

    auto tag = [](const QByteArray& cls, const QByteArray& fields) {
        return "<" + cls + " Object=\"True\" Property=\"Tag\">" + fields + "</" + cls + ">";
    };
    const QByteArray item = "clsPellorItem";
    const QByteArray ctrl = "clsPellorController";
    // clang-format off
    QTest::newRow("workspace")                 << QByteArray("clsPellorWorkspace") << tag("clsPellorWorkspace", "") << true << 22;
    QTest::newRow("controller")                << ctrl << tag(ctrl, "<m_lImageIndex>99</m_lImageIndex>") << true << 1;
    QTest::newRow("disabled alias controller") << ctrl << tag(ctrl, "<m_bEnabled>False</m_bEnabled><m_lType>1</m_lType>") << true << 45;
    QTest::newRow("plain item")                << item << tag(item, "") << true << 2;
    QTest::newRow("linked item")               << item << tag(item, "<LinkItem VT=\"8\">RC2\\Level</LinkItem>") << true << 6;
    QTest::newRow("disabled linked item")      << item << tag(item, "<m_bEnabled>False</m_bEnabled><LinkItem VT=\"8\">Level</LinkItem>") << true << 9;
    QTest::newRow("linked read-only array")    << item << tag(item, "<m_lType>2</m_lType><m_lAttribute>1</m_lAttribute><LinkItem VT=\"8\">X</LinkItem>") << true << 29;
    QTest::newRow("unknown item type")         << item << tag(item, "<m_lType>7</m_lType>") << true << 2;
    // A group, a node without Tag and an item without ForeColor all keep the written 5.
    QTest::newRow("group keeps its image")     << QByteArray("clsPellorGroup") << tag("clsPellorGroup", "") << true << 5;
    QTest::newRow("node without Tag")          << QByteArray("Empty") << QByteArray() << true << 5;
    QTest::newRow("item without ForeColor")    << item << tag(item, "<LinkItem VT=\"8\">X</LinkItem>") << false << 5;
    // clang-format on
}

void TestDocumentOwner::imagesChosenAtForeColor() {
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, tag);
    QFETCH(bool, foreColor);
    QFETCH(int, image);
    fixtures::DocumentReader reader;
    // Every row writes the same image number 5, so any other result comes from the reader's
    // choice.
    QVERIFY2(reader.readText(QString::fromUtf8(imageNode(type, tag, "5", foreColor))),
             qPrintable(reader.serializer.errorString()));
    const TreeNode* node = reader.tree->nodeByKey("N");
    QVERIFY(node);
    QCOMPARE(node->image(), image);
    QCOMPARE(node->selectedImage(), image);
    // For items and controllers the chosen image is also written into m_lImageIndex. Without
    // ForeColor the node keeps 5, but the object holds the default: 2 for an item, 1 for a
    // controller.
    if (node->tag() && (type == "clsPellorItem" || type == "clsPellorController")) {
        Variant stored;
        QVERIFY(node->tag()->getProperty("m_lImageIndex", stored));
        QCOMPARE(stored.text(), QString::number(foreColor                 ? image
                                                : type == "clsPellorItem" ? 2
                                                                          : 1));
    }
}

void TestDocumentOwner::loadShowsTheRootAndLinkImages() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.plr"));
    // The second item has no ForeColor, so only the pass after loading gives it its image.
    QByteArray doc = fixtures::sampleDocument();
    // The ForeColor searched for is the first one after the 温度 node opens, and 12 is the length of
    // </ForeColor>, so the whole element is removed, closing tag included.
    const qsizetype level = doc.indexOf("Name=\"温度\"");
    const qsizetype fore = doc.indexOf("<ForeColor>", level);
    doc.remove(fore, doc.indexOf("</ForeColor>", fore) + 12 - fore);
    // Every written image 2 becomes 99, so a 2 read back can only have been set after loading.
    doc.replace("<Image>2</Image>", "<Image>99</Image>");
    QVERIFY(fixtures::writeAll(path, doc));

    ProgramState state;
    auto tree = std::make_shared<NodeTree>();
    DocumentFile document(state);
    // RootKelvo is passed here, where the other load test passes RootPellor; the root and its
    // selected image take whichever is given.
    QVERIFY2(document.load(path, tree, NodeImages::RootKelvo), qPrintable(document.errorString()));
    QCOMPARE(tree->firstNode()->image(), NodeImages::RootKelvo);
    QCOMPARE(tree->firstNode()->selectedImage(), NodeImages::RootKelvo);
    // 温度 lost its ForeColor yet shows 2 after the pass; the other nodes keep the images chosen
    // while reading, and the group keeps the Group image.
    QCOMPARE(tree->nodeByKey("Engine\\RC2\\温度")->image(), 2);
    QCOMPARE(tree->nodeByKey("Engine\\RC1\\Pressure")->image(), 29);
    QCOMPARE(tree->nodeByKey("Engine\\RC2")->image(), 45);
    QCOMPARE(tree->nodeByKey("Engine\\RC1\\G1")->image(), NodeImages::Group);
}

void TestDocumentOwner::saveReplacesTheFileAndClearsModified() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.plr"));
    // The old file is longer than nothing, and the new content must equal the sample byte for
    // byte, so no tail of the old content may survive.
    QVERIFY(fixtures::writeAll(path, "previous content that is longer than nothing"));
    const fixtures::SampleTree t = fixtures::makeSampleTree();
    ProgramState state;
    // Modified is set first so that a successful save is seen clearing it.
    state.setModified(true);
    DocumentFile document(state);
    QVERIFY2(document.save(*t.tree, path), qPrintable(document.errorString()));
    QVERIFY(!state.isModified());
    QCOMPARE(fixtures::readAll(path), fixtures::sampleDocument());
    // The folder must hold only the target afterwards.
    QCOMPARE(entriesOf(dir.path()), QStringList{"doc.plr"});
}

void TestDocumentOwner::failedSaveKeepsThePreviousFile_data() {
    // Two targets save cannot write: a path whose parent is a regular file, and an existing
    // folder.
    QTest::addColumn<QString>("kind");
    QTest::newRow("parent is a regular file") << "below a file";
    QTest::newRow("target is a folder") << "folder";
}

void TestDocumentOwner::failedSaveKeepsThePreviousFile() {
    QFETCH(QString, kind);
    // A file and a non-empty folder exist before the save. The checks after the failure show that
    // neither was touched, that no other entry appeared in either place, that an error is reported
    // and that the document stays modified.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doc.plr"));
    QVERIFY(fixtures::writeAll(file, "previous"));
    const QString folder = dir.filePath(QStringLiteral("folder.plr"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(fixtures::writeAll(folder + QStringLiteral("/inside"), "kept"));
    const QString target = kind == u"folder" ? folder : file + QStringLiteral("/new.plr");

    const fixtures::SampleTree t = fixtures::makeSampleTree();
    ProgramState state;
    state.setModified(true);
    DocumentFile document(state);
    QVERIFY(!document.save(*t.tree, target));
    QVERIFY(!document.errorString().isEmpty());
    QVERIFY(state.isModified());
    QCOMPARE(fixtures::readAll(file), QByteArray("previous"));
    QCOMPARE(fixtures::readAll(folder + QStringLiteral("/inside")), QByteArray("kept"));
    QCOMPARE(entriesOf(dir.path()), (QStringList{"doc.plr", "folder.plr"}));
    QCOMPARE(entriesOf(folder), QStringList{"inside"});
}

int runDocumentOwnerTests(int argc, char** argv) {
    // Runs every test slot of the class with the program's arguments and returns the QTest result.
    TestDocumentOwner test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DocumentOwner.moc"
