/*
 * Opens the Edit menu's multi-item dialogs modally. Fill Series works on the selected items sorted
 * into tree order, and Clone works on the single selected node when it is an item.
 */
#include "gui/app/ItemDialogs.h"

#include "core/bulk/SeriesFill.h"
#include "core/bulk/TreeOrder.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "gui/dialogs/frmClone.h"
#include "gui/dialogs/frmFillSeries.h"
#include "gui/editor/ConfigTreeView.h"

namespace pellor {

ItemDialogs::ItemDialogs(ConfigDocument& document, const ConfigTreeView& tree,
                         const modLocale& locale, Prompter& prompter, QWidget* window)
    : m_document(document), m_tree(tree), m_locale(locale), m_prompter(prompter), m_window(window) {
}

void ItemDialogs::fillSeries() {
    const std::vector<TreeNode*> items =
        TreeOrder::sorted(SeriesFill::itemsOf(m_tree.selectedNodes()));
    // With fewer than two items there is no series to fill, so no dialog opens.
    if (items.size() < 2)
        return;
    frmFillSeries dialog(m_document, items, m_locale, m_prompter, m_window);
    dialog.exec();
}

void ItemDialogs::cloneItem() {
    TreeNode* node = m_document.selectedNode();
    // A multi-node selection or a non-item node shows nothing; the check uses the view's count
    // because the document reports only one selected node.
    if (m_tree.selectedCount() > 1 || !TreeRules::itemOf(node))
        return;
    frmClone dialog(m_document, *node, m_locale, m_prompter, m_window);
    dialog.exec();
}

} // namespace pellor
