#include "gui/pages/PropertyPages.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/rules/LinkReferences.h"
#include "core/document/DocumentTextLimit.h"
#include "gui/app/AccessibleNames.h"
#include "gui/app/LocalizeForm.h"
#include "gui/dialogs/TextLimits.h"
#include "gui/dialogs/frmLinkSetting.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/PageControls.h"
#include "gui/pages/ReferenceDropBox.h"
#include "gui/pages/RobotControllerPage.h"
#include "gui/pages/RobotPages.h"
#include "gui/pages/RobotVariablePage.h"
#include "gui/pages/WorkspacePage.h"
#include "gui/dialogs/frmScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <exception>

namespace pellor {

namespace {
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
constexpr int kInformation = MessageStyle::OkOnly + MessageStyle::Information;
// text ids: 102, 110, 161, 347, 429, 20021, 20061
constexpr int kMsgSamplingRate = 102;
constexpr int kMsgNotStored = 110;
constexpr int kLinkToolTip = 161;
constexpr int kMsgNotShown = 347;
constexpr int kMsgAliasLink = 429;
constexpr int kEditText = 20021;
constexpr int kMsgTextTooLong = 20061;
constexpr int kTwipsPerPixel = 15;
} // namespace

PropertyPages::PropertyPages(QTabWidget* tabs, ConfigDocument& document, Prompter& prompter,
                             const modLocale& locale, const ProgramVariant& variant, Hooks hooks,
                             QObject* parent)
    : QObject(parent), m_tabs(tabs), m_document(document), m_prompter(prompter),
      m_locale(locale), m_variant(variant), m_hooks(std::move(hooks)) {
    m_workspace = new WorkspacePage(tabs);
    m_controller = new ControllerPage(pageVariant(), tabs);
    m_item = new ItemPage(pageVariant(), tabs);
    // Each page scrolls when the window is smaller than the page needs.
    const auto scrolling = [tabs](QWidget* page) {
        auto* area = new QScrollArea(tabs);
        area->setObjectName(page->objectName() + QStringLiteral("_scroll"));
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(page);
        return area;
    };
    tabs->addTab(scrolling(m_workspace), QStringLiteral(" E&ngine#3017"));
    tabs->addTab(scrolling(m_controller), QStringLiteral(" &Controller#3018"));
    tabs->addTab(scrolling(m_item), QStringLiteral(" &Item#3019"));
    if (variant.robotMode != 0) {
        m_robot = new RobotPages(locale, prompter, tabs->window(), this);
        tabs->addTab(scrolling(m_robot->controllerPage()), QStringLiteral("Controller#3066"));
        tabs->addTab(scrolling(m_robot->variablePage()), QStringLiteral("Variable#3067"));
        connect(m_robot, &RobotPages::variableEdited, this,
                [this](const std::vector<SetObjectFields::Value>& values) {
                    pushFields(shownItemNode(), values);
                });
    } else {
        // The robot tabs stay hidden outside the robot-controller mode.
        for (const auto& [index, caption] : {std::pair{3, "Controller#3066"}, {4, "Variable#3067"}}) {
            auto* robot = new QWidget(tabs);
            robot->setObjectName(QStringLiteral("picFrame_%1").arg(index));
            tabs->addTab(robot, QString::fromUtf8(caption));
        }
    }
    QWidget* window = tabs->window();
    m_objectOptions = new frmObjOptSetting(window);
    // A window of its own: localised and named like the link pop-up.
    LocalizeForm(m_locale, m_objectOptions);
    AccessibleNames::nameControls(m_objectOptions);
    m_objectOptions->setAccessibleName(AccessibleNames::fromCaption(m_objectOptions->lblObjopt->text()));
    for (QWidget* page : {static_cast<QWidget*>(m_workspace), static_cast<QWidget*>(m_controller),
                          static_cast<QWidget*>(m_item), static_cast<QWidget*>(m_objectOptions)})
        limitTextsToDocument(page, m_locale, m_prompter);
    if (m_robot) {
        limitTextsToDocument(m_robot->controllerPage(), m_locale, m_prompter);
        limitTextsToDocument(m_robot->variablePage(), m_locale, m_prompter);
    }
    m_dialogs = std::make_unique<PageDialogs>(locale, prompter, pageVariant(), window);
    wirePages();
}

PropertyPages::~PropertyPages() {
    if (m_link)
        m_link->disconnect(this);
}

frmLinkSetting* PropertyPages::linkPopup() const {
    return m_link;
}

PageEnabling::Variant PropertyPages::pageVariant() const {
    return {m_variant.number, m_variant.robotMode != 0};
}

int PropertyPages::message(int id, int style) {
    return m_locale.ShowMessage(m_prompter, id, style);
}

void PropertyPages::wirePages() {
    connect(m_controller, &ControllerPage::dependentsChanged, this,
            [this] { applyStates(m_controller->dependentStates()); });
    connect(m_item, &ItemPage::dependentsChanged, this,
            [this] { applyStates(m_item->dependentStates()); });
    connect(m_item, &ItemPage::objectOptionCleared, this,
            [this] { m_objectOptions->ClearItemObjectOption(); });
    connect(m_item, &ItemPage::attributeChosen, this, &PropertyPages::applyAttributeRule);
    connect(m_item, &ItemPage::imageBoxLeft, this, [this] { refreshImageFromPage(false); });
    connect(m_controller, &ControllerPage::enabledBoxLeft, this,
            [this] { refreshImageFromPage(true); });
    connect(m_item, &ItemPage::linkBoxLeft, this, [this] {
        // The link text is stored as soon as the box is left, and the item's image follows.
        if (TreeRules::itemOf(m_document.selectedNode()) && !isLinkMode())
            WriteBackItemPage();
    });
    connect(m_item->txtVariableName, &ReferenceDropBox::referenceDropped, this,
            [this](const QString& text) { dropReference(false, text); });
    connect(m_item->txtLinkItem, &ReferenceDropBox::referenceDropped, this,
            [this](const QString& text) { dropReference(true, text); });
    connect(m_item->cmdReferObjOpt, &QPushButton::clicked, this, &PropertyPages::showObjectOptions);
    connect(m_item->cmdReferLink, &QPushButton::clicked, this, &PropertyPages::startLinkMode);
    connect(m_workspace->cmdDatabase, &QPushButton::clicked, this, &PropertyPages::cmdDatabase_Click);
    connect(m_workspace->cmdUPnP, &QPushButton::clicked, this, &PropertyPages::cmdUPnP_Click);
    connect(m_controller->cmdScriptEdit, &QPushButton::clicked, this,
            [this] { cmdScriptEdit_Click(QApplication::keyboardModifiers()); });
    connect(m_controller->cmdCtrlDetails, &QPushButton::clicked, this,
            &PropertyPages::cmdCtrlDetails_Click);
    connect(m_item->cmdDetails, &QPushButton::clicked, this, &PropertyPages::cmdDetails_Click);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_settingTab)
            tabProperty_Click(index);
        m_frontTab = m_tabs->currentIndex();
    });
    connect(&m_document, &ConfigDocument::fieldsChanged, this, &PropertyPages::fieldsChanged);
    connect(&m_document, &ConfigDocument::documentReset, this, [this] {
        ClearTabs();
        m_workspace->forgetPrinted();
    });
}

