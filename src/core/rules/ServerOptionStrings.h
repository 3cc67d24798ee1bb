#pragma once

#include <QString>

namespace pellor {

// The entries of the server's RAC and CoAP server lists: "Key=value" parts joined by ", ".
namespace ServerOptionStrings {

// The boxes an RAC entry is made from and shown in.
struct RacFields {
    QString conn;      // "Conn"
    QString packetOpt; // "PacketOpt"
    QString etherOpt;  // "EtherOpt"
    QString timeout;   // "Timeout"
    bool operator==(const RacFields&) const = default;
};

struct CoAPFields {
    QString conn;      // "Conn"
    QString sendRetry; // "SendRetry"
    QString recvRetry; // "RecvRetry"
    QString timeout;   // "Timeout"
    QString packetOpt; // "PacketOpt"
    bool operator==(const CoAPFields&) const = default;
};

// "Conn=..., PacketOpt=..., EtherOpt=..., Sync=False, Timeout=...". Empty when Conn is blank
// (nothing to add). PacketOpt is left out when blank, EtherOpt and Timeout when empty.
QString BuildRacOption(const RacFields& fields);
// "Conn=..., CoAPClient=False, SendRetry=..., RecvRetry=..., Timeout=..., PacketOpt=...".
// Empty when Conn is blank. SendRetry is left out when blank, the others when empty.
QString BuildCoAPOption(const CoAPFields& fields);

// The text before the first "=" of a part (the whole part when it has none).
QString OptionKey(const QString& part);
// The text between the first and the second "=" (empty when the part has no "=").
QString OptionValue(const QString& part);

// An entry split back into its boxes: parts split at every ",", trimmed; parts with a key of
// the list (exact case) fill their box, every other part is passed over. Boxes without a
// part stay empty.
RacFields SplitRacOption(const QString& entry);
CoAPFields SplitCoAPOption(const QString& entry);

} // namespace ServerOptionStrings
} // namespace pellor
