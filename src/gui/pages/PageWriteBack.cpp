#include "gui/pages/PageWriteBack.h"

#include "core/document/ConfigDocument.h"
#include "core/document/DocumentTextLimit.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/dialogs/frmObjOptSetting.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageContext.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/RobotPages.h"
#include "gui/pages/SeveralItemsView.h"
#include "gui/pages/WorkspacePage.h"

#include <exception>
#include <utility>

namespace pellor {

namespace {
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
// text ids: 110, 20021, 20061
constexpr int kMsgNotStored = 110;
constexpr int kEditText = 20021;
constexpr int kMsgTextTooLong = 20061;

void append(std::vector<SetObjectFields::Value>& to,
            const std::vector<SetObjectFields::Value>& more) {
    to.insert(to.end(), more.begin(), more.end());
}
} // namespace

PageWriteBack::PageWriteBack(PageContext& context, SeveralItemsView& several)
    : m_context(context), m_several(several) {}

void PageWriteBack::writeBackPages(int page) {
    // Not while an edit is applied: the pages show its outcome, they do not add to it.
    if (!m_context.ready || m_context.document.isApplyingEdit())
        return;
    try {
        if (page == 0 || page == -1)
            writeBackWorkspacePage();
        if (page == 1 || page == -1)
            writeBackControllerPage();
        if (page == 2 || page == -1)
            writeBackItemPage();
    } catch (const std::exception& e) {
        qCWarning(lcPellor) << "writing back the pages:" << e.what();
        m_context.message(kMsgNotStored, kWarning);
    }
}

void PageWriteBack::pushFields(TreeNode* node, const std::vector<SetObjectFields::Value>& values,
                               const std::function<void(SetObjectFields&)>& prepare) {
    ConfigDocument& document = m_context.document;
    // Never while an edit is applied, nor before the window is ready.
    if (!node || values.empty() || document.isApplyingEdit() || !m_context.ready)
        return;
    const modLocale& locale = m_context.locale;
    auto command = std::make_unique<SetObjectFields>(
        document, *node, values, locale.GetStringArgs(kEditText, {node->text()}));
    // Texts reach the page boxes past their limit too (a drop, the link pop-up, a connection
    // string built of several boxes): a document that could not be read again is never made.
    if (DocumentTextLimit::firstTooLong(values)) {
        locale.ShowMessage(m_context.prompter, kMsgTextTooLong, kWarning, {},
                           {node->text(), QString::number(DocumentTextLimit::kMaxBytes)});
        return;
    }
    if (prepare)
        prepare(*command);
    if (command->changesNothing())
        return;
    // The page shows the values it has just produced: it is not printed again.
    TreeNode* before = std::exchange(m_ownEdit, node);
    document.push(command.release());
    m_ownEdit = before;
}

void PageWriteBack::keepOwnEdit(TreeNode* node) {
    if (TreeRules::isWorkspace(node)) {
        if (const auto* workspace = dynamic_cast<const clsPellorWorkspace*>(node->tag().get()))
            m_context.workspace->keepShown(*workspace);
    } else if (const auto* ctrl = TreeRules::controllerOf(node)) {
        m_context.controller->keepShown(*ctrl);
    } else if (const auto* item = TreeRules::itemOf(node)) {
        m_context.item->keepShown();
        if (node == m_context.document.selectedNode())
            emit m_context.treeToolTipChanged(m_context.linkToolTip(*item));
    }
}

void PageWriteBack::writeBackWorkspacePage() {
    TreeNode* root = m_context.document.root();
    const auto* workspace =
        root ? dynamic_cast<const clsPellorWorkspace*>(root->tag().get()) : nullptr;
    // A page (and the dialogs printed with it) that shows nothing of this document yet has
    // nothing to store.
    if (!workspace || !m_context.workspace->printed())
        return;
    std::vector<SetObjectFields::Value> values = m_context.workspace->changes(*workspace);
    append(values, m_context.dialogs->workspaceValues());
    pushFields(root, values);
}

void PageWriteBack::writeBackControllerPage() {
    ControllerPage& page = *m_context.controller;
    if (!page.samplingRateAcceptable()) {
        page.focusSamplingRate();
        return;
    }
    TreeNode* node = m_context.shown.controller();
    const clsPellorController* ctrl = TreeRules::controllerOf(node);
    if (!ctrl || !page.printed())
        return;
    if (m_context.robot)
        m_context.robot->copyInto(page); // a robot controller is edited on its own page
    std::vector<SetObjectFields::Value> values = page.changes(*ctrl);
    PageDialogs& dialogs = *m_context.dialogs;
    append(values, dialogs.controllerValues(*ctrl));
    pushFields(node, values, [&dialogs, ctrl](SetObjectFields& command) {
        dialogs.prepareControllerStep(command, *ctrl);
    });
}

void PageWriteBack::writeBackItemPage() {
    if (m_several.active()) {
        m_several.writeBack();
        return;
    }
    TreeNode* node = m_context.shown.item();
    const clsPellorItem* item = TreeRules::itemOf(node);
    ItemPage& page = *m_context.item;
    if (!item || !page.printed())
        return;
    if (m_context.robot)
        m_context.robot->copyInto(page); // a robot variable is edited on its own page
    std::vector<SetObjectFields::Value> values = page.changes(*item);
    values.push_back({"m_strSysObjOption", m_context.objectOptions->workingText()});
    append(values, m_context.dialogs->itemValues());
    pushFields(node, values);
}

} // namespace pellor
