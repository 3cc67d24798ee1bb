/*
 * Converts a history connection string into the dialog's boxes and back. split scans the whole
 * source once per key through GetOptionValue, which matches keys without regard to case, then
 * fills the sixth box from GetMiscOptions, which finds keys by their exact text.
 * BuildConnectionString writes the provider and the boxes back in kKeys order.
 */
#include "core/rules/ConnectionString.h"

namespace pellor::ConnectionString {

namespace {
// Only ' ' is trimmed; tabs and line breaks stay.
QStringView trimSpaces(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.sliced(b, e - b);
}

bool sameKey(QStringView key, QStringView name) {
    return trimSpaces(key).compare(name, Qt::CaseInsensitive) == 0;
}
} // namespace

// Example: provider "P" and boxes {"D", "", "", "", "", "x=1"} give "Provider=P;Data
// Source=D;x=1". With an empty provider no leading ";" appears.
QString BuildConnectionString(const QString& provider, const Boxes& boxes) {
    QString result;
    if (!provider.isEmpty())
        result = QStringLiteral("Provider=") + provider;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].isEmpty())
            continue;
        if (!result.isEmpty())
            result += QLatin1Char(';');
        // Box 5 lies past the end of kKeys, so the misc text is written without a key.
        if (i < kKeys.size())
            result += QLatin1String(kKeys[i]) + QLatin1Char('=');
        result += boxes[i];
    }
    return result;
}

QString GetOptionValue(QStringView source, QStringView name) {
    // Positions instead of copies: a 100 KB string is scanned once.
    bool inQuotes = false;
    bool inValue = false;
    QString key;
    QString value;
    // Example: "Provider=P;Data Source=D" with name "data source": at the ";" the key "Provider"
    // does not match and is cleared. The final pair has no closing ";", so it is tested after the
    // loop.
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            (inValue ? value : key) += c;
        } else if (c == QLatin1Char('=') && !inQuotes) {
            inValue = true;
        } else if (c == QLatin1Char(';') && !inQuotes) {
            if (sameKey(key, name))
                return value;
            key.clear();
            value.clear();
            inValue = false;
        } else {
            (inValue ? value : key) += c;
        }
    }
    if (source.isEmpty())
        return QString();
    if (sameKey(key, name))
        return value;
    // A last segment without "=" is what an empty name asks for.
    if (name.isEmpty() && !inValue)
        return trimSpaces(key).toString();
    return QString();
}

QString GetMiscOptions(const QString& source) {
    static const char* const names[] = {"Provider", "Data Source", "Initial Catalog",
                                        "User ID",  "Password",    "Extended Properties"};
    QString rest = source;
    // Each name is searched only in what the earlier names left, so "Provider=P;Data
    // Source=D;Timeout=5" leaves "Timeout=5". A name with no ";" after it empties rest, and every
    // later search then fails.
    for (const char* name : names) {
        const qsizetype at = rest.indexOf(QLatin1String(name));
        if (at < 0)
            continue;
        const qsizetype semicolon = rest.indexOf(QLatin1Char(';'), at);
        rest = semicolon < 0 ? QString() : rest.mid(semicolon + 1);
    }
    return rest.trimmed();
}

bool HasConnDelimiter(QStringView text) {
    return text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('='));
}

Split split(const QString& source) {
    Split s;
    s.provider = GetOptionValue(source, u"Provider");
    for (size_t i = 0; i < kKeys.size(); ++i)
        s.boxes[i] = GetOptionValue(source, QString::fromLatin1(kKeys[i]));
    // The key loop fills boxes 0 to 4 only; box 5 comes from here.
    s.boxes[5] = GetMiscOptions(source);
    return s;
}

} // namespace pellor::ConnectionString
