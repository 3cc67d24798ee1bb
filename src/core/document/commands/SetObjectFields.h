#pragma once

#include "core/document/commands/DocumentCommand.h"
#include "core/model/Variant.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pellor {

class ObjectCollection;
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
        // The object whose member is set when it is not the node's object itself but one
        // held by it (an entry of one of its collections, say); empty: the node's object.
        ObjectRef object = {};
    };

    // node's object is the object edited. Names that are not writable members of its class
    // are left out (and make the command change nothing when none is left).
    SetObjectFields(ConfigDocument& document, TreeNode& node, const std::vector<Value>& values,
                    const QString& text);

    // When the command changes something, the entry of the collection is keyed with key while
    // it is applied (its position stays); undo gives the entry its old key back. A key that
    // another entry uses already leaves the entry's key as it is.
    void renewKey(std::shared_ptr<ObjectCollection> collection, ObjectRef entry, const QString& key);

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
        SerialObject* object;
        const MemberInfo* member;
        Variant before;
        Variant after;
    };

    std::shared_ptr<TreeNode> m_node;
    std::shared_ptr<SerialObject> m_object;
    std::vector<Change> m_changes;
    // The sub-objects whose members change, kept alive as long as the command.
    std::vector<ObjectRef> m_targets;
    struct KeyRenewal {
        std::shared_ptr<ObjectCollection> collection;
        ObjectRef entry;
        QString before;
        QString after;
    };
    std::vector<KeyRenewal> m_keys;
};

} // namespace pellor
