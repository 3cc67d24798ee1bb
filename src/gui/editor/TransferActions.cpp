/*
 * Moves controllers and items through a custom clipboard in three formats, controller, single item
 * and item list, and to and from files. A copy serializes the node with SubtreeTransfer, stores it
 * as the clipboard's only content and records its m_lType. A paste reads back the format present,
 * checks it against the destination and inserts it as one document command. Failures are reported
 * in a message box from the locale, and extra detail goes to the log.
 */
#include "gui/editor/TransferActions.h"

#include "core/bulk/TreeOrder.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/exchange/ItemListPaste.h"
#include "core/exchange/ItemListPayload.h"
#include "core/exchange/SubtreeTransfer.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/widgets/ClipboardFormats.h"

namespace pellor {

namespace {
// Messages of subtree transfer.
// text ids: 151-155, 345, 20005-20008, 20019, 20020, 20447
constexpr int kPasteItems = 20447;
constexpr int kCannotStore = 20007;
constexpr int kNotExported = 20008;
} // namespace

TransferActions::TransferActions(ConfigDocument& document, Prompter& prompter,
                                 const modLocale& locale, QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_locale(locale),
      m_controllerFormat(m_clipboard.AddFormat(ClipboardFormats::Controller)),
      m_itemFormat(m_clipboard.AddFormat(ClipboardFormats::Item)),
      m_itemsFormat(m_clipboard.AddFormat(ClipboardFormats::Items)) {}

void TransferActions::warn(int id, const QStringList& args) {
    m_locale.ShowMessage(m_prompter, id, MessageStyle::OkOnly + MessageStyle::Exclamation,
                         TextOrId(), args);
}

void TransferActions::TreeCopy(TreeNode* node) {
    // The multi-item path is taken only when no node is passed and more than one node is selected.
    if (!node && m_view && m_view->selectedCount() > 1) {
        copyItems(m_view->selectedNodes());
        return;
    }
    if (!node)
        node = m_document.selectedNode();
    const auto* ctrl = TreeRules::controllerOf(node);
    const auto* item = TreeRules::itemOf(node);
    if (!ctrl && !item)
        return; // the root and groups leave the clipboard as it is
    QString xml;
    QString why;
    if (!SubtreeTransfer::serialize(*node, xml, &why)) {
        warn(kCannotStore, {why});
        return;
    }
    // A controller goes in the controller format; an item goes in the item format.
    store(ctrl ? m_controllerFormat : m_itemFormat, xml, ctrl ? ctrl->m_lType : item->m_lType);
}

void TransferActions::store(long format, const QString& text, qint32 type) {
    // Clearing first means formats from an earlier copy never stay beside the new one; the copied
    // type changes only when the write succeeds.
    m_clipboard.ClipboardOpen();
    m_clipboard.ClearClipboard();
    if (!m_clipboard.SetTextData(format, text))
        warn(kCannotStore, {m_clipboard.errorString()});
    else
        m_copiedType = type;
    m_clipboard.ClipboardClose();
}

void TransferActions::TreePaste(TreeNode* target) {
    if (!target)
        target = m_document.selectedNode();
    if (!target)
        return;
    // An item list is pasted only when there is no controller data. A root target takes nothing;
    // an item target sends the items to its parent, and any other target receives them itself.
    if (!m_clipboard.IsDataAvailableForFormat(m_controllerFormat) &&
        m_clipboard.IsDataAvailableForFormat(m_itemsFormat)) {
        if (target->parent())
            pasteItems(TreeRules::itemOf(target) ? target->parent() : target);
        return;
    }
    NodeTree& nodes = m_document.nodes();
    using Kind = SubtreeTransfer::Kind;
    // By default a controller goes under the tree's first node. Without controller data an item is
    // pasted instead, into the target's parent when the target is an item, and never into the
    // root.
    Kind kind = Kind::Controller;
    TreeNode* destination = nodes.firstNode();
    long format = m_controllerFormat;
    if (!m_clipboard.IsDataAvailableForFormat(m_controllerFormat)) {
        if (!target->parent() || !m_clipboard.IsDataAvailableForFormat(m_itemFormat))
            return; // nothing that can go here
        kind = Kind::Item;
        format = m_itemFormat;
        destination = TreeRules::itemOf(target) ? target->parent() : target;
    }
    QString xml;
    // Reading stops at kMaxPayloadChars.
    if (!m_clipboard.GetTextData(format, xml, SubtreeTransfer::kMaxPayloadChars)) {
        warn(20005, {m_clipboard.errorString()});
        return;
    }
    SubtreeTransfer::Result read = SubtreeTransfer::readPasted(xml, kind, nodes, destination);
    xml.clear();
    if (!read.node) {
        if (!read.detail.isEmpty())
            qCWarning(lcPellor).noquote() << "paste:" << read.detail;
        warn(read.messageId, {read.argument});
        return;
    }
    // An item that ItemListPaste::refusedByAlias rejects for this destination is never inserted.
    if (kind == Kind::Item && ItemListPaste::refusedByAlias(*destination, *read.node)) {
        warn(ItemListPaste::kAliasOnly);
        return;
    }
    if (!SubtreeTransfer::insert(m_document, destination, read.node, true,
                                 m_locale.GetStringArgs(20019, {read.node->text()}))) {
        warn(20005, {QStringLiteral("its keys are in use")});
        return;
    }
    emit subtreeInserted(read.node.get());
}

void TransferActions::ExportSubtree() {
    TreeNode* node = m_document.selectedNode();
    const auto* ctrl = TreeRules::controllerOf(node);
    if (!ctrl)
        return;
    FileDialogRequest request;
    request.title = m_locale.GetString(155);
    request.filter = m_locale.GetString(154);
    request.initialPath = ctrl->RSQLCtrlName + QStringLiteral(".plx");
    request.defaultSuffix = QStringLiteral("xml");
    request.confirmOverwrite = true; // an existing file is never replaced unasked
    const auto path = m_prompter.saveFileName(request);
    // A cancelled dialog (no value) or an empty name exports nothing and shows no message.
    if (!path || path->isEmpty())
        return;
    QString why;
    if (!SubtreeTransfer::exportFile(*node, *path, &why)) {
        qCWarning(lcPellor).noquote() << why;
        warn(kNotExported, {why});
    }
}

bool TransferActions::ImportSubtree() {
    FileDialogRequest request;
    request.title = m_locale.GetString(152);
    request.filter = m_locale.GetString(151);
    request.defaultSuffix = QStringLiteral("xml");
    const auto path = m_prompter.openFileName(request);
    // A cancelled or empty choice returns false without a message.
    if (!path || path->isEmpty())
        return false;
    return ImportSubtreeFile(*path);
}

bool TransferActions::ImportSubtreeFile(const QString& path) {
    SubtreeTransfer::Result read = SubtreeTransfer::readImport(path, m_document.nodes());
    if (!read.node) {
        if (!read.detail.isEmpty())
            qCWarning(lcPellor).noquote() << "import:" << read.detail;
        warn(read.messageId, {read.argument});
        return false;
    }
    // An imported controller always goes under the document root.
    if (!SubtreeTransfer::insert(m_document, m_document.root(), read.node, false,
                                 m_locale.GetStringArgs(20020, {read.node->text()}))) {
        warn(20006, {path});
        return false;
    }
    emit subtreeInserted(read.node.get());
    return true;
}

void TransferActions::copyItems(const std::vector<TreeNode*>& nodes) {
    QStringList items;
    qint32 type = 0;
    // Sorted into tree order, so the payload follows the tree rather than the order of selection.
    // Non-items are skipped, and one failed serialization stops the copy before the clipboard is
    // touched.
    for (TreeNode* node : TreeOrder::sorted(nodes)) {
        const auto* item = TreeRules::itemOf(node);
        if (!item)
            continue;
        QString xml;
        QString why;
        if (!SubtreeTransfer::serialize(*node, xml, &why)) {
            warn(kCannotStore, {why});
            return;
        }
        items << xml;
        // The copied type ends up as the m_lType of the last item in tree order.
        type = item->m_lType;
    }
    if (items.isEmpty())
        return;
    store(m_itemsFormat, ItemListPayload::join(items), type);
}

void TransferActions::pasteItems(TreeNode* destination) {
    // Only a controller or a group can receive items.
    if (!TreeRules::controllerOf(destination) && !TreeRules::groupOf(destination))
        return; // nothing that can go here
    QString payload;
    if (!m_clipboard.GetTextData(m_itemsFormat, payload, SubtreeTransfer::kMaxPayloadChars)) {
        warn(20005, {m_clipboard.errorString()});
        return;
    }
    const ItemListPaste::Result pasted =
        ItemListPaste::paste(m_document, payload, destination, [this](int count) {
            return m_locale.GetStringArgs(kPasteItems, {QString::number(count)});
        });
    payload.clear();
    if (!pasted.detail.isEmpty())
        qCWarning(lcPellor).noquote() << "paste:" << pasted.detail;
    // The selection and the warning do not depend on each other: a paste can bring nodes in and
    // still report a message. All pasted nodes are selected, with the first one current and
    // announced.
    if (!pasted.nodes.empty()) {
        m_document.requestSelection(pasted.nodes, pasted.nodes.front());
        emit subtreeInserted(pasted.nodes.front());
    }
    if (pasted.messageId != 0)
        warn(pasted.messageId, {pasted.argument});
}

} // namespace pellor
