/*
 * Builds and splits the comma-separated "Key=value" entries of the RAC and CoAP server lists. The
 * Build functions return an empty string when Conn is blank, and always add a fixed part
 * (Sync=False or CoAPClient=False). The Split functions cut an entry into parts with forEachPart,
 * OptionKey and OptionValue, and fill only the known boxes. The two directions do not fully
 * round-trip: the fixed parts are dropped on splitting, and a value containing a comma or a second
 * "=" comes back cut short.
 */
#include "core/rules/ServerOptionStrings.h"

#include <QStringList>

namespace pellor::ServerOptionStrings {

namespace {

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// Calls take(key, value) for every trimmed part of the entry.
template <typename Take> void forEachPart(const QString& entry, Take take) {
    // Splits at every comma with no quoting, so a comma inside a value starts a new part.
    const QStringList parts = entry.split(QLatin1Char(','));
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        // Only the whole part is trimmed. "Conn = x" gives the key "Conn " and matches no box.
        // "Conn" with no "=" matches with an empty value.
        take(OptionKey(part), OptionValue(part));
    }
}

} // namespace

QString BuildRacOption(const RacFields& f) {
    if (blank(f.conn))
        return {};
    // Conn is always the first part. The optional parts follow in a fixed order.
    QStringList parts{QStringLiteral("Conn=") + f.conn};
    if (!blank(f.packetOpt))
        parts << QStringLiteral("PacketOpt=") + f.packetOpt;
    if (!f.etherOpt.isEmpty())
        parts << QStringLiteral("EtherOpt=") + f.etherOpt;
    // Always written, and never read back by SplitRacOption.
    parts << QStringLiteral("Sync=False");
    if (!f.timeout.isEmpty())
        parts << QStringLiteral("Timeout=") + f.timeout;
    return parts.join(QStringLiteral(", "));
}

QString BuildCoAPOption(const CoAPFields& f) {
    if (blank(f.conn))
        return {};
    QStringList parts{QStringLiteral("Conn=") + f.conn, QStringLiteral("CoAPClient=False")};
    if (!blank(f.sendRetry))
        parts << QStringLiteral("SendRetry=") + f.sendRetry;
    if (!f.recvRetry.isEmpty())
        parts << QStringLiteral("RecvRetry=") + f.recvRetry;
    if (!f.timeout.isEmpty())
        parts << QStringLiteral("Timeout=") + f.timeout;
    if (!f.packetOpt.isEmpty())
        parts << QStringLiteral("PacketOpt=") + f.packetOpt;
    return parts.join(QStringLiteral(", "));
}

QString OptionKey(const QString& part) {
    const qsizetype eq = part.indexOf(QLatin1Char('='));
    return eq < 0 ? part : part.left(eq);
}

QString OptionValue(const QString& part) {
    const qsizetype first = part.indexOf(QLatin1Char('='));
    if (first < 0)
        return {};
    const qsizetype second = part.indexOf(QLatin1Char('='), first + 1);
    // For example, "Conn=a=b" gives "a", and "Conn=" gives an empty value.
    return second < 0 ? part.mid(first + 1) : part.mid(first + 1, second - first - 1);
}

RacFields SplitRacOption(const QString& entry) {
    RacFields f;
    forEachPart(entry, [&f](const QString& key, const QString& value) {
        // When a key appears more than once, the later part overwrites the earlier one.
        if (key == QLatin1String("Conn"))
            f.conn = value;
        else if (key == QLatin1String("PacketOpt"))
            f.packetOpt = value;
        else if (key == QLatin1String("EtherOpt"))
            f.etherOpt = value;
        else if (key == QLatin1String("Timeout"))
            f.timeout = value;
    });
    return f;
}

CoAPFields SplitCoAPOption(const QString& entry) {
    CoAPFields f;
    forEachPart(entry, [&f](const QString& key, const QString& value) {
        if (key == QLatin1String("Conn"))
            f.conn = value;
        else if (key == QLatin1String("SendRetry"))
            f.sendRetry = value;
        else if (key == QLatin1String("RecvRetry"))
            f.recvRetry = value;
        else if (key == QLatin1String("Timeout"))
            f.timeout = value;
        else if (key == QLatin1String("PacketOpt"))
            f.packetOpt = value;
    });
    return f;
}

} // namespace pellor::ServerOptionStrings
