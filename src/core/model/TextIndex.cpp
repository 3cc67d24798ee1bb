#include "core/model/TextIndex.h"

#include "core/model/TreeNode.h"

#include <QChar>

namespace pellor {

size_t TextIndex::hash(QStringView text) {
    // FNV-1a over the case-folded code points, then mixed so that the low bits, which pick
    // the slot, depend on every character.
    quint64 h = 14695981039346656037ull;
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        char32_t c = *p++;
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += 0x20;
        } else {
            if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
                c = QChar::surrogateToUcs4(char16_t(c), *p++);
            c = QChar::toCaseFolded(c);
        }
        h = (h ^ c) * 1099511628211ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return size_t(h);
}

TreeNode* TextIndex::first(QStringView text) const {
    TreeNode* first = nullptr;
    m_nodes.find(hash(text), [&](TreeNode* node) {
        if (equal(node->text(), text) && (!first || node->siblingIndex() < first->siblingIndex()))
            first = node;
        return false; // every node of that text is looked at
    });
    return first;
}

} // namespace pellor
