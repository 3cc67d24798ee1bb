/*
 * Turns controller and item subtrees into XML, and reads XML back into nodes held apart from the
 * document. readPasted and readImport share one path. They deserialize into a scratch NodeTree
 * through a SubtreeOwner and check shape and names in takeRead. They then rename or refuse on a
 * sibling clash, give keys and object names with placeController or placeItem, and test the result
 * with canInsert. insert() later pushes the node as an InsertSubtree command.
 */
#include "core/exchange/SubtreeTransfer.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/InsertSubtree.h"
#include "core/exchange/PasteNames.h"
#include "core/exchange/SubtreeOwner.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/xml/clsNodesSerializer.h"

#include <QFile>

namespace pellor {

namespace {

// text ids: 153, 20005, 20006
constexpr int kCannotRead = 153;
constexpr int kNotPasteable = 20005;
constexpr int kNotImportable = 20006;

// Every serializer built here, for writing or reading, uses these same Unicode and UTF8 settings.
void documentSettings(clsNodesSerializer& s) {
    s.Unicode = true;
    s.UTF8 = true;
}

// The name of the first element of an XML text (after the declaration and comments).
QStringView rootElement(const QString& xml) {
    qsizetype at = 0;
    // Skips each '<' followed by '?' or '!', so "<?xml ...?><!-- c --><INode/>" gives "INode",
    // since the name stops at a space, '>' or '/'. A text with no other '<' gives an empty view,
    // which matches no root name.
    while ((at = xml.indexOf(u'<', at)) >= 0) {
        if (at + 1 < xml.size() && xml[at + 1] != u'?' && xml[at + 1] != u'!')
            break;
        ++at;
    }
    if (at < 0)
        return {};
    qsizetype end = at + 1;
    while (end < xml.size() && !xml[end].isSpace() && xml[end] != u'>' && xml[end] != u'/')
        ++end;
    return QStringView(xml).mid(at + 1, end - at - 1);
}

} // namespace

bool SubtreeTransfer::serialize(const TreeNode& node, QString& xml, QString* error) {
    clsNodesSerializer s;
    documentSettings(s);
    if (s.Serialize(node, xml))
        return true;
    if (error)
        *error = s.errorString();
    return false;
}

bool SubtreeTransfer::exportFile(const TreeNode& node, const QString& path, QString* error) {
    clsNodesSerializer s;
    documentSettings(s);
    if (s.SerializeFile(node, path))
        return true;
    if (error)
        *error = s.errorString();
    return false;
}

// The item kind needs a leaf item. A controller may hold leaf items and groups of leaf items. A
// group inside a group, or an item with children, refuses it, while an empty controller or group
// passes.
bool SubtreeTransfer::wellFormed(const TreeNode& node, Kind kind) {
    // One controller holding groups and items (groups holding items only), or one item.
    const auto isItem = [](const TreeNode* n) { return TreeRules::itemOf(n) && n->childCount() == 0; };
    if (kind == Kind::Item)
        return isItem(&node);
    if (!TreeRules::controllerOf(&node))
        return false;
    for (const auto& child : node.children()) {
        if (TreeRules::groupOf(child.get())) {
            for (const auto& member : child->children())
                if (!isItem(member.get()))
                    return false;
        } else if (!isItem(child.get())) {
            return false;
        }
    }
    return true;
}

// Shape is checked before the subtree leaves scratch, and names after. checkSubtree trims the
// texts it accepts, and the renaming and keys that follow depend on those trimmed texts.
bool SubtreeTransfer::takeRead(NodeTree& scratch, TreeNode& target, Kind kind, Result& result,
                               QString& why) {
    if (!wellFormed(target, kind)) {
        why = kind == Kind::Controller ? QStringLiteral("no controller") : QStringLiteral("no item");
        return false;
    }
    // Images follow the objects, as after reading a document (a node may come without the
    // colour at which the reader chooses them).
    TreeRules::ShowAllImages(scratch);
    std::shared_ptr<TreeNode> node = scratch.take(&target);
    // A name refusal goes into result with the quoted name as detail. Its message is 0 for a
    // nameless node, which the callers then report through why.
    if (const std::optional<PasteNames::Refusal> refusal = PasteNames::checkSubtree(*node)) {
        why = QStringLiteral("the name \"%1\" cannot be given to a node").arg(refusal->name);
        result.detail = why;
        result.messageId = refusal->messageId; // 0 for a node without a name
        result.argument = refusal->argument;
        return false;
    }
    result.node = std::move(node);
    return true;
}

SubtreeTransfer::Result SubtreeTransfer::readPasted(const QString& xml, Kind kind,
                                                    const NodeTree& tree,
                                                    const TreeNode* destination) {
    Result result;
    const auto refuse = [&result](const QString& why) {
        result.messageId = kNotPasteable;
        result.argument = why;
        result.node.reset();
        return result;
    };
    // Checked before any parsing: 128 * 1024 * 1024 characters divided by 1024 * 1024 gives the
    // text "more than 128 MB".
    if (xml.size() > kMaxPayloadChars)
        return refuse(QStringLiteral("more than %1 MB").arg(kMaxPayloadChars / (1024 * 1024)));
    // A controller always goes under the tree's root, an item only under a controller or a group.
    // A missing parent, or one of another tree, leaves no place.
    const TreeNode* parent = kind == Kind::Controller ? tree.firstNode() : destination;
    const bool holdsItems = TreeRules::controllerOf(parent) || TreeRules::groupOf(parent);
    if (!parent || parent->tree() != &tree || (kind == Kind::Item && !holdsItems))
        return refuse(QStringLiteral("no place for it"));
    // The root name is checked on the raw text before the serializer runs, so text of another
    // shape is refused without being read.
    if (rootElement(xml) != u"INode")
        return refuse(QStringLiteral("no single node"));

    // Reading goes into a scratch tree, so the document stays unchanged whatever the reader meets.
    auto scratch = std::make_shared<NodeTree>();
    auto target = scratch->add(nullptr);
    clsNodesSerializer s;
    documentSettings(s);
    SubtreeOwner owner(tree, s);
    s.setOwner(&owner);
    if (!s.Deserialize(target, xml, {})) {
        result.detail = s.errorString();
        return refuse(result.detail);
    }
    QString why;
    // A message from takeRead is returned as it is; otherwise its why becomes a not-pasteable
    // refusal.
    if (!takeRead(*scratch, *target, kind, result, why))
        return result.messageId ? result : refuse(why);
    // The name is settled once the node is complete, whatever order its elements came in.
    QString name = result.node->text();
    // Renaming follows the trimming in takeRead. With siblings Temp and Temp_1, a pasted " Temp"
    // becomes Temp and then Temp_2.
    if (PasteNames::RenameOnSiblingClash(*parent, name))
        result.node->setText(name);
    // Keys and object names are given after the rename, so they carry the final name.
    if (kind == Kind::Controller)
        placeController(*result.node);
    else
        placeItem(*result.node, *parent);
    // canInsert judges the fully placed node, keys included, against the document's tree under
    // parent.
    if (!tree.canInsert(parent, *result.node))
        return refuse(QStringLiteral("its keys are in use"));
    return result;
}

SubtreeTransfer::Result SubtreeTransfer::readImport(const QString& path, const NodeTree& tree) {
    Result result;
    QFile probe(path);
    // The file is opened once on its own, so an unreadable file is told with the device's error.
    // Content the reader refuses is told separately.
    if (!probe.open(QIODevice::ReadOnly)) {
        result.messageId = kCannotRead;
        result.detail = probe.errorString();
        return result;
    }
    probe.close();
    const auto refuse = [&result, &path](const QString& why) {
        result.messageId = kNotImportable;
        result.argument = path;
        result.detail = QStringLiteral("%1: %2").arg(path, why);
        result.node.reset();
        return result;
    };
    if (!tree.firstNode())
        return refuse(QStringLiteral("no place for it"));

    auto scratch = std::make_shared<NodeTree>();
    auto target = scratch->add(nullptr);
    clsNodesSerializer s;
    documentSettings(s);
    s.Tag = QStringLiteral("INode");
    SubtreeOwner owner(tree, s);
    // With the target set, the owner hands it to a controller INode. It records a refusal for a
    // whole document, or for a controller name the tree has.
    owner.setImportTarget(target);
    s.setOwner(&owner);
    const bool read = s.DeserializeFile({}, path, scratch);
    // The owner's refusal is returned whatever the reader returned, with its own argument rather
    // than the path.
    if (owner.refusalMessage()) {
        result.messageId = owner.refusalMessage();
        result.argument = owner.refusalArgument();
        return result;
    }
    if (!read)
        return refuse(s.errorString());
    QString why;
    if (!takeRead(*scratch, *target, Kind::Controller, result, why))
        return result.messageId ? result : refuse(why);
    // The element's Name attribute was checked while reading; the name is that of its text.
    if (SubtreeOwner::hasController(tree, result.node->text())) {
        result.messageId = SubtreeOwner::kControllerExists;
        result.argument = result.node->text();
        result.node.reset();
        return result;
    }
    placeController(*result.node);
    if (!tree.canInsert(tree.firstNode(), *result.node))
        return refuse(QStringLiteral("its keys are in use"));
    return result;
}

bool SubtreeTransfer::insert(ConfigDocument& document, TreeNode* parent,
                             const std::shared_ptr<TreeNode>& node, bool select,
                             const QString& text) {
    // Checked before the push, so a refused insert adds nothing to the history. The result tells
    // whether the pushed step left the node in the document's tree.
    if (!node || !document.nodes().canInsert(parent, *node))
        return false;
    document.push(new InsertSubtree(document, parent, node, select, text));
    return node->tree() == &document.nodes();
}

void SubtreeTransfer::placeController(TreeNode& node) {
    // The text is read once and given to the node's key and to both controller names, before the
    // children are keyed under it.
    const QString name = node.text();
    node.setKey(TreeRules::controllerKey(name));
    if (auto* ctrl = TreeRules::controllerOf(&node)) {
        ctrl->RSQLCtrlName = name;
        ctrl->m_strCtrlName = name;
    }
    RekeyPastedChildren(node, name);
}

void SubtreeTransfer::RekeyPastedChildren(TreeNode& controller, const QString& ctrlName) {
    // The tree texts are the names: every object below is named after its node and place.
    const QString ctrlKey = TreeRules::controllerKey(ctrlName);
    // Take controller Main, group G and member T. G's key is controllerKey("Main") plus "\G", T's
    // key adds "\T", and T's item name is "[G]T". An item T directly below Main gets the item name
    // "T". Members that are not items still get a key.
    for (const auto& child : controller.children()) {
        const QString key = ctrlKey + u'\\' + child->text();
        child->setKey(key);
        if (auto* group = TreeRules::groupOf(child.get())) {
            group->m_strCtrlName = ctrlName;
            group->m_strGrpName = child->text();
            for (const auto& member : child->children()) {
                member->setKey(key + u'\\' + member->text());
                if (auto* item = TreeRules::itemOf(member.get())) {
                    item->m_strCtrlName = ctrlName;
                    item->IsGroupMember = true;
                    item->m_strItemName = u'[' + child->text() + u']' + member->text();
                }
            }
        } else if (auto* item = TreeRules::itemOf(child.get())) {
            item->m_strCtrlName = ctrlName;
            item->IsGroupMember = false;
            item->m_strItemName = child->text();
        }
    }
}

// Only an item object is placed; any other node is left unchanged. Under a group, the controller
// is the group's parent, and an empty controller name is used when there is no parent.
void SubtreeTransfer::placeItem(TreeNode& node, const TreeNode& destination) {
    auto* item = TreeRules::itemOf(&node);
    if (!item)
        return;
    const TreeNode* ctrl = TreeRules::groupOf(&destination) ? destination.parent() : &destination;
    const QString ctrlName = ctrl ? ctrl->text() : QString();
    if (TreeRules::groupOf(&destination)) {
        node.setKey(TreeRules::controllerKey(ctrlName) + u'\\' + destination.text() + u'\\' +
                    node.text());
        item->IsGroupMember = true;
        item->m_strItemName = u'[' + destination.text() + u']' + node.text();
    } else {
        node.setKey(TreeRules::controllerKey(ctrlName) + u'\\' + node.text());
        item->IsGroupMember = false;
        item->m_strItemName = node.text();
    }
    item->m_strCtrlName = ctrlName;
}

} // namespace pellor
