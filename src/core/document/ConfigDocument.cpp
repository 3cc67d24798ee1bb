/*
 * Keeps the node tree, the controller and item counters, the default-controller list and the undo
 * history in step for every change to the document. newDocument() and open() clear everything
 * first, rebuild the tree, then emit countersChanged and documentReset so the windows start
 * afresh. Every operation that brings nodes in or takes them out goes through subtreeMoved(),
 * which adds or subtracts the subtree's counts. It signals at once, or inside
 * beginBulkChange()/endBulkChange() it records what changed and signals once when the outermost
 * call ends. undo(), redo() and push() raise m_applying while they run, which is what
 * isApplyingEdit() reports.
 */
#include "core/document/ConfigDocument.h"

#include "core/app/ProgramState.h"
#include "core/document/DocumentFile.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorWorkspace.h"

#include <QUndoStack>

namespace pellor {

ConfigDocument::ConfigDocument(ProgramState& state, QObject* parent)
    : QObject(parent), m_state(state), m_nodes(std::make_shared<NodeTree>()),
      m_undoStack(std::make_unique<QUndoStack>()) {}

ConfigDocument::~ConfigDocument() {
    // Commands hold nodes taken out of the tree; they go before the tree does, without
    // telling anyone: whoever watched the history may be going away too.
    m_undoStack->blockSignals(true);
    m_undoStack.reset();
}

TreeNode* ConfigDocument::root() const {
    return m_nodes->firstNode();
}

TreeNode* ConfigDocument::selectedNode() const {
    return m_nodes->selectedNode();
}

void ConfigDocument::forgetHistory() {
    m_undoStack->clear();
}

// Emits defaultControllersChanged but not documentReset; callers that replace the whole document
// emit that themselves afterwards.
void ConfigDocument::ClearLists() {
    forgetHistory();
    m_nodes->clear();
    m_defaults.clear();
    emit defaultControllersChanged();
}

bool ConfigDocument::newDocument(qint32 rootImage) {
    ClearLists();
    // Only a new document resets the counters here; open() leaves that to DocumentFile::load,
    // which counts objects as it creates them.
    m_state.resetControllerCount();
    m_state.resetItemCount();
    // ok is false when the tree rules refuse the root; the signals still go out so the windows
    // show the empty tree.
    const bool ok = TreeRules::AddWorkspaceRoot(*m_nodes, rootImage) != nullptr;
    emit countersChanged();
    emit documentReset();
    return ok;
}

bool ConfigDocument::open(const QString& path, qint32 rootImage, std::function<void()> progress) {
    ClearLists();
    DocumentFile file(m_state);
    file.setProgressHandler(std::move(progress));
    m_nodes->beginBulkChange();
    const bool ok = file.load(path, m_nodes, rootImage);
    m_nodes->endBulkChange();
    // The error text is kept for errorString(); on failure the tree keeps whatever was read before
    // the failure.
    m_error = ok ? QString() : file.errorString();
    // No storeChoice here, so loading never overwrites the workspace's stored default-controller
    // name.
    RefreshDefaultCtrlList();
    emit countersChanged();
    emit documentReset();
    return ok;
}

bool ConfigDocument::save(const QString& path) {
    DocumentFile file(m_state);
    const bool ok = file.save(*m_nodes, path);
    m_error = ok ? QString() : file.errorString();
    return ok;
}

// An index outside the list clears the choice; the signal is only emitted when the choice really
// changed.
void ConfigDocument::setDefaultControllerIndex(int index) {
    if (m_defaults.setIndex(index))
        emit defaultControllersChanged();
}

void ConfigDocument::setDefaultController(const QString& name) {
    if (m_defaults.setCurrent(name))
        emit defaultControllersChanged();
}

// With storeChoice and an empty list, current() is empty, so the workspace's stored name is
// cleared too.
void ConfigDocument::RefreshDefaultCtrlList(bool storeChoice) {
    m_defaults.RefreshDefaultCtrlList(*m_nodes);
    if (storeChoice)
        setStoredDefaultController(m_defaults.current());
    emit defaultControllersChanged();
}

QString ConfigDocument::storedDefaultController() const {
    TreeNode* r = root();
    // Empty when there is no root or the root's tag is not a workspace.
    const auto* workspace = r ? dynamic_cast<const clsPellorWorkspace*>(r->tag().get()) : nullptr;
    return workspace ? workspace->m_strDefCtrlName : QString();
}

void ConfigDocument::setStoredDefaultController(const QString& name) {
    TreeNode* r = root();
    if (auto* workspace = r ? dynamic_cast<clsPellorWorkspace*>(r->tag().get()) : nullptr)
        workspace->m_strDefCtrlName = name;
}

namespace {
// Scoped counter: the depth drops again even when the undo stack throws, and nested applies simply
// count higher.
struct Applying {
    int& depth;
    explicit Applying(int& d) : depth(d) { ++depth; }
    ~Applying() { --depth; }
};
} // namespace

void ConfigDocument::undo() {
    Applying applying(m_applying);
    m_undoStack->undo();
}

void ConfigDocument::redo() {
    Applying applying(m_applying);
    m_undoStack->redo();
}

// The braces end the Applying scope before historyChanged, so its receivers already see
// isApplyingEdit() as false and may start their own work.
void ConfigDocument::push(QUndoCommand* command) {
    {
        Applying applying(m_applying);
        m_undoStack->push(command);
    }
    // A push that drops the redo steps and then the command itself (it changed nothing)
    // tells the stack's watchers nothing.
    emit historyChanged();
}

// Example: taking out a subtree with one controller and three items (sign -1) lowers the
// controller count by 1 and the item count by 3, then rebuilds the default-controller list.
void ConfigDocument::subtreeMoved(const TreeNode& subtree, qint32 sign) {
    const TreeRules::Counts counts = TreeRules::countObjects(subtree);
    m_state.addToControllerCount(sign * counts.controllers);
    m_state.addToItemCount(sign * counts.items);
    markModified();
    if (m_bulkDepth > 0) {
        m_bulkCounted = true;
        // counts.controllers converts to bool: any nonzero count in any step of the bulk work sets
        // the flag.
        m_bulkControllers = m_bulkControllers || counts.controllers;
        return;
    }
    emit countersChanged();
    if (counts.controllers)
        RefreshDefaultCtrlList(true);
}

// Only the outermost begin resets the flags; the tree gets a begin on every call, matched by each
// endBulkChange().
void ConfigDocument::beginBulkChange() {
    if (m_bulkDepth++ == 0)
        m_bulkCounted = m_bulkControllers = false;
    m_nodes->beginBulkChange();
}

void ConfigDocument::endBulkChange() {
    // An end without a matching begin is ignored and does not reach the tree either.
    if (m_bulkDepth == 0)
        return;
    m_nodes->endBulkChange();
    if (--m_bulkDepth > 0)
        return;
    // Each signal fires once for the whole bulk work, and only if something was counted during it.
    if (m_bulkCounted)
        emit countersChanged();
    if (m_bulkControllers)
        RefreshDefaultCtrlList(true);
}

TreeNode* ConfigDocument::insertNewItem(TreeNode& parent, const QString& keyPrefix,
                                        const std::shared_ptr<clsPellorItem>& item,
                                        const QString& bare) {
    // When the key is in use nothing is counted and the document is not marked modified.
    TreeNode* node = TreeRules::addItemNode(*m_nodes, parent, keyPrefix, item, bare);
    if (node)
        subtreeMoved(*node, 1);
    return node;
}

TreeNode* ConfigDocument::insertNew(const std::shared_ptr<SerialObject>& object) {
    TreeNode* node = TreeRules::addNode(*m_nodes, object);
    if (node)
        subtreeMoved(*node, 1);
    return node;
}

std::shared_ptr<TreeNode> ConfigDocument::take(TreeNode* node) {
    std::shared_ptr<TreeNode> taken = m_nodes->take(node);
    // A null result (the node was not taken) leaves the counters and the modified flag alone.
    if (taken)
        subtreeMoved(*taken, -1);
    return taken;
}

bool ConfigDocument::insert(TreeNode* parent, int row, const std::shared_ptr<TreeNode>& subtree) {
    // When the tree refuses the subtree, nothing is counted and the document stays unmodified.
    if (!m_nodes->insert(parent, row, subtree))
        return false;
    subtreeMoved(*subtree, 1);
    return true;
}

// Example: swapping keys A and B, the first loop empties both, so setting A's node to B never
// meets B still in use. Text is only set where it differs.
void ConfigDocument::rename(const std::vector<NodeName>& names) {
    for (const NodeName& n : names)
        n.node->setKey(QString());
    for (const NodeName& n : names) {
        n.node->setKey(n.key);
        if (n.node->text() != n.text)
            n.node->setText(n.text);
    }
    markModified();
}

bool ConfigDocument::reorder(
    const std::vector<std::pair<TreeNode*, std::vector<TreeNode*>>>& orders) {
    if (!m_nodes->reorder(orders))
        return false;
    markModified();
    return true;
}

void ConfigDocument::requestSelection(TreeNode* node) {
    // A null node or one from another tree is ignored without any signal.
    if (node && node->tree() == m_nodes.get()) {
        m_nodes->setSelectedNode(node);
        emit selectionRequested(node);
    }
}

void ConfigDocument::requestSelection(const std::vector<TreeNode*>& nodes, TreeNode* current) {
    std::vector<TreeNode*> inTree;
    inTree.reserve(nodes.size());
    for (TreeNode* node : nodes)
        if (node && node->tree() == m_nodes.get())
            inTree.push_back(node);
    // Example: of three nodes only one is still in the tree, so it alone is selected; with none
    // left, current is used, and requestSelection() ignores it unless it is in this tree.
    if (inTree.size() < 2) {
        requestSelection(inTree.empty() ? current : inTree.front());
        return;
    }
    // The selected node stays the one given (what the document saves of the selection).
    if (current && current->tree() != m_nodes.get())
        current = nullptr;
    // current may be null here, and the tree's selected node is then cleared.
    m_nodes->setSelectedNode(current);
    emit severalSelectionRequested(inTree, current);
}

void ConfigDocument::markModified() {
    m_state.setModified(true);
}

} // namespace pellor
