#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <functional>
#include <vector>

namespace pellor {

class PageContext;
class SeveralItemsView;
class TreeNode;

// Writes the pages back into the objects they show: one SetObjectFields step per write-back
// that changes something, for the node the page holds. The page the edit came from is not
// printed again; it only takes its values as printed.
class PageWriteBack {
public:
    PageWriteBack(PageContext& context, SeveralItemsView& several);

    // 0 workspace, 1 controller, 2 item, -1 all three. Does nothing before the window is
    // ready nor while an edit is applied.
    void writeBackPages(int page);
    void writeBackWorkspacePage();
    void writeBackControllerPage();
    void writeBackItemPage();
    // Pushes a SetObjectFields step for the node when the values change something.
    void pushFields(TreeNode* node, const std::vector<SetObjectFields::Value>& values,
                    const std::function<void(SetObjectFields&)>& prepare = {});
    // The node whose fields a write-back is setting, else nullptr.
    TreeNode* ownEdit() const { return m_ownEdit; }
    // After a write-back of the pages: what they show is what is stored.
    void keepOwnEdit(TreeNode* node);

private:
    PageContext& m_context;
    SeveralItemsView& m_several;
    TreeNode* m_ownEdit = nullptr;
};

} // namespace pellor
