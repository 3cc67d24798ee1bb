/*
 * Rebuilds an object graph from serializer XML fed to a libxml2 push parser: begin sets up the
 * parser and the target frames, then the feed calls pass the text in pieces of at most 1 MiB. The
 * parser's C callbacks go through guarded to the member handlers, which keep a stack of frames,
 * each an object with the element depth at which it began. Element texts are collected and applied
 * to the current object when the next element starts or the current one ends. The first failure,
 * from the parser, a limit or the owner's abort, stops the parser and keeps a "source:line:
 * reason" message.
 */
#include "core/xml/ObjectGraphReader.h"

#include "core/model/NodeTree.h"
#include "core/model/ObjectCollection.h"
#include "core/xml/SerializerEvents.h"
#include "core/platform/NumberText.h"
#include "core/platform/Utf8Text.h"

#include <QIODevice>
#include <QStringDecoder>
#include <cstring>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

namespace pellor {

namespace {

// Line ends of a text become CR LF, whatever mix they arrived in.
QString normalisedLineEnds(QString text) {
    // CR LF is first collapsed to LF so it is not doubled later; then lone CRs become LF and every
    // LF becomes CR LF, e.g. "a\r\nb\rc\n" gives "a\r\nb\r\nc\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

bool hasLineEnd(const std::string& utf8) {
    return utf8.find_first_of("\r\n") != std::string::npos;
}

// Only space, tab, CR and LF count; an empty string is blank.
bool isBlank(const std::string& utf8) {
    for (char c : utf8)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

} // namespace

ObjectGraphReader::ObjectGraphReader(CollectionMethods methods, SerializerEvents* events,
                                     QString source)
    : m_methods(std::move(methods)), m_events(events), m_source(std::move(source)) {}

ObjectGraphReader::~ObjectGraphReader() {
    freeParser();
}

// The pointer is reset, so a later begin or the destructor does not free the same context twice.
void ObjectGraphReader::freeParser() {
    if (m_parser)
        xmlFreeParserCtxt(m_parser);
    m_parser = nullptr;
}

// Every piece of state from an earlier reading is cleared. The target object's frame starts at
// depth 1, so the root element's end pops it; targetNodes, when given, sits below it at depth 0.
// An empty targetObject leaves a frame with no object, which the root element fills through
// RequestTargetNode.
void ObjectGraphReader::begin(ObjectRef targetObject, ObjectRef targetNodes) {
    m_stack.clear();
    m_depth = 0;
    m_aborted = false;
    m_error.clear();
    m_element.clear();
    m_pendingText.clear();
    if (targetNodes)
        m_stack.push_back({std::move(targetNodes), 0});
    setCurrentType(targetObject.get());
    m_stack.push_back({std::move(targetObject), 1});

    freeParser();
    xmlInitParser();
    // Built once and shared by every reader; callbacks left null are events the parser does not
    // report.
    static xmlSAXHandler handler = [] {
        xmlSAXHandler h;
        std::memset(&h, 0, sizeof h);
        h.startElement = &ObjectGraphReader::onStart;
        h.endElement = &ObjectGraphReader::onEnd;
        h.characters = &ObjectGraphReader::onText;
        h.cdataBlock = &ObjectGraphReader::onText;
        h.ignorableWhitespace = &ObjectGraphReader::onText;
        h.internalSubset = &ObjectGraphReader::onDoctype;
        h.entityDecl = &ObjectGraphReader::onEntityDecl;
        h.warning = &ObjectGraphReader::onDiagnostic;
        h.error = &ObjectGraphReader::onDiagnostic;
        h.fatalError = &ObjectGraphReader::onDiagnostic;
        return h;
    }();
    // The source name is passed as the parser's file name, for its diagnostics.
    const QByteArray source = m_source.toUtf8();
    m_parser = xmlCreatePushParserCtxt(&handler, this, nullptr, 0, source.constData());
    if (!m_parser) {
        fail(QStringLiteral("the XML parser cannot be created"));
        return;
    }
    // The text always arrives as UTF-8, whatever the declaration says; nothing is fetched
    // from outside and no entity is expanded.
    xmlCtxtUseOptions(m_parser, XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOCDATA);
    // Together with XML_PARSE_IGNORE_ENC this stops an encoding named in the declaration from
    // decoding the UTF-8 bytes a second time.
    xmlSwitchEncoding(m_parser, XML_CHAR_ENCODING_UTF8);
}

// m_aborted is checked first so a reason set by fail during the callbacks is kept instead of the
// parser's own error for the stop.
bool ObjectGraphReader::parseChunk(const char* data, int length, bool isFinal) {
    const int rc = xmlParseChunk(m_parser, data, length, isFinal ? 1 : 0);
    if (m_aborted)
        return false;
    if (rc != 0 || !m_parser->wellFormed) {
        const xmlError* e = xmlCtxtGetLastError(m_parser);
        fail(e && e->message ? QString::fromUtf8(e->message).trimmed()
                             : QStringLiteral("the XML is not well-formed"));
        return false;
    }
    return true;
}

bool ObjectGraphReader::feed(const char* data, qsizetype length, bool isFinal) {
    if (!m_parser || m_aborted)
        return false;
    // Pieces of 1 MiB keep each length within int; only the last piece carries isFinal. For 2.5
    // MiB: 1 MiB, 1 MiB, then 0.5 MiB marked final. A length of 0 still makes one call, so an
    // empty final piece ends the document.
    constexpr qsizetype kPiece = 1 << 20;
    do {
        const qsizetype n = std::min(length, kPiece);
        if (!parseChunk(data, int(n), isFinal && n == length))
            return false;
        data += n;
        length -= n;
    } while (length > 0);
    return !m_aborted;
}

// The loop ends after the call with 0 bytes, which is passed as the final piece, or at the first
// failure; a failed begin leaves no parser, and m_aborted makes the result false.
bool ObjectGraphReader::feed(QIODevice& device) {
    constexpr qint64 kPiece = 1 << 20;
    QByteArray buffer(kPiece, Qt::Uninitialized);
    while (m_parser && !m_aborted) {
        const qint64 n = device.read(buffer.data(), kPiece);
        if (n < 0) {
            fail(QStringLiteral("read error: %1").arg(device.errorString()));
            break;
        }
        if (!parseChunk(buffer.constData(), int(n), n == 0) || n == 0)
            break;
    }
    return !m_aborted;
}

bool ObjectGraphReader::feed(QIODevice& device, QStringDecoder& decoder,
                             const QString& encodingName) {
    constexpr qint64 kPiece = 1 << 20;
    QByteArray buffer(kPiece, Qt::Uninitialized);
    while (m_parser && !m_aborted) {
        const qint64 n = device.read(buffer.data(), kPiece);
        if (n < 0) {
            fail(QStringLiteral("read error: %1").arg(device.errorString()));
            break;
        }
        // The decoder keeps its state across reads, so a character split between two pieces is
        // decoded once its remaining bytes arrive.
        const QString text = decoder.decode(QByteArrayView(buffer.constData(), n));
        if (decoder.hasError()) {
            fail(QStringLiteral("the text is not valid %1").arg(encodingName));
            break;
        }
        const QByteArray utf8 = text.toUtf8();
        if (!parseChunk(utf8.constData(), int(utf8.size()), n == 0) || n == 0)
            break;
    }
    return !m_aborted;
}

void ObjectGraphReader::fail(const QString& what) {
    if (m_aborted)
        return;
    m_aborted = true;
    const int line = m_parser ? xmlSAX2GetLineNumber(m_parser) : 0;
    m_error = QStringLiteral("%1:%2: %3").arg(m_source).arg(line).arg(what);
    if (m_parser)
        xmlStopParser(m_parser);
}

void ObjectGraphReader::abort(const QString& why) {
    fail(why);
}

// The parser calls back from C: no exception may pass through it. Memory running out while a
// document is read ends the reading as failed.
template <class Work> void ObjectGraphReader::guarded(void* self, Work&& work) {
    auto* r = static_cast<ObjectGraphReader*>(self);
    try {
        work(r);
    } catch (const std::bad_alloc&) {
        r->fail(QStringLiteral("not enough memory to read the document"));
    }
}

// libxml2 passes no attribute list for an element without attributes; the empty list lets the
// attribute loop end at once.
void ObjectGraphReader::onStart(void* self, const xmlChar* name, const xmlChar** atts) {
    static const char* const none[] = {nullptr};
    guarded(self, [&](ObjectGraphReader* r) {
        r->startElement(reinterpret_cast<const char*>(name),
                        atts ? reinterpret_cast<const char**>(atts) : none);
    });
}

void ObjectGraphReader::onEnd(void* self, const xmlChar* name) {
    guarded(self, [&](ObjectGraphReader* r) { r->endElement(reinterpret_cast<const char*>(name)); });
}

void ObjectGraphReader::onText(void* self, const xmlChar* text, int len) {
    guarded(self, [&](ObjectGraphReader* r) { r->collectText(text, len); });
}

// Text of one element can arrive in several callbacks and is concatenated here until flushText
// runs; the limit is checked before appending, so the kept text never exceeds kMaxTextBytes.
void ObjectGraphReader::collectText(const XmlChar* text, int len) {
    // Text outside a property element is ignored anyway; don't collect it.
    if (m_aborted || m_element.empty() || m_element == m_currentType)
        return;
    if (m_pendingText.size() + size_t(len) > size_t(kMaxTextBytes)) {
        fail(QStringLiteral("the text of <%1> is longer than %2 bytes")
                    .arg(QString::fromStdString(m_element))
                    .arg(kMaxTextBytes));
        return;
    }
    m_pendingText.append(reinterpret_cast<const char*>(text), size_t(len));
}

// Refusing any DOCTYPE means no entity defined in the document can ever be expanded.
void ObjectGraphReader::onDoctype(void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
    static_cast<ObjectGraphReader*>(self)->fail(
        QStringLiteral("document type declarations are not accepted"));
}

void ObjectGraphReader::onEntityDecl(void* self, const xmlChar*, int, const xmlChar*,
                                     const xmlChar*, xmlChar*) {
    static_cast<ObjectGraphReader*>(self)->fail(
        QStringLiteral("entity declarations are not accepted"));
}

void ObjectGraphReader::onDiagnostic(void*, const char*, ...) {
    // Errors are taken from the parser's last error once it returns; nothing is printed.
}

// No object gives an empty type name, which no element name matches.
void ObjectGraphReader::setCurrentType(const SerialObject* object) {
    m_currentType = object ? object->classInfo().typeNameUtf8() : "";
}

// The frame begins at the current depth, so the element that ends at that same depth pops it
// again.
void ObjectGraphReader::push(ObjectRef object) {
    setCurrentType(object.get());
    m_stack.push_back({std::move(object), m_depth});
}

// Pending text belongs to the element still named in m_element and is applied before that name is
// replaced. The depth is raised before the check, so the 257th nested level fails.
void ObjectGraphReader::startElement(const char* name, const char* const* atts) {
    flushText();
    if (m_aborted)
        return;
    if (++m_depth > kMaxDepth) {
        fail(QStringLiteral("elements are nested deeper than %1 levels").arg(kMaxDepth));
        return;
    }
    // The piece count and the VT code hold for this element only.
    m_textPieces = 0;
    m_vt = 0;
    const std::string_view elementName(name);
    m_element.assign(elementName);
    if (elementName.find("INode") != std::string_view::npos)
        m_currentType.clear(); // nested node elements are never the current object's own element

    bool isObject = false;
    QString type, nodeName, indexText;
    const char* property = nullptr;
    // Attributes come as name/value pairs ending at a null name.
    for (const char* const* a = atts; a[0]; a += 2) {
        const char* key = a[0];
        const char* value = a[1];
        if (std::strcmp(key, "Object") == 0)
            isObject = std::strcmp(value, "True") == 0;
        else if (std::strcmp(key, "Type") == 0)
            type = Utf8Text::decode(value);
        else if (std::strcmp(key, "Name") == 0)
            nodeName = Utf8Text::decode(value);
        else if (std::strcmp(key, "Index") == 0)
            indexText = Utf8Text::decode(value);
        else if (std::strcmp(key, "Property") == 0)
            property = value;
        else if (std::strcmp(key, "VT") == 0)
            // Any number is a type code; one a Long cannot hold (or no number) is none.
            m_vt = std::strcmp(value, "8") == 0
                       ? 8
                       : NumberText::toLong(NumberText::val(QString::fromUtf8(value))).value_or(0);
        // "Parent" and any other attribute are ignored
    }

    ObjectRef current = m_stack.empty() ? ObjectRef() : m_stack.back().object;
    // Only at the root, and only when the target frame holds no object: the owner supplies the
    // object or the reading fails.
    if (m_depth == 1 && !current && !m_stack.empty()) {
        ObjectRef target =
            m_events ? m_events->RequestTargetNode(name, type, nodeName) : ObjectRef();
        if (!target) {
            fail(QStringLiteral("the root element <%1> is not accepted here")
                     .arg(QString::fromUtf8(name)));
            return;
        }
        m_stack.back().object = target;
        setCurrentType(target.get());
        current = target;
    }

    // An element without Object="True" is a property whose text follows; one named like the
    // current object's type is that object's own element and opens no frame.
    if (!isObject || m_currentType == elementName)
        return; // a property element, or the current object's own element

    ObjectRef object;
    // Below the root, a numeric Index or a Type marks a collection entry. Otherwise, without a
    // Property attribute the element name is the property already holding the object; with one, a
    // new object of the element's class is stored in that property, or the existing one is taken
    // when none can be created.
    if (m_depth >= 2 && (NumberText::isNumeric(indexText) || !type.isEmpty())) {
        object = dependentObject(name, indexText);
    } else if (!property) {
        Variant v;
        if (current && current->getProperty(name, v))
            object = v.toObject();
    } else {
        object = m_events ? m_events->CreateObjectByName(name) : ObjectRef();
        // CreateObjectByName may call abort.
        if (m_aborted)
            return;
        if (!object) {
            Variant v;
            if (current && current->getProperty(property, v))
                object = v.toObject();
        } else if (current) {
            Variant v(object);
            bool commit = true;
            if (m_events)
                m_events->SetProperty(*current, property, v, commit);
            if (commit)
                current->setProperty(property, v); // a refused assignment is skipped
        }
    }
    if (object)
        push(std::move(object));
    // Without an object, the element's content applies to the current object.
}

// Node collections get a new top-level node and nodes a child node in their own tree; collections
// get a new object of the element's class. Other objects try Item(index), then Add, then AddNew,
// and take the first call that succeeds. An Index that is not a number or does not fit a Long
// gives 0.
ObjectRef ObjectGraphReader::dependentObject(const char* name, const QString& indexText) {
    ObjectRef current = m_stack.empty() ? ObjectRef() : m_stack.back().object;
    if (!current)
        return {};
    switch (current->objectKind()) {
    case ObjectKind::NodeCollection:
        return static_cast<NodeTree&>(*current).add(nullptr);
    case ObjectKind::Node: {
        auto& node = static_cast<TreeNode&>(*current);
        return node.tree() ? node.tree()->add(&node) : ObjectRef();
    }
    case ObjectKind::Collection: {
        ObjectRef o = m_events ? m_events->CreateObjectByName(name) : ObjectRef();
        if (o)
            static_cast<ObjectCollection&>(*current).add(o);
        return o;
    }
    case ObjectKind::Plain:
        break;
    }
    const qint32 index = NumberText::toLong(NumberText::parse(indexText).value_or(0)).value_or(0);
    Variant result;
    if (current->invoke(m_methods.item, {Variant(index)}, result))
        return result.toObject();
    if (current->invoke(m_methods.add, {}, result))
        return result.toObject();
    if (current->invoke(m_methods.addNew, {}, result))
        return result.toObject();
    return {};
}

void ObjectGraphReader::endElement(const char* name) {
    flushText();
    if (m_aborted)
        return;
    m_element.clear();
    // A frame is popped only at its own depth and only by an element named like its type. The
    // parent then waits for the end one level up, e.g. after an entry at depth 3 ends, its
    // collection pops when the depth-2 element closes.
    if (!m_stack.empty() && m_depth == m_stack.back().startDepth && m_currentType == name) {
        m_stack.pop_back();
        if (!m_stack.empty()) {
            setCurrentType(m_stack.back().object.get());
            m_stack.back().startDepth = m_depth - 1;
        }
    }
    --m_depth;
}

// Whitespace-only text is dropped but still counts as a piece, so later text in the same element
// continues rather than replaces the value.
void ObjectGraphReader::flushText() {
    if (m_pendingText.empty())
        return;
    if (!m_aborted && !isBlank(m_pendingText))
        applyText(m_pendingText);
    m_pendingText.clear();
    ++m_textPieces;
}

const MemberInfo* ObjectGraphReader::memberOf(Frame& frame, std::string_view name) {
    // Documents list members in table order, so the member after the last one found is
    // almost always the next one asked for.
    const auto& members = frame.object->classInfo().members();
    const MemberInfo* m = nullptr;
    // After member 4 was found, member 5 is compared first; only a mismatch searches the table.
    if (frame.nextMember < members.size() && name == members[frame.nextMember].nameView)
        m = &members[frame.nextMember];
    else
        m = frame.object->classInfo().find(name);
    if (m)
        frame.nextMember = size_t(m - members.data()) + 1;
    return m;
}

void ObjectGraphReader::applyText(const std::string& utf8) {
    if (m_stack.empty() || !m_stack.back().object)
        return;
    Frame& frame = m_stack.back();
    SerialObject& current = *frame.object;
    const std::string_view name = m_element;
    const bool lineEnds = hasLineEnd(utf8);
    const bool ownerLooks = m_events && m_events->inspectsPropertyValue(current, name);

    Variant value;
    // The direct path: no owner check, a single piece, no line ends and VT other than 8. Numbers
    // become numbers; "True" and "False" stay text.
    if (!ownerLooks && !lineEnds && m_textPieces == 0 && m_vt != 8) {
        // Nobody looks at the text first: convert it straight from the bytes.
        static const QString trueText = QStringLiteral("True");
        static const QString falseText = QStringLiteral("False");
        if (const auto number = NumberText::parseUtf8(utf8))
            value = *number;
        else if (utf8 == "True")
            value = trueText;
        else if (utf8 == "False")
            value = falseText;
        else
            value = Utf8Text::decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    } else {
        QString text = Utf8Text::decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
        if (lineEnds)
            text = normalisedLineEnds(std::move(text));
        // The value read back from the property, after the owner's GetProperty, is prefixed, and
        // the joined text has its line ends normalised again.
        if (m_textPieces > 0) {
            // A later piece of the same element continues the value set so far.
            Variant sofar;
            if (current.getProperty(name, sofar)) {
                if (m_events)
                    m_events->GetProperty(current, name, sofar);
                text = normalisedLineEnds(sofar.text() + text);
            }
        }
        value = std::move(text);
        bool done = false;
        if (ownerLooks)
            m_events->LetPropertyValue(current, name, value, done);
        // Text becomes a number unless the owner marked it done or VT is 8; text that is not a
        // number stays text.
        if (!done && m_vt != 8) {
            if (const QString* s = value.stringPtr()) {
                if (const auto number = NumberText::parse(*s))
                    value = *number;
            }
        }
    }
    // The owner may change the value or clear commit to skip the assignment.
    bool commit = true;
    if (m_events)
        m_events->LetProperty(current, name, value, commit);
    if (commit) {
        // A property that cannot be set (none of that name, read-only, wrong type) is skipped.
        const MemberInfo* m = memberOf(frame, name);
        if (m && m->kind == MemberKind::Property && !m->readOnly && m->set)
            m->set(current, value);
    }
}

} // namespace pellor
