#include "core/compare/DocumentDump.h"

#include "core/compare/ObjectFields.h"
#include "core/model/NodeTree.h"

#include <QHash>
#include <QIODevice>

namespace pellor {

namespace {

constexpr qsizetype kFlushSize = 1 << 20;

class DumpWriter {
public:
    explicit DumpWriter(QIODevice& device) : m_device(device) { m_buffer.reserve(kFlushSize + 4096); }

    bool writeNode(const TreeNode& node) {
        m_buffer += node.key().toUtf8();
        m_buffer += " (";
        m_buffer += ObjectFields::kindOf(node).toLatin1();
        m_buffer += ")\n";
        if (node.tag()) {
            m_fields.clear();
            ObjectFields::collect(*node.tag(), m_fields);
            for (const ObjectField& f : m_fields) {
                m_buffer += '\t';
                m_buffer += utf8Name(f.name);
                m_buffer += " = ";
                ObjectFields::appendValueText(m_buffer, f.value);
                m_buffer += '\n';
            }
        }
        if (m_buffer.size() >= kFlushSize && !flush())
            return false;
        for (const auto& child : node.children())
            if (!writeNode(*child))
                return false;
        return true;
    }

    bool flush() {
        if (m_buffer.isEmpty())
            return true;
        if (m_device.write(m_buffer) != m_buffer.size()) {
            m_error = m_device.errorString();
            return false;
        }
        m_buffer.clear();
        return true;
    }

    const QString& error() const { return m_error; }

private:
    const QByteArray& utf8Name(const QString& name) {
        auto it = m_names.constFind(name);
        if (it == m_names.cend())
            it = m_names.insert(name, name.toUtf8());
        return *it;
    }

    QIODevice& m_device;
    QByteArray m_buffer;
    std::vector<ObjectField> m_fields;
    QHash<QString, QByteArray> m_names;
    QString m_error;
};

} // namespace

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
