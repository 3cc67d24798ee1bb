// PropertyPages: the object option pop-up, link mode and references dropped on the item page.
#include "gui/pages/PropertyPages.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/rules/LinkReferences.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/TextLimits.h"
#include "gui/dialogs/frmLinkSetting.h"
#include "gui/pages/ItemPage.h"
#include "gui/dialogs/frmObjOptSetting.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace pellor {

namespace {
// Used for the message that refuses a link to an alias item.
constexpr int kInformation = MessageStyle::OkOnly + MessageStyle::Information;
constexpr int kMsgAliasLink = 429;
// Turns a gap given in twips into pixels. 20 / 15 is integer division, so the pop-up sits 1 pixel
// below the variable frame.
constexpr int kTwipsPerPixel = 15;
} // namespace

// ---- Pop-ups ----

void PropertyPages::showObjectOptions() {
    TreeNode* node = m_document.selectedNode();
    const clsPellorItem* item = TreeRules::itemOf(node);
    // The pop-up only applies to an item node; for anything else nothing opens.
    if (!item)
        return;
    if (TreeNode* owner = TreeRules::GetParentController(node))
        m_objectOptions->CtrlName = owner->text();
    m_objectOptions->ItemName = node->text();
    m_objectOptions->ItemType = item->m_lType;
    // The commands stay off while exec runs modally. They come back on before the item page is
    // written back, which stores the pop-up's working text.
    emit commandsEnabledChanged(false);
    // Below the variable frame, at its left edge.
    const QPoint at = m_item->fraVariable->mapToGlobal(
        QPoint(0, m_item->fraVariable->height() + 20 / kTwipsPerPixel));
    m_objectOptions->move(at);
    m_objectOptions->exec();
    emit commandsEnabledChanged(true);
    WriteBackItemPage();
}

bool PropertyPages::isLinkMode() const {
    return m_document.state().isLinkMode();
}

void PropertyPages::startLinkMode() {
    TreeNode* node = m_document.selectedNode();
    if (!TreeRules::itemOf(node) || isLinkMode())
        return;
    // Holding the node by shared_ptr keeps it alive even if it is removed from the tree while the
    // pop-up is open.
    m_linkTarget = node->shared_from_this();
    m_document.state().setLinkMode(true);
    m_link = new frmLinkSetting(m_locale.GetString(kMsgAliasLink), m_tabs->window());
    LocalizeForm(m_locale, m_link);
    limitTextsToDocument(m_link, m_locale, m_prompter);
    m_link->m_strLink = m_item->txtItem[3]->text();
    m_link->load();
    // If the target is still the item shown, the link goes into the link box and the page is
    // written back. If it is still in the document but not shown, its LinkItem field is set
    // directly.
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
    emit commandsEnabledChanged(false);
    // Disabling the tabs keeps the item page from changing under the open pop-up.
    m_tabs->setEnabled(false);
    m_link->showBeside(m_item->cmdReferLink);
}

void PropertyPages::linkModeClick(TreeNode* node) {
    if (m_link)
        m_link->offerNode(m_linkTarget.get(), node);
}

void PropertyPages::endLinkMode() {
    m_link = nullptr;
    emit commandsEnabledChanged(true);
    m_tabs->setEnabled(true);
    // Moving out leaves m_linkTarget empty, so link mode holds no node once it has ended.
    std::shared_ptr<TreeNode> target = std::move(m_linkTarget);
    if (target && target->tree() == &m_document.nodes()) {
        // The flag makes showNode ignore the selection change that this request causes.
        m_ignoreClicks = true;
        emit nodeSelectionRequested(target.get());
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
    // A reference is read as controller, backslash, item. slash > 0 requires a non-empty
    // controller part. For example, "C1\[G1]Temp" looks up item "[G1]Temp" under C1 as a group
    // member.
    const qsizetype slash = reference.indexOf(QLatin1Char('\\'));
    if (slash > 0) {
        const QString itemName = reference.mid(slash + 1);
        const bool member = itemName.startsWith(QLatin1Char('[')) && itemName.contains(QLatin1Char(']'));
        const clsPellorItem* referenced = FindItemObject(reference.left(slash), itemName, member);
        // An item of type 1 counts as an alias item.
        alias = referenced && referenced->m_lType == 1;
    }
    if (!linkBox) {
        // A dropped name goes into the variable box only for an item of type 1, and only when the
        // dropped reference is not itself an alias item.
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
    // The reference is added to the link box text through LinkReferences::append.
    m_item->txtItem[3]->setText(LinkReferences::append(m_item->txtItem[3]->text(), reference));
    m_item->txtItem[3]->setFocus();
}

} // namespace pellor
