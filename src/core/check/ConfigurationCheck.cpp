/*
 * Walks a node tree depth-first from each top-level node and appends a Problem for each rule a
 * node breaks. Every node is checked for its name, a case-insensitive duplicate among earlier
 * siblings, and its stored key. Further checks then depend on the object class tagged on the node:
 * links and controller kind for items, rates, robot parameters and triggers for controllers, and
 * retry interval and default controller for workspaces. Checker holds the tree and the output
 * vector by reference; checkNode runs the same checks on a single node without its children.
 */
#include "core/check/ConfigurationCheck.h"

#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/rules/LinkReferences.h"
#include "core/rules/NameRules.h"
#include "core/robot/ConnectionParameter.h"
#include "core/robot/RobotCatalogue.h"

namespace pellor {

namespace {

// Text ids of the problems.
enum : int {
    kNameCharacter = 20200,
    kNameNumber = 20201,
    kGroupBracket = 20202,
    kCaseDuplicate = 20203,
    kKeyMismatch = 20204,
    kLinkNoController = 20205,
    kLinkNoItem = 20206,
    kLinkAlias = 20207,
    kLinkSelf = 20208,
    kTriggerNoItem = 20209,
    kDefaultMissing = 20210,
    kSamplingRate = 20211,
    kRetryInterval = 20212,
    kAliasControllerItem = 20213,
    kRobotParameter = 20223,
    kRobotVariable = 20224,
};

// Matches only a tag whose class info is T's own, compared by address. An empty tag gives nullptr.
template <class T> const T* objectOf(const TreeNode& node) {
    const ObjectRef& tag = node.tag();
    return tag && &tag->classInfo() == &T::staticClassInfo() ? static_cast<const T*>(tag.get())
                                                             : nullptr;
}

// The item node of a controller that an item name ("Temp", "[G1]Temp") names, letter case
// aside; nullptr when there is none (a group is no item).
const TreeNode* itemNamed(const TreeNode& ctrl, const QString& itemName) {
    const TreeNode* node = nullptr;
    if (itemName.startsWith(u'[')) {
        const qsizetype close = itemName.indexOf(u']');
        // An unclosed bracket names no item. The bracketed part must name a group node, and the
        // item is then looked up among that group's children.
        const TreeNode* group = close > 0 ? ctrl.childByText(itemName.mid(1, close - 1)) : nullptr;
        if (group && objectOf<clsPellorGroup>(*group))
            node = group->childByText(itemName.mid(close + 1));
    } else {
        node = ctrl.childByText(itemName);
    }
    // A found node that is not an item, such as a group named without brackets, gives nullptr.
    return node && objectOf<clsPellorItem>(*node) ? node : nullptr;
}

struct Checker {
    const NodeTree& tree;
    std::vector<Problem>& out;

    void add(const TreeNode& node, const char* id, Problem::Severity severity, int message,
             QStringList args) {
        // Each problem identifies its node by the node's key; the id string is converted from
        // Latin-1.
        out.push_back({QString::fromLatin1(id), severity, node.key(), message, std::move(args)});
    }

    void name(const TreeNode& node) {
        if (!node.parent())
            return; // the workspace's name is fixed
        NameRules::Verdict verdict = NameRules::check(node.text(), NameRules::Use::Add);
        // The group-name rule is applied only to names that already pass the general rules, so a
        // group name has to satisfy both.
        if (verdict.accepted() && objectOf<clsPellorGroup>(node))
            NameRules::checkGroupName(verdict);
        // An empty name is not reported by this check.
        if (verdict.empty || verdict.accepted())
            return;
        // A refused "]" gets its own message, and any other refused text is named in the message.
        // A refusal with no refused text falls to the kNameNumber message.
        if (verdict.refused == u"]")
            add(node, "name-rule", Problem::Severity::Error, kGroupBracket, {node.text()});
        else if (!verdict.refused.isEmpty())
            add(node, "name-rule", Problem::Severity::Error, kNameCharacter,
                {node.text(), verdict.refused});
        else
            add(node, "name-rule", Problem::Severity::Error, kNameNumber, {node.text()});
    }

    void caseDuplicate(const TreeNode& node) {
        const TreeNode* parent = node.parent();
        if (!parent)
            return;
        // The first sibling of that name in any letter case: the node itself unless an
        // earlier one shares it (each pair is reported on its later node).
        const TreeNode* first = parent->childByText(node.text());
        if (first && first != &node && first->siblingIndex() < node.siblingIndex())
            add(node, "name-case-duplicate", Problem::Severity::Warning, kCaseDuplicate,
                {node.text(), first->text()});
    }

    // Items are expected at the key MakeItemKey builds from controller name, item name and group
    // membership, not at a key from their position. Any other node's expected key is its parent's
    // stored key, a backslash and its own text, so a parent's wrong key is not repeated on
    // children that agree with it.
    static QString expectedKey(const TreeNode& node) {
        if (!node.parent())
            return TreeRules::rootKey();
        if (const auto* item = objectOf<clsPellorItem>(node))
            return TreeRules::MakeItemKey(item->m_strCtrlName, item->m_strItemName,
                                          item->IsGroupMember);
        return node.parent()->key() + u'\\' + node.text();
    }

    void key(const TreeNode& node) {
        const QString expected = expectedKey(node);
        if (node.key() != expected)
            add(node, "key-mismatch", Problem::Severity::Error, kKeyMismatch,
                {node.key(), expected});
    }

