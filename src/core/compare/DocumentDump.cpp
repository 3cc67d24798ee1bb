/*
 * Writes the dump through DumpWriter, which appends each node's key line and field lines to a
 * growing byte buffer. The buffer goes to the device whenever about 1 MB has built up, and once
 * more at the end. Plain fields are written straight from the object's memory using a per-class
 * plan cached on first use, while other members go through ObjectFields, so both paths must
 * produce the same text. The first write failure stops the walk, and the device's error string
 * becomes the reason.
 */
#include "core/compare/DocumentDump.h"

#include "core/compare/ObjectFields.h"
#include "core/model/NodeTree.h"
#include "core/platform/NumberText.h"

#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>

namespace pellor {

namespace {

constexpr qsizetype kFlushSize = 1 << 20;

// How one member of a class is written: plain fields straight from the object, with their
// line head ("\tName = ") made once; the others (triggers, objects held) through
// ObjectFields.
struct MemberPlan {
    const MemberInfo* member;
    QByteArray head;
    bool plain;
};

// Lines go into a buffer of raw bytes handed to the device in pieces of about 1 MB.
class DumpWriter {
public:
    // The buffer starts 64 KB above the flush size, so one node's lines rarely need a resize
    // before the next flush check.
    explicit DumpWriter(QIODevice& device) : m_device(device), m_buffer(kFlushSize + 65536) {}

    bool writeNode(const TreeNode& node) {
        const QString& key = node.key();
        // writeQuoted writes through the raw pointer without checks, so room for the escaped key
        // is ensured first.
        ensure(ObjectFields::quotedSizeLimit(key) + 32);
        m_end = ObjectFields::writeQuoted(m_end, key, false);
        put(" (");
        putText(ObjectFields::kindOf(node).toUtf8());
        put(")\n");
        if (const ObjectRef& tag = node.tag())
            writeObject(*tag);
        // The flush check comes once per node, after its own lines and before its children, so the
        // buffer can pass kFlushSize by one node's lines.
        if (used() >= kFlushSize && !flush())
            return false;
        for (const auto& child : node.children())
            if (!writeNode(*child))
                return false;
        return true;
    }

    bool flush() {
        const qint64 n = used();
        // A short write counts as a failure; the buffer is then left as it is and the device's
        // error string is kept.
        if (n > 0 && m_device.write(m_buffer.data(), n) != n) {
            m_error = m_device.errorString();
            return false;
        }
        m_end = m_buffer.data();
        return true;
    }

    const QString& error() const { return m_error; }

private:
    qsizetype used() const { return m_end - m_buffer.data(); }
    // Growth is at least a doubling, so many small writes cost few reallocations; m_end is rebuilt
    // from its offset because resizing can move the vector's data.
    void ensure(qsizetype more) {
        if (qsizetype(m_buffer.size()) - used() >= more)
            return;
        const qsizetype at = used();
        m_buffer.resize(size_t(std::max<qsizetype>(2 * m_buffer.size(), at + more)));
        m_end = m_buffer.data() + at;
    }
    // N counts the literal's closing zero, which is reserved but not copied.
    template <size_t N> void put(const char (&text)[N]) {
        ensure(N);
        std::memcpy(m_end, text, N - 1);
        m_end += N - 1;
    }
    void putText(const QByteArray& text) {
        ensure(text.size());
        std::memcpy(m_end, text.constData(), size_t(text.size()));
        m_end += text.size();
    }
    void writeObject(SerialObject& object) {
        for (const MemberPlan& p : planFor(object.classInfo())) {
            if (p.plain) {
                putText(p.head);
                writePlain(*p.member, p.member->address(object));
                put("\n");
                continue;
            }
            m_fields.clear();
            ObjectFields::collectMember(object, *p.member, m_fields);
            for (const ObjectField& f : m_fields) {
                // m_line and m_fields are reused across fields and nodes, so a line costs no new
                // allocation.
                m_line.clear();
                m_line += '\t';
                m_line += f.name.toUtf8();
                m_line += " = ";
                ObjectFields::appendValueText(m_line, f.value);
                m_line += '\n';
                putText(m_line);
            }
        }
    }

    // The same texts as ObjectFields::appendValueText() for the value of the field.
    void writePlain(const MemberInfo& m, const void* field) {
        // Integer is read as 16 bits and Long as 32 bits, and both print in decimal, matching the
        // %d text of appendValueText.
        switch (m.type) {
        case MemberType::String: {
            const QString& text = *static_cast<const QString*>(field);
            ensure(ObjectFields::quotedSizeLimit(text));
            m_end = ObjectFields::writeQuoted(m_end, text);
            break;
        }
        case MemberType::Boolean:
            if (*static_cast<const bool*>(field))
                put("True");
            else
                put("False");
            break;
        case MemberType::Integer:
            putNumber(*static_cast<const qint16*>(field));
            break;
        case MemberType::Long:
            putNumber(*static_cast<const qint32*>(field));
            break;
        case MemberType::Single:
            // Reserves 40 bytes, the same room appendValueText gives NumberText for one number.
            ensure(40);
            m_end += NumberText::formatSingle(*static_cast<const float*>(field), m_end);
            break;
        case MemberType::Double:
            ensure(40);
            m_end += NumberText::formatDouble(*static_cast<const double*>(field), m_end);
            break;
        case MemberType::Variant:
        case MemberType::Object:
            break; // never plain
        }
    }
    void putNumber(qint32 n) {
        ensure(16);
        // Sixteen bytes hold any 32-bit value with its sign, which takes at most 11 characters.
        m_end = std::to_chars(m_end, m_end + 16, n).ptr;
    }

    // Plans are cached by class-info address, once per class per writer; references into the map
    // stay valid as other classes are added, since unordered_map does not move its elements.
    const std::vector<MemberPlan>& planFor(const ClassInfo& info) {
        auto it = m_plans.find(&info);
        if (it != m_plans.end())
            return it->second;
        std::vector<MemberPlan> plan;
        for (const MemberInfo& m : info.members()) {
            // Members that are neither enumerators nor stored properties are left out of the dump.
            if (!ObjectFields::isConfiguration(m))
                continue;
            const bool plain = ObjectFields::isPlainField(m);
            QByteArray head;
            if (plain)
                head = '\t' + ObjectFields::displayName(info, m).toUtf8() + " = ";
            plan.push_back({&m, head, plain});
        }
        return m_plans.emplace(&info, std::move(plan)).first->second;
    }

    QIODevice& m_device;
    std::vector<char> m_buffer;
    char* m_end = m_buffer.data();
    QByteArray m_line;
    std::vector<ObjectField> m_fields;
    std::unordered_map<const ClassInfo*, std::vector<MemberPlan>> m_plans;
    QString m_error;
};

} // namespace

// A failure during the walk returns before the final flush, so bytes still in the buffer are not
// written.
bool DocumentDump::write(const NodeTree& tree, QIODevice& device) {
    DumpWriter w(device);
    for (const auto& node : tree.topLevel())
        if (!w.writeNode(*node)) {
            m_error = w.error();
            return false;
        }
    if (!w.flush()) {
        m_error = w.error();
        return false;
    }
    return true;
}

} // namespace pellor
