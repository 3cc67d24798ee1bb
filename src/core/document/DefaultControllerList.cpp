/*
 * Holds the offered controller names and the chosen index, where -1 means nothing is chosen.
 */
#include "core/document/DefaultControllerList.h"

#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"

namespace pellor {

bool DefaultControllerList::setIndex(int index) {
    // Example: with three entries, index 5 becomes -1, which returns false if nothing was chosen
    // already.
    const int bounded = (index >= 0 && index < m_entries.size()) ? index : -1;
    if (bounded == m_index)
        return false;
    m_index = bounded;
    return true;
}

bool DefaultControllerList::setCurrent(const QString& text) {
    // Text not in the list chooses entry 0, or nothing when the list is empty.
    const int match = int(m_entries.indexOf(text));
    return setIndex(match >= 0 ? match : (m_entries.isEmpty() ? -1 : 0));
}

void DefaultControllerList::clear() {
    m_entries.clear();
    m_index = -1;
}

// Only direct children of the first node that are controllers are listed.
void DefaultControllerList::RefreshDefaultCtrlList(const NodeTree& tree) {
    const QString remembered = current();
    m_entries.clear();
    if (TreeNode* engine = tree.firstNode())
        for (const auto& child : engine->children())
            if (TreeRules::controllerOf(child.get()))
                m_entries.append(child->text());
    // The old index may point at a different name after the rebuild, so it is cleared before the
    // remembered text is looked up again.
    m_index = -1;
    setCurrent(remembered);
}

} // namespace pellor