void PropertyPages::fillLists() {
    const auto text = [this](int id) { return m_locale.GetString(id); };
    m_workspace->fillLists(text);
    m_controller->fillLists(text);
    m_item->fillLists(text);
    for (QWidget* page : {static_cast<QWidget*>(m_workspace), static_cast<QWidget*>(m_controller),
                          static_cast<QWidget*>(m_item)})
        PageControls::alignLabels(page);
}

void PropertyPages::applyStates(const ControlStates& states) {
    PageControls::applyStates(m_tabs, states);
}

void PropertyPages::bringToFront(int tab) {
    const bool was = m_settingTab;
    m_settingTab = true;
    m_tabs->setCurrentIndex(tab);
    m_settingTab = was;
    m_frontTab = tab;
    // Only the page in front takes input.
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setEnabled(i == tab);
}

// ---- Showing nodes ----

void PropertyPages::tvList_NodeClick(TreeNode* node) {
    if (!node || m_ignoreClicks)
        return;
    if (isLinkMode()) {
        linkModeClick(node);
        return;
    }
    const bool ready = m_hooks.isReady && m_hooks.isReady();
    // Leaving a controller whose sampling rate is not a number would drop what was typed on
    // its page: the user corrects it first.
    if (ready && !checkSamplingRateOrWarn())
        return;
    try {
        if (ready)
            WriteBackPages(-1);
        m_document.nodes().setSelectedNode(node);
        const bool robot = m_variant.robotMode != 0;
        if (TreeRules::isWorkspace(node)) {
            SetTabAvailability(node);
            PrintWorkspacePage();
            TreeNode* first = nullptr;
            for (const auto& c : node->children())
                if (TreeRules::controllerOf(c.get())) {
                    first = c.get();
                    break;
                }
            if (!first) {
                PrintControllerPage(nullptr);
                PrintItemPage(nullptr);
                if (m_robot) {
                    m_robot->printController(nullptr);
                    m_robot->printItem(nullptr);
                }
            } else {
                PassItemNamesToCtrlDetails(first);
                PrintControllerPage(TreeRules::controllerOf(first));
                if (m_robot)
                    m_robot->printController(first);
                showFirstItemOf(first);
            }
            bringToFront(0);
            m_hooks.setTreeToolTip(QString());
            EnableWorkspacePage();
        } else if (const clsPellorController* ctrl = TreeRules::controllerOf(node)) {
            m_shownControllerType = ctrl->m_lType;
            SetTabAvailability(node);
            PassItemNamesToCtrlDetails(node);
            PrintControllerPage(ctrl);
            if (m_robot)
                m_robot->printController(node);
            showFirstItemOf(node);
            m_hooks.setTreeToolTip(QString());
            EnableControllerPage(ctrl->m_lType);
            bringToFront(robot ? 3 : 1);
        } else if (const clsPellorItem* item = TreeRules::itemOf(node)) {
            m_shownItemType = item->m_lType;
            SetTabAvailability(node);
            if (TreeNode* owner = TreeRules::GetParentController(node)) {
                PassItemNamesToCtrlDetails(owner);
                PrintControllerPage(TreeRules::controllerOf(owner));
                if (m_robot)
                    m_robot->printController(owner);
            }
            PrintItemPage(item);
            if (m_robot)
                m_robot->printItem(node);
            m_hooks.setTreeToolTip(item->LinkItem.isEmpty()
                                       ? QString()
                                       : m_locale.GetStringArgs(kLinkToolTip, {item->LinkItem}));
            EnableItemPage(item->m_lType);
            bringToFront(robot ? 4 : 2);
        }
        // A group leaves the pages as they are.
        if (m_hooks.refreshAvailability)
            m_hooks.refreshAvailability();
        applyAttributeRule();
    } catch (const std::exception& e) {
        qCWarning(lcPellor) << "showing a node:" << e.what();
        message(kMsgNotShown, kWarning);
    }
}

