#pragma once

#include "core/app/ProgramVariant.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class QTabWidget;

namespace pellor {

class ConfigDocument;
class ControllerPage;
class DetailWindows;
class ItemPage;
class LinkMode;
class NodeDisplay;
class PageContext;
class PageDialogs;
class PageRules;
class PageWriteBack;
class Prompter;
class ReferenceDrops;
class RobotPages;
class SeveralItemsView;
class TreeNode;
class WorkspacePage;
class clsPellorController;
class clsPellorItem;
class frmLinkSetting;
class frmObjOptSetting;
class modLocale;

// The property pages beside the tree (the tab control tabProperty), as the main window sees
// them: it builds the pages and passes each request on to the part that answers it —
// NodeDisplay (showing a node, and what an edit changed), PageWriteBack (storing the pages
// into the objects), PageRules (the rules while the user works), SeveralItemsView (several
// items at once), LinkMode, ReferenceDrops and DetailWindows (the pop-ups and dialogs). They
// share a PageContext, whose signals this class passes on.
class PropertyPages : public QObject {
    Q_OBJECT

public:
    // Builds the pages into the tab control (tabs 3 and 4, the robot pages, are left to
    // whoever fills them).
    PropertyPages(QTabWidget* tabs, ConfigDocument& document, Prompter& prompter,
                  const modLocale& locale, const ProgramVariant& variant,
                  QObject* parent = nullptr);
    ~PropertyPages() override;

    WorkspacePage* workspacePage() const;
    ControllerPage* controllerPage() const;
    ItemPage* itemPage() const;
    frmObjOptSetting* objectOptionPopup() const;
    // The robot pages and wizards; nullptr outside the robot-controller mode.
    RobotPages* robotPages() const;
    PageDialogs& dialogs() const { return *m_dialogs; }
    // The link pop-up while link mode is on, else nullptr.
    frmLinkSetting* linkPopup() const;

    // The lists of the pages in the current language, and the labels lined up for it.
    void fillLists();
    // Pages are written back only once the window is ready (a document loaded and shown).
    void setReady(bool ready);
    bool isReady() const;

signals:
    // Status panel 2 (the controller's name) or 3 (the item's name) shows text.
    void paneTextChanged(int panel, const QString& text);
    // The tree's tool tip: the link of the item shown, else nothing.
    void treeToolTipChanged(const QString& tip);
    // The pages want the node current in the tree view, as the user's click would make it.
    void nodeSelectionRequested(pellor::TreeNode* node);
    // What the tool bar offers may have changed with the node shown.
    void availabilityChanged();
    // The menus, the pop-up menu and the tool bar go off (link mode, the object option
    // pop-up) and on again.
    void commandsEnabledChanged(bool enabled);

public:
    // ---- Showing nodes ----
    // A node clicked in the tree: the pages written back, then the node shown (tvList_NodeClick);
    // in link mode the node goes to the link pop-up.
    void showNode(TreeNode* node);
    // A tab brought to the front by the user (tabProperty_Click).
    void showTab(int index);
    void PrintWorkspacePage();
    // The controller (item) page shows the node's object, or an empty one for none; the
    // node is held as the one the page shows.
    void PrintControllerPage(TreeNode* node);
    void PrintItemPage(TreeNode* node);
    void SetTabAvailability(TreeNode* node);
    // Empties the controller and item pages and forgets what they showed.
    void ClearTabs();

    // ---- Several items at once ----
    // Several items selected in the tree: the pages are written back, then the item page
    // shows them all (ItemPage::printSeveral) with the controls every one of them allows;
    // current becomes the document's selected node. Nodes other than items are passed over;
    // with fewer than two items nothing happens. Showing a node ends it.
    void showItems(const std::vector<TreeNode*>& nodes, TreeNode* current);
    bool showsSeveral() const;
    // The items shown at once, in tree order (those still in the document).
    std::vector<TreeNode*> shownItems() const;

    // ---- Writing back ----
    // 0 workspace, 1 controller, 2 item, -1 all three. Does nothing before the window is
    // ready.
    void WriteBackPages(int page);
    void WriteBackWorkspacePage();
    void WriteBackControllerPage();
    void WriteBackItemPage();

    // ---- Lookups ----
    clsPellorController* FindControllerObject(const QString& ctrlName) const;
    clsPellorItem* FindItemObject(const QString& ctrlName, const QString& itemName,
                                  bool isGroupMember) const;
    TreeNode* FindNodeByPath(const QString& path) const;

    // ---- Rules ----
    // True when the sampling rate box is empty or holds an acceptable number; otherwise
    // shows the controller it belongs to with the box focused and its text selected.
    bool CheckSamplingRate();
    // CheckSamplingRate, and message 102 when it fails.
    bool checkSamplingRateOrWarn();
    void EnableWorkspacePage();
    void EnableControllerPage(qint32 type);
    void EnableItemPage(qint32 type);
    // The names of the controller's items handed to the controller details dialog: items
    // directly under it, then the members of each group ("[G1]Temp"), in tree order.
    void PassItemNamesToCtrlDetails(TreeNode* ctrlNode);
    const QStringList& itemNamesForDetails() const;

    // ---- Detail dialogs, modal; their page is written back when they close ----
    void editHistorySettings(); // cmdDatabase_Click
    void editDescription();     // cmdUPnP_Click
    // keys: the modifiers held at the click (Ctrl+Shift offers the not-safe mode).
    void editScript(Qt::KeyboardModifiers keys); // cmdScriptEdit_Click
    void editControllerDetails();                // cmdCtrlDetails_Click
    void editItemDetails();                      // cmdDetails_Click

    // ---- Pop-ups ----
    // The object option pop-up for the selected item, modal; the item page is written back
    // afterwards.
    void showObjectOptions();
    // Link mode for the selected item: the link pop-up opens beside the link button and the
    // clicks on items in the tree feed it until it closes.
    void startLinkMode();
    bool isLinkMode() const;
    // A text dropped on the variable name box (linkBox false) or the link box.
    void dropReference(bool linkBox, const QString& text);

private:
    void buildPages();
    void wirePages();

    // Declared in the order they are made; each part refers only to those above it.
    std::unique_ptr<PageContext> m_context;
    std::unique_ptr<PageDialogs> m_dialogs;
    std::unique_ptr<SeveralItemsView> m_several;
    std::unique_ptr<PageRules> m_rules;
    std::unique_ptr<PageWriteBack> m_writeBack;
    std::unique_ptr<NodeDisplay> m_display;
    std::unique_ptr<LinkMode> m_link;
    std::unique_ptr<ReferenceDrops> m_drops;
    std::unique_ptr<DetailWindows> m_details;
};

} // namespace pellor
