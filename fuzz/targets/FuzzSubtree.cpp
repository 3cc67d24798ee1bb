/*
 * Sends arbitrary text through every way a subtree enters a document. A small saved-and-reopened
 * document takes the text as a pasted controller, as a pasted item at three destinations, as an
 * item list at two destinations, and as an imported file. Each accepted insertion counts as one
 * step and must leave documentFault empty and paste again; each refusal must carry a message.
 * Afterwards the undo history must hold exactly the counted steps. The document must then either
 * be unchanged, or save and reopen to the same bytes and survive two rounds of undoing and redoing
 * every step.
 */
#include "FuzzSubtree.h"

#include "FuzzCheck.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/exchange/ItemListPaste.h"
#include "core/exchange/SubtreeTransfer.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/rules/NameRules.h"
#include "core/xml/clsNodesSerializer.h"

#include <QFile>
#include <QSet>
#include <QUndoStack>

#include <memory>
#include <vector>

namespace pellor::fuzz {

namespace {

using Kind = SubtreeTransfer::Kind;

// Engine / RC1 (G1 / Temp, Pressure), RC2 (alias controller: 温度, an alias item), built
// with the add command, then saved and opened as a document is (no history).
struct SmallDocument {
    ProgramState state;
    // doc refers to state, so state must stay declared first to be constructed before it.
    ConfigDocument doc{state};
    // Set only when both the save and the reopen succeed; the driver checks it before anything
    // else.
    bool ready = false;

