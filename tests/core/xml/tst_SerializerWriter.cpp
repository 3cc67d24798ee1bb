// What the serializer writes: declaration and line ends, element structure and order, the
// node element's properties, attributes, value texts and escaping.
#include "DocumentFixtures.h"

#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerInfo.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/xml/SerializerEvents.h"
#include "core/xml/XmlWriter.h"

#include <QIODevice>
#include <cerrno>

#include <QTest>

using namespace pellor;
using fixtures::XmlElement;

namespace {

// Parses the serializer's text into a fixture element tree. On a parse error it only warns and
// returns root as parseXml left it, so the comparisons that follow report the failure instead of
// this helper stopping the test.
XmlElement parsed(const QString& xml) {
    XmlElement root;
    QString error;
    if (!fixtures::parseXml(xml, root, &error))
        qWarning("not well-formed: %s", qPrintable(error));
    return root;
}

// Expected order of a node element's own property children. "Previous" appears only when the node
// has an earlier sibling. The entry "<Tag>" marks where the Tag's object element goes, named after
// its type, and it is dropped for a node without a Tag. Any child INode elements come after all of
// these.
const QStringList kNodeProperties = {"Expanded", "ExpandedImage", "Image",  "Key",     "Previous",
                                     "Selected", "SelectedImage", "Sorted", "<Tag>",   "Text",
                                     "Visible",  "BackColor",     "Bold",   "Checked", "ForeColor"};

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot of
// the same name without the suffix, and QFETCH reads each row's columns by name.
class TestSerializerWriter : public QObject {
    Q_OBJECT

private slots:
    void aFullDiskSaysSo();
    void declarationAndLineEnds_data();
    void declarationAndLineEnds();
    void rootWithTwoControllers();
    void nodePropertyOrder_data();
    void nodePropertyOrder();
    void singleNodeWritesItsSubtreeOnly_data();
    void singleNodeWritesItsSubtreeOnly();
    void objectElementsFollowTheMemberTable_data();
    void objectElementsFollowTheMemberTable();
    void triggersAreWrittenAsACollection();
    void vtOnlyOnStringMembers_data();
    void vtOnlyOnStringMembers();
    void valueTexts_data();
    void valueTexts();
    void ignoreListsAndIgnoredObjects();
    void ownerMayChangeWrittenValues();
};

// The two flags choose the encoding named in the declaration. UTF-8 needs both flags; Unicode
// without UTF8 gives UTF-16. Without Unicode the UTF8 flag has no effect and the declaration names
// Shift_JIS, as the last row checks.
void TestSerializerWriter::declarationAndLineEnds_data() {
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8") << true << true << "UTF-8";
    QTest::newRow("UTF-16") << true << false << "UTF-16";
    QTest::newRow("ANSI") << false << false << "Shift_JIS";
    QTest::newRow("UTF8 without Unicode") << false << true << "Shift_JIS";
}

// The whole text of a small object: declaration, CR LF, one element per line, a property
// holding the empty string as an element without text, VT="8" on String members only.
void TestSerializerWriter::declarationAndLineEnds() {
    QFETCH(bool, unicode);
    QFETCH(bool, utf8);
    QFETCH(QString, encoding);
    // A default-constructed entry, so the expected text holds the defaults: m_lAction 0,
    // m_lCondition -1, and three empty strings written as self-closed elements.
    clsPellorTriggerInfo entry;
    const QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n"
                                            "<clsPellorTriggerInfo Object=\"True\">\r\n"
                                            "\t<m_lAction>0</m_lAction>\r\n"
                                            "\t<m_strExeFile VT=\"8\"/>\r\n"
                                            "\t<m_strExeParams VT=\"8\"/>\r\n"
                                            "\t<m_lCondition>-1</m_lCondition>\r\n"
                                            "\t<m_strThreshold VT=\"8\"/>\r\n"
                                            "</clsPellorTriggerInfo>")
                                 .arg(encoding);
    // An exact comparison of the whole text, so the closing root tag ends without a trailing CR
    // LF.
    QCOMPARE(fixtures::serialize(entry, unicode, utf8), expected);

