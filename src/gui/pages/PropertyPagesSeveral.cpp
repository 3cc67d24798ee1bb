// The property pages: the item page showing several items at once.
#include "gui/pages/PropertyPages.h"

#include "core/bulk/BulkAvailability.h"
#include "core/bulk/BulkEdit.h"
#include "core/bulk/BulkTexts.h"
#include "core/bulk/ItemValueRules.h"
#include "core/bulk/SetItemsFields.h"
#include "core/bulk/TreeOrder.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/pages/ItemPage.h"
#include "gui/widgets/PageControls.h"

#include <QTabWidget>
#include <QTimer>

namespace pellor {

namespace {
constexpr int kWarning = MessageStyle::OkOnly + MessageStyle::Exclamation;
constexpr int kItemsSelected = 20442;
constexpr int kMixed = 20443;
constexpr int kMsgSeveralRefused = 20444;
} // namespace

// Only items of this document's tree count, in tree order, and fewer than two leave the pages as
// they are. The pages are written back first, after the sampling-rate check, so nothing typed for
// the previous node is lost.
void PropertyPages::showItems(const std::vector<TreeNode*>& nodes, TreeNode* current) {
    if (m_ignoreClicks || isLinkMode())
        return;
    std::vector<TreeNode*> items;
    for (TreeNode* node : TreeOrder::sorted(nodes))
        if (TreeRules::itemOf(node) && node->tree() == &m_document.nodes())
            items.push_back(node);
    if (items.size() < 2)
        return;
    if (m_ready && !checkSamplingRateOrWarn())
        return;
    if (m_ready)
        WriteBackPages(-1);
    endSeveral();
    if (current && current->tree() == &m_document.nodes())
        m_document.nodes().setSelectedNode(current);
    m_several.reserve(items.size());
    std::vector<const TreeNode*> shown;
    shown.reserve(items.size());
    for (TreeNode* item : items) {
        // m_several keeps the nodes in tree order for printing and writing; m_severalSet lets
        // fieldsChanged tell quickly whether a changed node is one of them.
        m_several.push_back(hold(item));
        m_severalSet.insert(item);
        shown.push_back(item);
    }
    m_shownItem = hold(nullptr);
    // Availability is worked out once for the whole set and reapplied by applySeveralStates after
    // each print.
    m_severalStates = BulkAvailability::forItems(pageVariant(), shown);
    // The item page's tab (the page itself sits in a scroll area, so the tab widget does
    // not know it by the page).
    constexpr int tab = 2;
    m_tabs->setTabEnabled(tab, true);
    printSeveral();
    bringToFront(tab);
    applySeveralStates();
    emit treeToolTipChanged(QString());
    emit availabilityChanged();
}

// Held nodes that no longer resolve are left out, so a removed item drops from the set shown.
std::vector<TreeNode*> PropertyPages::shownItems() const {
    std::vector<TreeNode*> items;
    items.reserve(m_several.size());
    for (const ShownNode& held : m_several)
        if (TreeNode* node = shown(held))
            items.push_back(node);
    return items;
}

void PropertyPages::printSeveral() {
    const std::vector<TreeNode*> nodes = shownItems();
    std::vector<const clsPellorItem*> items;
    items.reserve(nodes.size());
    for (TreeNode* node : nodes)
        items.push_back(TreeRules::itemOf(node));
    // The printed fields are kept as the baseline that writeBackSeveral compares against; the
    // caption gets the count of items still held, for three items the number 3.
    m_severalShown = MixedFields::itemPage(items);
    const QString caption = m_locale.GetStringArgs(kItemsSelected, {QString::number(items.size())});
    m_item->printSeveral(m_severalShown, m_locale.GetString(kMixed), caption);
    applySeveralStates();
    emit paneTextChanged(3, caption);
}

void PropertyPages::applySeveralStates() {
    // The three single-item buttons are disabled after the computed states, so they stay off
    // whatever those say.
    applyStates(m_severalStates);
    // The detail dialogs, the object option and the link pop-ups edit one item.
    applyStates({{QStringLiteral("cmdDetails"), false},
                 {QStringLiteral("cmdReferObjOpt"), false},
                 {QStringLiteral("cmdReferLink"), false}});
}

// Only fields the user changed from what was printed, and did not leave mixed, are written. Values
// refused by ItemValueRules bring a warning and a reprint; a step that changes nothing only
// reprints.
void PropertyPages::writeBackSeveral() {
    if (!m_ready || m_document.isApplyingEdit() || !m_item->printed())
        return;
    const std::vector<TreeNode*> nodes = shownItems();
    if (nodes.empty())
        return;
    const std::vector<SetObjectFields::Value> values =
        BulkEdit::valuesToWrite(m_severalShown, m_item->values(), m_item->leftMixed());
    if (values.empty())
        return;
    if (ItemValueRules::check(values)) {
        message(kMsgSeveralRefused, kWarning);
        printSeveral(); // the page shows again what the items hold
        return;
    }
    auto command = std::make_unique<SetItemsFields>(m_document, nodes, values, QString());
    if (command->changesNothing()) {
        printSeveral();
        return;
    }
    command->setText(m_locale.GetStringArgs(BulkTexts::kEditItems,
                                            {QString::number(command->changedItems())}));
    // While set, fieldsChanged ignores the notices of this step, and the single printSeveral below
    // shows the outcome.
    m_severalEdit = true;
    m_document.push(command.release());
    m_severalEdit = false;
    // The fields now alike show their common value; the page counts as printed again.
    printSeveral();
}

// Does nothing outside several mode; otherwise clears the set and its baseline and enables the
// three single-item buttons again.
void PropertyPages::endSeveral() {
    if (m_several.empty())
        return;
    m_several.clear();
    m_severalSet.clear();
    m_severalShown.clear();
    m_severalStates.clear();
    // Cleared so that a reprint already queued by fieldsChanged finds the flag off and does
    // nothing.
    m_severalReprint = false;
    m_item->endSeveral();
    applyStates({{QStringLiteral("cmdDetails"), true},
                 {QStringLiteral("cmdReferObjOpt"), true},
                 {QStringLiteral("cmdReferLink"), true}});
}

} // namespace pellor
