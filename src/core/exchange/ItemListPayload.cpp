#include "core/exchange/ItemListPayload.h"

#include <QXmlStreamReader>

namespace pellor {

namespace {
constexpr QStringView kRoot = u"ItemList"; // the element join() writes
constexpr QStringView kNode = u"INode";

// The text after a leading XML declaration.
QStringView withoutDeclaration(const QString& xml) {
    QStringView text(xml);
    const QStringView trimmed = text.trimmed();
    if (!trimmed.startsWith(u"<?xml"))
        return text;
    const qsizetype end = trimmed.indexOf(u"?>");
    return end < 0 ? text : trimmed.mid(end + 2);
}
} // namespace

QString ItemListPayload::join(const QStringList& items) {
    QString payload = QStringLiteral("<ItemList>");
    for (const QString& item : items) {
        payload += withoutDeclaration(item).trimmed();
        payload += u'\n';
    }
    payload += QStringLiteral("</ItemList>");
    return payload;
}

std::optional<QStringList> ItemListPayload::split(const QString& payload) {
    QXmlStreamReader reader(payload);
    if (!reader.readNextStartElement() || reader.name() != kRoot)
        return std::nullopt;
    QStringList items;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) // the list's own end
            break;
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() != kNode)
                return std::nullopt;
            // A start tag holds no '<' but its first: the item begins at the last one before
            // the end of its start tag.
            const qsizetype from =
                payload.lastIndexOf(u'<', qsizetype(reader.characterOffset()) - 1);
            reader.skipCurrentElement();
            if (reader.hasError() || from < 0)
                return std::nullopt;
            items << payload.mid(from, qsizetype(reader.characterOffset()) - from);
        } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace()) {
            return std::nullopt;
        }
    }
    // Nothing may follow the list but white space and comments.
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement ||
            (token == QXmlStreamReader::Characters && !reader.isWhitespace()))
            return std::nullopt;
    }
    if (reader.hasError() || items.isEmpty())
        return std::nullopt;
    return items;
}

} // namespace pellor
