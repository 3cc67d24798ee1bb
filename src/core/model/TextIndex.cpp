#include "core/model/TextIndex.h"

#include "core/model/TreeNode.h"

#include <QChar>

namespace pellor {

size_t TextIndex::FoldedHash::operator()(QStringView text) const {
    // FNV-1a over the case-folded code points.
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
    return size_t(h ^ (h >> 29));
}

void TextIndex::remove(const QString& text, TreeNode* node) {
    const auto [from, to] = m_nodes.equal_range(text);
    for (auto it = from; it != to; ++it) {
        if (it->second == node) {
            m_nodes.erase(it);
            return;
        }
    }
}

TreeNode* TextIndex::first(const QString& text) const {
    const auto [from, to] = m_nodes.equal_range(text);
    TreeNode* first = nullptr;
    for (auto it = from; it != to; ++it)
        if (!first || it->second->siblingIndex() < first->siblingIndex())
            first = it->second;
    return first;
}

} // namespace pellor
