/*
 * Looks up the ICU locale name of a Windows language id, loads Qt's own qtbase translation for
 * that locale and installs it on the application. m_translator keeps the translator alive while it
 * is installed. install first removes any earlier translator, so a failed install leaves no
 * translation at all. remove and the destructor uninstall it before deleting it.
 */
#include "core/platform/QtOwnTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <unicode/uloc.h>

namespace pellor {

QtOwnTranslation::QtOwnTranslation() = default;

QtOwnTranslation::~QtOwnTranslation() {
    remove();
}

QString QtOwnTranslation::localeName(int lcid) {
    if (lcid <= 0)
        return QString();
    char name[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    // ICU takes the id as unsigned. With the zeroed buffer and the length check, a failed or empty
    // lookup gives an empty name.
    const int32_t length =
        uloc_getLocaleForLCID(static_cast<uint32_t>(lcid), name, sizeof(name), &status);
    if (U_FAILURE(status) || length <= 0)
        return QString();
    return QString::fromLatin1(name, length);
}

QString QtOwnTranslation::defaultFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtOwnTranslation::install(int lcid, const QString& folder) {
    remove();
    const QString name = localeName(lcid);
    if (name.isEmpty())
        return false;
    const QLocale locale(name);
    // A name that QLocale does not recognise becomes the C locale, which has no qtbase file to
    // load.
    if (locale.language() == QLocale::C)
        return false;
    auto translator = std::make_unique<QTranslator>();
    // Tries "qtbase_ja_JP.qm", then "qtbase_ja.qm".
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder.isEmpty() ? defaultFolder() : folder))
        return false;
    // Only a translator that was installed is kept; on any earlier return the unique_ptr deletes
    // it.
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translator = std::move(translator);
    return true;
}

void QtOwnTranslation::remove() {
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

} // namespace pellor
