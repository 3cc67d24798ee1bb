#pragma once

#include <QString>
#include <memory>

namespace pellor {

class ConfigDocument;
class TreeNode;

// The nodes the controller and item pages show, held as the nodes themselves. A node counts
// as shown while it is in the document under the key it had when it was printed: a rename or
// a removal ends what the page shows of it.
class ShownNodes {
public:
    struct Held {
        std::weak_ptr<TreeNode> node;
        QString key;
    };

    explicit ShownNodes(const ConfigDocument& document) : m_document(document) {}

    static Held hold(TreeNode* node);
    // The held node while it still counts as shown, else nullptr.
    TreeNode* shown(const Held& held) const;

    // The controller (item) page's node: a controller (item) still shown, else nullptr.
    TreeNode* controller() const;
    TreeNode* item() const;
    void showController(TreeNode* node) { m_controller = hold(node); }
    void showItem(TreeNode* node) { m_item = hold(node); }
    void forget();

private:
    const ConfigDocument& m_document;
    Held m_controller;
    Held m_item;
};

} // namespace pellor
