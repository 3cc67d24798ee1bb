#include "core/document/DocumentFile.h"

#include "core/app/ProgramState.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/document/DocumentOwner.h"
#include "core/xml/clsNodesSerializer.h"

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
    if (!serializer.DeserializeFile({}, path, {})) {
        m_error = serializer.errorString();
        return false;
    }
    if (TreeNode* root = tree->firstNode()) {
        root->setImage(rootImage);
        root->setSelectedImage(rootImage);
    }
    TreeRules::LinkAllItemImages(*tree);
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
