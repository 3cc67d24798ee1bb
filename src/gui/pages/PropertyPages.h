#pragma once

#include "core/app/ProgramVariant.h"
#include "core/bulk/MixedFields.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>

class QTabWidget;
class QWidget;

namespace pellor {

class ConfigDocument;
class ControllerPage;
class ItemPage;
class RobotPages;
class Prompter;
class TreeNode;
class PageDialogs;
class WorkspacePage;
class clsPellorController;
class clsPellorItem;
class frmLinkSetting;
class frmObjOptSetting;
class modLocale;

// The property pages beside the tree (the tab control tabProperty): which node's objects they
// show, printing them when a node is clicked or a tab brought to the front, writing them
// back into the objects (each write-back that changes something is one undoable step), the
// rules that act while the user works on them, the object option pop-up and link mode.
class PropertyPages : public QObject {
    Q_OBJECT

public:
    // Builds the pages into the tab control (tabs 3 and 4, the robot pages, are left to
    // whoever fills them).
    PropertyPages(QTabWidget* tabs, ConfigDocument& document, Prompter& prompter,
                  const modLocale& locale, const ProgramVariant& variant,
                  QObject* parent = nullptr);
    ~PropertyPages() override;

    WorkspacePage* workspacePage() const { return m_workspace; }
    ControllerPage* controllerPage() const { return m_controller; }
    ItemPage* itemPage() const { return m_item; }
    frmObjOptSetting* objectOptionPopup() const { return m_objectOptions; }
    // The robot pages and wizards; nullptr outside the robot-controller mode.
    RobotPages* robotPages() const { return m_robot; }
    PageDialogs& dialogs() const { return *m_dialogs; }
    // The link pop-up while link mode is on, else nullptr.
    frmLinkSetting* linkPopup() const;

    // The lists of the pages in the current language, and the labels lined up for it.
    void fillLists();
    // Pages are written back only once the window is ready (a document loaded and shown).
    void setReady(bool ready) { m_ready = ready; }
    bool isReady() const { return m_ready; }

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
    // A node clicked in the tree: the pages written back, then the node shown (tvList_NodeClick).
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
    bool showsSeveral() const { return !m_several.empty(); }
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
    const QStringList& itemNamesForDetails() const { return m_itemNames; }

    // ---- Detail dialogs, modal; their page is written back when they close ----
    void editHistorySettings(); // cmdDatabase_Click
    void editDescription();     // cmdUPnP_Click
    // keys: the modifiers held at the click (Ctrl+Shift offers the not-safe mode).
    void editScript(Qt::KeyboardModifiers keys); // cmdScriptEdit_Click
    void editControllerDetails();              // cmdCtrlDetails_Click
    void editItemDetails();                    // cmdDetails_Click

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
    void wirePages();
    void applyStates(const ControlStates& states);
    void applyAttributeRule();
    void showFirstItemOf(TreeNode* ctrlNode);
    void linkModeClick(TreeNode* node);
    void collectItemNames(TreeNode* ctrlNode);
    void endLinkMode();
    TreeNode* shownControllerNode() const;
    TreeNode* shownItemNode() const;
    // Pushes a SetObjectFields step for the node when the values change something.
    void pushFields(TreeNode* node, const std::vector<SetObjectFields::Value>& values,
                    const std::function<void(SetObjectFields&)>& prepare = {});
    static void appendValues(std::vector<SetObjectFields::Value>& to,
                             const std::vector<SetObjectFields::Value>& more);
    void fieldsChanged(TreeNode* node);
    // The several items' page: printed from their fields, its controls set, written back
    // (the changed fields to all of them, one step).
    void printSeveral();
    void applySeveralStates();
    void writeBackSeveral();
    void endSeveral();
    // After a write-back of the pages: what they show is what is stored.
    void keepOwnEdit(TreeNode* node);
    void bringToFront(int tab);
    void refreshImageFromPage(bool controller);
    PageEnabling::Variant pageVariant() const;
    int message(int id, int style);

    QTabWidget* m_tabs;
    ConfigDocument& m_document;
    Prompter& m_prompter;
    const modLocale& m_locale;
    ProgramVariant m_variant;
    bool m_ready = false;
    WorkspacePage* m_workspace;
    ControllerPage* m_controller;
    ItemPage* m_item;
    frmObjOptSetting* m_objectOptions;
    std::unique_ptr<PageDialogs> m_dialogs;
    RobotPages* m_robot = nullptr;
    QPointer<frmLinkSetting> m_link;
    std::shared_ptr<TreeNode> m_linkTarget; // the item whose link text the pop-up builds
    // What the pages show: the controller's tree name and the item's name and membership.
    // The nodes the controller and item pages show, held. A node counts as shown while it is
    // in the document under the key it had when it was printed: a rename or a removal ends
    // what the page shows of it.
    struct ShownNode {
        std::weak_ptr<TreeNode> node;
        QString key;
    };
    static ShownNode hold(TreeNode* node);
    TreeNode* shown(const ShownNode& held) const;
    std::vector<ShownNode> m_several;
    QSet<const TreeNode*> m_severalSet;
    std::vector<MixedFields::Field> m_severalShown; // what the page showed of them
    ControlStates m_severalStates;
    bool m_severalEdit = false;    // their fields are being written by the page
    bool m_severalReprint = false; // printed again once the change is over
    ShownNode m_shownController;
    ShownNode m_shownItem;
    // The node a write-back of the pages is setting fields of: its page shows the values
    // already and is not printed again.
    TreeNode* m_ownEdit = nullptr;
    QStringList m_itemNames;
    bool m_ignoreClicks = false; // the pages choose the tree's node themselves
    bool m_settingTab = false;   // the pages bring a tab to the front themselves
    int m_frontTab = 0;
};

} // namespace pellor
