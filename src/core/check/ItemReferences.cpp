#include "core/check/ItemReferences.h"

#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/rules/LinkReferences.h"

namespace pellor {

namespace {

bool sameName(QStringView a, QStringView b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

struct Finder {
    QString controller; // the item's controller, as the tree names it
    QString item;       // the item's name within it ("[G1]Temp" for a group member)
    std::vector<ItemReferences::Reference> found;

    void links(const TreeNode& node, const clsPellorItem& linking) {
        // Most items link nothing, or nothing of this name: no splitting for them.
        if (linking.LinkItem.isEmpty() || !linking.LinkItem.contains(item, Qt::CaseInsensitive))
            return;
        for (const QString& entry : LinkReferences::entries(linking.LinkItem)) {
            const auto target = LinkReferences::target(entry, linking.m_strCtrlName);
            if (sameName(target.controller, controller) && sameName(target.item, item))
                found.push_back({&node, ItemReferences::Reference::Kind::Link, entry});
        }
    }

    void triggers(const TreeNode& node, const clsPellorController& ctrl) {
        if (!ctrl.m_mapTrigger || !sameName(node.text(), controller))
            return;
        for (const ObjectRef& o : ctrl.m_mapTrigger->enumerate()) {
            const auto* trigger = dynamic_cast<const clsPellorTriggerItem*>(o.get());
            if (trigger && !trigger->m_strName.isEmpty() && sameName(trigger->m_strName, item))
                found.push_back({&node, ItemReferences::Reference::Kind::Trigger, trigger->m_strName});
        }
    }

    void walk(const TreeNode& node) {
        if (const clsPellorItem* linking = TreeRules::itemOf(&node))
            links(node, *linking);
        else if (const clsPellorController* ctrl = TreeRules::controllerOf(&node))
            triggers(node, *ctrl);
        for (const auto& child : node.children())
            walk(*child);
    }
};

} // namespace

std::vector<ItemReferences::Reference> ItemReferences::to(const NodeTree& tree, const TreeNode& item) {
    const QString reference = TreeRules::itemReference(&item);
    if (reference.isEmpty())
        return {};
    const qsizetype cut = reference.indexOf(u'\\');
    Finder finder{reference.left(cut), reference.mid(cut + 1), {}};
    for (const auto& top : tree.topLevel())
        finder.walk(*top);
    return std::move(finder.found);
}

} // namespace pellor
