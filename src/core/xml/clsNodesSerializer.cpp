/*
 * Writes an object graph as XML through XmlWriter and reads it back through ObjectGraphReader,
 * choosing the file's bytes from the Unicode and UTF8 switches. Writing starts at writeDocument
 * and recurses through writeObject: node collections and nodes are walked by their sibling and
 * child links, other objects by their member table, whose per-class flags come from the ignore and
 * object lists and are cached in m_flagCache. Reading builds a reader for each call and keeps it
 * in m_reader only while it runs, so abortRead can stop it. Each Serialize and Deserialize call
 * clears m_error and leaves the reason there on failure.
 */
#include "core/xml/clsNodesSerializer.h"

#include "core/model/NodeTree.h"
#include "core/xml/DocumentEncoding.h"
#include "core/xml/ObjectGraphReader.h"
#include "core/xml/SerializerEvents.h"
#include "core/xml/XmlWriter.h"
#include "core/platform/NumberText.h"
#include "core/platform/SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace pellor {

// Per-member switches for one class, computed once from the current lists and kept in member-table
// order.
struct clsNodesSerializer::MemberFlags {
    bool ignored = false;
    bool objectList = false;
    bool enumerates = false;
};

namespace {

// Member names skipped on writing by default; tree links such as Child and Next are covered by
// structure instead, since writeObject follows each node's first child and next sibling itself.
const char kDefaultIgnoreList[] =
    "_ObjectDefault;Index;Root;Parent;Child;Children;Next;FirstSibling;LastSibling;FullPath;";

// Splits on ';' with empty parts dropped, so 'A;;B;' gives A and B; matching later is exact and
// case-sensitive against the UTF-8 text.
std::unordered_set<std::string> splitList(const QString& list) {
    std::unordered_set<std::string> names;
    for (const QString& part : list.split(u';', Qt::SkipEmptyParts))
        names.insert(part.toStdString());
    return names;
}

// Compared without regard to case, so NEWENUM counts as well.
bool isEnumeratorName(const char* name) {
    return qstricmp(name, "NewEnum") == 0 || qstricmp(name, "_NewEnum") == 0;
}

} // namespace

// Tag is on the object list, so a node's Tag is only ever written as a nested object.
clsNodesSerializer::clsNodesSerializer(SerializerEvents* owner) : m_owner(owner) {
    setIgnoreList(QString::fromLatin1(kDefaultIgnoreList));
    setObjectList(QStringLiteral("Tag"));
}

clsNodesSerializer::~clsNodesSerializer() = default;

void clsNodesSerializer::setIgnoreList(const QString& list) {
    m_ignoreList = QString(list).remove(u' ');
    m_ignoreNames = splitList(m_ignoreList);
    // The cached flags were derived from the old names, so they are dropped.
    m_flagCache.clear();
}

void clsNodesSerializer::setObjectList(const QString& list) {
    m_objectList = QString(list).remove(u' ');
    m_objectNames = splitList(m_objectList);
    m_flagCache.clear();
}

// Matched by address, so only this very object is skipped, not equal ones; a null pointer is
// ignored.
void clsNodesSerializer::AddIgnoreObject(const SerialObject* oObj) {
    if (oObj)
        m_ignoreObjects.insert(oObj);
}

void clsNodesSerializer::ClearIgnoreObject() {
    m_ignoreObjects.clear();
}

// Unicode off gives Shift_JIS whatever UTF8 says; with Unicode on, UTF8 picks UTF-8 over UTF-16.
QString clsNodesSerializer::encodingName() const {
    if (!Unicode)
        return QStringLiteral("Shift_JIS");
    return UTF8 ? QStringLiteral("UTF-8") : QStringLiteral("UTF-16");
}

// Always returns false so a failing path can end with return setError(...).
bool clsNodesSerializer::setError(const QString& e) {
    m_error = e;
    return false;
}

// ---- writing ----

const std::vector<clsNodesSerializer::MemberFlags>&
clsNodesSerializer::flagsFor(const ClassInfo& info) {
    // Keyed by the class description's address; unordered_map nodes stay put on rehash, so the
    // returned reference lasts until a list setter clears the cache.
    if (auto it = m_flagCache.find(&info); it != m_flagCache.end())
        return it->second;
    std::vector<MemberFlags> flags;
    flags.reserve(info.members().size());
    for (const MemberInfo& m : info.members()) {
        MemberFlags f;
        f.ignored = m_ignoreNames.count(m.name) > 0;
        f.objectList = m_objectNames.count(m.name) > 0;
        // Only an enumerator member named NewEnum or _NewEnum has its items written.
        f.enumerates = m.kind == MemberKind::Enumerator && isEnumeratorName(m.name);
        flags.push_back(f);
    }
    return m_flagCache.emplace(&info, std::move(flags)).first->second;
}

