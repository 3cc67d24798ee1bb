/*
 * Pastes a list of copied items in two passes over the payload. The first reads each item through
 * SubtreeTransfer::readPasted and checks the alias rule without changing the document. The second
 * reads each item again and inserts it, so its name is settled against the items inserted just
 * before it. All insertions share one macro on the document's undo stack.
 */
#include "core/exchange/ItemListPaste.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/exchange/ItemListPayload.h"
#include "core/exchange/SubtreeTransfer.h"
#include "core/model/TreeNode.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"

#include <QUndoStack>

namespace pellor {

namespace {
constexpr int kNotPasteable = 20005; // text id
} // namespace

// The owner is the destination itself, or its parent when it is a group. A paste is refused only
// when that owner is a controller of m_lType 1 and the item's object has another m_lType. A node
// with no controller or item object is never refused here.
bool ItemListPaste::refusedByAlias(const TreeNode& destination, const TreeNode& item) {
    const TreeNode* owner = TreeRules::groupOf(&destination) ? destination.parent() : &destination;
    const auto* ctrl = TreeRules::controllerOf(owner);
    const auto* pasted = TreeRules::itemOf(&item);
    return ctrl && ctrl->m_lType == 1 && pasted && pasted->m_lType != 1;
}

ItemListPaste::Result ItemListPaste::paste(ConfigDocument& document, const QString& payload,
                                           TreeNode* destination,
                                           const std::function<QString(int)>& text) {
    using Kind = SubtreeTransfer::Kind;
    Result result;
    // A payload that is too long is not split at all, and is told as no list of items, like one
    // that split() rejects.
    const std::optional<QStringList> items = payload.size() > SubtreeTransfer::kMaxPayloadChars
                                                 ? std::nullopt
                                                 : ItemListPayload::split(payload);
    if (!items) {
        result.messageId = kNotPasteable;
        result.argument = QStringLiteral("no list of items");
        return result;
    }
    // Reads one item against the document as it stands now. On a refusal, the reader's message,
    // argument and detail become the paste's.
    const auto read = [&](const QString& xml) {
        SubtreeTransfer::Result r =
            SubtreeTransfer::readPasted(xml, Kind::Item, document.nodes(), destination);
        if (!r.node) {
            result.messageId = r.messageId;
            result.argument = r.argument;
            result.detail = r.detail;
        }
        return r.node;
    };
    // Every item is checked before anything goes in.
    for (const QString& xml : *items) {
        const std::shared_ptr<TreeNode> node = read(xml);
        if (!node)
            return result;
        if (refusedByAlias(*destination, *node)) {
            result.messageId = kAliasOnly;
            return result;
        }
    }
    QUndoStack& history = document.undoStack();
    bool open = false;
    for (const QString& xml : *items) {
        // Read again: the name now steps past the items pasted before it.
        const std::shared_ptr<TreeNode> node = read(xml);
        if (!node)
            break;
        // The macro opens only before the first insert, so a paste whose first item fails on its
        // second reading pushes no empty step. The step's name counts every item of the payload.
        if (!open) {
            history.beginMacro(text(int(items->size())));
            open = true;
        }
        SubtreeTransfer::insert(document, destination, node, false, QString());
        result.nodes.push_back(node.get());
    }
    if (open)
        history.endMacro();
    return result;
}

} // namespace pellor