    // A whole tree: every line ends in CR LF (no multi-line texts in this one).
    NodeTree tree;
    auto root = tree.add(nullptr, "Engine", "Engine", 22, 22);
    root->setTag(std::make_shared<clsPellorWorkspace>());
    tree.add(root.get(), "Engine\\RC1", "RC1")->setTag(std::make_shared<clsPellorController>());
    QString xml = fixtures::serialize(tree, unicode, utf8);
    // Only the declaration line is compared here. indexOf finds the LF of its CR LF, and the +1
    // keeps that LF inside the prefix.
    QVERIFY(xml.startsWith(expected.left(expected.indexOf(u'\n') + 1)));
    // Once every CR LF pair is removed, no lone CR may remain. Any CR inside a value must
    // therefore have been written as a character reference rather than as a raw CR.
    xml.remove(QStringLiteral("\r\n"));
    QVERIFY(!xml.contains(u'\r'));
    // The default script is the one multi-line value: its line ends are &#13; and LF.
    QCOMPARE(xml.count(u'\n'), 3);
}

void TestSerializerWriter::rootWithTwoControllers() {
    NodeTree tree;
    auto root = tree.add(nullptr, "Engine", "Engine", 22, 22);
    auto ws = std::make_shared<clsPellorWorkspace>();
    // Initialize fills in the workspace's members; the model name "Kelvo" is checked below.
    ws->Initialize();
    root->setTag(ws);
    for (const QString& name : {QStringLiteral("RC1"), QStringLiteral("RC2")}) {
        auto c = std::make_shared<clsPellorController>();
        // Initialize(name) also sets RSQLCtrlName to the name, which the last check of this test
        // reads back for RC2.
        c->Initialize(name);
        tree.add(root.get(), QStringLiteral("Engine\\") + name, name, 1, 1)->setTag(c);
    }

    // Serialized with the helper's default flags. The document root is INodes, and it wraps
    // exactly one INode for the tree's root node.
    const XmlElement doc = parsed(fixtures::serialize(tree));
    QCOMPARE(doc.name, QStringLiteral("INodes"));
    QCOMPARE(doc.attributes, (QMap<QString, QString>{{"Object", "True"}}));
    QCOMPARE(doc.childNames(), QStringList{"INode"});

    const XmlElement& engine = doc.children[0];
    QCOMPARE(engine.attributes,
             (QMap<QString, QString>{
                 {"Object", "True"}, {"Type", "clsPellorWorkspace"}, {"Name", "Engine"}}));
    // The Tag's object element sits between Sorted and Text, and the two child nodes follow all
    // properties. Previous is absent because the root has no earlier sibling.
    QCOMPARE(engine.childNames(),
             (QStringList{"Expanded", "ExpandedImage", "Image", "Key", "Selected", "SelectedImage",
                          "Sorted", "clsPellorWorkspace", "Text", "Visible", "BackColor", "Bold",
                          "Checked", "ForeColor", "INode", "INode"}));
    QCOMPARE(engine.child("Key")->text, QStringLiteral("Engine"));
    QCOMPARE(engine.child("Image")->text, QStringLiteral("22"));
    const XmlElement* tag = engine.child("clsPellorWorkspace");
    QCOMPARE(tag->attributes, (QMap<QString, QString>{{"Object", "True"}, {"Property", "Tag"}}));
    QCOMPARE(tag->child("m_strModelName")->text, QStringLiteral("Kelvo"));

    // Previous holds the earlier sibling's name, so only RC2 has one. Neither node carries an
    // Index attribute, since Index is on the default ignore list.
    const auto controllers = engine.childrenNamed("INode");
    QCOMPARE(controllers[0]->attributes.value("Name"), QStringLiteral("RC1"));
    QCOMPARE(controllers[1]->attributes.value("Name"), QStringLiteral("RC2"));
    QCOMPARE(controllers[0]->child("Key")->text, QStringLiteral("Engine\\RC1"));
    QCOMPARE(controllers[1]->child("Previous")->text, QStringLiteral("RC1"));
    QVERIFY(!controllers[0]->child("Previous"));
    QVERIFY(!controllers[0]->attributes.contains("Index"));
    QCOMPARE(controllers[1]->child("clsPellorController")->child("RSQLCtrlName")->text,
             QStringLiteral("RC2"));
}