void PropertyPages::showFirstItemOf(TreeNode* ctrlNode) {
    TreeNode* shown = nullptr;
    if (ctrlNode->childCount() > 0) {
        TreeNode* first = ctrlNode->children().front().get();
        if (TreeRules::itemOf(first))
            shown = first;
        else if (first->childCount() > 0)
            shown = first->children().front().get();
    }
    PrintItemPage(TreeRules::itemOf(shown));
    if (m_robot)
        m_robot->printItem(TreeRules::itemOf(shown) ? shown : nullptr);
}

void PropertyPages::tabProperty_Click(int index) {
    if (!CheckSamplingRate())
        return;
    for (int i = 0; i < 3; ++i)
        m_tabs->widget(i)->setEnabled(false);
    TreeNode* node = nullptr;
    if (index == 0)
        node = m_document.root();
    else if (index == 1)
        node = shownControllerNode();
    else if (index == 2)
        node = shownItemNode();
    m_tabs->widget(index)->setEnabled(true);
    if (node && m_hooks.selectNode)
        m_hooks.selectNode(node);
}

void PropertyPages::PrintWorkspacePage() {
    TreeNode* root = m_document.root();
    const auto* workspace = root ? dynamic_cast<const clsPellorWorkspace*>(root->tag().get()) : nullptr;
    if (!workspace)
        return;
    m_workspace->print(*workspace);
    m_dialogs->printWorkspace(root->tag());
    // The list holds what the document lists; the stored choice is what the page shows.
    const int chosen = m_workspace->cmbDefaultController->currentIndex();
    if (chosen != m_document.defaultControllerIndex())
        m_document.setDefaultControllerIndex(chosen);
}

