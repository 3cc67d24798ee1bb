#pragma once

#include <vector>

namespace pellor {

class PageContext;
class PageRules;
class PageWriteBack;
class SeveralItemsView;
class TreeNode;

// Shows a node on the pages: the pages written back first, then the node printed on its
// page (a controller with its first item, an item with its controller), the tabs that go
// with it enabled and the right one in front; and shows again what an edit, its undo or its
// redo changed. Printing only shows: it never changes the document.
class NodeDisplay {
public:
    NodeDisplay(PageContext& context, PageRules& rules, PageWriteBack& writeBack,
                SeveralItemsView& several);

    // A node clicked in the tree (not in link mode).
    void showNode(TreeNode* node);
    // Several items selected in the tree (see PropertyPages::showItems).
    void showItems(const std::vector<TreeNode*>& nodes, TreeNode* current);
    // A tab brought to the front by the user: its node is asked for in the tree.
    void showTab(int index);
    void printWorkspacePage();
    // The controller (item) page shows the node's object, or an empty one for none; the
    // node is held as the one the page shows.
    void printControllerPage(TreeNode* node);
    void printItemPage(TreeNode* node);
    void setTabAvailability(TreeNode* node);
    // Empties the controller and item pages and forgets what they showed.
    void clear();
    // The document changed the node's fields.
    void fieldsChanged(TreeNode* node);

private:
    void showFirstItemOf(TreeNode* ctrlNode);
    void printController(TreeNode* node); // with the robot page
    void printItem(TreeNode* node);

    PageContext& m_context;
    PageRules& m_rules;
    PageWriteBack& m_writeBack;
    SeveralItemsView& m_several;
};

} // namespace pellor
