#pragma once

#include <QString>

class QIODevice;

namespace pellor {

class NodeTree;

// The canonical text form of a configuration: for version control, where a text diff of
// two dumps shows what changed and nothing else. One line per node in tree order, the key
// and the kind, then one line per field of its object (ObjectFields), indented by a tab:
//
//   Engine\RC1\Temp (item)
//   	Variable Name = "D100"
//   	Description = "Temperature \"left\""
//
// Display state (expansion, selection, images) is not written, so a document saved again
// dumps to the same bytes. UTF-8, LF line ends.
class DocumentDump {
public:
    // False, with the reason in errorString(), when the device cannot be written.
    bool write(const NodeTree& tree, QIODevice& device);
    QString errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace pellor