void PropertyPages::PrintControllerPage(const clsPellorController* ctrl) {
    clsPellorController fresh;
    const clsPellorController& shown = ctrl ? *ctrl : fresh;
    m_controller->print(shown);
    m_shownController = shown.RSQLCtrlName;
    m_dialogs->printController(ctrl);
    m_hooks.writePane(2, shown.RSQLCtrlName);
}

void PropertyPages::PrintItemPage(const clsPellorItem* item) {
    clsPellorItem fresh;
    const clsPellorItem& shown = item ? *item : fresh;
    m_item->print(shown);
    m_shownItemName = shown.m_strItemName;
    m_shownItemIsGroupMember = shown.IsGroupMember;
    QString group, bare;
    qint32 sep = 0;
    shown.GetGroupAndItemName(group, bare, sep);
    m_hooks.writePane(3, bare);
    m_objectOptions->PrintWorkingItemObjectOption(item);
    m_dialogs->printItem(item);
}

void PropertyPages::SetTabAvailability(TreeNode* node) {
    const bool robot = m_variant.robotMode != 0;
    const int ctrlTab = robot ? 3 : 1;
    const int itemTab = robot ? 4 : 2;
    if (TreeRules::isWorkspace(node)) {
        TreeNode* first = node->childCount() > 0 ? node->children().front().get() : nullptr;
        m_tabs->setTabEnabled(ctrlTab, first != nullptr);
        m_tabs->setTabEnabled(itemTab, first && first->childCount() > 0);
    } else if (TreeRules::controllerOf(node)) {
        m_tabs->setTabEnabled(ctrlTab, true);
        m_tabs->setTabEnabled(itemTab, node->childCount() > 0);
    } else if (TreeRules::itemOf(node)) {
        m_tabs->setTabEnabled(itemTab, true);
    }
}

void PropertyPages::ClearTabs() {
    for (QWidget* page : {static_cast<QWidget*>(m_controller), static_cast<QWidget*>(m_item)}) {
        for (QLineEdit* box : page->findChildren<QLineEdit*>())
            if (!box->objectName().isEmpty() && !qobject_cast<QComboBox*>(box->parentWidget()))
                box->clear();
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            box->setChecked(false);
    }
    m_controller->lblCtrl0->clear();
    m_item->lblItem0->clear();
    m_controller->cmbProvider->setCurrentIndex(-1);
    m_controller->cmbCtrlPriority->setCurrentIndex(-1);
    m_controller->cmbTimeStamp->setCurrentIndex(-1);
    m_item->cmbItem->setCurrentIndex(m_item->cmbItem->count() > 0 ? 0 : -1);
    m_objectOptions->ClearItemObjectOption();
    // Nothing is shown any more: a write-back has nothing to store.
    m_controller->forgetPrinted();
    m_item->forgetPrinted();
    m_shownController.clear();
    m_shownItemName.clear();
    m_shownItemIsGroupMember = false;
}

