/*
 * Turns NodeDifference records into one-line text and into an indented JSON array. Both forms use
 * the same value texts, and a null value marks a field that one side lacks.
 */
#include "core/compare/DifferenceReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pellor {

namespace {

// Only a null string shows as "(none)"; a value that is empty but not null prints as empty text.
QString sideText(const QString& value) {
    return value.isNull() ? QStringLiteral("(none)") : value;
}

QString changeName(NodeDifference::Change c) {
    switch (c) {
    case NodeDifference::Change::Added: return QStringLiteral("added");
    case NodeDifference::Change::Removed: return QStringLiteral("removed");
    case NodeDifference::Change::Changed: break;
    }
    return QStringLiteral("changed");
}

} // namespace

// Changed leaves the switch and falls through to the shared return below.
QString DifferenceReport::line(const NodeDifference& d) {
    switch (d.change) {
    case NodeDifference::Change::Added:
        return QStringLiteral("+ ") + d.key;
    case NodeDifference::Change::Removed:
        return QStringLiteral("- ") + d.key;
    case NodeDifference::Change::Changed:
        break;
    }
    // For example, key Engine\RC1\Temp, field Description, old value "old" and a null new value
    // give ~ Engine\RC1\Temp: Description "old" → (none).
    return QStringLiteral("~ %1: %2 %3 \u2192 %4")
        .arg(d.key, d.field, sideText(d.oldValue), sideText(d.newValue));
}

QString DifferenceReport::text(const std::vector<NodeDifference>& differences) {
    QString out;
    for (const NodeDifference& d : differences)
        out += line(d) + u'\n';
    return out;
}

QByteArray DifferenceReport::json(const std::vector<NodeDifference>& differences) {
    QJsonArray array;
    for (const NodeDifference& d : differences) {
        QJsonObject o;
        o.insert(QStringLiteral("change"), changeName(d.change));
        o.insert(QStringLiteral("key"), d.key);
        o.insert(QStringLiteral("kind"), d.kind);
        if (d.change == NodeDifference::Change::Changed) {
            o.insert(QStringLiteral("field"), d.field);
            // A null side becomes JSON null rather than the "(none)" used in the text form.
            o.insert(QStringLiteral("old"), d.oldValue.isNull() ? QJsonValue() : QJsonValue(d.oldValue));
            o.insert(QStringLiteral("new"), d.newValue.isNull() ? QJsonValue() : QJsonValue(d.newValue));
        }
        array.append(o);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace pellor
