#include "core/platform/LaunchFailure.h"

#include "core/platform/modLocale.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pellor {

namespace {

// A name without a folder is looked for on PATH, as the system does when it starts it.
bool isBareName(const QString& program) {
    return !program.contains(QLatin1Char('/'));
}

QString shownPath(const QString& program) {
    if (isBareName(program))
        return program;
    return QDir::cleanPath(QFileInfo(program).absoluteFilePath());
}

} // namespace

LaunchFailure::Reason LaunchFailure::reason(const QString& program, const QString& systemText) {
    QString path = program;
    if (isBareName(program)) {
        path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            return Reason::NotFoundOnPath;
    }
    const QFileInfo file(path);
    if (!file.exists())
        return Reason::NotInstalled;
    if (file.isDir())
        return Reason::IsFolder;
    if (!file.isExecutable())
        return Reason::NotExecutable;
    // The file is there and may be run: "no such file" then means what it names to run it
    // with (a script's interpreter, the program loader) is missing.
    if (systemText.contains(QLatin1String("No such file or directory"), Qt::CaseInsensitive))
        return Reason::NeedsMissingProgram;
    return Reason::Other;
}

int LaunchFailure::messageId(Reason reason) {
    switch (reason) {
    case Reason::NotInstalled:
        return 20080;
    case Reason::NotFoundOnPath:
        return 20081;
    case Reason::IsFolder:
        return 20082;
    case Reason::NotExecutable:
        return 20083;
    case Reason::NeedsMissingProgram:
        return 20084;
    case Reason::Other:
        break;
    }
    return 20085;
}

QString LaunchFailure::plainSystemText(const QString& systemText) {
    static const QRegularExpression callName(
        QStringLiteral("^\\s*(exec\\w*|fork|posix_spawn\\w*)\\s*:\\s*"));
    QString text = systemText.trimmed();
    text.remove(callName);
    return text;
}

QString LaunchFailure::describe(const modLocale& locale, const QString& program,
                                const QString& systemText) {
    const QString name = QFileInfo(program).fileName();
    const QString system = plainSystemText(systemText);
    return locale.GetStringArgs(messageId(reason(program, systemText)),
                                {name.isEmpty() ? program : name, shownPath(program), system});
}

} // namespace pellor
