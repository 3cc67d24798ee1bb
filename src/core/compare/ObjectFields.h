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
};

} // namespace pellor
