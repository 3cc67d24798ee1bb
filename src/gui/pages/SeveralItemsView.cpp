/*
 * Runs the item page while several items are selected. begin holds each item as a
 * ShownNodes::Held, keeps a set for lookup and works out the allowed control states. print gathers
 * the items still in the document, merges their fields and has the item page show them under a
 * count caption. writeBack turns the changed, non-mixed fields into one SetItemsFields command.
 * fieldsChanged reprints once after changes that come from elsewhere, and end drops everything and
 * turns the single-item controls back on. The expected order is begin, then any number of print,
 * writeBack and fieldsChanged calls, then end.
 */
#include "gui/pages/SeveralItemsView.h"

#include "core/bulk/BulkAvailability.h"
#include "core/bulk/BulkEdit.h"
#include "core/bulk/BulkTexts.h"
#include "core/bulk/ItemValueRules.h"
#include "core/bulk/SetItemsFields.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PageContext.h"

#include <QTimer>

#include <utility>

namespace pellor {

namespace {
// An OK-only button combined with the exclamation style.
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
// text ids: 20442-20444
constexpr int kItemsSelected = 20442;
constexpr int kMixed = 20443;
constexpr int kMsgSeveralRefused = 20444;
} // namespace

SeveralItemsView::SeveralItemsView(PageContext& context, QObject* parent)
    : QObject(parent), m_context(context) {}

// begin appends to what is already held; only end empties it.
void SeveralItemsView::begin(const std::vector<TreeNode*>& items) {
    m_several.reserve(items.size());
    std::vector<const TreeNode*> shown;
    shown.reserve(items.size());
    for (TreeNode* item : items) {
        m_several.push_back(ShownNodes::hold(item));
        m_severalSet.insert(item);
        shown.push_back(item);
    }
    m_states = BulkAvailability::forItems(m_context.pageVariant(), shown);
}

// Nodes that were removed or renamed since begin are skipped, so the list can be shorter than the
// one begin got.
std::vector<TreeNode*> SeveralItemsView::items() const {
    std::vector<TreeNode*> items;
    items.reserve(m_several.size());
    for (const ShownNodes::Held& held : m_several)
        if (TreeNode* node = m_context.shown.shown(held))
            items.push_back(node);
    return items;
}

void SeveralItemsView::print() {
    const std::vector<TreeNode*> nodes = items();
    std::vector<const clsPellorItem*> objects;
    objects.reserve(nodes.size());
    for (TreeNode* node : nodes)
        objects.push_back(TreeRules::itemOf(node));
    m_shownFields = MixedFields::itemPage(objects);
    const modLocale& locale = m_context.locale;
    // With three items shown, text 20442 gets the argument "3".
    const QString caption = locale.GetStringArgs(kItemsSelected, {QString::number(objects.size())});
    m_context.item->printSeveral(m_shownFields, locale.GetString(kMixed), caption);
    applyStates();
    emit m_context.paneTextChanged(3, caption);
}

void SeveralItemsView::applyStates() {
    // The allowed states go first and the three single-item controls are switched off after them,
    // so they stay off whatever m_states says.
    m_context.applyStates(m_states);
    // The detail dialogs, the object option and the link pop-ups edit one item.
    m_context.applyStates({{QStringLiteral("cmdDetails"), false},
                           {QStringLiteral("cmdReferObjOpt"), false},
                           {QStringLiteral("cmdReferLink"), false}});
}

void SeveralItemsView::writeBack() {
    ConfigDocument& document = m_context.document;
    // Nothing is written before the page is ready, while the document is applying an edit such as
    // an undo, or while the item page holds nothing printed.
    if (!m_context.ready || document.isApplyingEdit() || !m_context.item->printed())
        return;
    const std::vector<TreeNode*> nodes = items();
    if (nodes.empty())
        return;
    // Only fields that differ from what was shown are written; fields the page still leaves mixed
    // are skipped. No difference means nothing to do.
    const std::vector<SetObjectFields::Value> values = BulkEdit::valuesToWrite(
        m_shownFields, m_context.item->values(), m_context.item->leftMixed());
    if (values.empty())
        return;
    // A true result from the check refuses the whole set. A warning is shown and the reprint
    // throws the user's entries away.
    if (ItemValueRules::check(values)) {
        m_context.message(kMsgSeveralRefused, kWarning);
        print(); // the page shows again what the items hold
        return;
    }
    auto command = std::make_unique<SetItemsFields>(document, nodes, values, QString());
    // A command that would change no item is dropped and the page is reprinted.
    if (command->changesNothing()) {
        print();
        return;
    }
    // The undo text counts the items the command actually changes, not all the items selected.
    command->setText(m_context.locale.GetStringArgs(BulkTexts::kEditItems,
                                                    {QString::number(command->changedItems())}));
    // m_edit is true during the push, so fieldsChanged ignores the notices that come from the
    // page's own command.
    m_edit = true;
    document.push(command.release());
    m_edit = false;
    // The fields now alike show their common value; the page counts as printed again.
    print();
}

void SeveralItemsView::end() {
    // end on a view that is not active does nothing. Clearing m_reprint keeps a pending timer from
    // printing after end.
    if (m_several.empty())
        return;
    m_several.clear();
    m_severalSet.clear();
    m_shownFields.clear();
    m_states.clear();
    m_reprint = false;
    m_context.item->endSeveral();
    m_context.applyStates({{QStringLiteral("cmdDetails"), true},
                           {QStringLiteral("cmdReferObjOpt"), true},
                           {QStringLiteral("cmdReferLink"), true}});
}

void SeveralItemsView::fieldsChanged(TreeNode* node) {
    // An undo or redo of many items tells of each: the page is printed once, after it.
    if (m_edit || !m_severalSet.contains(node) || m_reprint)
        return;
    m_reprint = true;
    QTimer::singleShot(0, this, [this] {
        // std::exchange clears the flag as it reads it. If end ran in the meantime, the flag is
        // already false and nothing is printed.
        if (std::exchange(m_reprint, false) && active())
            print();
    });
}

} // namespace pellor
