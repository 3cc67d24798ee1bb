// PropertyPages: writing the pages back into the objects they show, one undoable step per
// write-back that changes something.
#include "gui/pages/PropertyPages.h"

#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/document/DocumentTextLimit.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/WorkspacePage.h"
#include "gui/pages/PageDialogs.h"
#include "gui/pages/RobotPages.h"
#include "gui/dialogs/frmObjOptSetting.h"

#include <exception>
#include <utility>

#include <QLineEdit>

namespace pellor {

namespace {
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
constexpr int kLinkToolTip = 161;
constexpr int kMsgNotStored = 110;
constexpr int kEditText = 20021;
constexpr int kMsgTextTooLong = 20061;
} // namespace

// ---- Writing back ----

void PropertyPages::WriteBackPages(int page) {
    // Not while an edit is applied: the pages show its outcome, they do not add to it.
    if (!m_ready || m_document.isApplyingEdit())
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
    if (!node || values.empty() || m_document.isApplyingEdit() || !m_ready)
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
    // The page shows the values it has just produced: it is not printed again.
    TreeNode* before = std::exchange(m_ownEdit, node);
    m_document.push(command.release());
    m_ownEdit = before;
}

void PropertyPages::keepOwnEdit(TreeNode* node) {
    if (TreeRules::isWorkspace(node)) {
        if (const auto* workspace = dynamic_cast<const clsPellorWorkspace*>(node->tag().get()))
            m_workspace->keepShown(*workspace);
    } else if (const auto* ctrl = TreeRules::controllerOf(node)) {
        m_controller->keepShown(*ctrl);
    } else if (const auto* item = TreeRules::itemOf(node)) {
        m_item->keepShown();
        if (node == m_document.selectedNode())
            emit treeToolTipChanged(item->LinkItem.isEmpty()
                                        ? QString()
                                        : m_locale.GetStringArgs(kLinkToolTip, {item->LinkItem}));
    }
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
    if (showsSeveral()) {
        writeBackSeveral();
        return;
    }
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

} // namespace pellor