// ---- Writing back ----

void PropertyPages::WriteBackPages(int page) {
    // Not while an edit is applied: the pages show its outcome, they do not add to it.
    if (!m_hooks.isReady || !m_hooks.isReady() || m_document.isApplyingEdit())
        return;
    try {
        if (page == 0 || page == -1)
            WriteBackWorkspacePage();
        if (page == 1 || page == -1)
            WriteBackControllerPage();
        if (page == 2 || page == -1)
            WriteBackItemPage();
    } catch (const std::exception& e) {
        qCWarning(lcPellor) << "writing back the pages:" << e.what();
        message(kMsgNotStored, kWarning);
    }
}

void PropertyPages::appendValues(std::vector<SetObjectFields::Value>& to,
                                 const std::vector<SetObjectFields::Value>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

void PropertyPages::pushFields(TreeNode* node, const std::vector<SetObjectFields::Value>& values,
                               const std::function<void(SetObjectFields&)>& prepare) {
    // Never while an edit is applied, nor before the window is ready.
    if (!node || values.empty() || m_document.isApplyingEdit() || !m_hooks.isReady ||
        !m_hooks.isReady())
        return;
    auto command = std::make_unique<SetObjectFields>(
        m_document, *node, values, m_locale.GetStringArgs(kEditText, {node->text()}));
    // Texts reach the page boxes past their limit too (a drop, the link pop-up, a connection
    // string built of several boxes): a document that could not be read again is never made.
    if (DocumentTextLimit::firstTooLong(values)) {
        m_locale.ShowMessage(m_prompter, kMsgTextTooLong, kWarning, {},
                             {node->text(), QString::number(DocumentTextLimit::kMaxBytes)});
        return;
    }
    if (prepare)
        prepare(*command);
    if (command->changesNothing())
        return;
    m_document.push(command.release());
}

void PropertyPages::WriteBackWorkspacePage() {
    TreeNode* root = m_document.root();
    const auto* workspace = root ? dynamic_cast<const clsPellorWorkspace*>(root->tag().get()) : nullptr;
    // A page (and the dialogs printed with it) that shows nothing of this document yet has
    // nothing to store.
    if (!workspace || !m_workspace->printed())
        return;
    std::vector<SetObjectFields::Value> values = m_workspace->changes(*workspace);
    appendValues(values, m_dialogs->workspaceValues());
    pushFields(root, values);
}

void PropertyPages::WriteBackControllerPage() {
    if (!m_controller->samplingRateAcceptable()) {
        m_controller->focusSamplingRate();
        return;
    }
    TreeNode* node = shownControllerNode();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl || !m_controller->printed())
        return;
    if (m_robot)
        m_robot->copyInto(*m_controller); // a robot controller is edited on its own page
    std::vector<SetObjectFields::Value> values = m_controller->changes(*ctrl);
    appendValues(values, m_dialogs->controllerValues(*ctrl));
    pushFields(node, values, [this, ctrl](SetObjectFields& command) {
        m_dialogs->prepareControllerStep(command, *ctrl);
    });
}

void PropertyPages::WriteBackItemPage() {
    TreeNode* node = shownItemNode();
    const clsPellorItem* item = TreeRules::itemOf(node);
    if (!item || !m_item->printed())
        return;
    if (m_robot)
        m_robot->copyInto(*m_item); // a robot variable is edited on its own page
    std::vector<SetObjectFields::Value> values = m_item->changes(*item);
    values.push_back({"m_strSysObjOption", m_objectOptions->workingText()});
    appendValues(values, m_dialogs->itemValues());
    pushFields(node, values);
}

