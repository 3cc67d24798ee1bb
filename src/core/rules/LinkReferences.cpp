/*
 * Parses and edits an item's comma-separated link text. entries splits and trims the text.
 * contains and append compare whole entries through sameReference. referenceFromText turns dropped
 * text into a reference, and target splits one entry into controller and item names.
 */
#include "core/rules/LinkReferences.h"

namespace pellor::LinkReferences {

QStringList entries(const QString& linkText) {
    QStringList result;
    for (const QString& part : linkText.split(QLatin1Char(','))) {
        const QString entry = part.trimmed();
        if (!entry.isEmpty())
            result.append(entry);
    }
    return result;
}

bool sameReference(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool contains(const QString& linkText, const QString& reference) {
    for (const QString& entry : entries(linkText))
        if (sameReference(entry, reference))
            return true;
    return false;
}

QString append(const QString& linkText, const QString& reference) {
    if (contains(linkText, reference))
        return linkText;
    QString text = linkText;
    // Example: "A, " is cut to "A," and gets "B" with no added comma, giving "A,B"; "A" also gives
    // "A,B".
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.isEmpty())
        return reference;
    if (text.endsWith(QLatin1Char(','))) // a comma left at the end separates already
        return text + reference;
    return text + QLatin1Char(',') + reference;
}

QString referenceFromText(const QString& text) {
    const QString reference = text.trimmed();
    // The checks run on the trimmed text, so a trailing line break alone does not reject it.
    if (reference.isEmpty() || reference.contains(QLatin1Char('\n')) ||
        reference.contains(QLatin1Char('\r')) || reference.contains(QLatin1Char(',')))
        return QString();
    return reference;
}

Target target(const QString& entry, const QString& ownController) {
    // Only the first backslash splits: "RC1\[G1]Temp" gives "RC1" and "[G1]Temp".
    const qsizetype cut = entry.indexOf(u'\\');
    if (cut < 0)
        return {ownController, entry};
    return {entry.left(cut), entry.mid(cut + 1)};
}

} // namespace pellor::LinkReferences
