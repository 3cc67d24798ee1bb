#pragma once

#include "core/document/commands/DocumentCommand.h"

#include <QString>
#include <memory>
#include <string_view>
#include <vector>

namespace pellor {

class SetObjectFields;

// Sets one text member of many items as one undoable step (a replace across the items a
// filter found): every item gets its new text, undo gives each its old text back, in the
// reverse order. The step is made of one field change per item, as the pages would store it.
class ReplaceInItems : public DocumentCommand {
public:
    struct Value {
        TreeNode* node; // an item node
        QString text;   // the member's new text
    };

    ReplaceInItems(ConfigDocument& document, std::string_view member,
                   const std::vector<Value>& values, const QString& text);
    ~ReplaceInItems() override;

    // The number of items whose text really changes.
    int changedItems() const { return int(m_changes.size()); }

    void redo() override;
    void undo() override;

private:
    std::vector<std::unique_ptr<SetObjectFields>> m_changes;
};

} // namespace pellor