void PropertyPages::fieldsChanged(TreeNode* node) {
    if (!node)
        return;
    if (TreeRules::isWorkspace(node)) {
        PrintWorkspacePage();
    } else if (node == shownControllerNode()) {
        PrintControllerPage(TreeRules::controllerOf(node));
        if (m_robot)
            m_robot->printController(node);
    } else if (node == shownItemNode()) {
        const clsPellorItem* item = TreeRules::itemOf(node);
        PrintItemPage(item);
        if (m_robot)
            m_robot->printItem(node);
        if (node == m_document.selectedNode())
            m_hooks.setTreeToolTip(item->LinkItem.isEmpty()
                                       ? QString()
                                       : m_locale.GetStringArgs(kLinkToolTip, {item->LinkItem}));
    } else {
        return; // a node the pages do not show (one of many a replace changes)
    }
    // What can be changed follows what the pages now show.
    applyAttributeRule();
}

// ---- Lookups ----

TreeNode* PropertyPages::shownControllerNode() const {
    if (m_shownController.isEmpty())
        return nullptr;
    TreeNode* node = m_document.nodes().nodeByKey(TreeRules::controllerKey(m_shownController));
    return TreeRules::controllerOf(node) ? node : nullptr;
}

TreeNode* PropertyPages::shownItemNode() const {
    if (m_shownController.isEmpty() || m_shownItemName.isEmpty())
        return nullptr;
    TreeNode* node = m_document.nodes().nodeByKey(
        TreeRules::MakeItemKey(m_shownController, m_shownItemName, m_shownItemIsGroupMember));
    return TreeRules::itemOf(node) ? node : nullptr;
}

clsPellorController* PropertyPages::FindControllerObject(const QString& ctrlName) const {
    return TreeRules::controllerOf(m_document.nodes().nodeByKey(TreeRules::controllerKey(ctrlName)));
}

clsPellorItem* PropertyPages::FindItemObject(const QString& ctrlName, const QString& itemName,
                                            bool isGroupMember) const {
    return TreeRules::itemOf(m_document.nodes().nodeByKey(
        TreeRules::MakeItemKey(ctrlName, itemName, isGroupMember)));
}

