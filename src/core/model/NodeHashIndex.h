#pragma once

#include <cstddef>
#include <vector>

namespace pellor {

class TreeNode;

// Nodes by the hash of a text of theirs (a key, or a text with letter case aside) in one
// flat table of (hash, node) entries with linear probing. The hash is kept with the entry,
// so a lookup that finds nothing reads one or two cache lines and never a node, and growing
// the table never reads the nodes. Several nodes may share a hash or a text; the caller
// decides which candidates match.
class NodeHashIndex {
public:
    void insert(size_t hash, TreeNode* node);
    // Removes that node's entry; false when it is not there.
    bool remove(size_t hash, TreeNode* node);
    // Calls visit(node) for every node entered under the hash until it returns true; returns
    // that node, or nullptr.
    template <class Visit> TreeNode* find(size_t hash, Visit visit) const {
        if (m_count == 0)
            return nullptr;
        for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot& s = m_slots[i];
            if (!s.node)
                return nullptr;
            if (s.hash == hash && visit(s.node))
                return s.node;
        }
    }
    // Starts loading the first slot a lookup of the hash reads into the cache: bulk work that
    // knows the hashes of the next few lookups overlaps their cache misses.
    void prefetch(size_t hash) const {
        if (m_count)
            __builtin_prefetch(&m_slots[hash & m_mask]);
    }
    // Room for count entries in all without growing.
    void reserve(size_t count);
    void clear();
    size_t size() const { return m_count; }

private:
    struct Slot {
        size_t hash;
        TreeNode* node; // nullptr: an empty slot
    };
    void grow(size_t slots);
    void place(size_t hash, TreeNode* node);

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};

} // namespace pellor