void clsNodesSerializer::writeProperty(XmlWriter& w, const MemberInfo& m, const Variant& value) {
    w.startElement(m.name);
    // String-typed members carry VT="8" whatever the value, so the element records the declared
    // type even when it has no text.
    if (m.type == MemberType::String)
        w.attributeAscii("VT", "8", 1);
    char buf[32];
    switch (value.type()) {
    case VbType::Empty:
    // Empty and object values give an element with no text, e.g. '<Name/>'.
    case VbType::Object:
        break;
    case VbType::String:
        if (const QString* s = value.stringPtr(); s && !s->isEmpty())
            w.text(*s);
        break;
    case VbType::Boolean:
        if (*value.get<bool>())
            w.textAscii("True", 4);
        else
            w.textAscii("False", 5);
        break;
    case VbType::Integer: {
        // The 16-bit value is widened to int for %d; 32 bytes hold any int.
        const int n = std::snprintf(buf, sizeof buf, "%d", int(*value.get<qint16>()));
        w.textAscii(buf, n);
        break;
    }
    case VbType::Long: {
        const int n = std::snprintf(buf, sizeof buf, "%d", int(*value.get<qint32>()));
        w.textAscii(buf, n);
        break;
    }
    case VbType::Single:
        // The count NumberText returns is taken as the text length in buf.
        w.textAscii(buf, NumberText::formatSingle(*value.get<float>(), buf));
        break;
    case VbType::Double:
        w.textAscii(buf, NumberText::formatDouble(*value.get<double>(), buf));
        break;
    }
    w.endElement(m.name);
}

void clsNodesSerializer::writeMembers(XmlWriter& w, const SerialObject& obj) {
    const ClassInfo& info = obj.classInfo();
    const auto& flags = flagsFor(info);
    const auto& members = info.members();
    for (size_t i = 0; i < members.size(); ++i) {
        const MemberInfo& m = members[i];
        // The items are written in place of the member, numbered from 1; a null item writes
        // nothing but still uses its number, so [A, null, B] gives Index 1 and 3.
        if (flags[i].enumerates) {
            qint32 index = 1;
            for (const ObjectRef& o : m.enumerate(obj)) {
                if (o)
                    writeObject(w, *o, index, nullptr);
                ++index;
            }
            continue;
        }
        // Only readable properties not on the ignore list are written.
        if (m.kind != MemberKind::Property || !m.get || flags[i].ignored)
            continue;
        Variant value = m.get(obj);
        // Names on the object list take this path even when the value is not an object, so such a
        // member is written only when toObject yields an object.
        if (flags[i].objectList || value.isObject()) {
            // Objects are written nested; an empty reference is not written at all.
            if (const ObjectRef o = value.toObject())
                writeObject(w, *o, 0, m.name);
            continue;
        }
        // The owner may replace the value before it is written; if it hands back an object, the
        // member is left out.
        if (m_owner)
            m_owner->GetProperty(obj, m.name, value);
        if (value.isObject())
            continue;
        writeProperty(w, m, value);
    }
}

// The index is the nesting level: a collection's top nodes get 1, their children 2 and so on. With
// an index of 0 or less only the first node is written, not its siblings.
void clsNodesSerializer::writeNodeChain(XmlWriter& w, const TreeNode* first, qint32 index) {
    writeObject(w, *first, index, nullptr);
    if (index > 0)
        for (const TreeNode* n = first->next(); n; n = n->next())
            writeObject(w, *n, index, nullptr);
}

void clsNodesSerializer::writeObject(XmlWriter& w, const SerialObject& obj, qint32 index,
                                     const char* propertyName) {
    // An ignored object is left out together with its whole subtree.
    if (m_ignoreObjects.count(&obj))
        return;
    const ClassInfo& info = obj.classInfo();
    const ObjectKind kind = obj.objectKind();
    // The element is named after the type, and Object="True" marks it as an object rather than a
    // property.
    w.startElement(info.typeNameUtf8());
    w.attributeAscii("Object", "True", 4);
    if (kind == ObjectKind::Node) {
        const auto& node = static_cast<const TreeNode&>(obj);
        // Static, so the fallback string is built once.
        static const QString empty = QStringLiteral("Empty");
        w.attribute("Type", node.tag() ? node.tag()->typeName() : empty);
        w.attribute("Name", node.text());
    } else {
        // Index appears only for enumerated items (1 and up); nested property objects pass 0 and
        // carry Property with the member name instead.
        if (index >= 1) {
            char buf[16];
            w.attributeAscii("Index", buf, std::snprintf(buf, sizeof buf, "%d", int(index)));
        }
        if (propertyName)
            w.attributeAscii("Property", propertyName, qsizetype(std::strlen(propertyName)));
    }
    // A collection writes its nodes instead of its members; a node writes its members and then its
    // child chain one level deeper.
    if (kind == ObjectKind::NodeCollection) {
        const auto& tree = static_cast<const NodeTree&>(obj);
        if (tree.Count() > 0)
            writeNodeChain(w, tree.firstNode(), 1);
    } else {
        writeMembers(w, obj);
    }
    if (kind == ObjectKind::Node) {
        if (const TreeNode* child = static_cast<const TreeNode&>(obj).firstChild())
            writeNodeChain(w, child, index + 1);
    }
    w.endElement(info.typeNameUtf8());
}

