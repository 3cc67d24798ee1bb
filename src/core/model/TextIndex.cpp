#include "core/model/TextIndex.h"

#include "core/model/KeyHash.h"
#include "core/model/TreeNode.h"

#include <QChar>

namespace pellor {

size_t TextIndex::hash(QStringView text) {
    // FNV-1a over the case-folded code points, mixed as a key's hash is.
    quint64 h = KeyHash::kStart;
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
    return KeyHash::mix(h);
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
