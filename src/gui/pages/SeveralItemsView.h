#pragma once

#include "core/bulk/MixedFields.h"
#include "core/rules/PageEnabling.h"
#include "gui/pages/ShownNodes.h"

#include <QObject>
#include <QSet>
#include <vector>

namespace pellor {

class PageContext;
class TreeNode;

// The item page showing several items at once: their common fields printed, the controls
// every one of them allows, and a write-back that stores the changed fields into all of them
// as one step.
class SeveralItemsView : public QObject {
    Q_OBJECT

public:
    explicit SeveralItemsView(PageContext& context, QObject* parent = nullptr);

    bool active() const { return !m_several.empty(); }
    // Holds the items (in tree order, at least two) and works out the controls they allow.
    void begin(const std::vector<TreeNode*>& items);
    // The items shown, in tree order (those still in the document).
    std::vector<TreeNode*> items() const;
    void print();
    void applyStates();
    void writeBack();
    // The item page shows one item again.
    void end();
    // An edit, undo or redo changed the node's fields: the page is printed again once the
    // change is over when the node is one of the items and the change is not the page's own.
    void fieldsChanged(TreeNode* node);

private:
    PageContext& m_context;
    std::vector<ShownNodes::Held> m_several;
    QSet<const TreeNode*> m_severalSet;
    std::vector<MixedFields::Field> m_shownFields; // what the page showed of them
    ControlStates m_states;
    bool m_edit = false;    // their fields are being written by the page
    bool m_reprint = false; // printed again once the change is over
};

} // namespace pellor
