#include "gui/pages/ReferenceDrops.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "core/rules/LinkReferences.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageContext.h"

namespace pellor {

namespace {
constexpr int kInformation = MessageStyle::OkOnly + MessageStyle::Information;
constexpr int kMsgAliasLink = 429; // text id
} // namespace

void ReferenceDrops::drop(bool linkBox, const QString& text) {
    const QString reference = LinkReferences::referenceFromText(text);
    TreeNode* shown = m_context.shown.item();
    const clsPellorItem* item = TreeRules::itemOf(shown);
    if (reference.isEmpty() || !item || m_context.isLinkMode())
        return;
    if (LinkReferences::sameReference(reference, TreeRules::itemReference(shown)))
        return; // an item does not refer to itself
    // The item the reference names, when it is in the tree: an alias item is no link.
    bool alias = false;
    const qsizetype slash = reference.indexOf(QLatin1Char('\\'));
    if (slash > 0) {
        const QString itemName = reference.mid(slash + 1);
        const bool member =
            itemName.startsWith(QLatin1Char('[')) && itemName.contains(QLatin1Char(']'));
        const clsPellorItem* referenced = TreeRules::itemOf(m_context.document.nodes().nodeByKey(
            TreeRules::MakeItemKey(reference.left(slash), itemName, member)));
        alias = referenced && referenced->m_lType == 1;
    }
    if (!linkBox) {
        if (item->m_lType != 1 || alias)
            return; // only an alias item takes another item's name as its variable
        m_context.item->takeVariableName(reference);
        return;
    }
    if (alias) {
        m_context.message(kMsgAliasLink, kInformation);
        return;
    }
    m_context.item->appendLink(reference);
}

} // namespace pellor
