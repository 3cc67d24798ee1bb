/*
 * Checks QtOwnTranslation, which maps a language id to a locale name and installs Qt's own
 * translation for it. Qt's built-in texts then follow the program's language. The probe is Qt's
 * "Cancel" from the QPlatformTheme context. Installing another language replaces the first, and
 * remove() or the object's end brings back the untranslated text.
 */
#include "core/platform/QtOwnTranslation.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using pellor::QtOwnTranslation;

namespace {

// A button text of Qt's message boxes, in whatever language Qt's texts are.
QString qtCancel() {
    // translate returns the source text when no installed translator covers it, so "Cancel" means
    // Qt's texts are untranslated.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class TestQtOwnTranslation : public QObject {
    Q_OBJECT

private slots:
    void localeName_data();
    void localeName();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void anotherLanguageReplacesTheFirst();
    void endsWithItsObject();
};

void TestQtOwnTranslation::localeName_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Japanese") << 1041 << "ja_JP";
    QTest::newRow("US English") << 1033 << "en_US";
    QTest::newRow("German") << 1031 << "de_DE";
    // Zero, negative and unknown ids all give an empty name.
    QTest::newRow("none") << 0 << "";
    QTest::newRow("negative") << -1041 << "";
    QTest::newRow("unknown id") << 0x7abc << "";
}

void TestQtOwnTranslation::localeName() {
    QFETCH(int, lcid);
    QFETCH(QString, expected);
    QCOMPARE(QtOwnTranslation::localeName(lcid), expected);
}

void TestQtOwnTranslation::followsTheLanguage_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("english");
    // Qt's Japanese translation is a dependency of the set-up (qt6-translations-l10n).
    QTest::newRow("Japanese") << 1041 << false << true << false;
    // An empty temporary folder holds no translation file, so install fails and the text stays
    // English; an empty QString leaves the folder choice to install.
    QTest::newRow("Japanese, Qt without translations") << 1041 << true << false << true;
    QTest::newRow("no language") << 0 << false << false << true;
    QTest::newRow("id without a locale") << 0x7abc << false << false << true;
}

void TestQtOwnTranslation::followsTheLanguage() {
    QFETCH(int, lcid);
    QFETCH(bool, emptyFolder);
    QFETCH(bool, installed);
    QFETCH(bool, english);
    QTemporaryDir empty;
    QtOwnTranslation translation;
    QCOMPARE(translation.install(lcid, emptyFolder ? empty.path() : QString()), installed);
    QCOMPARE(translation.isInstalled(), installed);
    // The text is untranslated exactly when nothing was installed.
    QCOMPARE(qtCancel() == QLatin1String("Cancel"), english);
    QVERIFY(!qtCancel().isEmpty());
}

void TestQtOwnTranslation::anotherLanguageReplacesTheFirst() {
    QtOwnTranslation translation;
    QVERIFY(translation.install(1041));
    const QString japanese = qtCancel();
    QVERIFY(japanese != QLatin1String("Cancel"));
    // Its return value is not checked; what matters is that the Japanese translator is gone.
    translation.install(1033);
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    QVERIFY(translation.install(1041));
    QCOMPARE(qtCancel(), japanese);
    translation.remove();
    QVERIFY(!translation.isInstalled());
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
}

// Leaving the scope destroys the object, which must take its translator away with it.
void TestQtOwnTranslation::endsWithItsObject() {
    {
        QtOwnTranslation translation;
        QVERIFY(translation.install(1041));
        QVERIFY(qtCancel() != QLatin1String("Cancel"));
    }
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
}

int runQtOwnTranslationTests(int argc, char** argv) {
    TestQtOwnTranslation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_QtOwnTranslation.moc"
