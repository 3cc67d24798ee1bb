/*
 * Builds the workspace, controller and item pages into the tab control and hands each request on
 * to a helper object. Every helper shares one PageContext, which holds the pages, the document and
 * the state flags (ready, ignoreClicks, the shown nodes). The constructor runs in a fixed order:
 * the context is made, buildPages puts the pages into it, and then each helper is made with
 * references to those made before it. wirePages runs last, because its lambdas dereference those
 * helpers. Most public methods here pass the call straight on to a helper, and the context's
 * signals are passed on as this object's own.
 */
#include "gui/pages/PropertyPages.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"
#include "gui/dialogs/TextLimits.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/DetailWindows.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/LinkMode.h"
#include "gui/pages/NodeDisplay.h"
#include "gui/pages/PageContext.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/PageRules.h"
#include "gui/pages/PageWriteBack.h"
#include "gui/pages/ReferenceDrops.h"
#include "gui/pages/RobotControllerPage.h"
#include "gui/pages/RobotPages.h"
#include "gui/pages/RobotVariablePage.h"
#include "gui/pages/SeveralItemsView.h"
#include "gui/pages/WorkspacePage.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/widgets/PageControls.h"

#include <QApplication>
#include <QScrollArea>
#include <QTabWidget>

namespace pellor {

// The PageContext is made in the initialiser list, so buildPages below can already fill in its
// page pointers.
PropertyPages::PropertyPages(QTabWidget* tabs, ConfigDocument& document, Prompter& prompter,
                             const modLocale& locale, const ProgramVariant& variant,
                             QObject* parent)
    : QObject(parent),
      m_context(std::make_unique<PageContext>(tabs, document, prompter, locale, variant)) {
    buildPages();
    PageContext& context = *m_context;
    // PageDialogs can only be made after buildPages, because it needs the variant the pages were
    // built with. It is put into the context before PageWriteBack is made, since the write-back
    // reads context.dialogs on every workspace, controller and item write-back.
    m_dialogs = std::make_unique<PageDialogs>(locale, prompter, context.pageVariant(), tabs->window());
    context.dialogs = m_dialogs.get();
    // SeveralItemsView comes before PageRules, PageWriteBack and NodeDisplay, because each of them
    // keeps a reference to it.
    m_several = std::make_unique<SeveralItemsView>(context);
    m_rules = std::make_unique<PageRules>(context, *m_several);
    m_writeBack = std::make_unique<PageWriteBack>(context, *m_several);
    m_display = std::make_unique<NodeDisplay>(context, *m_rules, *m_writeBack, *m_several);
    m_link = std::make_unique<LinkMode>(context, *m_writeBack);
    m_drops = std::make_unique<ReferenceDrops>(context);
    m_details = std::make_unique<DetailWindows>(context, *m_writeBack);
    // Connecting last means no signal can reach a lambda that uses m_several, m_rules, m_display
    // or m_writeBack before they exist.
    wirePages();
}

PropertyPages::~PropertyPages() = default;

void PropertyPages::buildPages() {
    PageContext& context = *m_context;
    QTabWidget* tabs = context.tabs;
    const modLocale& locale = context.locale;
    // The pages are parented to the tab control at first; setWidget in the lambda below moves each
    // one into its own scroll area.
    context.workspace = new WorkspacePage(tabs);
    context.controller = new ControllerPage(context.pageVariant(), tabs);
    context.item = new ItemPage(context.pageVariant(), tabs);
    // Each page scrolls when the window is smaller than the page needs.
    const auto scrolling = [tabs](QWidget* page) {
        auto* area = new QScrollArea(tabs);
        area->setObjectName(page->objectName() + QStringLiteral("_scroll"));
        // With a resizable widget the page stretches to the area's size and scroll bars show only
        // when the area is smaller than the page. The area is named after the page plus "_scroll".
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(page);
        return area;
    };
    // The tab order workspace, controller, item matches the page numbers 0, 1 and 2 that
    // WriteBackPages takes.
    tabs->addTab(scrolling(context.workspace), QStringLiteral(" E&ngine#3017"));
    tabs->addTab(scrolling(context.controller), QStringLiteral(" &Controller#3018"));
    tabs->addTab(scrolling(context.item), QStringLiteral(" &Item#3019"));
    if (context.robotMode()) {
        context.robot = new RobotPages(locale, context.prompter, tabs->window(), this);
        tabs->addTab(scrolling(context.robot->controllerPage()), QStringLiteral("Controller#3066"));
        tabs->addTab(scrolling(context.robot->variablePage()), QStringLiteral("Variable#3067"));
        // A robot variable edit becomes a SetObjectFields step for the item node the pages show.
        // pushFields returns at once when there is no such node or the values are empty.
        connect(context.robot, &RobotPages::variableEdited, this,
                [this](const std::vector<SetObjectFields::Value>& values) {
                    m_writeBack->pushFields(m_context->shown.item(), values);
                });
    } else {
        // The robot tabs stay hidden outside the robot-controller mode.
        for (const auto& [index, caption] : {std::pair{3, "Controller#3066"}, {4, "Variable#3067"}}) {
            auto* robot = new QWidget(tabs);
            robot->setObjectName(QStringLiteral("picFrame_%1").arg(index));
            tabs->addTab(robot, QString::fromUtf8(caption));
        }
    }
    // The object option pop-up is a top-level dialog parented to the main window. It is stored in
    // the context because the item write-back reads its working text.
    auto* popup = new frmObjOptSetting(tabs->window());
    context.objectOptions = popup;
    // A window of its own: localised and named like the link pop-up.
    LocalizeForm(locale, popup);
    AccessibleNames::nameControls(popup);
    popup->setAccessibleName(AccessibleNames::fromCaption(popup->caption()));
    // The same document text limit is put on the boxes of the three pages and of the pop-up.
    for (QWidget* page : {static_cast<QWidget*>(context.workspace), static_cast<QWidget*>(context.controller),
                          static_cast<QWidget*>(context.item), static_cast<QWidget*>(popup)})
        limitTextsToDocument(page, locale, context.prompter);
    if (context.robot) {
        limitTextsToDocument(context.robot->controllerPage(), locale, context.prompter);
        limitTextsToDocument(context.robot->variablePage(), locale, context.prompter);
    }
}

void PropertyPages::wirePages() {
    PageContext& context = *m_context;
    ControllerPage* controller = context.controller;
    ItemPage* item = context.item;
    WorkspacePage* workspace = context.workspace;
    // These connections relay the context's signals unchanged, so the main window only has to
    // connect to PropertyPages.
    connect(&context, &PageContext::paneTextChanged, this, &PropertyPages::paneTextChanged);
    connect(&context, &PageContext::treeToolTipChanged, this, &PropertyPages::treeToolTipChanged);
    connect(&context, &PageContext::nodeSelectionRequested, this, &PropertyPages::nodeSelectionRequested);
    connect(&context, &PageContext::availabilityChanged, this, &PropertyPages::availabilityChanged);
    connect(&context, &PageContext::commandsEnabledChanged, this, &PropertyPages::commandsEnabledChanged);

    connect(controller, &ControllerPage::dependentsChanged, this,
            [this, controller] { m_context->applyStates(controller->dependentStates()); });
    // While several items are shown, the enabled states come from SeveralItemsView rather than
    // from the item page's single-item states.
    connect(item, &ItemPage::dependentsChanged, this, [this, item] {
        if (m_several->active())
            m_several->applyStates();
        else
            m_context->applyStates(item->dependentStates());
    });
    connect(item, &ItemPage::objectOptionCleared, this,
            [this] { m_context->objectOptions->ClearItemObjectOption(); });
    connect(item, &ItemPage::attributeChosen, this, [this] { m_rules->applyAttributeRule(); });
    connect(item, &ItemPage::imageBoxLeft, this, [this] { m_rules->refreshImageFromPage(false); });
    connect(controller, &ControllerPage::enabledBoxLeft, this,
            [this] { m_rules->refreshImageFromPage(true); });
    // In link mode the link pop-up owns the link text, so leaving the box does not store anything
    // then.
    connect(item, &ItemPage::linkBoxLeft, this, [this] {
        // The link text is stored as soon as the box is left, and the item's image follows.
        if (TreeRules::itemOf(m_context->document.selectedNode()) && !isLinkMode())
            WriteBackItemPage();
    });
    connect(item, &ItemPage::variableNameDropped, this,
            [this](const QString& text) { dropReference(false, text); });
    connect(item, &ItemPage::linkDropped, this,
            [this](const QString& text) { dropReference(true, text); });
    connect(item, &ItemPage::objectOptionsRequested, this, &PropertyPages::showObjectOptions);
    connect(item, &ItemPage::linkRequested, this, &PropertyPages::startLinkMode);
    connect(item, &ItemPage::detailsRequested, this, &PropertyPages::editItemDetails);
    connect(workspace, &WorkspacePage::historySettingsRequested, this,
            &PropertyPages::editHistorySettings);
    connect(workspace, &WorkspacePage::descriptionRequested, this, &PropertyPages::editDescription);
    // The modifiers are read when the signal arrives, so they are the keys held at the click.
    connect(controller, &ControllerPage::scriptRequested, this,
            [this] { editScript(QApplication::keyboardModifiers()); });
    connect(controller, &ControllerPage::detailsRequested, this,
            &PropertyPages::editControllerDetails);
    // settingTab is true while code changes the current tab, so only a tab the user brings forward
    // is handled as showTab.
    connect(context.tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_context->settingTab())
            showTab(index);
    });
    connect(&context.document, &ConfigDocument::fieldsChanged, this,
            [this](TreeNode* node) { m_display->fieldsChanged(node); });
    // forgetPrinted makes writeBackWorkspacePage return at once until the workspace page is
    // printed again. Without it, the old values could be written into the new document.
    connect(&context.document, &ConfigDocument::documentReset, this, [this] {
        ClearTabs();
        m_context->workspace->forgetPrinted();
    });
}