bool clsNodesSerializer::writeDocument(const SerialObject& source, QIODevice* device,
                                       const QString& encoding) {
    XmlWriter w(device);
    // The declaration is written raw before the root, which XmlWriter then starts without a
    // leading line break.
    const QByteArray declaration =
        "<?xml version=\"1.0\" encoding=\"" + encoding.toLatin1() + "\"?>\r\n";
    w.writeRaw(declaration.constData(), declaration.size());
    writeObject(w, source, 0, nullptr);
    // Errors from every buffer write surface here, once the last bytes have gone out.
    if (!w.flush())
        return setError(w.errorString());
    return true;
}

bool clsNodesSerializer::Serialize(const SerialObject& SourceObject, QString& sXML) {
    m_error.clear();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The declaration names encodingName(), the encoding SerializeFile later turns this text into,
    // while the bytes built here are UTF-8 and become the QString.
    if (!writeDocument(SourceObject, &buffer, encodingName()))
        return false;
    sXML = QString::fromUtf8(bytes);
    return true;
}

bool clsNodesSerializer::SerializeFile(const SerialObject& SourceObject, const QString& sXMLFile) {
    m_error.clear();
    // QSaveFile writes beside the target; when it is destroyed uncommitted, as on every early
    // return below, the target stays as it was.
    QSaveFile file(sXMLFile);
    if (!file.open(QIODevice::WriteOnly))
        return setError(
            QStringLiteral("%1: cannot be written: %2").arg(sXMLFile, file.errorString()));
    // In UTF-8 mode the document streams straight into the file without building the text in
    // memory; writeDocument's reason is prefixed with the file name.
    if (UTF8) {
        // The bytes are UTF-8, so the declaration says so.
        if (!writeDocument(SourceObject, &file, QStringLiteral("UTF-8")))
            return setError(QStringLiteral("%1: %2").arg(sXMLFile, m_error));
    } else {
        QString text;
        if (!Serialize(SourceObject, text))
            return false;
        // Unicode mode encodes as UTF-16LE, otherwise as the system encoding; an empty result
        // means some character could not be encoded.
        const auto encoded = DocumentEncoding::fromUnicode(text, Unicode ? "UTF-16LE" : "System");
        if (!encoded)
            return setError(QStringLiteral("%1: the text cannot be encoded").arg(sXMLFile));
        // A UTF-16 file gets the FF FE byte-order mark that DeserializeFile requires; a
        // system-encoded one gets a closing CR LF, since the writer ends the root element without
        // one.
        const QByteArray bytes =
            Unicode ? QByteArray("\xFF\xFE", 2) + *encoded : *encoded + QByteArray("\r\n");
        if (file.write(bytes) != bytes.size())
            return setError(
                QStringLiteral("%1: cannot be written: %2").arg(sXMLFile, file.errorString()));
    }
    QString why;
    // The new file takes the old one's place only here, after every byte was written.
    if (!SafeFile::commit(file, &why))
        return setError(QStringLiteral("%1: cannot be written: %2").arg(sXMLFile, why));
    return true;
}

// ---- reading ----

ObjectGraphReader::CollectionMethods clsNodesSerializer::collectionMethods() const {
    // The names go over as std::string in the order item, add, add-new.
    return {m_itemMethod.toStdString(), m_addMethod.toStdString(), m_addNewMethod.toStdString()};
}

bool clsNodesSerializer::readUtf8Bytes(const QByteArray& utf8, ObjectRef target, ObjectRef nodes,
                                       const QString& source) {
    ObjectGraphReader reader(collectionMethods(), m_owner, source);
    // m_reader points at this stack object only while feed runs, so abortRead from an owner
    // callback reaches it and a later abortRead does nothing.
    m_reader = &reader;
    reader.begin(std::move(target), std::move(nodes));
    // The whole text is fed in one call.
    const bool ok = reader.feed(utf8.constData(), utf8.size(), true);
    m_reader = nullptr;
    return ok ? true : setError(reader.errorString());
}

