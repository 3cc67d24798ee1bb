/*
 * Builds the DDE reference text for a tree node: an item looks up its controller for the name
 * part, while a controller or group walks down through nested groups collecting one reference per
 * item.
 */
#include "core/document/DdeString.h"

#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorItem.h"

#include <QStringList>

namespace pellor {

namespace {

// Example: controller text "RC1" and item name "[G1]Temp" give "=Pellor|'RC1'!'[G1]Temp'"; without
// a parent controller the name part is empty: "=Pellor|''!'[G1]Temp'".
QString itemReference(const TreeNode& node, const clsPellorItem& item) {
    const TreeNode* ctrl = TreeRules::GetParentController(const_cast<TreeNode*>(&node));
    return QStringLiteral("=Pellor|'") + (ctrl ? ctrl->text() : QString()) +
           QStringLiteral("'!'") + item.m_strItemName + u'\'';
}

// Only groups are descended into; a child that is neither an item nor a group is skipped together
// with everything beneath it.
void collect(const TreeNode& node, QStringList& out) {
    for (const auto& child : node.children()) {
        if (const auto* item = TreeRules::itemOf(child.get()))
            out.append(itemReference(*child, *item));
        else if (TreeRules::groupOf(child.get()))
            collect(*child, out);
    }
}

} // namespace

QString DdeString::MakeDdeString(const TreeNode& node) {
    if (const auto* item = TreeRules::itemOf(&node))
        return itemReference(node, *item);
    // Any node that is neither an item, a controller nor a group gets the empty text.
    if (!TreeRules::controllerOf(&node) && !TreeRules::groupOf(&node))
        return QString();
    QStringList references;
    collect(node, references);
    return references.join(u'\t');
}

} // namespace pellor
