/*
 * Finds the items whose link lists name one or several given items, and the controllers whose
 * triggers do, in one depth-first walk of the tree. to() and toAny() turn each item node's
 * "controller\item" reference into Finder targets, then walk every top-level node. Finder either
 * compares one target by trimmed, case-insensitive name, or looks up folded names in sets when
 * there are several. Hits are appended as the walk meets them, so results come in tree order.
 */
#include "core/check/ItemReferences.h"

#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/rules/LinkReferences.h"

#include <QSet>

namespace pellor {

namespace {

// Both sides are trimmed, so " RC1 " equals "rc1".
bool sameName(QStringView a, QStringView b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The set key form: names differing only in surrounding spaces or letter case share one key.
QString folded(QStringView name) {
    return name.trimmed().toString().toCaseFolded();
}

struct Finder {
    // One item: its controller as the tree names it, and its name within it ("[G1]Temp" for
    // a group member). Several: their folded "controller\item" names and controllers.
    QString controller;
    QString item;
    QSet<QString> items;
    QSet<QString> controllers;
    std::vector<ItemReferences::Reference> found;

    // A non-empty items set selects several mode; otherwise controller and item hold the single
    // target.
    bool several() const { return !items.isEmpty(); }
    bool isTarget(QStringView ctrl, QStringView name) const {
        if (!several())
            return sameName(ctrl, controller) && sameName(name, item);
        return items.contains(folded(ctrl) + u'\\' + folded(name));
    }
    bool isTargetController(QStringView ctrl) const {
        return several() ? controllers.contains(folded(ctrl)) : sameName(ctrl, controller);
    }

    void links(const TreeNode& node, const clsPellorItem& linking) {
        // Most items link nothing, or nothing of this name: no splitting for them.
        if (linking.LinkItem.isEmpty() ||
            (!several() && !linking.LinkItem.contains(item, Qt::CaseInsensitive)))
            return;
        for (const QString& entry : LinkReferences::entries(linking.LinkItem)) {
            // An entry without a controller is resolved against the linking item's own controller.
            const auto target = LinkReferences::target(entry, linking.m_strCtrlName);
            if (isTarget(target.controller, target.item))
                found.push_back({&node, ItemReferences::Reference::Kind::Link, entry});
        }
    }

    void triggers(const TreeNode& node, const clsPellorController& ctrl) {
        // Controllers that are not targets are skipped before their triggers are enumerated.
        if (!ctrl.m_mapTrigger || !isTargetController(node.text()))
            return;
        for (const ObjectRef& o : ctrl.m_mapTrigger->enumerate()) {
            const auto* trigger = dynamic_cast<const clsPellorTriggerItem*>(o.get());
            // Triggers with an empty item name are skipped; the trigger's controller is the node's
            // own text.
            if (trigger && !trigger->m_strName.isEmpty() &&
                isTarget(node.text(), trigger->m_strName))
                found.push_back(
                    {&node, ItemReferences::Reference::Kind::Trigger, trigger->m_strName});
        }
    }

    void walk(const TreeNode& node) {
        // An item node is checked only for links and a controller node only for triggers. Children
        // are walked either way, after their parent.
        if (const clsPellorItem* linking = TreeRules::itemOf(&node))
            links(node, *linking);
        else if (const clsPellorController* ctrl = TreeRules::controllerOf(&node))
            triggers(node, *ctrl);
        for (const auto& child : node.children())
            walk(*child);
    }
};

} // namespace

std::vector<ItemReferences::Reference> ItemReferences::to(const NodeTree& tree,
                                                          const TreeNode& item) {
    const QString reference = TreeRules::itemReference(&item);
    if (reference.isEmpty())
        return {};
    // The reference splits at its first backslash: "RC1\[G1]Temp" gives controller "RC1" and item
    // "[G1]Temp".
    const qsizetype cut = reference.indexOf(u'\\');
    Finder finder;
    finder.controller = reference.left(cut);
    finder.item = reference.mid(cut + 1);
    for (const auto& top : tree.topLevel())
        finder.walk(*top);
    return std::move(finder.found);
}

std::vector<ItemReferences::Reference>
ItemReferences::toAny(const NodeTree& tree, const std::vector<const TreeNode*>& items) {
    // A single item takes the single-target path instead of building sets.
    if (items.size() == 1)
        return to(tree, *items.front());
    Finder finder;
    for (const TreeNode* node : items) {
        const QString reference = TreeRules::itemReference(node);
        if (reference.isEmpty())
            continue;
        const qsizetype cut = reference.indexOf(u'\\');
        finder.items.insert(folded(QStringView(reference).left(cut)) + u'\\' +
                            folded(QStringView(reference).mid(cut + 1)));
        // The controller set lets triggers() skip controllers that own none of the items.
        finder.controllers.insert(folded(QStringView(reference).left(cut)));
    }
    // No node gave a reference, so none is an item and there is nothing to search for.
    if (finder.items.isEmpty())
        return {};
    for (const auto& top : tree.topLevel())
        finder.walk(*top);
    return std::move(finder.found);
}

} // namespace pellor
