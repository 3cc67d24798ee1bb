#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace pellor {

class clsPellorItem;
class NodeTree;
class TreeNode;

// Finding items by text: a case-insensitive substring of one field of the item (or of any of
// them). Letter case is compared by Unicode's simple case folding, one character for one:
// "LINE 3" finds "line 3", "ÉTAGE" finds "étage", "ΣΊΣΥΦΟΣ" finds "σίσυφος" (final sigma),
// and Japanese text matches as it is.
class ItemMatch {
public:
    enum class Field { Any, Name, VariableName, Description, LinkItem, EuUnit };

    ItemMatch(QString text, Field field);

    // The field a name chooses ("Any", "Name", "Variable Name", "Description", "Link Item",
    // "EU Unit"; letter case aside); std::nullopt for another name.
    static std::optional<Field> fieldNamed(QStringView name);
    static QString fieldName(Field field);

    bool matches(const clsPellorItem& item) const;
    // True for an item node whose item matches; false for every other node.
    bool matches(const TreeNode& node) const;
    // Whether haystack holds the folded needle (empty needles are in everything).
    static bool contains(QStringView haystack, QStringView foldedNeedle);
    // Where an occurrence of the folded needle that starts at haystack[start] ends; -1 when
    // none starts there.
    static qsizetype occurrenceEnd(QStringView haystack, qsizetype start, QStringView foldedNeedle);
    // The code point at text[i] (a surrogate pair counts as one), case-folded; i moves past it.
    static char32_t foldedAt(QStringView text, qsizetype& i);

private:
    bool fieldMatches(const clsPellorItem& item, Field field) const;

    QString m_folded; // the text, case-folded
    Field m_field;
};

} // namespace pellor
