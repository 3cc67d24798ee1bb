/*
 * Implements the clone command. The first redo builds the copies with copyOf(), inserts them
 * through the document and moves them to just after the original, keeping the nodes. Later redos
 * and undos only insert and take those same nodes. m_copies is used up on the first redo and
 * m_nodes is filled from it. A failed or empty first redo marks the command obsolete.
 */
#include "core/bulk/CloneItem.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/ClassInfo.h"
#include "core/model/NodeTree.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"

#include <algorithm>

namespace pellor {

namespace {
// More copies than this come and go with the tree's view told once (a reset) instead of node
// by node, as an import of as many rows does.
constexpr size_t kBulkCopies = 256;
} // namespace

// The parent is captured here. addCopies() refuses to work if the original has since moved under
// another parent.
CloneItem::CloneItem(ConfigDocument& document, TreeNode& original,
                     std::vector<ClonePlan::Copy> copies, const QString& text)
    : DocumentCommand(document, text), m_original(original.shared_from_this()),
      m_copies(std::move(copies)), m_parent(original.parent()) {}

CloneItem::~CloneItem() = default;

// Copies through the class's member table. Only writable properties with both a getter and a
// setter are carried over; every other member keeps the new item's default.
std::shared_ptr<clsPellorItem> CloneItem::copyOf(const clsPellorItem& item) {
    auto copy = std::make_shared<clsPellorItem>();
    for (const MemberInfo& m : clsPellorItem::staticClassInfo().members())
        if (m.kind == MemberKind::Property && !m.readOnly && m.get && m.set)
            m.set(*copy, m.get(item));
    return copy;
}

bool CloneItem::addCopies() {
    const clsPellorItem* original = TreeRules::itemOf(m_original.get());
    if (!original || !m_parent || m_original->parent() != m_parent)
        return false;
    QString group, bare;
    qint32 sep = 0;
    original->GetGroupAndItemName(group, bare, sep);
    // A group member's copies keep its group in the stored name. Example: group "G" and copy name
    // "Temp8" give "[G]Temp8", while the node text stays "Temp8".
    const QString prefix = original->IsGroupMember ? u'[' + group + u']' : QString();
    const QString keyPrefix = m_parent->key() + u'\\';
    m_nodes.reserve(m_copies.size());
    for (const ClonePlan::Copy& c : m_copies) {
        std::shared_ptr<clsPellorItem> item = copyOf(*original);
        item->m_strItemName = prefix + c.name;
        item->m_strVarName = c.variableName;
        TreeNode* node = m_document.insertNewItem(*m_parent, keyPrefix, item, c.name);
        // If the document refuses a copy, the copies already inserted are taken out again, last
        // first. The tree is then as before, and redo sees nothing added.
        if (!node) {
            for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it)
                m_document.take(it->get());
            m_nodes.clear();
            return false;
        }
        m_nodes.push_back(node->shared_from_this());
    }
    // The copies came in last: they move to right after the original.
    std::vector<TreeNode*> order;
    order.reserve(m_parent->children().size());
    const size_t originalRow = size_t(m_original->siblingIndex());
    const size_t before = m_parent->children().size() - m_nodes.size();
    for (size_t i = 0; i < before; ++i) {
        order.push_back(m_parent->children()[i].get());
        if (i == originalRow)
            for (const auto& n : m_nodes)
                order.push_back(n.get());
    }
    m_document.reorder({{m_parent, order}});
    m_firstRow = int(originalRow) + 1;
    return true;
}

void CloneItem::redo() {
    // m_copies is full and m_nodes empty before the first run, and the other way round after it.
    // The larger of the two is therefore the number of nodes that will move.
    const bool bulk = std::max(m_copies.size(), m_nodes.size()) > kBulkCopies;
    if (bulk)
        m_document.beginBulkChange();
    bool added = true;
    if (!m_done) {
        m_done = true;
        added = addCopies();
        m_copies.clear();
    } else {
        // The copies stand together, so putting them back one row after another from m_firstRow
        // restores the order addCopies() left.
        int row = m_firstRow;
        for (const auto& n : m_nodes)
            m_document.insert(m_parent, row++, n);
    }
    if (bulk)
        m_document.endBulkChange();
    if (!added || m_nodes.empty()) {
        setObsolete(true); // nothing changed: the stack drops the command
        return;
    }
    m_document.requestSelection(m_nodes.front().get());
}

void CloneItem::undo() {
    const bool bulk = m_nodes.size() > kBulkCopies;
    if (bulk)
        m_document.beginBulkChange();
    // The nodes are taken last first, the reverse of the order in which redo inserts them.
    for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it)
        m_document.take(it->get());
    if (bulk)
        m_document.endBulkChange();
    restoreSelection();
}

} // namespace pellor