void TestSerializerWriter::nodePropertyOrder_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasPrevious");
    QTest::addColumn<QString>("tagType");
    // childNodes is the number of INode children expected after the properties. An empty tagType
    // marks a node without a Tag.
    QTest::addColumn<int>("childNodes");
    // clang-format off
    QTest::newRow("root")                       << "Engine"               << "Engine"   << false << "clsPellorWorkspace"  << 2;
    QTest::newRow("controller after a sibling") << "Engine\\RC2"          << "RC2"      << true  << "clsPellorController" << 1;
    QTest::newRow("group")                      << "Engine\\RC1\\G1"      << "G1"       << false << "clsPellorGroup"      << 1;
    QTest::newRow("item after a sibling")       << "Engine\\RC1\\Pressure" << "Pressure" << true  << "clsPellorItem"       << 0;
    QTest::newRow("node without Tag")           << "Engine\\RC1\\Bare"    << "Bare"     << true  << ""                    << 0;
    // clang-format on
}

void TestSerializerWriter::nodePropertyOrder() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, hasPrevious);
    QFETCH(QString, tagType);
    QFETCH(int, childNodes);
    fixtures::SampleTree t = fixtures::makeSampleTree();
    // Bare has no Tag and is appended under RC1 after Pressure, so it has a previous sibling. It
    // does not change the child counts of the other rows.
    t.tree->add(t.rc1, "Engine\\RC1\\Bare", "Bare");
    const TreeNode* source = t.tree->nodeByKey(key);
    QVERIFY(source);

    const XmlElement e = parsed(fixtures::serialize(*source));
    QCOMPARE(e.name, QStringLiteral("INode"));
    // A node without a Tag is still typed, with the text "Empty".
    QCOMPARE(e.attributes.value("Type"), tagType.isEmpty() ? QStringLiteral("Empty") : tagType);
    QCOMPARE(e.attributes.value("Name"), name);

    QStringList expected;
    // Builds the expected child list from kNodeProperties. For example, the group row skips
    // Previous, puts clsPellorGroup in the Tag position and ends with one INode for Temp.
    for (const QString& p : kNodeProperties) {
        if (p == u"Previous" && !hasPrevious)
            continue;
        if (p == u"<Tag>") {
            if (!tagType.isEmpty())
                expected << tagType;
            continue;
        }
        expected << p;
    }
    for (int i = 0; i < childNodes; ++i)
        expected << QStringLiteral("INode");
    QCOMPARE(e.childNames(), expected);
}

void TestSerializerWriter::singleNodeWritesItsSubtreeOnly_data() {
    QTest::addColumn<QString>("key");
    // nodes lists the Name of every INode in document order, each parent before its children. An
    // empty key means the whole tree.
    QTest::addColumn<QStringList>("nodes");
    QTest::newRow("whole tree") << QString() << QStringList{"Engine",   "RC1", "G1",  "Temp",
                                                            "Pressure", "RC2", "温度"};
    QTest::newRow("first controller")
        << "Engine\\RC1" << QStringList{"RC1", "G1", "Temp", "Pressure"};
    QTest::newRow("group") << "Engine\\RC1\\G1" << QStringList{"G1", "Temp"};
    QTest::newRow("last item of a controller")
        << "Engine\\RC1\\Pressure" << QStringList{"Pressure"};
    QTest::newRow("last controller") << "Engine\\RC2" << QStringList{"RC2", "温度"};
}

void TestSerializerWriter::singleNodeWritesItsSubtreeOnly() {
    QFETCH(QString, key);
    QFETCH(QStringList, nodes);
    const fixtures::SampleTree t = fixtures::makeSampleTree();
    // The tree and a node are both SerialObjects. The cast gives the conditional expression one
    // type, so either one can be serialized through the same call.
    const SerialObject* source =
        key.isEmpty() ? static_cast<const SerialObject*>(t.tree.get()) : t.tree->nodeByKey(key);
    QVERIFY(source);
    const XmlElement doc = parsed(fixtures::serialize(*source));
    QCOMPARE(doc.nodeNames(), nodes);
}

