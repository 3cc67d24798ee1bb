/*
 * Keeps each checked node's problems in m_entries, keyed by the node's address, along with a
 * reverse index m_referrers from each folded name to the nodes whose fields refer to it. Every
 * tree event first gathers an affected set through collectAffected, which reads the entries as
 * they were before the change so that old names and old texts are still found. It then rechecks
 * each node in that set, and recheck forgets the old entry before adding the new one, so the
 * counters and the index hold each node once. Removal takes two calls: subtreeAboutToBeRemoved
 * drops the leaving nodes and parks the rest in m_pending, and subtreeRemoved rechecks those once
 * the subtree is gone.
 */
#include "core/check/ProblemTracker.h"

#include "core/check/ConfigurationCheck.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/rules/LinkReferences.h"

#include <algorithm>

namespace pellor {

namespace {

// Matches the exact class of the node's tag by comparing class-info addresses, so a subclass does
// not match; a node without a tag yields nullptr.
template <class T> const T* objectOf(const TreeNode& node) {
    const ObjectRef& tag = node.tag();
    return tag && &tag->classInfo() == &T::staticClassInfo() ? static_cast<const T*>(tag.get())
                                                             : nullptr;
}

// Every name and reference key goes through this one fold, so index lookups ignore letter case.
QString fold(const QString& text) {
    return text.toCaseFolded();
}

// Adds the node and all its descendants depth-first; because out is a set, visiting a node twice
// adds nothing.
void addSubtree(const TreeNode& node, QSet<const TreeNode*>& out) {
    out.insert(&node);
    for (const auto& child : node.children())
        addSubtree(*child, out);
}

} // namespace

// An item refers to both the controller key and the controller\item key for each link entry,
// resolved by LinkReferences::target with the item's m_strCtrlName; an entry resolving to RC1 and
// Temp yields "rc1" and "rc1\temp". A controller with triggers in use refers to its own text plus
// each trigger's name. A workspace refers to its default controller only when one is set, and
// other nodes refer to nothing.
QStringList ProblemTracker::referencesOf(const TreeNode& node) {
    QStringList refs;
    if (const auto* item = objectOf<clsPellorItem>(node)) {
        for (const QString& entry : LinkReferences::entries(item->LinkItem)) {
            const auto [ctrl, name] = LinkReferences::target(entry, item->m_strCtrlName);
            refs << fold(ctrl) << fold(ctrl + u'\\' + name);
        }
    } else if (const auto* ctrl = objectOf<clsPellorController>(node)) {
        if (ctrl->m_bUseTrigger && ctrl->m_mapTrigger)
            for (const ObjectRef& o : ctrl->m_mapTrigger->enumerate())
                if (const auto* trigger = dynamic_cast<const clsPellorTriggerItem*>(o.get()))
                    refs << fold(node.text() + u'\\' + trigger->m_strName);
    } else if (const auto* ws = objectOf<clsPellorWorkspace>(node)) {
        if (!ws->m_strDefCtrlName.isEmpty())
            refs << fold(ws->m_strDefCtrlName);
    }
    return refs;
}

// Gives the keys by which referrers find this node, in the shape referencesOf builds. A controller
// is its text and an item is parent\item, or grandparent\[group]item when the parent is a group
// with a parent of its own. For example, item Temp in group G under RC1 is "rc1\[g]temp". An item
// without a parent and every other kind of node have no name.
QStringList ProblemTracker::namesOf(const TreeNode& node) {
    if (objectOf<clsPellorController>(node))
        return {fold(node.text())};
    if (!objectOf<clsPellorItem>(node))
        return {};
    const TreeNode* parent = node.parent();
    if (!parent)
        return {};
    if (objectOf<clsPellorGroup>(*parent) && parent->parent())
        return {fold(parent->parent()->text() + QStringLiteral("\\[") + parent->text() +
                     u']' + node.text())};
    return {fold(parent->text() + u'\\' + node.text())};
}

// Undoes recheck for one node: it leaves every referrer set it joined, drops sets that become
// empty so no dead keys stay in the index, and takes its problems off the counters. A node without
// an entry is left alone, so a second call does nothing.
void ProblemTracker::forget(const TreeNode& node) {
    auto it = m_entries.find(&node);
    if (it == m_entries.end())
        return;
    for (const QString& ref : it->second.references) {
        auto r = m_referrers.find(ref);
        if (r != m_referrers.end()) {
            r->remove(&node);
            if (r->isEmpty())
                m_referrers.erase(r);
        }
    }
    for (const Problem& p : it->second.problems)
        (p.severity == Problem::Severity::Error ? m_errors : m_warnings) -= 1;
    m_entries.erase(it);
}

// The erase in forget is needed because unordered_map::emplace below would not replace an existing
// entry.
void ProblemTracker::recheck(const NodeTree& tree, const TreeNode& node) {
    forget(node);
    Entry entry;
    ConfigurationCheck::checkNode(tree, node, entry.problems);
    entry.references = referencesOf(node);
    entry.names = namesOf(node);
    // Stored so that collectAffected can later tell a rename from a change of fields and find
    // siblings named like the old text.
    entry.text = node.text();
    for (const QString& ref : entry.references)
        m_referrers[ref].insert(&node);
    for (const Problem& p : entry.problems)
        (p.severity == Problem::Severity::Error ? m_errors : m_warnings) += 1;
    m_entries.emplace(&node, std::move(entry));
}

// Drops all state, pending removals included, and checks every node of the tree from scratch.
void ProblemTracker::reset(const NodeTree& tree) {
    m_entries.clear();
    m_referrers.clear();
    m_pending.clear();
    m_errors = m_warnings = 0;
    QSet<const TreeNode*> all;
    for (const auto& top : tree.topLevel())
        addSubtree(*top, all);
    recheckAll(tree, all);
}

// Reads only stored entries, so it must run before the affected nodes are rechecked; otherwise the
// names stored at the last check would already be replaced.
void ProblemTracker::collectAffected(const TreeNode& node, bool withSubtree,
                                     QSet<const TreeNode*>& out, bool siblingsAlike) const {
    QSet<const TreeNode*> changed;
    if (withSubtree)
        addSubtree(node, changed);
    else
        changed.insert(&node);
    out.unite(changed);
    // Referrers are looked up under both the current names and those stored at the last check, so
    // renaming RC1 to RC2 reaches items linking to either.
    const auto addReferrers = [&](const QString& name) {
        if (auto r = m_referrers.constFind(name); r != m_referrers.cend())
            out.unite(*r);
    };
    for (const TreeNode* n : changed) {
        for (const QString& name : namesOf(*n))
            addReferrers(name);
        if (auto it = m_entries.find(n); it != m_entries.end())
            for (const QString& name : it->second.names)
                addReferrers(name);
    }
    // Siblings named alike (letter case aside), now or before the change: a name in another
    // letter case is reported on the later of the two. A node whose text stayed the same (a
    // change of fields) changes nothing for its siblings.
    const auto it = m_entries.find(&node);
    // A node without an entry yet (just added) counts as renamed, so its siblings named alike are
    // rechecked.
    const bool renamed = it == m_entries.end() || it->second.text != node.text();
    // The sibling scan runs when the text changed or a whole subtree is involved, and only when
    // the caller has not taken it over.
    if (const TreeNode* parent = siblingsAlike && (renamed || withSubtree) ? node.parent() : nullptr) {
        const QString& now = node.text();
        // Without an entry, before equals now, so only one name is compared.
        const QString& before = it != m_entries.end() ? it->second.text : now;
        for (const auto& sibling : parent->children()) {
            const QString& text = sibling->text();
            if (text.compare(now, Qt::CaseInsensitive) == 0 ||
                text.compare(before, Qt::CaseInsensitive) == 0)
                out.insert(sibling.get());
        }
    }
    // The controller (its triggers name items) and the workspace (its default controller).
    if (const TreeNode* ctrl = TreeRules::GetParentController(const_cast<TreeNode*>(&node)))
        out.insert(ctrl);
    // Adds the topmost ancestor of the node, which is the node itself when it is top-level.
    for (const TreeNode* n = &node; n; n = n->parent())
        if (!n->parent())
            out.insert(n);
}

// Each recheck depends only on the tree and the node, not on other entries, so the set's arbitrary
// order does not change the result.
void ProblemTracker::recheckAll(const NodeTree& tree, const QSet<const TreeNode*>& nodes) {
    for (const TreeNode* n : nodes)
        recheck(tree, *n);
}

// The new nodes are in the tree but have no entries yet, so each counts as renamed and its
// siblings named alike are included.
void ProblemTracker::subtreeAdded(const NodeTree& tree, const TreeNode& root) {
    QSet<const TreeNode*> affected;
    collectAffected(root, true, affected);
    recheckAll(tree, affected);
}

// Runs while the subtree is still attached, so collectAffected can reach its parent, siblings and
// controller. Leaving nodes are forgotten now and struck from the set; the rest wait in m_pending
// until their checks no longer see the removed nodes.
void ProblemTracker::subtreeAboutToBeRemoved(const NodeTree& tree, const TreeNode& root) {
    QSet<const TreeNode*> affected;
    collectAffected(root, true, affected);
    QSet<const TreeNode*> leaving;
    addSubtree(root, leaving);
    for (const TreeNode* n : leaving) {
        forget(*n);
        affected.remove(n);
    }
    affected.remove(&root);
    m_pending.unite(affected);
    Q_UNUSED(tree);
}

void ProblemTracker::subtreeRemoved(const NodeTree& tree) {
    // std::exchange empties m_pending before the rechecks, so a later removal starts from an empty
    // set.
    const QSet<const TreeNode*> pending = std::exchange(m_pending, {});
    recheckAll(tree, pending);
}

void ProblemTracker::nodeChanged(const NodeTree& tree, const TreeNode& node) {
    // A controller's or group's name and fields reach the items beneath it.
    const bool withSubtree = objectOf<clsPellorController>(node) || objectOf<clsPellorGroup>(node);
    QSet<const TreeNode*> affected;
    collectAffected(node, withSubtree, affected);
    recheckAll(tree, affected);
}

// Siblings here are matched whether or not the node was renamed, by folded text against every
// current and last-checked name gathered for the parent.
void ProblemTracker::nodesChanged(const NodeTree& tree, const std::vector<const TreeNode*>& nodes) {
    QSet<const TreeNode*> affected;
    // Siblings named alike are looked for once per parent, for all its changed children's
    // names (now and before the change), instead of one walk of the siblings per child.
    QHash<const TreeNode*, QSet<QString>> alike;
    for (const TreeNode* node : nodes) {
        const bool withSubtree =
            objectOf<clsPellorController>(*node) || objectOf<clsPellorGroup>(*node);
        collectAffected(*node, withSubtree, affected, false);
        if (const TreeNode* parent = node->parent()) {
            QSet<QString>& names = alike[parent];
            names.insert(node->text().toCaseFolded());
            if (const auto it = m_entries.find(node); it != m_entries.end())
                names.insert(it->second.text.toCaseFolded());
        }
    }
    for (auto it = alike.cbegin(); it != alike.cend(); ++it)
        for (const auto& sibling : it.key()->children())
            if (it.value().contains(sibling->text().toCaseFolded()))
                affected.insert(sibling.get());
    recheckAll(tree, affected);
}

// Entries without problems are skipped, so front() always has an element. Entries are ordered by
// the key of their first problem, case-insensitively, with exact comparison breaking ties: "a"
// sorts before "B", and "A" before "a".
std::vector<Problem> ProblemTracker::problems() const {
    std::vector<Problem> out;
    out.reserve(size_t(m_errors + m_warnings));
    // Node by node in key order, each node's problems in the order they were found.
    std::vector<const Entry*> entries;
    for (const auto& [node, entry] : m_entries)
        if (!entry.problems.empty())
            entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        const QString& x = a->problems.front().key;
        const QString& y = b->problems.front().key;
        const int c = x.compare(y, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : x < y;
    });
    for (const Entry* e : entries)
        out.insert(out.end(), e->problems.begin(), e->problems.end());
    return out;
}

} // namespace pellor
