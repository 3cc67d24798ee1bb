#pragma once

#include "core/check/ItemReferences.h"

#include "gui/editor/NodeListDock.h"

#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace pellor {

// The dock below the tree that lists what refers to an item: a line naming the item and the
// number of references, then one row per referring node (its key, and the link entry or
// trigger that names the item). Double-clicking a row asks for its node to be shown.
class ReferencesDock : public NodeListDock {
    Q_OBJECT

public:
    using TextSource = std::function<QString(int id, const QStringList& args)>;
    explicit ReferencesDock(TextSource text, QWidget* parent = nullptr);

    // Shows the references to the item named reference ("RC1\[G1]Temp").
    void showReferences(const QString& reference,
                        const std::vector<ItemReferences::Reference>& references);
    void retranslate();

private:
    TextSource m_text;
};

} // namespace pellor
