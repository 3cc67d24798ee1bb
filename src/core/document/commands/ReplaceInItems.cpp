#include "core/document/commands/ReplaceInItems.h"

#include "core/document/ConfigDocument.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/model/TreeNode.h"

namespace pellor {

ReplaceInItems::ReplaceInItems(ConfigDocument& document, std::string_view member,
                               const std::vector<Value>& values, const QString& text)
    : DocumentCommand(document, text) {
    m_changes.reserve(values.size());
    for (const Value& v : values) {
        if (!v.node)
            continue;
        auto change = std::make_unique<SetObjectFields>(
            document, *v.node, std::vector<SetObjectFields::Value>{{member, Variant(v.text)}}, QString());
        if (!change->changesNothing())
            m_changes.push_back(std::move(change));
    }
}

ReplaceInItems::~ReplaceInItems() = default;

void ReplaceInItems::redo() {
    if (m_changes.empty()) {
        setObsolete(true); // nothing changes: the stack drops the step
        return;
    }
    for (auto& change : m_changes)
        change->apply(true);
}

void ReplaceInItems::undo() {
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
        (*it)->apply(false);
    restoreSelection();
}

} // namespace pellor
