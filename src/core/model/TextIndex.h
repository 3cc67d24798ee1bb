#pragma once

#include <QString>
#include <QStringView>
#include <unordered_map>

namespace pellor {

class TreeNode;

// Sibling nodes by their text, letter case aside ("Temp" finds "TEMP"): several siblings may
// share a text. Texts are hashed and compared case-folded character by character, so neither
// a lookup nor an insertion builds a folded copy of the text.
class TextIndex {
public:
    void insert(const QString& text, TreeNode* node) { m_nodes.emplace(text, node); }
    void remove(const QString& text, TreeNode* node);
    // Of the nodes indexed under the text, the one earliest among its siblings; nullptr for
    // none.
    TreeNode* first(const QString& text) const;
    void reserve(size_t count) { m_nodes.reserve(count); }
    void clear() { m_nodes.clear(); }

    // Hash and equality of texts regardless of letter case (simple case folding per
    // character, as QString::compare with Qt::CaseInsensitive).
    struct FoldedHash {
        size_t operator()(QStringView text) const;
    };
    struct FoldedEqual {
        bool operator()(QStringView a, QStringView b) const {
            return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };

private:
    std::unordered_multimap<QString, TreeNode*, FoldedHash, FoldedEqual> m_nodes;
};

} // namespace pellor