WorkspacePage* PropertyPages::workspacePage() const { return m_context->workspace; }
ControllerPage* PropertyPages::controllerPage() const { return m_context->controller; }
ItemPage* PropertyPages::itemPage() const { return m_context->item; }
frmObjOptSetting* PropertyPages::objectOptionPopup() const { return m_context->objectOptions; }
RobotPages* PropertyPages::robotPages() const { return m_context->robot; }
frmLinkSetting* PropertyPages::linkPopup() const { return m_link->popup(); }
void PropertyPages::setReady(bool ready) { m_context->ready = ready; }
bool PropertyPages::isReady() const { return m_context->ready; }

void PropertyPages::fillLists() {
    const auto text = [this](int id) { return m_context->locale.GetString(id); };
    PageContext& context = *m_context;
    // Each page fills its lists through the same lookup of localised strings by id. The labels are
    // lined up only after the lists are filled.
    context.workspace->fillLists(text);
    context.controller->fillLists(text);
    context.item->fillLists(text);
    for (QWidget* page : {static_cast<QWidget*>(context.workspace), static_cast<QWidget*>(context.controller),
                          static_cast<QWidget*>(context.item)})
        PageControls::alignLabels(page);
}

// ---- Showing nodes ----

void PropertyPages::showNode(TreeNode* node) {
    // ignoreClicks drops the selection change that comes back when the pages themselves ask the
    // tree to select a node.
    if (!node || m_context->ignoreClicks)
        return;
    // In link mode a clicked node is offered to the link pop-up and the pages keep showing the
    // item being linked.
    if (isLinkMode())
        m_link->offer(node);
    else
        m_display->showNode(node);
}

