#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pellor {

// The names of copies that count on from the number in the original's name: the last run of
// digits, wherever it stands, goes up by the step for each copy and keeps at least as many
// digits as it had ("Temp7": Temp8, Temp9; "D100": D101; "Line3A": Line4A, Line5A;
// "T09": T10). A name without digits gets "_1", "_2", ... as a pasted node that meets its
// name does ("Temp": Temp_1, Temp_2). An empty name stays empty for every copy.
class CloneNames {
public:
    static constexpr int kMaxDigits = 18; // numbers are counted in 64 bits

    struct Parts {
        QString head;
        QString digits; // empty when the name holds no digit
        QString tail;
    };
    static Parts split(const QString& name);

    // The names of copies 1 to count; step is 1 or more. std::nullopt when a number would
    // need more than kMaxDigits digits, or count or step is below 1.
    static std::optional<QStringList> series(const QString& name, int count, int step);
};

} // namespace pellor
