#include "core/document/DocumentFile.h"

#include "core/app/ProgramState.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/document/DocumentOwner.h"
#include "core/xml/clsNodesSerializer.h"

#include <new>

namespace pellor {

DocumentFile::DocumentFile(ProgramState& state) : m_state(state) {}

bool DocumentFile::load(const QString& path, const std::shared_ptr<NodeTree>& tree,
                          qint32 rootImage) {
    m_error.clear();
    tree->clear();
    m_state.resetControllerCount();
    m_state.resetItemCount();

    clsNodesSerializer serializer;
    DocumentOwner owner(m_state, serializer);
    owner.setTree(tree);
    owner.setProgressHandler(m_progress);
    serializer.setOwner(&owner);
    serializer.Unicode = true;
    serializer.UTF8 = true;
    serializer.Tag = QStringLiteral("INodes");
    bool read = false;
    try {
        read = serializer.DeserializeFile({}, path, {});
    } catch (const std::bad_alloc&) {
        // Whatever ran out of memory outside the parser: a failed load, never an abort.
        m_error = QStringLiteral("%1: not enough memory to read the document").arg(path);
        tree->clear();
        return false;
    }
    if (!read) {
        m_error = serializer.errorString();
        return false;
    }
    // Every node shows what its object calls for (also a node written without the colour at
    // which that is decided), the root the variant's own picture.
    TreeRules::ShowAllImages(*tree);
    if (TreeNode* root = tree->firstNode()) {
        root->setImage(rootImage);
        root->setSelectedImage(rootImage);
    }
    return true;
}

bool DocumentFile::save(const NodeTree& tree, const QString& path) {
    m_error.clear();
    clsNodesSerializer serializer;
    serializer.Unicode = true;
    serializer.UTF8 = true;
    if (!serializer.SerializeFile(tree, path)) {
        m_error = serializer.errorString();
        return false;
    }
    m_state.setModified(false);
    return true;
}

} // namespace pellor
