#pragma once

#include <QStringView>
#include <QtGlobal>
#include <cstddef>

namespace pellor {

// The hash of a node's key, built up piece by piece: the hash of "Ctrl\Item" is the hash of
// "Ctrl\" with "Item" added, so that work which knows a key's beginning ahead (an import into
// one controller) hashes only the rest of each key, without putting the key together.
// FNV-1a over the UTF-16 units, then mixed so that the low bits, which pick the slot of a
// hash table, depend on every character.
class KeyHash {
public:
    KeyHash& add(QStringView text) {
        const char16_t* p = text.utf16();
        for (const char16_t* const end = p + text.size(); p < end; ++p)
            m_state = (m_state ^ *p) * 1099511628211ull;
        return *this;
    }
    size_t value() const { return mix(m_state); }
    static size_t of(QStringView key) { return KeyHash().add(key).value(); }

    // The final mixing step (spreads every bit of state over the low bits).
    static size_t mix(quint64 h) {
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 33;
        return size_t(h);
    }
    static constexpr quint64 kStart = 14695981039346656037ull;

private:
    quint64 m_state = kStart;
};

} // namespace pellor
