#pragma once

#include "core/model/NodeHashIndex.h"

#include <QString>
#include <QStringView>

namespace pellor {

class TreeNode;

// Sibling nodes by their text, letter case aside ("Temp" finds "TEMP"); several siblings may
// share a text. Texts are hashed and compared case-folded character by character, so neither
// a lookup nor an insertion builds a folded copy of the text. A node is entered under its
// text as it is when entered and must be removed under that same text.
class TextIndex {
public:
    void insert(const QString& text, TreeNode* node) { m_nodes.insert(hash(text), node); }
    void remove(const QString& text, TreeNode* node) { m_nodes.remove(hash(text), node); }
    // Of the nodes whose text is the text regardless of case, the one earliest among its
    // siblings; nullptr for none.
    TreeNode* first(QStringView text) const;
    void reserve(size_t count) { m_nodes.reserve(count); }
    // Starts loading the place of a text of that hash (hash()) into the cache, for a lookup
    // or insertion soon after.
    void prefetch(size_t textHash) const { m_nodes.prefetch(textHash); }
    void clear() { m_nodes.clear(); }

    // Hash and equality of texts regardless of letter case (simple case folding per
    // character, as QString::compare with Qt::CaseInsensitive).
    static size_t hash(QStringView text);
    static bool equal(QStringView a, QStringView b) {
        return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
    }

private:
    NodeHashIndex m_nodes;
};

} // namespace pellor
