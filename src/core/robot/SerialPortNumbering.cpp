/*
 * Turns serial device names of this platform into COM numbers and builds the port list from them.
 * comNumber strips an optional "/dev/" and looks the rest up in a table of three device families;
 * each family gives a stem, the COM number of device 0 and how many devices it covers. ports calls
 * comNumber for each device, drops devices without a number or with a number already taken, and
 * sorts the rest by number.
 */
#include "core/robot/SerialPortNumbering.h"

#include <algorithm>

namespace pellor::SerialPortNumbering {

namespace {

struct Family {
    const char16_t* stem;
    int first;  // COM number of device 0
    int count;  // devices 0 to count - 1
};

constexpr Family Families[] = {
    {u"ttyUSB", 101, 100},
    {u"ttyACM", 201, 56},
    {u"ttyS", 1, 100},
};

} // namespace

// Example: "/dev/ttyUSB7" becomes "ttyUSB7", and stem ttyUSB leaves "7", so the result is 101 + 7
// = 108; "ttyACM56" is refused because 56 is not below the count 56.
std::optional<int> comNumber(const QString& device) {
    QStringView name(device);
    if (name.startsWith(u"/dev/"))
        name = name.mid(5);
    for (const Family& family : Families) {
        const QStringView stem(family.stem);
        if (!name.startsWith(stem))
            continue;
        // The first family whose stem starts the name decides: digits that fail here end the
        // search without trying the later families.
        const QStringView digits = name.mid(stem.size());
        if (digits.isEmpty() || digits.size() > 2)
            return std::nullopt;
        if (digits.size() == 2 && digits.front() == u'0')
            return std::nullopt; // "ttyS01" is not a device name of the kernel
        for (QChar c : digits) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        const int index = digits.toInt();
        if (index >= family.count)
            return std::nullopt;
        return family.first + index;
    }
    return std::nullopt;
}

QList<Port> ports(const QStringList& devices) {
    QList<Port> result;
    for (const QString& device : devices) {
        const std::optional<int> number = comNumber(device);
        if (!number)
            continue;
        const bool taken = std::any_of(result.cbegin(), result.cend(),
                                       [&](const Port& p) { return p.number == *number; });
        if (!taken)
            result.append(Port{QStringLiteral("COM%1").arg(*number), *number, device});
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Port& a, const Port& b) { return a.number < b.number; });
    return result;
}

} // namespace pellor::SerialPortNumbering
