#pragma once

#include "core/app/ProgramVariant.h"
#include "core/rules/PageEnabling.h"
#include "gui/pages/ShownNodes.h"

#include <QObject>

class QTabWidget;

namespace pellor {

class ConfigDocument;
class ControllerPage;
class ItemPage;
class PageDialogs;
class Prompter;
class RobotPages;
class TreeNode;
class WorkspacePage;
class clsPellorItem;
class frmObjOptSetting;
class modLocale;

// What the parts of the property pages (showing, write-back, rules, several items, link mode,
// drops, detail windows) share: the tab control and its pages, the document and the nodes the
// pages show, and the signals towards the main window, which PropertyPages passes on.
class PageContext : public QObject {
    Q_OBJECT

public:
    PageContext(QTabWidget* tabs, ConfigDocument& document, Prompter& prompter,
                const modLocale& locale, const ProgramVariant& variant, QObject* parent = nullptr);

    QTabWidget* const tabs;
    ConfigDocument& document;
    Prompter& prompter;
    const modLocale& locale;
    const ProgramVariant variant;
    // The pages and the windows printed with them; set once when PropertyPages builds them.
    WorkspacePage* workspace = nullptr;
    ControllerPage* controller = nullptr;
    ItemPage* item = nullptr;
    frmObjOptSetting* objectOptions = nullptr;
    PageDialogs* dialogs = nullptr;
    RobotPages* robot = nullptr; // nullptr outside the robot-controller mode
    ShownNodes shown;
    // Pages are written back only once the window is ready (a document loaded and shown).
    bool ready = false;
    // The pages choose the tree's node themselves: the click that follows is not the user's.
    bool ignoreClicks = false;

    PageEnabling::Variant pageVariant() const;
    bool robotMode() const { return variant.robotMode != 0; }
    // The tabs of the pages, in the order they are added: the workspace, controller and item
    // pages, then in the robot mode the robot controller and variable pages. Several items
    // are shown on the item page in every mode.
    static constexpr int kItemPageTab = 2;
    // The tabs of the controller and item pages (the robot pages' in the robot mode).
    int controllerTab() const { return robotMode() ? 3 : 1; }
    int itemTab() const { return robotMode() ? 4 : kItemPageTab; }
    bool isLinkMode() const;
    int message(int id, int style);
    // The tree's tool tip for the item: its link, else nothing.
    QString linkToolTip(const clsPellorItem& item) const;
    // Enables or disables the named controls of the pages.
    void applyStates(const ControlStates& states);
    // Brings the tab to the front as the pages' own choice; only the page in front takes
    // input.
    void bringToFront(int tab);
    bool settingTab() const { return m_settingTab; }

signals:
    void paneTextChanged(int panel, const QString& text);
    void treeToolTipChanged(const QString& tip);
    void nodeSelectionRequested(pellor::TreeNode* node);
    void availabilityChanged();
    void commandsEnabledChanged(bool enabled);

private:
    bool m_settingTab = false;
};

} // namespace pellor
