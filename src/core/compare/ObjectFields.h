#pragma once

#include "core/model/Variant.h"

#include <QString>
#include <vector>

namespace pellor {

class ClassInfo;
struct MemberInfo;
class SerialObject;
class TreeNode;

// One stored value of a configuration object, named as a user reads it.
struct ObjectField {
    QString name;
    Variant value;
};

// The values of a configuration object that make up the configuration: every writable
// property of its member table, in table order, and those of the objects it holds (a
// controller's triggers as "m_mapTrigger(1).m_strName", "m_mapTrigger(1)(2).m_strItemName").
// Derived members (read-only ones such as FullName) and the image index, which only follows
// the object's state, are left out.
//
// Item members carried by a CSV column are named as that column ("Description", "Variable
// Name"); all others by their member name.
class ObjectFields {
public:
    static void collect(const SerialObject& object, std::vector<ObjectField>& out);
    // The same for one member of the object's table (nothing for a member that is not part
    // of the configuration).
    static void collectMember(const SerialObject& object, const MemberInfo& member,
                              std::vector<ObjectField>& out);
    // Whether a member is part of the configuration, and whether its value is one plain
    // field of the object (no object held, no collection), readable at its address.
    static bool isConfiguration(const MemberInfo& member);
    static bool isPlainField(const MemberInfo& member);
    // The name a member of that class is shown by.
    static const QString& displayName(const ClassInfo& info, const MemberInfo& member);
    static std::vector<ObjectField> of(const SerialObject& object) {
        std::vector<ObjectField> out;
        collect(object, out);
        return out;
    }

    // The kind of a node as a word: "workspace", "controller", "group", "item", or the type
    // name of an object of another class ("node" for an empty tag).
    static QString kindOf(const TreeNode& node);

    // A value as one line of text: strings in double quotes with \\, \", \r, \n, \t and
    // other control characters escaped (\u001b); numbers as the document writes them;
    // True/False; Empty; Nothing.
    static QString valueText(const Variant& value);
    // The same appended as UTF-8.
    static void appendValueText(QByteArray& out, const Variant& value);
    // A text value appended as UTF-8, quoted and escaped as valueText() writes it.
    static void appendQuoted(QByteArray& out, QStringView text);
    // The same written at out, which has room for quotedSizeLimit(text) bytes; returns the
    // end of what was written. Unquoted, the text is written without the quotes and with
    // quotes and backslashes as they are (control characters are still escaped).
    static char* writeQuoted(char* out, QStringView text, bool quoted = true);
    static qsizetype quotedSizeLimit(QStringView text) { return 6 * text.size() + 2; }
};

} // namespace pellor
