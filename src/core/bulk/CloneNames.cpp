/*
 * Splits a name around its last run of ASCII digits and counts that number on for each copy. Each
 * new number is padded with zeros to the original digit count, with a 64-bit range guard.
 */
#include "core/bulk/CloneNames.h"

namespace pellor {

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

CloneNames::Parts CloneNames::split(const QString& name) {
    qsizetype end = name.size();
    // Example: for "Line3A", end stops at 5 and begin at 4, giving "Line", "3" and "A".
    while (end > 0 && !isDigit(name[end - 1]))
        --end;
    if (end == 0)
        return {name, QString(), QString()};
    qsizetype begin = end;
    while (begin > 0 && isDigit(name[begin - 1]))
        --begin;
    return {name.left(begin), name.mid(begin, end - begin), name.mid(end)};
}

std::optional<QStringList> CloneNames::series(const QString& name, int count, int step) {
    if (count < 1 || step < 1)
        return std::nullopt;
    QStringList names;
    names.reserve(count);
    if (name.isEmpty()) {
        for (int k = 0; k < count; ++k)
            names << QString();
        return names;
    }
    Parts parts = split(name);
    if (parts.digits.isEmpty()) {
        // A name without digits counts on from a hidden "0" after "_". That gives start 0 and
        // width 1, so the copies are "Temp_1" and "Temp_2".
        parts.head = name + u'_';
        parts.tail.clear();
        parts.digits = QStringLiteral("0");
    }
    // Leading zeros aside, more digits than a 64-bit count takes cannot go up.
    qsizetype firstSignificant = 0;
    // At least one digit is kept, so "000" reads as 0 with width 3. The zeros skipped count toward
    // the width but not toward kMaxDigits.
    while (firstSignificant + 1 < parts.digits.size() && parts.digits[firstSignificant] == u'0')
        ++firstSignificant;
    if (parts.digits.size() - firstSignificant > kMaxDigits)
        return std::nullopt;
    const qint64 start = parts.digits.mid(firstSignificant).toLongLong();
    const qint64 limit = 999'999'999'999'999'999LL; // kMaxDigits nines
    // This tests start + step × count ≤ limit without overflowing. Example: start
    // 999999999999999990 with step 5 gives (9) / 5 = 1, so count 1 is allowed and count 2 is
    // refused.
    if ((limit - start) / step < count)
        return std::nullopt;
    const int width = int(parts.digits.size());
    for (int k = 1; k <= count; ++k) {
        // step is widened before the multiplication so that step × k cannot overflow int. For
        // "T09" with step 1, k = 1 gives 10, already two digits wide, so no zero is added.
        QString digits = QString::number(start + qint64(step) * k);
        if (digits.size() < width)
            digits.prepend(QString(width - digits.size(), u'0'));
        names << parts.head + digits + parts.tail;
    }
    return names;
}

} // namespace pellor
