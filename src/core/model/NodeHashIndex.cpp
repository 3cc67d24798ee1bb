#include "core/model/NodeHashIndex.h"

namespace pellor {

namespace {
constexpr size_t kFirstSlots = 8;

// At most half the slots are used, so probe runs stay short.
size_t slotsFor(size_t count) {
    size_t slots = kFirstSlots;
    while (slots < count * 2)
        slots *= 2;
    return slots;
}
} // namespace

void NodeHashIndex::place(size_t hash, TreeNode* node) {
    size_t i = hash & m_mask;
    while (m_slots[i].node)
        i = (i + 1) & m_mask;
    m_slots[i] = {hash, node};
}

void NodeHashIndex::grow(size_t slots) {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(slots, Slot{0, nullptr});
    m_mask = slots - 1;
    for (const Slot& s : old)
        if (s.node)
            place(s.hash, s.node);
}

void NodeHashIndex::reserve(size_t count) {
    const size_t slots = slotsFor(count);
    if (slots > m_slots.size())
        grow(slots);
}

void NodeHashIndex::insert(size_t hash, TreeNode* node) {
    if ((m_count + 1) * 2 > m_slots.size())
        grow(slotsFor(m_count + 1));
    place(hash, node);
    ++m_count;
}

bool NodeHashIndex::remove(size_t hash, TreeNode* node) {
    if (m_count == 0)
        return false;
    size_t i = hash & m_mask;
    while (m_slots[i].node != node || m_slots[i].hash != hash) {
        if (!m_slots[i].node)
            return false;
        i = (i + 1) & m_mask;
    }
    // Backward-shift deletion: entries after the hole that would be found through it move
    // into it, so no probe run is ever broken and no tombstones pile up.
    for (size_t j = (i + 1) & m_mask; m_slots[j].node; j = (j + 1) & m_mask) {
        const size_t home = m_slots[j].hash & m_mask;
        // The entry at j may fill the hole at i when its home is not in (i, j] (cyclically).
        const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (!between) {
            m_slots[i] = m_slots[j];
            i = j;
        }
    }
    m_slots[i] = {0, nullptr};
    --m_count;
    return true;
}

void NodeHashIndex::clear() {
    m_slots.clear();
    m_mask = 0;
    m_count = 0;
}

} // namespace pellor
