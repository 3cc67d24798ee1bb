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

bool isEnumerator(const MemberInfo& m) {
    return m.kind == MemberKind::Enumerator && m.enumerate &&
           (qstricmp(m.name, "NewEnum") == 0 || qstricmp(m.name, "_NewEnum") == 0);
}

bool isStoredProperty(const MemberInfo& m) {
    return m.kind == MemberKind::Property && m.get && !m.readOnly &&
           std::strcmp(m.name, "m_lImageIndex") != 0;
}

// Display names, made once per member: an item member carried by a CSV column is named as
// the column, every other member by its own name.
const QString& displayName(const ClassInfo& info, const MemberInfo& member) {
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

void collectInto(const SerialObject& object, const QString& prefix, std::vector<ObjectField>& out) {
    const ClassInfo& info = object.classInfo();
    for (const MemberInfo& m : info.members()) {
        if (isEnumerator(m)) {
            qint32 position = 1;
            for (const ObjectRef& element : m.enumerate(object)) {
                const QString elementPrefix =
                    (prefix.isEmpty() ? prefix : prefix.chopped(1)) + u'(' +
                    QString::number(position++) + QStringLiteral(").");
                if (element)
                    collectInto(*element, elementPrefix, out);
            }
            continue;
        }
        if (!isStoredProperty(m))
            continue;
        Variant value = m.get(object);
        const QString& name = displayName(info, m);
        if (value.isObject()) {
            if (const ObjectRef held = value.toObject())
                collectInto(*held, prefix + name + u'.', out);
            else
                out.push_back({prefix.isEmpty() ? name : prefix + name, std::move(value)});
            continue;
        }
        out.push_back({prefix.isEmpty() ? name : prefix + name, std::move(value)});
    }
}

void appendEscaped(QString& out, const QString& text) {
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c.unicode()));
                out += QLatin1String(buf);
            } else {
                out += c;
            }
        }
    }
    out += u'"';
}

} // namespace

void ObjectFields::collect(const SerialObject& object, std::vector<ObjectField>& out) {
    collectInto(object, QString(), out);
}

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
    switch (value.type()) {
    case VbType::Empty:
        return QStringLiteral("Empty");
    case VbType::Object:
        return QStringLiteral("Nothing");
    case VbType::String: {
        QString out;
        appendEscaped(out, *value.stringPtr());
        return out;
    }
    default:
        return value.text();
    }
}

void ObjectFields::appendValueText(QByteArray& out, const Variant& value) {
    char buf[40];
    switch (value.type()) {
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
    case VbType::String: {
        const QString& s = *value.stringPtr();
        bool plain = true;
        for (QChar c : s)
            if (c.unicode() < 0x20 || c == u'"' || c == u'\\' || c.unicode() == 0x7f) {
                plain = false;
                break;
            }
        if (plain) {
            out += '"';
            out += s.toUtf8();
            out += '"';
        } else {
            out += valueText(value).toUtf8();
        }
        return;
    }
    default:
        out += valueText(value).toUtf8();
    }
}

} // namespace pellor