void TestSerializerWriter::objectElementsFollowTheMemberTable_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("className");
    // The expected text of each class's ClassAttribute element.
    QTest::addColumn<QString>("classAttribute");
    QTest::newRow("workspace") << "Engine"
                               << "clsPellorWorkspace"
                               << "0";
    QTest::newRow("controller") << "Engine\\RC1"
                                << "clsPellorController"
                                << "1";
    QTest::newRow("group") << "Engine\\RC1\\G1"
                           << "clsPellorGroup"
                           << "3";
    QTest::newRow("item") << "Engine\\RC1\\Pressure"
                          << "clsPellorItem"
                          << "2";
}

// Every property is written, read-only ones included, in member order; a property holding
// an object becomes the nested object element.
void TestSerializerWriter::objectElementsFollowTheMemberTable() {
    QFETCH(QString, key);
    QFETCH(QString, className);
    QFETCH(QString, classAttribute);
    const fixtures::SampleTree t = fixtures::makeSampleTree();
    // The node's Tag object is serialized on its own, without the node around it.
    const SerialObject& object = *t.tree->nodeByKey(key)->tag();

    QStringList expected;
    // Expected children are the Property-kind members in member-table order; other kinds are not
    // written. m_mapTrigger holds a collection, so its element is named Collection instead of the
    // member name.
    for (const MemberInfo& m : object.classInfo().members())
        if (m.kind == MemberKind::Property)
            expected << (QLatin1String(m.name) == u"m_mapTrigger" ? QStringLiteral("Collection")
                                                                  : QString::fromLatin1(m.name));
    const XmlElement e = parsed(fixtures::serialize(object));
    QCOMPARE(e.name, className);
    // A top-level object carries only Object="True". The Property attribute appears only on
    // objects nested inside another element.
    QCOMPARE(e.attributes, (QMap<QString, QString>{{"Object", "True"}}));
    QCOMPARE(e.childNames(), expected);
    QCOMPARE(e.child("ClassAttribute")->text, classAttribute);
    // An item's FullName is its node key, backslashes included.
    if (className == u"clsPellorItem")
        QCOMPARE(e.child("FullName")->text, QStringLiteral("Engine\\RC1\\Pressure"));
}

void TestSerializerWriter::triggersAreWrittenAsACollection() {
    const fixtures::SampleTree t = fixtures::makeSampleTree();
    const XmlElement ctrl = parsed(fixtures::serialize(*t.rc1->tag()));
    const XmlElement* collection = ctrl.child("Collection");
    QVERIFY(collection);
    // The collection element records, in Property, which member it came from.
    QCOMPARE(collection->attributes,
             (QMap<QString, QString>{{"Object", "True"}, {"Property", "m_mapTrigger"}}));
    QCOMPARE(collection->childNames(), QStringList{"clsPellorTriggerItem"});

    const XmlElement& trigger = collection->children[0];
    // Index numbers collection entries from 1. The trigger item writes its name, then one
    // clsPellorTriggerInfo element per entry, then Count, here 2.
    QCOMPARE(trigger.attributes, (QMap<QString, QString>{{"Object", "True"}, {"Index", "1"}}));
    QCOMPARE(trigger.childNames(),
             (QStringList{"m_strName", "clsPellorTriggerInfo", "clsPellorTriggerInfo", "Count"}));
    QCOMPARE(trigger.child("m_strName")->text, QStringLiteral("Temp"));
    QCOMPARE(trigger.child("Count")->text, QStringLiteral("2"));
    const auto entries = trigger.childrenNamed("clsPellorTriggerInfo");
    QCOMPARE(entries[0]->attributes, (QMap<QString, QString>{{"Object", "True"}, {"Index", "1"}}));
    QCOMPARE(entries[1]->attributes, (QMap<QString, QString>{{"Object", "True"}, {"Index", "2"}}));
    QCOMPARE(entries[0]->child("m_lAction")->text, QStringLiteral("1"));
    QCOMPARE(entries[1]->child("m_lAction")->text, QStringLiteral("2"));
    QCOMPARE(entries[1]->child("m_lCondition")->text, QStringLiteral("4"));
}

void TestSerializerWriter::vtOnlyOnStringMembers_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("workspace") << "Engine";
    QTest::newRow("controller") << "Engine\\RC1";
    QTest::newRow("group") << "Engine\\RC1\\G1";
    QTest::newRow("item") << "Engine\\RC1\\Pressure";
}