void PropertyPages::showTab(int index) { m_display->showTab(index); }
void PropertyPages::PrintWorkspacePage() { m_display->printWorkspacePage(); }
void PropertyPages::PrintControllerPage(TreeNode* node) { m_display->printControllerPage(node); }
void PropertyPages::PrintItemPage(TreeNode* node) { m_display->printItemPage(node); }
void PropertyPages::SetTabAvailability(TreeNode* node) { m_display->setTabAvailability(node); }
void PropertyPages::ClearTabs() { m_display->clear(); }

// ---- Several items at once ----

void PropertyPages::showItems(const std::vector<TreeNode*>& nodes, TreeNode* current) {
    // A multiple selection is ignored in link mode, just as single clicks are not shown then.
    if (m_context->ignoreClicks || isLinkMode())
        return;
    m_display->showItems(nodes, current);
}

bool PropertyPages::showsSeveral() const { return m_several->active(); }
std::vector<TreeNode*> PropertyPages::shownItems() const { return m_several->items(); }

// ---- Writing back ----

void PropertyPages::WriteBackPages(int page) { m_writeBack->writeBackPages(page); }
void PropertyPages::WriteBackWorkspacePage() { m_writeBack->writeBackWorkspacePage(); }
void PropertyPages::WriteBackControllerPage() { m_writeBack->writeBackControllerPage(); }
void PropertyPages::WriteBackItemPage() { m_writeBack->writeBackItemPage(); }

