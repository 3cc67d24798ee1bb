#include "core/exchange/PasteNames.h"

#include "core/model/TreeNode.h"
#include "core/platform/NumberText.h"

#include <QSet>
#include <cmath>

namespace pellor {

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