void TestSerializerWriter::vtOnlyOnStringMembers() {
    QFETCH(QString, key);
    const fixtures::SampleTree t = fixtures::makeSampleTree();
    const TreeNode* node = t.tree->nodeByKey(key);
    const XmlElement nodeElement = parsed(fixtures::serialize(*node));
    const XmlElement* tagElement = nodeElement.child(node->tag()->typeName());
    QVERIFY(tagElement);

    int strings = 0;
    for (const XmlElement& e : tagElement->children) {
        // Nested object elements, marked by Object, are not value members and are left out of the
        // VT check.
        if (e.attributes.contains("Object"))
            continue;
        // Every value element must name a member in the class's table; QVERIFY2 reports the
        // element name when one does not.
        const MemberInfo* m = node->tag()->classInfo().find(e.name.toStdString());
        QVERIFY2(m, qPrintable(e.name));
        const bool isString = m->type == MemberType::String;
        // Adds 1 for each String member. The check after the loop then makes sure at least one
        // String was seen, so the VT rule was actually exercised.
        strings += isString;
        // A String member carries exactly one attribute, VT; every other member carries none.
        QVERIFY2(e.attributes.keys() == (isString ? QStringList{"VT"} : QStringList{}),
                 qPrintable(e.name));
        if (isString)
            QCOMPARE(e.attributes.value("VT"), QStringLiteral("8"));
    }
    QVERIFY(strings > 0);
    // The node's own properties: only Key and Text are String.
    for (const XmlElement& e : nodeElement.children) {
        if (e.attributes.contains("Object"))
            continue;
        const bool isString = e.name == u"Key" || e.name == u"Text";
        QVERIFY2(e.attributes.contains("VT") == isString, qPrintable(e.name));
    }
}

void TestSerializerWriter::valueTexts_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    // element is the exact line expected at depth one. Single values drop a leading zero (0.5
    // gives .5), keep seven significant digits (3.14159265 gives 3.141593), use E+20 or E-05
    // exponents and write -0 as 0. Double keeps fifteen significant digits. &, <, > and " are
    // escaped while ' is kept. CR becomes &#13; while LF and tab stay. Other controls below 0x20
    // are dropped and 0x7F is kept. A Variant member gets no VT even when it holds text, and an
    // empty Variant is self-closed.
    QTest::addColumn<QString>("element");

    // clang-format off
    QTest::newRow("Single one half")        << "m_fDeadBandMin" << "single" << "0.5"     << "<m_fDeadBandMin>.5</m_fDeadBandMin>";
    QTest::newRow("Single minus one half")  << "m_fMin"        << "single" << "-0.5"     << "<m_fMin>-.5</m_fMin>";
    QTest::newRow("Single large")           << "m_fMax"        << "single" << "1.5e20"   << "<m_fMax>1.5E+20</m_fMax>";
    QTest::newRow("Single small")           << "m_fAllowedStep" << "single" << "1e-5"    << "<m_fAllowedStep>1E-05</m_fAllowedStep>";
    QTest::newRow("Single seven digits")    << "m_fAllowedMin" << "single" << "3.14159265" << "<m_fAllowedMin>3.141593</m_fAllowedMin>";
    QTest::newRow("Single negative zero")   << "m_fAllowedMax" << "single" << "-0"       << "<m_fAllowedMax>0</m_fAllowedMax>";
    QTest::newRow("Boolean false")          << "m_bEnabled"    << "bool"   << "false"    << "<m_bEnabled>False</m_bEnabled>";
    QTest::newRow("Boolean true")           << "m_bMinMax"     << "bool"   << "true"     << "<m_bMinMax>True</m_bMinMax>";
    QTest::newRow("Long negative")          << "m_lChatMax"    << "long"   << "-7"       << "<m_lChatMax>-7</m_lChatMax>";
    QTest::newRow("Long maximum")           << "m_lMask"       << "long"   << "2147483647" << "<m_lMask>2147483647</m_lMask>";
    QTest::newRow("empty string")           << "m_strOption"   << "string" << ""         << "<m_strOption VT=\"8\"/>";
    QTest::newRow("markup characters")      << "m_strOption"   << "string" << "a&b<c>d\"e'f" << "<m_strOption VT=\"8\">a&amp;b&lt;c&gt;d&quot;e'f</m_strOption>";
    QTest::newRow("CR escaped, LF kept")    << "m_strOption"   << "string" << "x\r\ny"   << "<m_strOption VT=\"8\">x&#13;\ny</m_strOption>";
    QTest::newRow("controls left out")      << "m_strOption"   << "string" << "a\x01" "b\x1F" "c\td\x7F" << "<m_strOption VT=\"8\">abc\td\x7F</m_strOption>";
    QTest::newRow("blank kept")             << "m_strOption"   << "string" << " "        << "<m_strOption VT=\"8\"> </m_strOption>";
    QTest::newRow("non-ASCII")              << "m_strOption"   << "string" << "温度 ä"    << "<m_strOption VT=\"8\">温度 ä</m_strOption>";
    QTest::newRow("Variant Integer")        << "m_lRecInterval" << "int16" << "60"       << "<m_lRecInterval>60</m_lRecInterval>";
    QTest::newRow("Variant Double")         << "m_lRecInterval" << "double" << "0.5"     << "<m_lRecInterval>.5</m_lRecInterval>";
    QTest::newRow("Variant Double, 15 digits") << "m_lRecInterval" << "double" << "0.1234567890123456" << "<m_lRecInterval>.123456789012346</m_lRecInterval>";
    QTest::newRow("Variant text")           << "m_lRecInterval" << "string" << "abc"     << "<m_lRecInterval>abc</m_lRecInterval>";
    QTest::newRow("Variant Boolean")        << "m_lRecInterval" << "bool"  << "true"     << "<m_lRecInterval>True</m_lRecInterval>";
    QTest::newRow("Variant empty")          << "m_lRecInterval" << "empty" << ""         << "<m_lRecInterval/>";
    // clang-format on
}

