#pragma once

#include "core/document/commands/DocumentCommand.h"
#include "core/model/Variant.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pellor {

class SerialObject;
struct MemberInfo;

// Sets members of one node's object to new values, read and written through the object's
// member table, so any page or dialog that edits an object shares it. Only members whose
// value really changes are kept; undo puts their old values back. Both ways the node shows
// the image its object now calls for, the document is marked modified and the windows are
// told (ConfigDocument::fieldsChanged) so that what they show follows.
class SetObjectFields : public DocumentCommand {
public:
    struct Value {
        std::string_view member; // the name in the member table
        Variant value;
    };

    // node's object is the object edited. Names that are not writable members of its class
    // are left out (and make the command change nothing when none is left).
    SetObjectFields(ConfigDocument& document, TreeNode& node, const std::vector<Value>& values,
                    const QString& text);

    // True when no value differs from what the object holds: pushing it would record an
    // empty step.
    bool changesNothing() const { return m_changes.empty(); }
    // The members that change, in the order given.
    std::vector<std::string_view> changedMembers() const;

    void redo() override;
    void undo() override;

    // Sets the new (after true) or the old values as redo() and undo() do, but leaves the
    // selection alone: for an edit that bundles the field changes of many nodes.
    void apply(bool after);

private:
    struct Change {
        const MemberInfo* member;
        Variant before;
        Variant after;
    };

    std::shared_ptr<TreeNode> m_node;
    std::shared_ptr<SerialObject> m_object;
    std::vector<Change> m_changes;
};

} // namespace pellor
