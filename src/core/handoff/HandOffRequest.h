#pragma once

#include <QString>

namespace pellor {

// What a second start of a variant asks of the editor already running that variant.
struct HandOffRequest {
    enum class Kind {
        Activate, // come to the front
        Open,     // open (a .plr) or import (a .plx) the file at path
    };
    Kind kind = Kind::Activate;
    QString path; // absolute; Open only

    bool operator==(const HandOffRequest&) const = default;
};

} // namespace pellor