void TestSerializerWriter::valueTexts() {
    QFETCH(QString, member);
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QString, element);

    // The "empty" kind matches no branch and leaves the Variant default-constructed, which is
    // written as a self-closed element.
    Variant v;
    // toFloat stores Single rows as float, so the seven-digit rounding and the negative zero come
    // from float values.
    if (kind == u"single")
        v = value.toFloat();
    else if (kind == u"double")
        v = value.toDouble();
    else if (kind == u"bool")
        v = value == u"true";
    else if (kind == u"long")
        v = qint32(value.toInt());
    else if (kind == u"int16")
        v = qint16(value.toShort());
    else if (kind == u"string")
        v = value;

    std::shared_ptr<SerialObject> object;
    // m_lRecInterval is a controller member assigned directly as a Variant. Every other member is
    // set by name on an item, and setProperty must accept it.
    if (member == u"m_lRecInterval")
        object = std::make_shared<clsPellorController>();
    else
        object = std::make_shared<clsPellorItem>();
    if (member == u"m_lRecInterval")
        static_cast<clsPellorController&>(*object).m_lRecInterval = v;
    else
        QVERIFY(object->setProperty(member.toLatin1().constData(), v));

    const QString xml = fixtures::serialize(*object);
    // The element must fill a whole line at depth one, with CR LF and one tab before it and CR LF
    // after it.
    QVERIFY2(xml.contains(QStringLiteral("\r\n\t") + element + QStringLiteral("\r\n")),
             qPrintable(xml));
}

