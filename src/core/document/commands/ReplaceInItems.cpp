/*
 * Builds in the constructor a list of changes to one writable text member across many items. An
 * item is skipped when it has no object, when its class has no settable property of that name, or
 * when the member already holds the new text. redo writes every new text, undo every old one in
 * reverse order, and each change tells the windows through fieldsChanged.
 */
#include "core/document/commands/ReplaceInItems.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/ClassInfo.h"
#include "core/model/MemberInfo.h"
#include "core/model/TreeNode.h"

namespace pellor {

ReplaceInItems::ReplaceInItems(ConfigDocument& document, std::string_view member,
                               const std::vector<Value>& values, const QString& text)
    : DocumentCommand(document, text), m_imageFollows(member == "LinkItem") {
    m_changes.reserve(values.size());
    for (const Value& v : values) {
        if (!v.node || !v.node->tag())
            continue;
        const ObjectRef& object = v.node->tag();
        const MemberInfo* m = object->classInfo().find(member);
        // The member is looked up in each item's own class, so an item whose class lacks it, or
        // has it read-only or without both accessors, is passed over.
        if (!m || m->kind != MemberKind::Property || m->readOnly || !m->get || !m->set)
            continue;
        QString before = m->get(*object).toString().value_or(QString());
        if (before == v.text)
            continue;
        // apply() sets every change through this one member pointer, the one found for the last
        // change kept.
        m_member = m;
        m_changes.push_back({v.node->shared_from_this(), object, std::move(before), v.text});
    }
}

ReplaceInItems::~ReplaceInItems() = default;

void ReplaceInItems::apply(const Change& change, bool after) {
    m_member->set(*change.object, Variant(after ? change.after : change.before));
    // The image is redrawn only when the text goes from empty to non-empty or back: "a" to "b"
    // redraws nothing, "" to "a" does.
    if (m_imageFollows && change.before.isEmpty() != change.after.isEmpty())
        TreeRules::ShowImageOf(*change.node);
    emit m_document.fieldsChanged(change.node.get());
}

void ReplaceInItems::redo() {
    if (m_changes.empty()) {
        setObsolete(true); // nothing changes: the stack drops the step
        return;
    }
    for (const Change& c : m_changes)
        apply(c, true);
    m_document.markModified();
}

void ReplaceInItems::undo() {
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
        apply(*it, false);
    m_document.markModified();
    restoreSelection();
}

} // namespace pellor
