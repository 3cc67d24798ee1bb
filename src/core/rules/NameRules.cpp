/*
 * Validates names that are entered. check trims spaces and marks an empty name. It then refuses
 * the first character found in kRefused order, then a numeric name, choosing the message by Use.
 * checkGroupName adds the "]" rule afterwards for groups.
 */
#include "core/rules/NameRules.h"

#include "core/platform/NumberText.h"

namespace pellor {

namespace {

struct RefusedCharacter {
    char16_t character;
    int addMessage;
    int renameMessage;
};

// In the order they are tested. text ids: 125-130, 138-142, 20003
constexpr RefusedCharacter kRefused[] = {
    {u'\\', 125, 138}, {u'#', 126, 139}, {u'$', 127, 140},
    {u':', 128, 141},  {u'!', 129, 142}, {u',', 129, 20003},
};
constexpr int kNumberMessage = 130;

QString trimSpaces(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

} // namespace

NameRules::Verdict NameRules::check(const QString& entered, Use use) {
    Verdict v;
    v.name = trimSpaces(entered);
    if (v.name.isEmpty()) {
        v.empty = true;
        return v;
    }
    // Table order decides: "a#b\c" is reported for "\".
    for (const RefusedCharacter& r : kRefused) {
        if (v.name.contains(QChar(r.character))) {
            v.messageId = use == Use::Add ? r.addMessage : r.renameMessage;
            v.refused = QString(QChar(r.character));
            return v;
        }
    }
    // The number test runs only after the character tests pass, and refused stays empty for it.
    if (NumberText::isNumeric(v.name))
        v.messageId = kNumberMessage;
    return v;
}

void NameRules::checkGroupName(Verdict& verdict) {
    // text ids: 20004
    if (verdict.accepted() && verdict.name.contains(u']')) {
        verdict.messageId = 20004;
        verdict.refused = QStringLiteral("]");
    }
}

} // namespace pellor
