/*
 * Runs the link-editing mode, in which a link setting pop-up is open for one item and the rest of
 * the window is locked. start() keeps the selected item node as a shared target, turns link mode
 * on, fills the pop-up from the item page and wires its accept and unload signals. offer() passes
 * nodes clicked meanwhile to the pop-up. end(), reached when the pop-up unloads, unlocks the
 * window, selects the target again and turns link mode off. An accepted link goes through the item
 * page when the target is still the item shown there, and otherwise straight into the target's
 * fields.
 */
#include "gui/pages/LinkMode.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"
#include "gui/dialogs/TextLimits.h"
#include "gui/dialogs/frmLinkSetting.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageContext.h"
#include "gui/pages/PageWriteBack.h"
#include "gui/widgets/LocalizeForm.h"

#include <QTabWidget>

namespace pellor {

namespace {
constexpr int kMsgAliasLink = 429; // text id
} // namespace

LinkMode::LinkMode(PageContext& context, PageWriteBack& writeBack, QObject* parent)
    : QObject(parent), m_context(context), m_writeBack(writeBack) {}

LinkMode::~LinkMode() {
    // Disconnects so that neither the accept lambda nor end() can run against a destroyed
    // LinkMode.
    if (m_link)
        m_link->disconnect(this);
}

frmLinkSetting* LinkMode::popup() const {
    return m_link;
}

bool LinkMode::active() const {
    return m_context.isLinkMode();
}

void LinkMode::start() {
    ConfigDocument& document = m_context.document;
    TreeNode* node = document.selectedNode();
    // Without a selected item, or while link mode is already on, nothing happens, so at most one
    // pop-up is opened this way.
    if (!TreeRules::itemOf(node) || active())
        return;
    // The shared pointer keeps the node alive even if it leaves the tree meanwhile; the tree()
    // comparisons later detect that case.
    m_target = node->shared_from_this();
    document.state().setLinkMode(true);
    const modLocale& locale = m_context.locale;
    m_link = new frmLinkSetting(locale.GetString(kMsgAliasLink), m_context.tabs->window());
    LocalizeForm(locale, m_link);
    limitTextsToDocument(m_link, locale, m_context.prompter);
    // The pop-up starts from the text in the item page's link box, including edits that have not
    // been stored yet.
    m_link->m_strLink = m_context.item->linkText();
    m_link->load();
    connect(m_link, &frmLinkSetting::linkAccepted, this, [this](const QString& link) {
        TreeNode* target = m_target.get();
        // A target that is no longer shown but still in the document gets only its LinkItem field
        // set. A target that has left the tree gets nothing.
        if (target && target == m_context.shown.item()) {
            m_context.item->setLinkText(link);
            m_writeBack.writeBackItemPage();
        } else if (target && target->tree() == &m_context.document.nodes()) {
            m_writeBack.pushFields(target, {{"LinkItem", link}});
        }
    });
    connect(m_link, &frmLinkSetting::unloaded, this, &LinkMode::end);
    emit m_context.commandsEnabledChanged(false);
    // Commands and tabs stay disabled until end() turns them back on.
    m_context.tabs->setEnabled(false);
    m_link->showBeside(m_context.item->linkButton());
}

void LinkMode::offer(TreeNode* node) {
    // Without an open pop-up, offered nodes are ignored.
    if (m_link)
        m_link->offerNode(m_target.get(), node);
}

void LinkMode::end() {
    // Only the pointer is dropped here; end() does not delete the pop-up.
    m_link = nullptr;
    emit m_context.commandsEnabledChanged(true);
    m_context.tabs->setEnabled(true);
    std::shared_ptr<TreeNode> target = std::move(m_target);
    ConfigDocument& document = m_context.document;
    if (target && target->tree() == &document.nodes()) {
        // ignoreClicks is raised only around the selection request, so the click that request
        // causes is not handled as a user click. The tree's selected node is then set directly.
        m_context.ignoreClicks = true;
        emit m_context.nodeSelectionRequested(target.get());
        m_context.ignoreClicks = false;
        document.nodes().setSelectedNode(target.get());
    }
    // Link mode is turned off even when the target has left the document.
    document.state().setLinkMode(false);
}

} // namespace pellor