    // The item node a link entry names; the controller of the linking item when the entry
    // has no controller part.
    void link(const TreeNode& node, const clsPellorItem& item, const QString& entry) {
        const TreeNode* root = tree.firstNode();
        const auto [ctrlName, itemName] = LinkReferences::target(entry, item.m_strCtrlName);
        // Controllers are looked up only among the children of the tree's first node.
        const TreeNode* ctrl = root ? root->childByText(ctrlName) : nullptr;
        if (!ctrl || !objectOf<clsPellorController>(*ctrl)) {
            add(node, "link-missing-controller", Problem::Severity::Error, kLinkNoController,
                {entry, ctrlName});
            return;
        }
        const TreeNode* target = itemNamed(*ctrl, itemName);
        if (!target) {
            add(node, "link-missing-item", Problem::Severity::Error, kLinkNoItem, {entry});
            return;
        }
        // A link to the item itself is only a warning. target is always an item node here, because
        // itemNamed returns only nodes tagged with an item, so the dereference below has an
        // object.
        if (target == &node)
            add(node, "link-self", Problem::Severity::Warning, kLinkSelf, {entry});
        else if (objectOf<clsPellorItem>(*target)->m_lType == 1)
            add(node, "link-alias-item", Problem::Severity::Error, kLinkAlias, {entry});
    }

    void item(const TreeNode& node, const clsPellorItem& item) {
        for (const QString& entry : LinkReferences::entries(item.LinkItem))
            link(node, item, entry);
        const TreeNode* ctrlNode = TreeRules::GetParentController(const_cast<TreeNode*>(&node));
        const auto* ctrl = ctrlNode ? objectOf<clsPellorController>(*ctrlNode) : nullptr;
        // Under a controller whose m_lType is 1, an item with any other m_lType is an error.
        if (ctrl && ctrl->m_lType == 1 && item.m_lType != 1)
            add(node, "alias-controller-item", Problem::Severity::Error, kAliasControllerItem,
                {ctrlNode->text()});
        // A robot controller's variable the robot pages cannot show: they would replace it.
        if (ctrl && RobotCatalogue::isRobotProvider(ctrl->m_strProvider) &&
            !RobotCatalogue::findKind(RobotCatalogue::modelOfProvider(ctrl->m_strProvider),
                                      item.m_lSystemType, item.m_strVarName))
            add(node, "robot-variable", Problem::Severity::Warning, kRobotVariable,
                {item.m_strVarName, QString::number(item.m_lSystemType)});
    }

    void controller(const TreeNode& node, const clsPellorController& ctrl) {
        if (ctrl.m_lSamplingRate < 0)
            add(node, "sampling-rate", Problem::Severity::Error, kSamplingRate,
                {QString::number(ctrl.m_lSamplingRate)});
        if (RobotCatalogue::isRobotProvider(ctrl.m_strProvider)) {
            // The connection parameter is read with model 0 for Palisk providers and model 1 for
            // every other robot provider.
            const qint32 model =
                RobotCatalogue::modelOfProvider(ctrl.m_strProvider) == RobotModel::Palisk ? 0 : 1;
            // A parameter whose reading gives the Default link is only a warning.
            if (ConnectionParameter::read(model, ctrl.m_strParam).link ==
                ConnectionParameter::Reading::Link::Default)
                add(node, "robot-parameter", Problem::Severity::Warning, kRobotParameter,
                    {ctrl.m_strParam});
        }
        // Triggers are checked only when the controller uses them and its trigger map exists.
        if (!ctrl.m_bUseTrigger || !ctrl.m_mapTrigger)
            return;
        for (const ObjectRef& o : ctrl.m_mapTrigger->enumerate()) {
            const auto* trigger = dynamic_cast<const clsPellorTriggerItem*>(o.get());
            // Map entries of another type, and triggers without a name, are skipped.
            if (!trigger || trigger->m_strName.isEmpty())
                continue;
            // Trigger names are resolved like link item names, with an optional "[group]" prefix,
            // under this controller's node.
            if (!itemNamed(node, trigger->m_strName))
                add(node, "trigger-missing-item", Problem::Severity::Error, kTriggerNoItem,
                    {trigger->m_strName});
        }
    }

    void workspace(const TreeNode& node, const clsPellorWorkspace& ws) {
        if (ws.m_lRetryInterval < 0)
            add(node, "retry-interval", Problem::Severity::Error, kRetryInterval,
                {QString::number(ws.m_lRetryInterval)});
        if (!ws.m_strDefCtrlName.isEmpty()) {
            // The default controller must be a direct child of the workspace node and tagged as a
            // controller.
            const TreeNode* ctrl = node.childByText(ws.m_strDefCtrlName);
            if (!ctrl || !objectOf<clsPellorController>(*ctrl))
                add(node, "default-controller-missing", Problem::Severity::Error,
                    kDefaultMissing, {ws.m_strDefCtrlName});
        }
    }

    void node(const TreeNode& n) {
        name(n);
        caseDuplicate(n);
        key(n);
        // The class checks are exclusive: a node gets only the checks for the class it is tagged
        // with.
        if (const auto* i = objectOf<clsPellorItem>(n))
            item(n, *i);
        else if (const auto* c = objectOf<clsPellorController>(n))
            controller(n, *c);
        else if (const auto* w = objectOf<clsPellorWorkspace>(n))
            workspace(n, *w);
    }

    // Each node is checked before its children, so problems come out in tree order and recursion
    // goes as deep as the tree.
    void walk(const TreeNode& n) {
        node(n);
        for (const auto& child : n.children())
            walk(*child);
    }
};

} // namespace

std::vector<Problem> ConfigurationCheck::check(const NodeTree& tree) {
    std::vector<Problem> out;
    Checker c{tree, out};
    for (const auto& top : tree.topLevel())
        c.walk(*top);
    return out;
}

void ConfigurationCheck::checkNode(const NodeTree& tree, const TreeNode& node,
                                   std::vector<Problem>& out) {
    // The temporary Checker appends to the caller's vector, so problems collect across calls.
    Checker{tree, out}.node(node);
}

} // namespace pellor
