#include "core/document/commands/SetObjectFields.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/ObjectCollection.h"
#include "core/model/SerialObject.h"
#include "core/model/TreeNode.h"

namespace pellor {

SetObjectFields::SetObjectFields(ConfigDocument& document, TreeNode& node,
                                 const std::vector<Value>& values, const QString& text)
    : DocumentCommand(document, text), m_node(node.shared_from_this()), m_object(node.tag()) {
    if (!m_object)
        return;
    for (const Value& v : values) {
        SerialObject* target = v.object ? v.object.get() : m_object.get();
        const MemberInfo* member = target->classInfo().find(v.member);
        if (!member || member->kind != MemberKind::Property || member->readOnly || !member->get ||
            !member->set)
            continue;
        Variant before = member->get(*target);
        if (before == v.value)
            continue;
        // What the member makes of the value (a Long given as text, say) decides whether it
        // changes. A field says so without being set; a property with a setter of its own is
        // probed, and the probe undone at once.
        Variant after;
        if (member->assigned) {
            std::optional<Variant> assigned = member->assigned(v.value);
            if (!assigned)
                continue;
            after = std::move(*assigned);
        } else {
            if (!member->set(*target, v.value))
                continue;
            after = member->get(*target);
            member->set(*target, before);
        }
        if (after == before)
            continue;
        if (v.object)
            m_targets.push_back(v.object);
        m_changes.push_back({target, member, std::move(before), std::move(after)});
    }
}

void SetObjectFields::renewKey(std::shared_ptr<ObjectCollection> collection, ObjectRef entry,
                               const QString& key) {
    if (!collection || !entry)
        return;
    QString before = collection->keyOf(entry.get());
    m_keys.push_back({std::move(collection), std::move(entry), std::move(before), key});
}

std::vector<std::string_view> SetObjectFields::changedMembers() const {
    std::vector<std::string_view> names;
    for (const Change& c : m_changes)
        names.push_back(c.member->nameView.empty() ? std::string_view(c.member->name)
                                                   : c.member->nameView);
    return names;
}

void SetObjectFields::apply(bool after) {
    for (const Change& c : m_changes)
        c.member->set(*c.object, after ? c.after : c.before);
    for (KeyRenewal& k : m_keys) {
        if (after) {
            // The key that was there when the command first ran, for an exact undo.
            k.before = k.collection->keyOf(k.entry.get());
            k.collection->setKey(k.entry.get(), k.after);
        } else {
            k.collection->setKey(k.entry.get(), k.before);
        }
    }
    if (!TreeRules::isWorkspace(m_node.get())) // the root shows the variant's picture
        TreeRules::ShowImageOf(*m_node);
    m_document.markModified();
    emit m_document.fieldsChanged(m_node.get());
}

void SetObjectFields::redo() {
    apply(true);
}

void SetObjectFields::undo() {
    apply(false);
    restoreSelection();
}

} // namespace pellor