void TestSerializerWriter::ignoreListsAndIgnoredObjects() {
    clsNodesSerializer s;
    // Default lists: property names never written, properties written as nested objects, and the
    // collection method names.
    QCOMPARE(s.IgnoreList(), QStringLiteral("_ObjectDefault;Index;Root;Parent;Child;Children;Next;"
                                            "FirstSibling;LastSibling;FullPath;"));
    QCOMPARE(s.ObjectList(), QStringLiteral("Tag"));
    QCOMPARE(s.CollectionAddMethod(), QStringLiteral("Add"));
    QCOMPARE(s.CollectionAddNewMethod(), QStringLiteral("AddNew"));
    QCOMPARE(s.CollectionItemMethod(), QStringLiteral("Item"));

    const fixtures::SampleTree t = fixtures::makeSampleTree();
    s.Unicode = s.UTF8 = true;
    // Setting the list trims blanks around each name and adds no trailing semicolon. The default
    // names that are not repeated here are no longer reported by IgnoreList.
    s.setIgnoreList(QStringLiteral(" m_strProvider ; m_strMachine ;Children;FullPath"));
    QCOMPARE(s.IgnoreList(), QStringLiteral("m_strProvider;m_strMachine;Children;FullPath"));
    QString xml;
    QVERIFY(s.Serialize(*t.rc1->tag(), xml));
    XmlElement e = parsed(xml);
    // Ignored names are left out of the output, while other members of the same object are still
    // written.
    QVERIFY(!e.child("m_strProvider") && !e.child("m_strMachine"));
    QVERIFY(e.child("m_strCtrlName") && e.child("m_strParam"));

    // Objects skipped by identity: a node with its subtree, or one node's Tag.
    s.AddIgnoreObject(t.rc1);
    s.AddIgnoreObject(t.rc2->tag().get());
    QVERIFY(s.Serialize(*t.tree, xml));
    e = parsed(xml);
    QCOMPARE(e.nodeNames(), (QStringList{"Engine", "RC2", "温度"}));
    // children[0] is the Engine node. With RC1 gone, its first child INode is RC2.
    const XmlElement* rc2 = e.children[0].childrenNamed("INode")[0];
    QVERIFY(!rc2->child("clsPellorController"));
    // With its Tag ignored, RC2 still names the Tag's type in its Type attribute.
    QCOMPARE(rc2->attributes.value("Type"), QStringLiteral("clsPellorController"));

    s.ClearIgnoreObject();
    QVERIFY(s.Serialize(*t.tree, xml));
    // After ClearIgnoreObject all seven nodes of the sample tree are written again.
    QCOMPARE(parsed(xml).nodeNames().size(), 7);
}

namespace {
// An owner hook that gets each property's value before it is written and may replace it. Names it
// does not match keep their value.
class RenamingOwner : public SerializerEvents {
public:
    void GetProperty(const SerialObject&, std::string_view sName, Variant& vValue) override {
        if (sName == "m_strMachine")
            vValue = QStringLiteral("changed by the owner");
        else if (sName == "m_strParam")
            vValue = Variant::nothing(); // an object value is not written
    }
};
} // namespace

void TestSerializerWriter::ownerMayChangeWrittenValues() {
    RenamingOwner owner;
    // The serializer reports properties to this owner while writing.
    clsNodesSerializer s(&owner);
    s.Unicode = s.UTF8 = true;
    clsPellorController c;
    QString xml;
    QVERIFY(s.Serialize(c, xml));
    const XmlElement e = parsed(xml);
    QCOMPARE(e.child("m_strMachine")->text, QStringLiteral("changed by the owner"));
    QVERIFY(!e.child("m_strParam"));
    // A member the owner does not touch is still written.
    QVERIFY(e.child("m_strProvider"));
}

// Runs every slot of the test object with the given command-line arguments. qExec returns 0 when
// all tests pass.
int runSerializerWriterTests(int argc, char** argv) {
    TestSerializerWriter test;
    return QTest::qExec(&test, argc, argv);
}

namespace {
// A device that takes a few bytes and then no more, as a full disk does.
class FullDisk : public QIODevice {
protected:
    // Reading always fails; the device is only opened for writing.
    qint64 readData(char*, qint64) override { return -1; }
    // Each write takes at most 10 bytes and sets errno to ENOSPC, so a longer write is only partly
    // accepted.
    qint64 writeData(const char*, qint64 len) override {
        errno = ENOSPC;
        return std::min<qint64>(len, 10);
    }
};
} // namespace

void TestSerializerWriter::aFullDiskSaysSo() {
    FullDisk device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    pellor::XmlWriter writer(&device);
    // 34 is the byte length of the literal: 8 for the opening tag, 17 for the text, 9 for the
    // closing tag.
    writer.writeRaw("<INodes>this does not fit</INodes>", 34);
    // The short write must show up when flushing, and errorString must be the system's ENOSPC
    // message, decoded from the local 8-bit encoding.
    QVERIFY(!writer.flush());
    QCOMPARE(writer.errorString(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

#include "tst_SerializerWriter.moc"
