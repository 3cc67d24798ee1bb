/*
 * Test helpers that build, write, read and inspect Pellor documents. parseXml turns serialized
 * text into an XmlElement tree, which tests query by element name. makeSampleTree builds the
 * sample workspace in memory, sampleDocument serializes it, and OpenedSample writes it to a
 * temporary folder and opens it as a ConfigDocument. documentWith and nodeElement assemble
 * hand-written documents, and DocumentReader couples a serializer with a document owner to read
 * them.
 */
#include "DocumentFixtures.h"

#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace pellor;

namespace fixtures {

QStringList XmlElement::childNames() const {
    QStringList names;
    for (const XmlElement& c : children)
        names << c.name;
    return names;
}

// Returns the first match only; the pointer points into children and is valid only while that
// vector is unchanged.
const XmlElement* XmlElement::child(const QString& childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(const QString& childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& c : children)
        if (c.name == childName)
            found.push_back(&c);
    return found;
}

// Depth-first, parent before children; an INode without a Name attribute contributes an empty
// string.
QStringList XmlElement::nodeNames() const {
    QStringList names;
    if (name == u"INode")
        names << attributes.value(QStringLiteral("Name"));
    for (const XmlElement& c : children)
        names << c.nodeNames();
    return names;
}

bool parseXml(const QString& xml, XmlElement& root, QString* error) {
    QXmlStreamReader reader(xml);
    // Stack of the elements still open. A child is appended only to the innermost open element,
    // whose own children have all closed, so no pointer on the stack points into a vector that
    // grows.
    std::vector<XmlElement*> open;
    // Clears a reused root so no earlier content survives.
    root = XmlElement();
    bool haveRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlElement* e = nullptr;
            if (open.empty()) {
                e = &root;
                haveRoot = true;
            } else {
                open.back()->children.emplace_back();
                e = &open.back()->children.back();
            }
            e->name = reader.name().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                e->attributes.insert(a.name().toString(), a.value().toString());
            open.push_back(e);
            break;
        }
        case QXmlStreamReader::Characters:
            // Whitespace-only text between elements is dropped, so indentation never shows in
            // text. Text split over several events is joined.
            if (!open.empty() && !reader.isWhitespace())
                open.back()->text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        default:
            break;
        }
    }
    // Empty input or a bare declaration has no root element and fails even when the reader reports
    // no error.
    if (reader.hasError() || !haveRoot) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    return true;
}

