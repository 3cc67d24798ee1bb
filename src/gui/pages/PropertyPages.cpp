#include "gui/pages/PropertyPages.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/TextLimits.h"
#include "gui/dialogs/frmLinkSetting.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageDialogs.h"
#include "gui/widgets/PageControls.h"
#include "gui/pages/ReferenceDropBox.h"
#include "gui/pages/RobotControllerPage.h"
#include "gui/pages/RobotPages.h"
#include "gui/pages/RobotVariablePage.h"
#include "gui/pages/WorkspacePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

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
                             const modLocale& locale, const ProgramVariant& variant,
                             QObject* parent)
    : QObject(parent), m_tabs(tabs), m_document(document), m_prompter(prompter),
      m_locale(locale), m_variant(variant) {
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
    connect(m_item, &ItemPage::dependentsChanged, this, [this] {
        if (showsSeveral())
            applySeveralStates();
        else
            applyStates(m_item->dependentStates());
    });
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
    connect(m_workspace->cmdDatabase, &QPushButton::clicked, this, &PropertyPages::editHistorySettings);
    connect(m_workspace->cmdUPnP, &QPushButton::clicked, this, &PropertyPages::editDescription);
    connect(m_controller->cmdScriptEdit, &QPushButton::clicked, this,
            [this] { editScript(QApplication::keyboardModifiers()); });
    connect(m_controller->cmdCtrlDetails, &QPushButton::clicked, this,
            &PropertyPages::editControllerDetails);
    connect(m_item->cmdDetails, &QPushButton::clicked, this, &PropertyPages::editItemDetails);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_settingTab)
            showTab(index);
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

void PropertyPages::ClearTabs() {
    endSeveral();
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
    m_shownController = {};
    m_shownItem = {};
}

// ---- Lookups ----

PropertyPages::ShownNode PropertyPages::hold(TreeNode* node) {
    return node ? ShownNode{node->shared_from_this(), node->key()} : ShownNode{};
}

TreeNode* PropertyPages::shown(const ShownNode& held) const {
    const std::shared_ptr<TreeNode> node = held.node.lock();
    if (!node || node->tree() != &m_document.nodes() || node->key() != held.key)
        return nullptr;
    return node.get(); // the tree holds it
}

TreeNode* PropertyPages::shownControllerNode() const {
    TreeNode* node = shown(m_shownController);
    return TreeRules::controllerOf(node) ? node : nullptr;
}

TreeNode* PropertyPages::shownItemNode() const {
    TreeNode* node = shown(m_shownItem);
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

} // namespace pellor