// ---- Lookups ----

clsPellorController* PropertyPages::FindControllerObject(const QString& ctrlName) const {
    // The controller is found through its node key in the document's tree, not by walking the
    // tree.
    return TreeRules::controllerOf(
        m_context->document.nodes().nodeByKey(TreeRules::controllerKey(ctrlName)));
}

clsPellorItem* PropertyPages::FindItemObject(const QString& ctrlName, const QString& itemName,
                                            bool isGroupMember) const {
    // The group membership is part of the key, so the same item name gives a different key inside
    // and outside a group.
    return TreeRules::itemOf(m_context->document.nodes().nodeByKey(
        TreeRules::MakeItemKey(ctrlName, itemName, isGroupMember)));
}

// Searches depth-first through an explicit stack and compares each node's full path; the first
// match is returned, else nullptr.
TreeNode* PropertyPages::FindNodeByPath(const QString& path) const {
    std::vector<TreeNode*> pending;
    const auto& top = m_context->document.nodes().topLevel();
    // Nodes are pushed in reverse so the first one is popped first, which gives tree order. With
    // top nodes A and B, and A holding A1 and A2, the visit order is A, A1, A2, B.
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        if (n->FullPath() == path)
            return n;
        const auto& children = n->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(it->get());
    }
    return nullptr;
}

// ---- Rules ----

bool PropertyPages::CheckSamplingRate() { return m_rules->checkSamplingRate(); }
// Both rule checks and the enabling of the pages are carried out by PageRules, which keeps the
// working state.
bool PropertyPages::checkSamplingRateOrWarn() { return m_rules->checkSamplingRateOrWarn(); }
void PropertyPages::EnableWorkspacePage() { m_rules->enableWorkspacePage(); }
void PropertyPages::EnableControllerPage(qint32 type) { m_rules->enableControllerPage(type); }
void PropertyPages::EnableItemPage(qint32 type) { m_rules->enableItemPage(type); }
void PropertyPages::PassItemNamesToCtrlDetails(TreeNode* ctrlNode) {
    m_rules->passItemNamesToCtrlDetails(ctrlNode);
}
// The list is owned by PageRules; the reference stays valid as long as this object does.
const QStringList& PropertyPages::itemNamesForDetails() const { return m_rules->itemNames(); }

// ---- Detail dialogs and pop-ups ----

void PropertyPages::editHistorySettings() { m_details->editHistorySettings(); }
void PropertyPages::editDescription() { m_details->editDescription(); }
void PropertyPages::editScript(Qt::KeyboardModifiers keys) { m_details->editScript(keys); }
void PropertyPages::editControllerDetails() { m_details->editControllerDetails(); }
void PropertyPages::editItemDetails() { m_details->editItemDetails(); }
void PropertyPages::showObjectOptions() { m_details->showObjectOptions(); }
void PropertyPages::startLinkMode() { m_link->start(); }
bool PropertyPages::isLinkMode() const { return m_link->active(); }
// Parsing the dropped text and checking its rules are done in ReferenceDrops.
void PropertyPages::dropReference(bool linkBox, const QString& text) { m_drops->drop(linkBox, text); }

} // namespace pellor
