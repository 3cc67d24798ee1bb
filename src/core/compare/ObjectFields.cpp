/*
 * Flattens a serial object's members into named fields for comparing and dumping, and turns each
 * value into one line of text. Enumerator members recurse into each element under a numbered
 * prefix, and stored properties holding an object recurse under "Name.". Every other stored
 * property becomes one field. Display names are made once per member and cached. String values are
 * escaped and UTF-8-encoded in one pass by writeQuoted, into room sized by quotedSizeLimit.
 */
#include "core/compare/ObjectFields.h"

#include "core/model/ClassInfo.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/SerialObject.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/NumberText.h"

#include <QHash>
#include <cstdio>
#include <cstring>

namespace pellor {

namespace {

// Only an enumerator member with an enumerate function, named NewEnum or _NewEnum in any letter
// case, counts as a collection of elements.
bool isEnumerator(const MemberInfo& m) {
    return m.kind == MemberKind::Enumerator && m.enumerate &&
           (qstricmp(m.name, "NewEnum") == 0 || qstricmp(m.name, "_NewEnum") == 0);
}

// Properties that can be read and written count as stored, except m_lImageIndex, which is left out
// of the fields.
bool isStoredProperty(const MemberInfo& m) {
    return m.kind == MemberKind::Property && m.get && !m.readOnly &&
           std::strcmp(m.name, "m_lImageIndex") != 0;
}

void collectInto(const SerialObject& object, const QString& prefix, std::vector<ObjectField>& out);

void collectMemberInto(const SerialObject& object, const MemberInfo& m, const QString& prefix,
                       std::vector<ObjectField>& out) {
    if (isEnumerator(m)) {
        qint32 position = 1;
        for (const ObjectRef& element : m.enumerate(object)) {
            // Element prefixes drop the trailing dot of the enclosing prefix: at top level the
            // first element is "(1).", and inside "X." it is "X(1).", so an element's Name field
            // becomes "X(1).Name".
            const QString elementPrefix = (prefix.isEmpty() ? prefix : prefix.chopped(1)) +
                                          u'(' + QString::number(position++) +
                                          QStringLiteral(").");
            // A null element still uses up its number, so later elements keep their positions.
            if (element)
                collectInto(*element, elementPrefix, out);
        }
        return;
    }
    if (!isStoredProperty(m))
        return;
    Variant value = m.get(object);
    const QString& name = ObjectFields::displayName(object.classInfo(), m);
    // A held object is expanded in place of the property; a property holding no object stays a
    // single field, whose text is Nothing.
    if (value.isObject()) {
        if (const ObjectRef held = value.toObject()) {
            collectInto(*held, prefix + name + u'.', out);
            return;
        }
    }
    out.push_back({prefix.isEmpty() ? name : prefix + name, std::move(value)});
}

void collectInto(const SerialObject& object, const QString& prefix, std::vector<ObjectField>& out) {
    for (const MemberInfo& m : object.classInfo().members())
        collectMemberInto(object, m, prefix, out);
}

} // namespace

void ObjectFields::collect(const SerialObject& object, std::vector<ObjectField>& out) {
    collectInto(object, QString(), out);
}

void ObjectFields::collectMember(const SerialObject& object, const MemberInfo& member,
                                 std::vector<ObjectField>& out) {
    collectMemberInto(object, member, QString(), out);
}

bool ObjectFields::isConfiguration(const MemberInfo& member) {
    return isEnumerator(member) || isStoredProperty(member);
}

bool ObjectFields::isPlainField(const MemberInfo& member) {
    return isStoredProperty(member) && member.address && member.type != MemberType::Variant &&
           member.type != MemberType::Object;
}

// Made once per member: an item member carried by a CSV column is named as the column,
// every other member by its own name.
const QString& ObjectFields::displayName(const ClassInfo& info, const MemberInfo& member) {
    // Keyed by member alone, so the name made with the first class info passed for a member is
    // returned for every later call.
    static QHash<const MemberInfo*, QString> names;
    if (auto it = names.constFind(&member); it != names.cend())
        return *it;
    QString name = QString::fromLatin1(member.name);
    if (&info == &clsPellorItem::staticClassInfo()) {
        for (int c = 0; c < ItemCsvColumns::Count; ++c) {
            const MemberInfo* m = ItemCsvColumns::member(c);
            if (m && std::strcmp(m->name, member.name) == 0) {
                name = ItemCsvColumns::name(c);
                break;
            }
        }
    }
    return *names.insert(&member, name);
}

// A node without an object is "node"; classes other than the four known ones fall back to the
// class's type name.
QString ObjectFields::kindOf(const TreeNode& node) {
    const ObjectRef& tag = node.tag();
    if (!tag)
        return QStringLiteral("node");
    const ClassInfo& info = tag->classInfo();
    if (&info == &clsPellorWorkspace::staticClassInfo())
        return QStringLiteral("workspace");
    if (&info == &clsPellorController::staticClassInfo())
        return QStringLiteral("controller");
    if (&info == &clsPellorGroup::staticClassInfo())
        return QStringLiteral("group");
    if (&info == &clsPellorItem::staticClassInfo())
        return QStringLiteral("item");
    return info.typeName();
}

QString ObjectFields::valueText(const Variant& value) {
    QByteArray utf8;
    appendValueText(utf8, value);
    return QString::fromUtf8(utf8);
}

// Integer and Long are both widened to int and printed with %d, so 7 stored as either type gives
// the same "7".
void ObjectFields::appendValueText(QByteArray& out, const Variant& value) {
    char buf[40];
    switch (value.type()) {
    case VbType::Empty:
        out += "Empty";
        return;
    case VbType::Object:
        out += "Nothing";
        return;
    case VbType::Boolean:
        out += *value.get<bool>() ? QByteArrayView("True") : QByteArrayView("False");
        return;
    case VbType::Integer:
        out.append(buf, std::snprintf(buf, sizeof buf, "%d", int(*value.get<qint16>())));
        return;
    case VbType::Long:
        out.append(buf, std::snprintf(buf, sizeof buf, "%d", int(*value.get<qint32>())));
        return;
    case VbType::Single:
        out.append(buf, NumberText::formatSingle(*value.get<float>(), buf));
        return;
    case VbType::Double:
        out.append(buf, NumberText::formatDouble(*value.get<double>(), buf));
        return;
    case VbType::String:
        appendQuoted(out, *value.stringPtr());
        return;
    }
}

// Reserves the worst case first, lets writeQuoted fill it, then trims to what was written.
void ObjectFields::appendQuoted(QByteArray& out, QStringView text) {
    const qsizetype used = out.size();
    out.resize(used + quotedSizeLimit(text));
    char* end = writeQuoted(out.data() + used, text);
    out.truncate(end - out.constData());
}

char* ObjectFields::writeQuoted(char* out, QStringView text, bool quoted) {
    if (quoted)
        *out++ = '"';
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c >= 0x20 && c < 0x7f) {
            if (quoted && (c == u'"' || c == u'\\'))
                *out++ = '\\';
            *out++ = char(c);
        } else if (c < 0x80) {
            *out++ = '\\';
            switch (c) {
            case u'\r': *out++ = 'r'; break;
            case u'\n': *out++ = 'n'; break;
            case u'\t': *out++ = 't'; break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = hex[(c >> 4) & 0xf];
                *out++ = hex[c & 0xf];
            }
            }
        } else if (c < 0x800) {
            *out++ = char(0xc0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            // A valid surrogate pair is joined into one code point and written as four bytes,
            // using up both units; for example, U+1F600 gives F0 9F 98 80.
            const char32_t u = QChar::surrogateToUcs4(c, s[++i]);
            *out++ = char(0xf0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3f));
            *out++ = char(0x80 | ((u >> 6) & 0x3f));
            *out++ = char(0x80 | (u & 0x3f));
        } else {
            // A lone surrogate is written as the replacement character, as toUtf8() does.
            const char16_t v = QChar::isSurrogate(c) ? char16_t(0xfffd) : c;
            *out++ = char(0xe0 | (v >> 12));
            *out++ = char(0x80 | ((v >> 6) & 0x3f));
            *out++ = char(0x80 | (v & 0x3f));
        }
    }
    if (quoted)
        *out++ = '"';
    return out;
}

} // namespace pellor
