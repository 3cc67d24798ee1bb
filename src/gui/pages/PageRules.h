#pragma once

#include <QStringList>
#include <QtGlobal>

namespace pellor {

class PageContext;
class SeveralItemsView;
class TreeNode;

// The rules that act while the user works on the pages: the sampling rate that must be a
// number before the controller is left, the enabling of each page, the attribute rule, the
// tree image that follows the enabled boxes, and the item names handed to the controller
// details.
class PageRules {
public:
    PageRules(PageContext& context, SeveralItemsView& several);

    // True when the sampling rate box is empty or holds an acceptable number; otherwise
    // shows the controller it belongs to with the box focused and its text selected.
    bool checkSamplingRate();
    // checkSamplingRate, and message 102 when it fails.
    bool checkSamplingRateOrWarn();
    void enableWorkspacePage();
    void enableControllerPage(qint32 type);
    void enableItemPage(qint32 type);
    // The enabling of the page of the selected node again, after the attribute was chosen or
    // the pages printed.
    void applyAttributeRule();
    // The names of the controller's items handed to the controller details dialog: items
    // directly under it, then the members of each group ("[G1]Temp"), in tree order.
    void passItemNamesToCtrlDetails(TreeNode* ctrlNode);
    const QStringList& itemNames() const { return m_itemNames; }
    // The selected node's image follows the controller's (item's) page.
    void refreshImageFromPage(bool controller);

private:
    PageContext& m_context;
    SeveralItemsView& m_several;
    QStringList m_itemNames;
};

} // namespace pellor
