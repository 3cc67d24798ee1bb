#include "core/exchange/PasteNames.h"

#include "core/document/TreeRules.h"
#include "core/model/TreeNode.h"
#include "core/platform/NumberText.h"
#include "core/rules/NameRules.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <vector>

namespace pellor {

namespace {

// text ids: 134, 349
constexpr int kItemExists = 134;  // two items of one name
constexpr int kGroupExists = 349; // a group and another child of one name

// The node's name by the rules of adding, stored trimmed.
std::optional<PasteNames::Refusal> checkName(TreeNode& node) {
    NameRules::Verdict verdict = NameRules::check(node.text(), NameRules::Use::Add);
    if (TreeRules::groupOf(&node))
        NameRules::checkGroupName(verdict);
    if (verdict.empty)
        return PasteNames::Refusal{0, {}, node.text()};
    if (!verdict.accepted())
        return PasteNames::Refusal{verdict.messageId, verdict.refused, verdict.name};
    if (verdict.name != node.text())
        node.setText(verdict.name);
    return std::nullopt;
}

} // namespace

std::optional<PasteNames::Refusal> PasteNames::checkSubtree(TreeNode& subtree) {
    if (auto refusal = checkName(subtree))
        return refusal;
    std::vector<TreeNode*> pending{&subtree};
    for (size_t i = 0; i < pending.size(); ++i) {
        QHash<QString, const TreeNode*> names;
        for (const auto& child : pending[i]->children()) {
            if (auto refusal = checkName(*child))
                return refusal;
            if (const TreeNode* first = names.value(child->text())) {
                const bool group = TreeRules::groupOf(first) || TreeRules::groupOf(child.get());
                return Refusal{group ? kGroupExists : kItemExists, {}, child->text()};
            }
            names.insert(child->text(), child.get());
            pending.push_back(child.get());
        }
    }
    return std::nullopt;
}

QString PasteNames::NextSerialName(const QString& name) {
    const qsizetype sep = name.lastIndexOf(u'_');
    if (sep >= 0) {
        const QStringView tail = QStringView(name).mid(sep + 1);
        if (const auto value = NumberText::parse(tail)) {
            // A whole number that stays exact when one is added; anything larger starts a
            // new serial instead of overflowing.
            const double whole = NumberText::roundHalfEven(*value);
            if (std::fabs(whole) < 9.0e15)
                return name.left(sep + 1) + QString::number(qint64(whole) + 1);
        }
    }
    return name + QStringLiteral("_1");
}

bool PasteNames::RenameOnSiblingClash(const TreeNode& parent, QString& name) {
    // Walking the siblings again and again until a pass changes nothing ends with the first
    // name of the serial that no sibling has; a set of their texts finds it in one pass.
    QSet<QString> taken;
    taken.reserve(parent.childCount());
    for (const auto& child : parent.children())
        taken.insert(child->text());
    bool changed = false;
    while (taken.contains(name)) {
        name = NextSerialName(name);
        changed = true;
    }
    return changed;
}

} // namespace pellor
