#pragma once

#include "core/document/commands/InsertSubtree.h"

namespace pellor {

class SerialObject;

// Adds a controller, group or item node for a new object by the tree rules. A new controller
// or item is counted and selected; a group leaves the selection where it is.
class AddNode : public InsertSubtree {
public:
    AddNode(ConfigDocument& document, std::shared_ptr<SerialObject> object, const QString& text);

    void redo() override;

private:
    std::shared_ptr<SerialObject> m_object;
};

} // namespace pellor
