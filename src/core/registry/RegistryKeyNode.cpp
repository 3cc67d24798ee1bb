/*
 * The in-memory key tree: each node owns its subkeys through unique_ptr in a vector kept sorted by
 * case-insensitive name, so lookups and inserts by name use binary search, while values sit in a
 * list searched one by one so their creation order stays. Destruction and depth walk the tree with
 * an explicit stack instead of recursion, and takeContent moves one node's values and subkeys into
 * another.
 */
#include "core/registry/RegistryKeyNode.h"

#include <algorithm>

namespace pellor {

RegistryKeyNode::~RegistryKeyNode() {
    // Take the subkeys apart without recursion: a deep tree must not exhaust the stack.
    std::vector<std::unique_ptr<RegistryKeyNode>> pending = std::move(m_children);
    while (!pending.empty()) {
        // Each popped node hands its subkeys to the stack before it is destroyed at the end of the
        // iteration, so no destructor ever has a subkey left to destroy recursively.
        std::unique_ptr<RegistryKeyNode> n = std::move(pending.back());
        pending.pop_back();
        for (auto& c : n->m_children)
            pending.push_back(std::move(c));
        // The moved-from slots are null; clearing them matters because n's own destructor then
        // moves this vector into its pending list and would dereference those nulls.
        n->m_children.clear();
    }
}

// This node is level 0; a node with subkey a whose subkey is b gives 2.
int RegistryKeyNode::depth() const {
    int deepest = 0;
    std::vector<std::pair<const RegistryKeyNode*, int>> pending{{this, 0}};
    while (!pending.empty()) {
        const auto [n, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        for (const auto& c : n->m_children)
            pending.emplace_back(c.get(), level + 1);
    }
    return deepest;
}

namespace {

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

RegistryKeyNode* RegistryKeyNode::child(QStringView name) const {
    // The binary search relies on addChild inserting at this same position, so the vector stays
    // sorted; looking up "BETA" among "alpha" and "beta" lands on "beta" and the case-insensitive
    // check confirms it.
    const auto it = std::lower_bound(m_children.begin(), m_children.end(), name,
                                     [](const std::unique_ptr<RegistryKeyNode>& c, QStringView n) {
                                         return c->m_name.compare(n, Qt::CaseInsensitive) < 0;
                                     });
    if (it != m_children.end() && sameName((*it)->m_name, name))
        return it->get();
    return nullptr;
}

RegistryKeyNode* RegistryKeyNode::addChild(const QString& name, bool* created) {
    const auto it = std::lower_bound(m_children.begin(), m_children.end(), name,
                                     [](const std::unique_ptr<RegistryKeyNode>& c, QStringView n) {
                                         return c->m_name.compare(n, Qt::CaseInsensitive) < 0;
                                     });
    // An existing key is returned as it is, so adding "FOO" where "Foo" exists keeps the name
    // "Foo".
    if (it != m_children.end() && sameName((*it)->m_name, name)) {
        if (created)
            *created = false;
        return it->get();
    }
    if (created)
        *created = true;
    return m_children.insert(it, std::make_unique<RegistryKeyNode>(name))->get();
}

bool RegistryKeyNode::removeChild(QStringView name) {
    const auto it = std::find_if(m_children.begin(), m_children.end(),
                                 [name](const auto& c) { return sameName(c->m_name, name); });
    if (it == m_children.end())
        return false;
    // Erasing destroys the whole subtree through the iterative destructor.
    m_children.erase(it);
    return true;
}

RegistryKeyNode* RegistryKeyNode::find(const QStringList& path) {
    RegistryKeyNode* node = this;
    for (const QString& name : path) {
        node = node->child(name);
        if (!node)
            return nullptr;
    }
    return node;
}

const RegistryValue* RegistryKeyNode::value(QStringView name) const {
    for (const RegistryValue& v : m_values) {
        if (sameName(v.name, name))
            return &v;
    }
    return nullptr;
}

void RegistryKeyNode::setValue(const QString& name, quint32 type, const QByteArray& data) {
    for (RegistryValue& v : m_values) {
        if (sameName(v.name, name)) {
            v.type = type;
            v.data = data;
            return;
        }
    }
    m_values.append({name, type, data});
}

bool RegistryKeyNode::removeValue(QStringView name) {
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (sameName(m_values.at(i).name, name)) {
            m_values.removeAt(i);
            return true;
        }
    }
    return false;
}

void RegistryKeyNode::takeContent(RegistryKeyNode& other) {
    // The previous values and subkeys of this node are destroyed by the move assignments; clearing
    // other afterwards leaves it empty rather than in a moved-from state.
    m_values = std::move(other.m_values);
    m_children = std::move(other.m_children);
    other.m_values.clear();
    other.m_children.clear();
}

} // namespace pellor