TreeNode* PropertyPages::FindNodeByPath(const QString& path) const {
    std::vector<TreeNode*> pending;
    const auto& top = m_document.nodes().topLevel();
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

bool PropertyPages::CheckSamplingRate() {
    if (m_controller->samplingRateAcceptable())
        return true;
    if (TreeNode* ctrl = shownControllerNode()) {
        m_ignoreClicks = true;
        if (m_hooks.selectNode)
            m_hooks.selectNode(ctrl);
        m_document.nodes().setSelectedNode(ctrl);
        m_ignoreClicks = false;
    }
    bringToFront(m_variant.robotMode != 0 ? 3 : 1);
    m_tabs->widget(m_tabs->currentIndex())->setEnabled(true);
    m_controller->focusSamplingRate();
    QApplication::processEvents();
    return false;
}

bool PropertyPages::checkSamplingRateOrWarn() {
    if (CheckSamplingRate())
        return true;
    message(kMsgSamplingRate, kWarning);
    m_controller->focusSamplingRate();
    return false;
}

void PropertyPages::EnableWorkspacePage() {
    applyStates(PageEnabling::workspacePage(pageVariant(), m_workspace->chkHistory->isChecked(),
                                            m_workspace->chkRetryCnt->isChecked()));
}

void PropertyPages::EnableControllerPage(qint32 type) {
    applyStates(PageEnabling::controllerPage(pageVariant(), type,
                                             m_controller->chkCtrl[5]->isChecked()));
    m_dialogs->enableController(type);
}

void PropertyPages::EnableItemPage(qint32 type) {
    applyStates(m_item->pageStates(type));
    m_dialogs->enableItem(type, m_item->cmbAttr->currentIndex());
}

void PropertyPages::applyAttributeRule() {
    PageControls::applyStates(m_tabs, {{QStringLiteral("chkItem_2"), true}});
    m_dialogs->attributeChosen();
    applyStates(m_item->dependentStates());
    TreeNode* selected = m_document.selectedNode();
    if (TreeRules::isWorkspace(selected))
        EnableWorkspacePage();
    else if (const auto* ctrl = TreeRules::controllerOf(selected))
        EnableControllerPage(ctrl->m_lType);
    else if (const auto* item = TreeRules::itemOf(selected))
        EnableItemPage(item->m_lType);
    if (m_variant.number == ProgramVariant::Kelvo)
        PageControls::applyStates(m_tabs, {{QStringLiteral("chkItem_2"), false}});
}

void PropertyPages::PassItemNamesToCtrlDetails(TreeNode* ctrlNode) {
    m_itemNames.clear();
    if (ctrlNode)
        collectItemNames(ctrlNode);
    m_dialogs->setItemNames(m_itemNames);
}

void PropertyPages::collectItemNames(TreeNode* ctrlNode) {
    m_itemNames.reserve(ctrlNode->childCount());
    for (const auto& child : ctrlNode->children()) {
        if (TreeRules::itemOf(child.get())) {
            m_itemNames.append(child->text());
        } else if (TreeRules::groupOf(child.get())) {
            for (const auto& member : child->children())
                if (const auto* item = TreeRules::itemOf(member.get()))
                    m_itemNames.append(item->m_strItemName);
        }
    }
}

void PropertyPages::refreshImageFromPage(bool controller) {
    TreeNode* selected = m_document.selectedNode();
    if (controller) {
        if (const auto* ctrl = TreeRules::controllerOf(selected))
            NodeImages::DispTreeImageCtrl(*selected, m_controller->chkCtrl[0]->isChecked(),
                                          ctrl->m_lType);
    } else if (const auto* item = TreeRules::itemOf(selected)) {
        NodeImages::DispTreeImageItem(*selected, m_item->chkItem[0]->isChecked(),
                                      !m_item->txtItem[3]->text().isEmpty(),
                                      m_item->cmbAttr->currentIndex(), item->m_lType);
    }
}

// ---- Detail dialogs ----

void PropertyPages::cmdDatabase_Click() {
    if (!TreeRules::isWorkspace(m_document.selectedNode()))
        return;
    m_dialogs->showHistory();
    WriteBackPages(0);
}

void PropertyPages::cmdUPnP_Click() {
    if (!TreeRules::isWorkspace(m_document.selectedNode()))
        return;
    m_dialogs->showDescription();
    WriteBackPages(0);
}

void PropertyPages::cmdScriptEdit_Click(Qt::KeyboardModifiers keys) {
    TreeNode* node = m_document.selectedNode();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl)
        return;
    m_dialogs->showScript(*node, *ctrl, frmScript::notSafeRequested(keys));
    WriteBackPages(1);
}

void PropertyPages::cmdCtrlDetails_Click() {
    TreeNode* node = m_document.selectedNode();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl)
        return;
    m_dialogs->showControllerDetails(*node, *ctrl);
    WriteBackPages(1);
}

void PropertyPages::cmdDetails_Click() {
    TreeNode* node = m_document.selectedNode();
    const clsPellorItem* item = TreeRules::itemOf(node);
    if (!item)
        return;
    const auto* ctrl = TreeRules::controllerOf(TreeRules::GetParentController(node));
    m_dialogs->showItemDetails(*node, *item, ctrl ? ctrl->RSQLCtrlName : QString(),
                               m_item->cmbAttr->currentIndex());
    WriteBackPages(2);
}

// ---- Pop-ups ----