    SmallDocument() {
        doc.newDocument(NodeImages::RootPellor);
        // RC2 and its item get type 1, which the comment above calls the alias controller.
        const auto controller = [](const char* name, qint32 type) {
            auto c = std::make_shared<clsPellorController>();
            c->Initialize(QString::fromUtf8(name));
            c->m_lType = type;
            return c;
        };
        const auto group = [](const char* ctrl, const char* name) {
            auto g = std::make_shared<clsPellorGroup>();
            g->Initialize(QString::fromUtf8(ctrl), QString::fromUtf8(name));
            return g;
        };
        // A group member's name carries its group in brackets, as in [G1]Temp.
        const auto item = [](const char* ctrl, const char* name, bool member, qint32 type) {
            auto i = std::make_shared<clsPellorItem>();
            i->IsGroupMember = member;
            i->Initialize(QString::fromUtf8(ctrl), QString::fromUtf8(name));
            i->m_lType = type;
            return i;
        };
        // Objects are added in this order: each controller comes before its group and items.
        for (const auto& object : std::initializer_list<std::shared_ptr<SerialObject>>{
                 controller("RC1", 0), group("RC1", "G1"), item("RC1", "[G1]Temp", true, 0),
                 item("RC1", "Pressure", false, 0), controller("RC2", 1),
                 item("RC2", "温度", false, 1)})
            doc.push(new AddNode(doc, object, QString()));
        const QString path = workFolder() + QStringLiteral("/small.plr");
        // Saving and opening again leaves the document with an empty undo history, which the final
        // step count relies on.
        ready = doc.save(path) && doc.open(path, NodeImages::RootPellor);
    }
};

// A whole-tree snapshot as UTF-8 XML; the undo, redo and reopen checks compare these bytes.
QByteArray bytesOf(const NodeTree& tree) {
    clsNodesSerializer serializer;
    serializer.Unicode = true;
    serializer.UTF8 = true;
    QString xml;
    serializer.Serialize(tree, xml);
    return xml.toUtf8();
}

// Whether the name is one the add command takes as it is typed.
bool addable(const TreeNode& node) {
    // A name passes only if the add check accepts it unchanged, so a name the check would correct
    // counts as refused; group nodes also go through the group-name check.
    NameRules::Verdict verdict = NameRules::check(node.text(), NameRules::Use::Add);
    if (TreeRules::groupOf(&node))
        NameRules::checkGroupName(verdict);
    return verdict.accepted() && verdict.name == node.text();
}

// The first way in which a node below the root breaks the rules of the tree; empty when
// none does.
QString nodeFault(const TreeNode& node) {
    const QString where = QStringLiteral("node \"%1\": ").arg(node.FullPath());
    // Each node's key must be its full path.
    if (node.key() != node.FullPath())
        return where + QStringLiteral("key \"%1\"").arg(node.key());
    if (!addable(node))
        return where + QStringLiteral("a name the add command refuses");
    const TreeNode* parent = node.parent();
    // The object behind the node decides which placement rules apply; a node with none is a fault.
    if (const auto* ctrl = TreeRules::controllerOf(&node)) {
        if (!TreeRules::isWorkspace(parent))
            return where + QStringLiteral("a controller below a controller");
        // Both of a controller's name fields must equal the node text.
        if (ctrl->RSQLCtrlName != node.text() || ctrl->m_strCtrlName != node.text())
            return where + QStringLiteral("controller named \"%1\"").arg(ctrl->RSQLCtrlName);
    } else if (const auto* group = TreeRules::groupOf(&node)) {
        if (!TreeRules::controllerOf(parent))
            return where + QStringLiteral("a group outside a controller");
        if (group->m_strGrpName != node.text() || group->m_strCtrlName != parent->text())
            return where + QStringLiteral("group named \"%1\" of \"%2\"")
                               .arg(group->m_strGrpName, group->m_strCtrlName);
    } else if (const auto* item = TreeRules::itemOf(&node)) {
        // An item under a group belongs to the group's controller, and its stored name is the
        // group in brackets plus the text, e.g. [G1]Temp for Temp under G1 of RC1.
        const bool member = TreeRules::groupOf(parent) != nullptr;
        const TreeNode* owner = member ? parent->parent() : parent;
        const QString name = member ? u'[' + parent->text() + u']' + node.text() : node.text();
        // Items must sit under a controller, directly or through a group, and have no children.
        if (!TreeRules::controllerOf(owner) || node.childCount() != 0)
            return where + QStringLiteral("an item out of place");
        if (item->IsGroupMember != member || item->m_strItemName != name ||
            item->m_strCtrlName != owner->text() || item->FullName() != node.key())
            return where + QStringLiteral("item named \"%1\" of \"%2\"")
                               .arg(item->m_strItemName, item->m_strCtrlName);
    } else {
        return where + QStringLiteral("a node without a controller, group or item");
    }
    return {};
}

// The first way in which the document breaks the rules of the tree; empty when it keeps
// them all.
QString documentFault(const ConfigDocument& doc) {
    const TreeNode* root = doc.root();
    // There must be exactly one top-level node, and it must be the workspace.
    if (!root || doc.nodes().topLevel().size() != 1 || !TreeRules::isWorkspace(root))
        return QStringLiteral("no single workspace root");
    // A breadth-first walk by index, because push_back may reallocate and invalidate iterators;
    // the root itself never goes through nodeFault.
    std::vector<const TreeNode*> pending{root};
    for (size_t i = 0; i < pending.size(); ++i) {
        // Names need to be unique among siblings only.
        QSet<QString> names;
        for (const auto& child : pending[i]->children()) {
            if (names.contains(child->text()))
                return QStringLiteral("two nodes \"%1\"").arg(child->FullPath());
            names.insert(child->text());
            if (const QString fault = nodeFault(*child); !fault.isEmpty())
                return fault;
            pending.push_back(child.get());
        }
    }
    // The program state's counters must match the objects really in the tree.
    const TreeRules::Counts counts = TreeRules::countObjects(*root);
    if (doc.state().controllerCount() != counts.controllers ||
        doc.state().itemCount() != counts.items)
        return QStringLiteral("counters %1/%2 for %3 controllers and %4 items")
            .arg(doc.state().controllerCount())
            .arg(doc.state().itemCount())
            .arg(counts.controllers)
            .arg(counts.items);
    QStringList controllers;
    for (const auto& child : root->children())
        controllers << child->text();
    // The default-controller list must name the root's children in tree order.
    if (doc.defaultControllers() != controllers)
        return QStringLiteral("default-controller list \"%1\"")
            .arg(doc.defaultControllers().join(u','));
    return {};
}

// A subtree that went in is copied and pasted again, as the user may do next.
bool pastesAgain(const ConfigDocument& doc, const TreeNode& node, Kind kind, QString* why) {
    QString xml;
    // Copying the inserted node and reading it back as a paste into its own parent must succeed;
    // the result is not inserted.
    if (!SubtreeTransfer::serialize(node, xml, why))
        return false;
    const SubtreeTransfer::Result again =
        SubtreeTransfer::readPasted(xml, kind, doc.nodes(), node.parent());
    *why = QStringLiteral("message %1 (%2): %3").arg(again.messageId).arg(again.argument, again.detail);
    return again.node != nullptr;
}

// The document saved and opened again saves the same bytes.
bool reopens(ConfigDocument& doc, QString* why) {
    const QString path = workFolder() + QStringLiteral("/subtree.plr");
    QFile::remove(path);
    if (!doc.save(path)) {
        *why = doc.errorString();
        return false;
    }
    // A fresh ProgramState keeps the reopened copy's counters apart from those of the document
    // under test.
    ProgramState state;
    ConfigDocument again(state);
    if (!again.open(path, NodeImages::RootPellor)) {
        *why = again.errorString();
        return false;
    }
    // Reopening is judged by comparing the serialized bytes of both trees.
    const QByteArray a = bytesOf(doc.nodes());
    const QByteArray b = bytesOf(again.nodes());
    *why = firstDifference(a, b);
    return a == b;
}

// One pasted or imported subtree: it must go in, and leave the document consistent.
int checkInserted(ConfigDocument& doc, const SubtreeTransfer::Result& read, TreeNode* parent,
                  Kind kind, int& steps) {
    // The flag passed is true only for item pastes; a subtree that was read but does not go in
    // fails the run.
    PELLOR_FUZZ_CHECK(SubtreeTransfer::insert(doc, parent, read.node, kind == Kind::Item, QString()),
                      QStringLiteral("a subtree that was read does not go in: ") +
                          read.node->text());
    // Counted once per accepted insertion; the history check at the end compares against this
    // count.
    ++steps;
    const QString fault = documentFault(doc);
    PELLOR_FUZZ_CHECK(fault.isEmpty(), fault);
    QString why;
    PELLOR_FUZZ_CHECK(pastesAgain(doc, *read.node, kind, &why),
                      QStringLiteral("what went in does not paste again: ") + why);
    return 0;
}

} // namespace

int fuzzSubtree(const uint8_t* data, size_t size) {
    if (size > kMaxInputSize)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // Invalid UTF-8 becomes replacement characters; the raw bytes are kept for the import file.
    const QString text = QString::fromUtf8(input);

    SmallDocument small;
    // Failing to build the small document fails the run, since every check below depends on it.
    PELLOR_FUZZ_CHECK(small.ready, small.doc.errorString());
    ConfigDocument& doc = small.doc;
    // A snapshot taken before any paste, for the no-change and undo checks.
    const QByteArray before = bytesOf(doc.nodes());
    int steps = 0;

    // Pasted: as a controller (under the root) and as an item into a controller, a group
    // and an alias controller.
    const struct {
        Kind kind;
        const char* destination;
    } pastes[] = {{Kind::Controller, "Engine"},
                  {Kind::Item, "Engine\\RC1"},
                  {Kind::Item, "Engine\\RC1\\G1"},
                  {Kind::Item, "Engine\\RC2"}};
    for (const auto& paste : pastes) {
        // Destinations are found by key, as backslash-separated paths from the root.
        TreeNode* destination = doc.nodes().nodeByKey(QString::fromUtf8(paste.destination));
        const SubtreeTransfer::Result read =
            SubtreeTransfer::readPasted(text, paste.kind, doc.nodes(), destination);
        // A refused paste must give a nonzero message id and is otherwise skipped.
        if (!read.node) {
            PELLOR_FUZZ_CHECK(read.messageId != 0, QStringLiteral("a refusal without a message"));
            continue;
        }
        if (const int rc = checkInserted(doc, read, destination, paste.kind, steps))
            return rc;
    }

    // Pasted as items copied together, into a controller and a group: one step, or nothing.
    for (const char* key : {"Engine\\RC1", "Engine\\RC1\\G1"}) {
        TreeNode* destination = doc.nodes().nodeByKey(QString::fromUtf8(key));
        // This local undo-step count shadows the document bytes named before; a refused list must
        // leave it unchanged.
        const int before = doc.undoStack().count();
        const ItemListPaste::Result list =
            ItemListPaste::paste(doc, text, destination, [](int) { return QStringLiteral("paste"); });
        if (list.nodes.empty()) {
            PELLOR_FUZZ_CHECK(list.messageId != 0, QStringLiteral("a refusal without a message"));
            PELLOR_FUZZ_CHECK(doc.undoStack().count() == before, QStringLiteral("a refused list left a step"));
            continue;
        }
        // A whole list is one step, however many items it holds.
        ++steps;
        const QString fault = documentFault(doc);
        PELLOR_FUZZ_CHECK(fault.isEmpty(), QStringLiteral("after a list paste: ") + fault);
        // Each returned node must be in this document, directly under the destination.
        for (TreeNode* node : list.nodes)
            PELLOR_FUZZ_CHECK(node->tree() == &doc.nodes() && node->parent() == destination,
                              QStringLiteral("a listed item is not where it was pasted"));
    }

    // Imported: the bytes as an exported controller file.
    const QString file = workFolder() + QStringLiteral("/subtree.plx");
    QFile plx(file);
    // The raw input bytes, not the decoded text, become the file, so the import reader sees them
    // as they came.
    PELLOR_FUZZ_CHECK(plx.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                          plx.write(input) == input.size(),
                      file);
    plx.close();
    const SubtreeTransfer::Result imported = SubtreeTransfer::readImport(file, doc.nodes());
    if (imported.node) {
        // An imported file goes in under the root as a controller.
        if (const int rc = checkInserted(doc, imported, doc.root(), Kind::Controller, steps))
            return rc;
    } else {
        PELLOR_FUZZ_CHECK(imported.messageId != 0, QStringLiteral("a refusal without a message"));
    }

    // Every insertion must be exactly one undo step; with the empty starting history, the counts
    // must match.
    PELLOR_FUZZ_CHECK(doc.undoStack().count() == steps,
                      QStringLiteral("%1 steps in the history for %2 insertions")
                          .arg(doc.undoStack().count())
                          .arg(steps));
    // With nothing accepted, the refusals must have left the tree bytes untouched, and there is
    // nothing to undo.
    if (steps == 0) {
        PELLOR_FUZZ_CHECK(bytesOf(doc.nodes()) == before,
                          QStringLiteral("refusals changed the document"));
        return 0;
    }
    QString why;
    // On failure, why carries the save or open error, or the first byte difference.
    PELLOR_FUZZ_CHECK(reopens(doc, &why),
                      QStringLiteral("the document does not open again as it was saved: ") + why);

    // Undo gives back the document as it was; redo the document with what came in.
    const QByteArray after = bytesOf(doc.nodes());
    // Two rounds show that redo leaves the history able to undo everything again.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < steps; ++i)
            doc.undo();
        const QByteArray undone = bytesOf(doc.nodes());
        // Undoing every step must give the bytes from before any paste.
        PELLOR_FUZZ_CHECK(undone == before, QStringLiteral("undo does not give back the document: ") +
                                                firstDifference(before, undone));
        QString fault = documentFault(doc);
        PELLOR_FUZZ_CHECK(fault.isEmpty(), QStringLiteral("after undo: ") + fault);
        for (int i = 0; i < steps; ++i)
            doc.redo();
        const QByteArray redone = bytesOf(doc.nodes());
        // Redoing every step must give the bytes from after all the pastes.
        PELLOR_FUZZ_CHECK(redone == after, QStringLiteral("redo does not give back the pastes: ") +
                                               firstDifference(after, redone));
        fault = documentFault(doc);
        PELLOR_FUZZ_CHECK(fault.isEmpty(), QStringLiteral("after redo: ") + fault);
    }
    return 0;
}

} // namespace pellor::fuzz
