/*
 * Builds one environment for the whole process before the application starts. A static temporary
 * folder, created on the first call, holds the home, XDG and temporary folders. Listed user,
 * locale and Qt overrides are cleared, LANG is fixed, and Qt runs offscreen unless a platform was
 * already chosen.
 */
#include "TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

namespace pellor::testing {

void isolateFromMachine() {
    // Lives until the program ends; removed with everything in it then.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pellor-test-XXXXXX"));
    // qFatal ends the program here, so no test ever runs against the real home folder.
    if (!home.isValid())
        qFatal("cannot create a temporary home folder for the tests");
    const QByteArray root = QFile::encodeName(home.path());
    // Builds root/name as bytes and creates the folder, so each variable below names a folder that
    // already exists.
    const auto folder = [&root](const char* name) {
        const QByteArray path = root + '/' + name;
        QDir().mkpath(QFile::decodeName(path));
        return path;
    };
    qputenv("HOME", folder("home"));
    qputenv("XDG_CONFIG_HOME", folder("home/.config"));
    qputenv("XDG_DATA_HOME", folder("home/.local/share"));
    qputenv("XDG_CACHE_HOME", folder("home/.cache"));
    qputenv("XDG_STATE_HOME", folder("home/.local/state"));
    qputenv("TMPDIR", folder("tmp"));
    qputenv("XDG_CONFIG_DIRS", folder("etc-xdg")); // no system-wide Qt logging rules either

    for (const char* name : {"Tovan", "PELLOR_COMMON_APPDATA", "PELLOR_REGISTRY", "LC_ALL",
                             "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC", "LANGUAGE", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_LOGGING_RULES",
                             "QT_MESSAGE_PATTERN", "QT_FATAL_WARNINGS", "QT_DEBUG_PLUGINS",
                             "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_LOGGING_CONF",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
    // IsEmpty also treats a set but empty value as absent, so an empty QT_QPA_PLATFORM is replaced
    // by offscreen too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace pellor::testing