void PropertyPages::showObjectOptions() {
    TreeNode* node = m_document.selectedNode();
    const clsPellorItem* item = TreeRules::itemOf(node);
    if (!item)
        return;
    if (TreeNode* owner = TreeRules::GetParentController(node))
        m_objectOptions->CtrlName = owner->text();
    m_objectOptions->ItemName = node->text();
    m_objectOptions->ItemType = item->m_lType;
    m_hooks.setCommandsEnabled(false);
    // Below the variable frame, at its left edge.
    const QPoint at = m_item->fraVariable->mapToGlobal(
        QPoint(0, m_item->fraVariable->height() + 20 / kTwipsPerPixel));
    m_objectOptions->move(at);
    m_objectOptions->exec();
    m_hooks.setCommandsEnabled(true);
    WriteBackItemPage();
}

bool PropertyPages::isLinkMode() const {
    return m_document.state().isLinkMode();
}

void PropertyPages::startLinkMode() {
    TreeNode* node = m_document.selectedNode();
    if (!TreeRules::itemOf(node) || isLinkMode())
        return;
    m_linkTarget = node->shared_from_this();
    m_document.state().setLinkMode(true);
    m_link = new frmLinkSetting(m_locale.GetString(kMsgAliasLink), m_tabs->window());
    LocalizeForm(m_locale, m_link);
    limitTextsToDocument(m_link, m_locale, m_prompter);
    m_link->m_strLink = m_item->txtItem[3]->text();
    m_link->load();
    connect(m_link, &frmLinkSetting::linkAccepted, this, [this](const QString& link) {
        TreeNode* target = m_linkTarget.get();
        if (target && target == shownItemNode()) {
            m_item->txtItem[3]->setText(link);
            WriteBackItemPage();
        } else if (target && target->tree() == &m_document.nodes()) {
            pushFields(target, {{"LinkItem", link}});
        }
    });
    connect(m_link, &frmLinkSetting::unloaded, this, &PropertyPages::endLinkMode);
    m_hooks.setCommandsEnabled(false);
    m_tabs->setEnabled(false);
    m_link->showBeside(m_item->cmdReferLink);
}

void PropertyPages::linkModeClick(TreeNode* node) {
    if (m_link)
        m_link->offerNode(m_linkTarget.get(), node);
}

void PropertyPages::endLinkMode() {
    m_link = nullptr;
    m_hooks.setCommandsEnabled(true);
    m_tabs->setEnabled(true);
    std::shared_ptr<TreeNode> target = std::move(m_linkTarget);
    if (target && target->tree() == &m_document.nodes() && m_hooks.selectNode) {
        m_ignoreClicks = true;
        m_hooks.selectNode(target.get());
        m_ignoreClicks = false;
        m_document.nodes().setSelectedNode(target.get());
    }
    m_document.state().setLinkMode(false);
}

void PropertyPages::dropReference(bool linkBox, const QString& text) {
    const QString reference = LinkReferences::referenceFromText(text);
    TreeNode* shown = shownItemNode();
    const clsPellorItem* item = TreeRules::itemOf(shown);
    if (reference.isEmpty() || !item || isLinkMode())
        return;
    if (LinkReferences::sameReference(reference, TreeRules::itemReference(shown)))
        return; // an item does not refer to itself
    // The item the reference names, when it is in the tree: an alias item is no link.
    bool alias = false;
    const qsizetype slash = reference.indexOf(QLatin1Char('\\'));
    if (slash > 0) {
        const QString itemName = reference.mid(slash + 1);
        const bool member = itemName.startsWith(QLatin1Char('[')) && itemName.contains(QLatin1Char(']'));
        const clsPellorItem* referenced = FindItemObject(reference.left(slash), itemName, member);
        alias = referenced && referenced->m_lType == 1;
    }
    if (!linkBox) {
        if (item->m_lType != 1 || alias)
            return; // only an alias item takes another item's name as its variable
        m_item->txtItem[1]->setText(reference);
        m_item->txtItem[1]->setFocus();
        return;
    }
    if (alias) {
        message(kMsgAliasLink, kInformation);
        return;
    }
    m_item->txtItem[3]->setText(LinkReferences::append(m_item->txtItem[3]->text(), reference));
    m_item->txtItem[3]->setFocus();
}

} // namespace pellor
