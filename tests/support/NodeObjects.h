#pragma once

// New configuration objects as the add commands make them, for tests that build trees.
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"

#include <memory>

namespace fixtures {

inline std::shared_ptr<pellor::clsPellorController> controller(const QString& name,
                                                               qint32 type = 0) {
    auto c = std::make_shared<pellor::clsPellorController>();
    c->Initialize(name);
    c->m_lType = type;
    return c;
}

inline std::shared_ptr<pellor::clsPellorGroup> group(const QString& ctrl, const QString& name) {
    auto g = std::make_shared<pellor::clsPellorGroup>();
    g->Initialize(ctrl, name);
    return g;
}

// An item of the controller; a group member's name is "[group]name".
inline std::shared_ptr<pellor::clsPellorItem> item(const QString& ctrl, const QString& name,
                                                   bool groupMember = false) {
    auto i = std::make_shared<pellor::clsPellorItem>();
    i->IsGroupMember = groupMember;
    i->Initialize(ctrl, name);
    return i;
}

} // namespace fixtures
