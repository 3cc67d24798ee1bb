#pragma once

#include "core/document/commands/DocumentCommand.h"

#include <QString>
#include <memory>
#include <string_view>
#include <vector>

namespace pellor {

class SerialObject;
struct MemberInfo;

// Sets one text member of many items as one undoable step (a replace across the items a
// filter found): every item gets its new text, undo gives each its old text back, in the
// reverse order. Both ways every item changed is told to the windows
// (ConfigDocument::fieldsChanged) and the document is marked modified once. A node's image
// is shown anew only when the change can alter it (a link list that becomes empty or stops
// being empty): a replace in the descriptions of 10,000 items redraws no tree row.
class ReplaceInItems : public DocumentCommand {
public:
    struct Value {
        TreeNode* node; // an item node
        QString text;   // the member's new text
    };

    // member is a writable text member of the items' class ("m_strDescription").
    ReplaceInItems(ConfigDocument& document, std::string_view member,
                   const std::vector<Value>& values, const QString& text);
    ~ReplaceInItems() override;

    void redo() override;
    void undo() override;

private:
    struct Change {
        std::shared_ptr<TreeNode> node;
        std::shared_ptr<SerialObject> object;
        QString before;
        QString after;
    };
    void apply(const Change& change, bool after);

    const MemberInfo* m_member = nullptr;
    bool m_imageFollows = false; // the member decides the image (the link list)
    std::vector<Change> m_changes;
};

} // namespace pellor
