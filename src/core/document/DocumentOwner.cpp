/*
 * Answers the serializer's callbacks while a document is read. It creates objects by their class
 * name, hands over the tree as the target of the "INodes" element, and adjusts a few property
 * values as they arrive. Items and controllers are counted as they are created, so a read that
 * fails half-way still leaves the counters matching what was built. Set the tree and the progress
 * handler before the serializer starts.
 */
#include "core/document/DocumentOwner.h"

#include "core/document/TreeRules.h"

#include "core/app/ProgramState.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/xml/clsNodesSerializer.h"

namespace pellor {

DocumentOwner::DocumentOwner(ProgramState& state, clsNodesSerializer& serializer)
    : m_state(state), m_serializer(serializer) {}

// Only items and controllers add to the counters; groups, workspaces, collections and trigger
// objects do not.
ObjectRef DocumentOwner::CreateObjectByName(std::string_view name) {
    if (name == "clsPellorItem") {
        m_state.incrementItemCount();
        return std::make_shared<clsPellorItem>();
    }
    if (name == "clsPellorController") {
        m_state.incrementControllerCount();
        return std::make_shared<clsPellorController>();
    }
    if (name == "clsPellorGroup")
        return std::make_shared<clsPellorGroup>();
    if (name == "clsPellorWorkspace")
        return std::make_shared<clsPellorWorkspace>();
    if (name == "Collection")
        return std::make_shared<ObjectCollection>();
    if (name == "clsPellorTriggerItem")
        return std::make_shared<clsPellorTriggerItem>();
    if (name == "clsPellorTriggerInfo")
        return std::make_shared<clsPellorTriggerInfo>();
    // A class the document may not hold: its content would land in the wrong object.
    m_serializer.abortRead(QStringLiteral("unknown class <%1>")
                               .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    return {};
}

ObjectRef DocumentOwner::RequestTargetNode(std::string_view NodeName, const QString&,
                                           const QString&) {
    // The tree is handed over only when the serializer's tag is also "INodes"; any other element
    // gets no target.
    if (NodeName == "INodes" && m_serializer.Tag.text() == u"INodes")
        return m_tree;
    return {};
}

bool DocumentOwner::inspectsPropertyValue(const SerialObject& object, std::string_view name) const {
    // A text holding "," stays text; the number rules never read such a text as a number,
    // so only these values need a look before conversion.
    if (object.objectKind() == ObjectKind::Node)
        return name == "ForeColor";
    // The class is matched by the address of its class info, so only objects of exactly
    // clsPellorItem get these checks.
    if (&object.classInfo() == &clsPellorItem::staticClassInfo())
        return name == "m_strVarName" || name == "IsGroupMember" || name == "m_strInitData";
    return false;
}

void DocumentOwner::LetPropertyValue(SerialObject& object, std::string_view name, Variant& value,
                                     bool& bDone) {
    if (object.objectKind() == ObjectKind::Node) {
        if (name == "ForeColor") {
            // The node and its object are complete: show the image the object calls for.
            TreeRules::ShowImageOf(static_cast<TreeNode&>(object));
        }
    } else if (&object.classInfo() == &clsPellorItem::staticClassInfo()) {
        auto* item = static_cast<clsPellorItem*>(&object);
        if (name == "m_strVarName") {
            // The progress handler runs once for each item, when its m_strVarName arrives.
            if (m_progress)
                m_progress();
        } else if (name == "IsGroupMember") {
            // A value that does not read as a bool leaves IsGroupMember unchanged, but bDone is
            // set either way.
            if (const auto b = value.toBool())
                item->IsGroupMember = *b;
            bDone = true;
        } else if (name == "m_strInitData" && item->m_lInitDataType == 9) {
            bDone = true;
        }
    }
    // This check runs after the class-specific branches, for nodes and items alike.
    if (const QString* s = value.stringPtr(); s && s->contains(u','))
        bDone = true;
}

} // namespace pellor
