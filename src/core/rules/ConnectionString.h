#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace pellor {

// History database connection strings ("Provider=...;Data Source=...;...") split into the
// boxes of the history dialog and built back from them.
namespace ConnectionString {

// The named parameters of the boxes, in the order the string is built; the sixth box holds
// the rest of the string as typed.
inline constexpr std::array<const char*, 5> kKeys = {"Data Source", "Initial Catalog", "User ID",
                                                     "Password", "Extended Properties"};
using Boxes = std::array<QString, 6>; // the five named values, then the misc text

// "Provider=" + provider, then for every non-empty box "key=value" (the misc box without a
// key), joined by ";". Values are taken as typed: no quotes are added.
QString BuildConnectionString(const QString& provider, const Boxes& boxes);

// The value of the first pair whose key (spaces around it trimmed) equals name, compared
// without regard to case. A double quote toggles quoting and is kept; outside quotes "="
// starts the value and is dropped (also a second one), ";" ends the pair. Values are not
// trimmed. "" when no pair matches.
QString GetOptionValue(QStringView source, QStringView name);

// What remains after the last known key in the order BuildConnectionString writes them
// (Provider, then the five named keys, each found case-sensitively after the one before):
// the text after the ";" that follows that key, trimmed; "" when no ";" follows it.
QString GetMiscOptions(const QString& source);

// The text holds a character that would end a parameter (";" or "=").
bool HasConnDelimiter(QStringView text);

// The boxes a string shows: GetOptionValue for the provider and the five keys, then
// GetMiscOptions.
struct Split {
    QString provider;
    Boxes boxes;
    bool operator==(const Split&) const = default;
};
Split split(const QString& source);

} // namespace ConnectionString
} // namespace pellor
