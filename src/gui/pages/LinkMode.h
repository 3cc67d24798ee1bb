#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace pellor {

class PageContext;
class PageWriteBack;
class TreeNode;
class frmLinkSetting;

// Link mode: the link pop-up opens beside the item page's link button, the clicks on items
// in the tree feed it until it closes, and the link it builds is stored into the item it was
// opened for. The menus and the pages are off meanwhile.
class LinkMode : public QObject {
    Q_OBJECT

public:
    LinkMode(PageContext& context, PageWriteBack& writeBack, QObject* parent = nullptr);
    ~LinkMode() override;

    // Starts link mode for the selected item; nothing for another node or while it is on.
    void start();
    bool active() const;
    // A node clicked in the tree while link mode is on.
    void offer(TreeNode* node);
    // The link pop-up while link mode is on, else nullptr.
    frmLinkSetting* popup() const;

private:
    void end();

    PageContext& m_context;
    PageWriteBack& m_writeBack;
    QPointer<frmLinkSetting> m_link;
    std::shared_ptr<TreeNode> m_target; // the item whose link text the pop-up builds
};

} // namespace pellor
