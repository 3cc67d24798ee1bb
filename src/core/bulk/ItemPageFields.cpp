/*
 * Keeps the item page's field table in a function-local static that is built once on first use.
 * Lookups scan it in order by member name, and controlOf turns the control name of a found field
 * into a QString.
 */
#include "core/bulk/ItemPageFields.h"

namespace pellor {

const std::vector<ItemPageFields::Field>& ItemPageFields::all() {
    using K = Kind;
    // Check boxes come first, then text boxes, then lists. ofMember hands out pointers into this
    // vector, and they stay valid because the vector is const and never changes after it is built.
    static const std::vector<Field> fields = {
        {"m_bVariableEnabled", "chkItem_1", K::Check},
        {"m_bDescription", "chkItem_6", K::Check},
        {"m_bEnabled", "chkItem_0", K::Check},
        {"m_bInitialize", "chkItem_2", K::Check},
        {"m_bUseHistory", "chkItem_3", K::Check},
        {"m_bOnChangeEvent", "chkItem_4", K::Check},
        {"m_bDeactivate", "chkItem_5", K::Check},
        {"m_strVarName", "txtItem_1", K::Text},
        {"m_strOption", "txtItem_6", K::Text},
        {"m_strSysObjName", "txtItem_2", K::Text},
        {"m_strDescription", "txtItem_4", K::Text},
        {"LinkItem", "txtItem_3", K::Text},
        {"m_strInitData", "txtItem_5", K::Text},
        {"m_lSystemType", "cmbItem", K::Choice},
        {"m_lInitDataType", "cmbInitType", K::Choice},
        {"m_lAttribute", "cmbAttr", K::Choice},
        {"m_lForceChange", "cmbForce", K::Choice},
    };
    return fields;
}

const ItemPageFields::Field* ItemPageFields::ofMember(std::string_view member) {
    for (const Field& f : all())
        if (f.member == member)
            return &f;
    return nullptr;
}

QString ItemPageFields::controlOf(std::string_view member) {
    const Field* f = ofMember(member);
    // An unknown member gives a null QString rather than an error.
    return f ? QLatin1String(f->control) : QString();
}

} // namespace pellor