SampleTree makeSampleTree() {
    SampleTree t;
    NodeTree& tree = *t.tree;

    auto workspace = std::make_shared<clsPellorWorkspace>();
    workspace->Initialize();
    workspace->m_strDefCtrlName = QStringLiteral("RC1");
    workspace->m_strHistoryADOCon = QStringLiteral("Provider=SQLOLEDB;Data Source=db1,1433");
    workspace->m_bEnableHistory = true;
    t.root = TreeRules::AddWorkspaceRoot(tree, NodeImages::RootPellor);
    t.root->setTag(workspace);
    t.root->setExpanded(true);

    auto rc1 = std::make_shared<clsPellorController>();
    rc1->Initialize(QStringLiteral("RC1"));
    rc1->m_strProvider = QStringLiteral("Quarn.Sim");
    rc1->m_strDescription = QStringLiteral("Line 1\r\nLine 2");
    rc1->m_bUseTrigger = true;
    // The trigger stored at key 1 of the controller's trigger map is cast to its item type; its
    // entries 1 and 2 are then filled.
    auto trigger = std::dynamic_pointer_cast<clsPellorTriggerItem>(rc1->m_mapTrigger->item(1));
    trigger->m_strName = QStringLiteral("Temp");
    auto above = trigger->Item(Variant(qint32(1)));
    above->m_lAction = 1;
    above->m_lCondition = 3;
    above->m_strThreshold = QStringLiteral("50");
    auto below = trigger->Item(Variant(qint32(2)));
    below->m_lAction = 2;
    below->m_lCondition = 4;
    below->m_strThreshold = QStringLiteral("50");
    t.rc1 = TreeRules::AddCtrlList(tree, rc1);
    t.rc1->setExpanded(true);
    // Sets the image from the enabled flag and type, matching what the document owner shows when
    // it reads the tree back.
    NodeImages::DispTreeImageCtrl(*t.rc1, rc1->m_bEnabled, rc1->m_lType);

    auto g1 = std::make_shared<clsPellorGroup>();
    g1->Initialize(QStringLiteral("RC1"), QStringLiteral("G1"));
    t.g1 = TreeRules::AddGrpList(tree, g1);
    t.g1->setExpanded(true);

    auto temp = std::make_shared<clsPellorItem>();
    temp->IsGroupMember = true;
    temp->Initialize(QStringLiteral("RC1"), QStringLiteral("[G1]Temp"));
    temp->m_strDescription = QStringLiteral("炉の温度");
    temp->m_fDeadBandMin = 0.5f;
    temp->m_fMin = -0.5f;
    // Covers a negative value, a fraction and a large exponent.
    temp->m_fMax = 1.5e20f;
    t.temp = TreeRules::AddItemList(tree, temp);

    auto pressure = std::make_shared<clsPellorItem>();
    pressure->m_lType = 2;
    pressure->Initialize(QStringLiteral("RC1"), QStringLiteral("Pressure"));
    pressure->m_lAttribute = 1;
    // The C++ literal "\\" is a single backslash between the controller and the item name.
    pressure->LinkItem = QStringLiteral("RC2\\温度");
    pressure->m_lInitDataType = 9;
    pressure->m_strInitData = QStringLiteral("0012");
    pressure->m_strEUUnit = QStringLiteral("kPa");
    t.pressure = TreeRules::AddItemList(tree, pressure);

    auto rc2 = std::make_shared<clsPellorController>();
    rc2->Initialize(QStringLiteral("RC2"));
    rc2->m_bEnabled = false;
    rc2->m_lType = 1;
    t.rc2 = TreeRules::AddCtrlList(tree, rc2);
    NodeImages::DispTreeImageCtrl(*t.rc2, rc2->m_bEnabled, rc2->m_lType);

    auto level = std::make_shared<clsPellorItem>();
    level->Initialize(QStringLiteral("RC2"), QStringLiteral("温度"));
    level->m_strDescription = QStringLiteral("説明, with a comma");
    t.level = TreeRules::AddItemList(tree, level);
    return t;
}

OpenedSample::OpenedSample() {
    const QString path = dir.filePath(QStringLiteral("sample.plr"));
    // Writing to a real path lets the document be opened as the editor opens files. Either failure
    // aborts the test run.
    if (!writeAll(path, sampleDocument()) || !doc.open(path, pellor::NodeImages::RootPellor))
        qFatal("the sample document cannot be opened");
    doc.nodes().setSelectedNode(doc.root());
}

QByteArray OpenedSample::saved() const {
    // Uses the serializer defaults (Unicode and UTF-8), so this is the document as written back.
    return serialize(doc.nodes()).toUtf8();
}

QByteArray sampleDocument() {
    const SampleTree t = makeSampleTree();
    return serialize(*t.tree).toUtf8();
}

QByteArray utf8Head() {
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
}

QByteArray documentWith(const QByteArray& body) {
    return utf8Head() + "<INodes Object=\"True\">" + body + "</INodes>";
}

// name goes unescaped into the Name attribute and the Key and Text elements, so it must not hold
// quotes, "<" or "&".
QByteArray nodeElement(const QByteArray& type, const QByteArray& name, const QByteArray& content) {
    return "<INode Object=\"True\" Type=\"" + type + "\" Name=\"" + name + "\"><Key VT=\"8\">" +
           name + "</Key>" + content + "<Text VT=\"8\">" + name + "</Text></INode>";
}

// owner is declared after state and serializer, so both exist when it is built; tree is declared
// after owner, so setTree runs in the body.
DocumentReader::DocumentReader(bool unicode, bool utf8) : owner(state, serializer) {
    serializer.setOwner(&owner);
    serializer.Unicode = unicode;
    serializer.UTF8 = utf8;
    serializer.Tag = QStringLiteral("INodes");
    owner.setTree(tree);
}

// A failed Serialize collapses to an empty string.
QString serialize(const SerialObject& object, bool unicode, bool utf8) {
    clsNodesSerializer s;
    s.Unicode = unicode;
    s.UTF8 = utf8;
    QString xml;
    if (!s.Serialize(object, xml))
        return QString();
    return xml;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, like an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Truncate drops any longer old content. True only when every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace fixtures
