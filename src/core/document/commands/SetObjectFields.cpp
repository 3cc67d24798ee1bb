#include "core/document/commands/SetObjectFields.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/SerialObject.h"
#include "core/model/TreeNode.h"

namespace pellor {

SetObjectFields::SetObjectFields(ConfigDocument& document, TreeNode& node,
                                 const std::vector<Value>& values, const QString& text)
    : DocumentCommand(document, text), m_node(node.shared_from_this()), m_object(node.tag()) {
    if (!m_object)
        return;
    const ClassInfo& info = m_object->classInfo();
    for (const Value& v : values) {
        const MemberInfo* member = info.find(v.member);
        if (!member || member->kind != MemberKind::Property || member->readOnly || !member->get ||
            !member->set)
            continue;
        Variant before = member->get(*m_object);
        if (before == v.value)
            continue;
        // What the member makes of the value (a Long given as text, say) decides whether it
        // changes; the probe is undone at once.
        if (!member->set(*m_object, v.value))
            continue;
        Variant after = member->get(*m_object);
        member->set(*m_object, before);
        if (after == before)
            continue;
        m_changes.push_back({member, std::move(before), std::move(after)});
    }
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
        c.member->set(*m_object, after ? c.after : c.before);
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
