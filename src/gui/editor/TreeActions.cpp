/*
 * Carries out the tree's edit commands: adding controllers, items, array and alias items and
 * groups, renaming, deleting one node or several items, sorting children, copying a DDE string,
 * and undo and redo. Names come from the robot pages when they are set, otherwise from an input
 * box, and NameRules checks them. Each change is pushed as one undo command, and success is judged
 * afterwards from the tree or the undo stack. An event filter on the tree view maps Delete, Ctrl+C
 * and Ctrl+V onto these actions.
 */
#include "gui/editor/TreeActions.h"

#include "core/app/ProgramState.h"
#include "core/bulk/TreeOrder.h"
#include "core/document/ConfigDocument.h"
#include "core/document/DdeString.h"
#include "core/document/TreeRules.h"
#include "core/document/commands/AddNode.h"
#include "core/document/commands/RemoveNodes.h"
#include "core/document/commands/RenameNode.h"
#include "core/document/commands/SortChildren.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/ProgramPaths.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/rules/NameRules.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/pages/RobotPages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>
#include <QUndoStack>

#include <algorithm>

namespace pellor {

namespace {

using C = Command;

// The name of each add command in the history.
int historyTextOfAdd(Command command) {
    // Any command without its own entry, AddGroup among them, uses the last text.
    switch (command) {
    case C::AddController:
        return 20010;
    case C::AddItem:
        return 20011;
    case C::AddArrayItem:
        return 20012;
    case C::AddAliasController:
        return 20013;
    case C::AddAliasItem:
        return 20014;
    default:
        return 20015;
    }
}

} // namespace

TreeActions::TreeActions(ConfigDocument& document, Prompter& prompter, const modLocale& locale,
                         QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_locale(locale) {}

// The filter moves with the view, so a view that is replaced stops sending keys here.
void TreeActions::setTreeView(ConfigTreeView* view) {
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    if (m_view)
        m_view->installEventFilter(this);
}

// Prompts and messages of the tree commands.
// text ids: 123, 124, 131, 133, 134, 136, 137, 143, 145, 147-150, 348-350, 20010-20018, 20445
int TreeActions::message(int id, const QStringList& args) {
    return m_locale.ShowMessage(m_prompter, id, MessageStyle::OkOnly + MessageStyle::Exclamation,
                                TextOrId(), args);
}

// ---- Add ----

void TreeActions::AddNewNode(Command command) {
    // Prompt text: one for controllers, one for the item kinds, and the default for anything else,
    // such as a group.
    int prompt = 348;
    if (command == C::AddController || command == C::AddAliasController)
        prompt = 123;
    else if (command == C::AddItem || command == C::AddArrayItem || command == C::AddAliasItem)
        prompt = 124;
    const bool controller = command == C::AddController || command == C::AddAliasController;
    std::optional<QString> entered;
    // With robot pages, controllers and items are asked for through them, items with the provider
    // of the controller that owns the selection (empty when there is none); groups always use the
    // input box.
    if (controller && m_robot) {
        entered = m_robot->askController();
    } else if (!controller && command != C::AddGroup && m_robot) {
        TreeNode* group = nullptr;
        const auto* owner =
            TreeRules::controllerOf(ownerController(m_document.selectedNode(), &group));
        entered = m_robot->askVariable(owner ? owner->m_strProvider : QString());
    } else {
        entered =
            m_prompter.inputBox(m_locale.GetString(prompt), ProgramPaths::programName(), QString());
    }
    // A cancelled box counts as an empty name and returns quietly; a refused name shows its
    // message with the refused part.
    NameRules::Verdict verdict = NameRules::check(entered.value_or(QString()), NameRules::Use::Add);
    if (command == C::AddGroup)
        NameRules::checkGroupName(verdict);
    if (verdict.empty)
        return;
    if (!verdict.accepted()) {
        message(verdict.messageId, {verdict.refused});
        return;
    }
    emit aboutToEdit();
    // A plain controller gets type 0, an alias controller type 1.
    if (command == C::AddController || command == C::AddAliasController)
        addController(verdict.name, command == C::AddController ? 0 : 1, command);
    else if (command == C::AddGroup)
        addGroup(verdict.name);
    else
        addItem(verdict.name, command);
}

void TreeActions::addController(const QString& name, qint32 type, Command command) {
    auto ctrl = std::make_shared<clsPellorController>();
    ctrl->Initialize(name);
    ctrl->m_lType = type;
    if (m_robot)
        m_robot->fillController(*ctrl);
    if (pushAdd(ctrl, 131, historyTextOfAdd(command), name))
        emit pagesToClear();
}

bool TreeActions::pushAdd(const std::shared_ptr<SerialObject>& object, int refusal, int historyText,
                          const QString& name) {
    // When TreeRules::place refuses the object for the current tree, the caller's refusal text is
    // shown and nothing is pushed.
    if (!TreeRules::place(m_document.nodes(), *object)) {
        message(refusal);
        return false;
    }
    // Success is read from the undo stack's index rather than from any result of the push.
    const int before = m_document.undoStack().index();
    m_document.push(new AddNode(m_document, object, m_locale.GetStringArgs(historyText, {name})));
    if (m_document.undoStack().index() == before) {
        message(136); // the command changed nothing and is gone
        return false;
    }
    return true;
}

// Finds the controller an add belongs to. A controller gives itself. A group gives its parent and
// sets *group. An item gives its parent, or its group's parent with *group set when it sits in a
// group. Anything else gives null with *group null.
TreeNode* TreeActions::ownerController(TreeNode* selected, TreeNode** group) const {
    *group = nullptr;
    if (TreeRules::controllerOf(selected))
        return selected;
    if (TreeRules::groupOf(selected)) {
        *group = selected;
        return selected->parent();
    }
    if (TreeRules::itemOf(selected)) {
        TreeNode* parent = selected->parent();
        if (TreeRules::groupOf(parent)) {
            *group = parent;
            return parent->parent();
        }
        return parent;
    }
    return nullptr;
}

void TreeActions::addItem(const QString& name, Command command) {
    TreeNode* group = nullptr;
    TreeNode* ctrl = ownerController(m_document.selectedNode(), &group);
    if (!ctrl) {
        message(133);
        return;
    }
    auto item = std::make_shared<clsPellorItem>();
    item->IsGroupMember = group != nullptr;
    // A group member's name carries its group, so group G1 and name Temp give "[G1]Temp".
    item->Initialize(ctrl->text(), group ? u'[' + group->text() + u']' + name : name);
    // Array items get type 2 and an external link, alias items type 1, and both start with the
    // variable disabled; a plain item keeps what Initialize set.
    if (command == C::AddArrayItem) {
        item->m_lType = 2;
        item->m_bVariableEnabled = false;
        item->m_bExtrLink = true;
    } else if (command == C::AddAliasItem) {
        item->m_lType = 1;
        item->m_bVariableEnabled = false;
    }
    if (m_robot)
        m_robot->fillItem(*item);
    if (pushAdd(item, 134, historyTextOfAdd(command), name))
        emit pagesToClear();
}

void TreeActions::addGroup(const QString& name) {
    TreeNode* ignored = nullptr;
    // Only the owning controller is used; a selected group has no part in the new group.
    TreeNode* ctrl = ownerController(m_document.selectedNode(), &ignored);
    if (!ctrl) {
        message(133);
        return;
    }
    auto group = std::make_shared<clsPellorGroup>();
    group->Initialize(ctrl->text(), name);
    pushAdd(group, 349, historyTextOfAdd(C::AddGroup), name);
}

// ---- Rename ----

void TreeActions::RenameSelectedNode() {
    TreeNode* node = m_document.selectedNode();
    if (!node || !node->parent())
        return; // the root keeps its name
    const auto entered =
        m_prompter.inputBox(m_locale.GetString(137), ProgramPaths::programName(), node->text());
    NameRules::Verdict verdict =
        NameRules::check(entered.value_or(QString()), NameRules::Use::Rename);
    if (TreeRules::groupOf(node))
        NameRules::checkGroupName(verdict);
    if (verdict.empty)
        return;
    if (!verdict.accepted()) {
        message(verdict.messageId, {verdict.refused});
        return;
    }
    // Siblings are compared with letter case, the node itself included: the unchanged name
    // is a clash, the same name in other letter case is not.
    for (const auto& sibling : node->parent()->children()) {
        if (sibling->text() == verdict.name) {
            message(TreeRules::itemOf(node) ? 145 : 143);
            return;
        }
    }
    emit aboutToEdit();
    const QString oldName = node->text();
    m_document.push(new RenameNode(m_document, *node, verdict.name,
                                   m_locale.GetStringArgs(20016, {oldName, verdict.name})));
    // The command can be pushed and still leave the name as it was, so the node itself is checked.
    if (node->text() != verdict.name)
        message(147);
}

// ---- Delete ----

void TreeActions::DeleteSelectedNode() {
    // Several selected nodes go through removeItems, which keeps only items.
    if (m_view && m_view->selectedCount() > 1) {
        removeItems(m_view->selectedNodes());
        return;
    }
    TreeNode* node = m_document.selectedNode();
    if (!node || !node->parent())
        return; // the root is never removed
    emit aboutToEdit();
    // Failure text by kind: controller, group, otherwise item.
    int failure = 149;
    if (TreeRules::controllerOf(node))
        failure = 148;
    else if (TreeRules::groupOf(node))
        failure = 350;
    if (!removeNode(node)) {
        message(failure);
        return;
    }
    QGuiApplication::clipboard()->clear();
    emit availabilityChanged();
}

bool TreeActions::DeleteNode(const QString& key) {
    // Removes by key without a prompt or aboutToEdit; an unknown key, the root or a node of
    // another tree gives false.
    return removeNode(m_document.nodes().nodeByKey(key));
}

bool TreeActions::removeNode(TreeNode* node) {
    if (!node || !node->parent() || node->tree() != &m_document.nodes())
        return false;
    // The next selection is chosen while the node is still in the tree.
    TreeNode* selectAfter = TreeRules::nodeAfterRemoval(node);
    emit pagesToClear();
    m_document.push(new RemoveNodes(m_document, *node, selectAfter,
                                    m_locale.GetStringArgs(20017, {node->text()})));
    // The removal worked when the node no longer belongs to any tree.
    return node->tree() == nullptr;
}

void TreeActions::removeItems(const std::vector<TreeNode*>& selected) {
    std::vector<TreeNode*> items;
    // Non-items and nodes outside this document are dropped; tree order makes items.back() the
    // last one going.
    for (TreeNode* node : TreeOrder::sorted(selected))
        if (TreeRules::itemOf(node) && node->tree() == &m_document.nodes())
            items.push_back(node);
    if (items.empty())
        return;
    emit aboutToEdit();
    const QSet<const TreeNode*> going(items.begin(), items.end());
    // What is selected afterwards: the first item left after the last one going, in the
    // last one's controller (group members where their group stands), else the last item
    // left before it, else that controller.
    TreeNode* ctrl = TreeRules::GetParentController(items.back());
    // Example: a controller with children A, group G holding G1 and G2, and B flattens to A, G1,
    // G2, B. Deleting A and G1 selects G2; deleting G2 and B finds nothing after B and goes back
    // to G1.
    std::vector<TreeNode*> order;
    if (ctrl)
        for (const auto& child : ctrl->children()) {
            if (TreeRules::groupOf(child.get()))
                for (const auto& member : child->children())
                    order.push_back(member.get());
            else
                order.push_back(child.get());
        }
    const auto last = std::find(order.begin(), order.end(), items.back());
    TreeNode* after = nullptr;
    for (auto it = last; it != order.end() && !after; ++it)
        if (!going.contains(*it))
            after = *it;
    for (auto it = std::make_reverse_iterator(last); it != order.rend() && !after; ++it)
        if (!going.contains(*it))
            after = *it;
    if (!after)
        after = ctrl;
    emit pagesToClear();
    m_document.push(new RemoveNodes(
        m_document, items, after, m_locale.GetStringArgs(20445, {QString::number(items.size())})));
    // The removal failed when the first item is still in a tree.
    if (items.front()->tree() != nullptr) {
        message(149);
        return;
    }
    QGuiApplication::clipboard()->clear();
    emit availabilityChanged();
}

// ---- Sort and DDE ----

void TreeActions::SortSelectedNode() {
    TreeNode* node = m_document.selectedNode();
    // Items are skipped; any other node, the root included, has its children sorted.
    if (!node || TreeRules::itemOf(node))
        return;
    emit aboutToEdit();
    auto command = std::make_unique<SortChildren>(m_document, *node,
                                                  m_locale.GetStringArgs(20018, {node->text()}));
    if (command->changesNothing())
        m_document.markModified(); // a sort counts as an edit even when all is in order
    else
        m_document.push(command.release());
}

void TreeActions::CopyDdeString() {
    TreeNode* node = m_document.selectedNode();
    // Only a node with a tag yields a DDE string.
    if (!node || !node->tag())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(DdeString::MakeDdeString(*node));
}

// ---- History ----

void TreeActions::undo() {
    // Undo and redo are preceded by aboutToEdit, as other edits are.
    emit aboutToEdit();
    m_document.undo();
}

void TreeActions::redo() {
    emit aboutToEdit();
    m_document.redo();
}

bool TreeActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    // In link mode keys pass through unhandled, Delete included.
    if (m_document.state().isLinkMode())
        return QObject::eventFilter(watched, event); // the tree only feeds the link pop-up
    // Paste goes into one place: with several items selected its key does nothing.
    const auto* view = qobject_cast<const ConfigTreeView*>(watched);
    if (view && view->selectedCount() > 1 && ctrl && key->key() == Qt::Key_V)
        return true;
    // A handled key returns true so the view does not act on it as well; Ctrl+C and Ctrl+V are
    // only signalled, and whoever listens does the copying and pasting.
    if (key->key() == Qt::Key_Delete) {
        DeleteSelectedNode();
        return true;
    }
    if (ctrl && key->key() == Qt::Key_C) {
        emit copyRequested();
        return true;
    }
    if (ctrl && key->key() == Qt::Key_V) {
        emit pasteRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pellor
