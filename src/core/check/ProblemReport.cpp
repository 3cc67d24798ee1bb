/*
 * Turns problems into text for readers and scripts. message() gives a problem's language resource
 * with its arguments. line() prefixes the translated severity word and the node key. json() writes
 * one indented JSON array.
 */
#include "core/check/ProblemReport.h"

#include "core/platform/modLocale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pellor {

namespace {

// The severities' words as the language gives them, and as JSON names them.
constexpr int kErrorWord = 20214;
constexpr int kWarningWord = 20215;

// Any severity other than Error is reported as a warning.
bool isError(const Problem& p) {
    return p.severity == Problem::Severity::Error;
}

} // namespace

QString ProblemReport::message(const Problem& problem, const modLocale& texts) {
    return texts.GetStringArgs(problem.messageId, problem.args);
}

QString ProblemReport::line(const Problem& problem, const modLocale& texts) {
    // Form: severity word, a space, the key, ": ", then the message.
    return texts.GetString(isError(problem) ? kErrorWord : kWarningWord) + u' ' + problem.key +
           QStringLiteral(": ") + message(problem, texts);
}

QByteArray ProblemReport::json(const std::vector<Problem>& problems, const modLocale& texts) {
    QJsonArray array;
    for (const Problem& p : problems) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), p.id);
        // The JSON severity stays "error" or "warning" in every language; only the message is
        // translated.
        o.insert(QStringLiteral("severity"),
                 isError(p) ? QStringLiteral("error") : QStringLiteral("warning"));
        o.insert(QStringLiteral("key"), p.key);
        o.insert(QStringLiteral("message"), message(p, texts));
        array.append(o);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace pellor