bool clsNodesSerializer::readUtf8Device(QIODevice& file, ObjectRef target, ObjectRef nodes,
                                        const QString& source) {
    ObjectGraphReader reader(collectionMethods(), m_owner, source);
    m_reader = &reader;
    reader.begin(std::move(target), std::move(nodes));
    const bool ok = reader.feed(file);
    m_reader = nullptr;
    return ok ? true : setError(reader.errorString());
}

bool clsNodesSerializer::Deserialize(ObjectRef TargetObject, const QString& sXML,
                                     ObjectRef TargetNodes) {
    m_error.clear();
    // The text goes on as UTF-8 whatever the Unicode and UTF8 settings say.
    return readUtf8Bytes(sXML.toUtf8(), std::move(TargetObject), std::move(TargetNodes),
                         QStringLiteral("XML text"));
}

bool clsNodesSerializer::DeserializeFile(ObjectRef TargetObject, const QString& sXMLFile,
                                         ObjectRef TargetNodes) {
    m_error.clear();
    QFile file(sXMLFile);
    if (!file.open(QIODevice::ReadOnly))
        return setError(
            QStringLiteral("%1: cannot be opened: %2").arg(sXMLFile, file.errorString()));

    if (UTF8) {
        // peek leaves the bytes unread, so the reader still sees the declaration from the first
        // byte; the encoding is looked for in these first 102 bytes only.
        const QByteArray head = file.peek(102);
        const QString declared = DocumentEncoding::declaredEncoding(head);
        // Encoding names compare without case, so UTF-8 and utf-8 both pass.
        if (declared.compare(u"utf-8", Qt::CaseInsensitive) == 0)
            return readUtf8Device(file, std::move(TargetObject), std::move(TargetNodes), sXMLFile);
        if (declared.compare(u"shift_jis", Qt::CaseInsensitive) == 0) {
            // Decoded piece by piece as it is read: memory stays bounded.
            QStringDecoder decoder = DocumentEncoding::streamDecoder("Shift_JIS");
            if (!decoder.isValid())
                return setError(QStringLiteral("%1: Shift_JIS is not available").arg(sXMLFile));
            ObjectGraphReader reader(collectionMethods(), m_owner, sXMLFile);
            m_reader = &reader;
            reader.begin(std::move(TargetObject), std::move(TargetNodes));
            const bool ok = reader.feed(file, decoder, QStringLiteral("Shift_JIS"));
            m_reader = nullptr;
            return ok ? true : setError(reader.errorString());
        }
        // A byte-order mark before the declaration gets its own message naming the cause.
        if (declared.isEmpty() && head.startsWith("\xEF\xBB\xBF"))
            return setError(QStringLiteral("%1: the file starts with a UTF-8 byte-order mark; save "
                                           "it as UTF-8 without one (the first characters must be "
                                           "<?xml)")
                                .arg(sXMLFile));
        if (declared.isEmpty())
            return setError(
                QStringLiteral("%1: the file does not start with an XML declaration naming its "
                               "encoding")
                    .arg(sXMLFile));
        return setError(
            QStringLiteral("%1: the encoding \"%2\" is not supported (UTF-8 or Shift_JIS)")
                .arg(sXMLFile, declared));
    }

    // The other modes read the whole file into memory before decoding.
    const QByteArray bytes = file.readAll();
    std::optional<QByteArray> utf8;
    if (Unicode) {
        // Only the FF FE mark, little-endian UTF-16, is accepted; it is stripped before decoding.
        if (!bytes.startsWith("\xFF\xFE"))
            return setError(
                QStringLiteral("%1: the file does not start with the UTF-16 byte-order mark FF FE")
                    .arg(sXMLFile));
        utf8 = DocumentEncoding::toUtf8(bytes.mid(2), "UTF-16LE");
    } else {
        utf8 = DocumentEncoding::toUtf8(bytes, "System");
    }
    // An empty optional means the bytes could not be decoded in the chosen encoding.
    if (!utf8)
        return setError(QStringLiteral("%1: the text cannot be decoded").arg(sXMLFile));
    return readUtf8Bytes(*utf8, std::move(TargetObject), std::move(TargetNodes), sXMLFile);
}

void clsNodesSerializer::abortRead(const QString& why) {
    // Outside a read there is no reader, so the call does nothing.
    if (m_reader)
        m_reader->abort(why);
}

} // namespace pellor
