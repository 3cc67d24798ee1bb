/*
 * Qt Test cases for modLocale, which loads compiled translation files named LangRes_<id>.qm from a
 * folder and looks texts up by numeric id. Most cases build a modLocale with a lambda that
 * supplies the system language id, call InitLocale with a requested id and a folder, and then
 * check CurrentLCID, GetString, TranslateCaption, GetStringArgs or ShowMessage against the loaded
 * texts. ReplaceArg is static and is tested without a locale. initTestCase must run first: it
 * prepares an empty folder and a folder holding a damaged 1041 file beside a good 1033 file, and
 * the chooseLanguage rows depend on both.
 */
#include "ScriptedPrompter.h"
#include "core/platform/ProgramPaths.h"
#include "core/platform/modLocale.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unicode/uloc.h>

using pellor::modLocale;
using pellor::TextOrId;

namespace {

// Holds the build-time folder of test translations, which must end with a separator, because file
// names are appended straight to it (see initTestCase).
const QString kTestLanguages = QStringLiteral(PELLOR_TEST_LANGUAGES);

// A text-or-id from a table cell: an int is an id, a string a text, an invalid value missing.
TextOrId textOrId(const QVariant& value) {
    if (!value.isValid())
        return TextOrId();
    // Only a QVariant whose type is exactly Int becomes an id, so the string "3001" stays a text;
    // the "a number as text is a text" row relies on this.
    if (value.metaType().id() == QMetaType::Int)
        return TextOrId(value.toInt());
    return TextOrId(value.toString());
}

} // namespace

// QTest runs initTestCase once before any slot, and runs each slot once for every row that its
// _data twin adds.
class TestModLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void translateCaption_data();
    void translateCaption();
    void getString_data();
    void getString();
    void replaceArg_data();
    void replaceArg();
    void getStringArgs_data();
    void getStringArgs();

    void chooseLanguage_data();
    void chooseLanguage();
    void secondInitReleasesTheFirstLanguage();
    void defaultFolderHoldsTheEnglishTexts();
    void systemLanguageComesFromIcu();

    void showMessage_data();
    void showMessage();

private:
    // Stays empty for the whole run; a path inside it that is never created also stands in for a
    // folder that does not exist.
    QTemporaryDir m_empty;
    QTemporaryDir m_corrupt;
};

void TestModLocale::initTestCase() {
    QVERIFY(m_empty.isValid());
    QVERIFY(m_corrupt.isValid());
    // A folder whose Japanese file is not a translation file at all, beside a good English.
    QFile garbage(m_corrupt.filePath("LangRes_1041.qm"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is not a compiled translation file");
    garbage.close();
    // The good English file is copied into the fresh temporary folder, so the fallback to 1033 has
    // something to load there.
    QVERIFY(QFile::copy(kTestLanguages + "LangRes_1033.qm", m_corrupt.filePath("LangRes_1033.qm")));
}

// Rows for captions of the form text#id. When the part after the last # parses as a whole number
// (surrounding spaces and &H hex are allowed), the whole caption becomes the text of that id, or
// empty if the id has none; otherwise the caption is returned unchanged. For example, "x#1#2"
// yields id 2 and so "ja:two", while "Open#3001x" stays as it is.
void TestModLocale::translateCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text and id") << "Open#3001"
                                 << "ja:Open";
    QTest::newRow("part after # is not a number") << "A#B"
                                                  << "A#B";
    QTest::newRow("the last # counts") << "x#1#2"
                                       << "ja:two";
    QTest::newRow("no #") << "Open"
                          << "Open";
    QTest::newRow("nothing after #") << "Open#"
                                     << "Open#";
    QTest::newRow("number with spaces") << "Open# 1 "
                                        << "ja:one";
    QTest::newRow("id only") << "#2"
                             << "ja:two";
    QTest::newRow("id without text becomes empty") << "Missing#9999"
                                                   << "";
    QTest::newRow("negative id becomes empty") << "Minus#-1"
                                               << "";
    QTest::newRow("hexadecimal number") << "Hex#&H2"
                                        << "ja:two";
    QTest::newRow("number then text") << "Open#3001x"
                                      << "Open#3001x";
    QTest::newRow("empty caption") << ""
                                   << "";
}

void TestModLocale::translateCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    // The system id is 0 here, so only the requested 1041 decides which language loads, and the
    // test folder has a file for it.
    modLocale locale([] { return 0; });
    locale.InitLocale(1041, kTestLanguages);
    QCOMPARE(locale.TranslateCaption(caption), expected);
}

void TestModLocale::getString_data() {
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("expected");

    // Rows showing that only ids are translated: text comes back as given, even when it looks like
    // a caption. Unknown, negative and missing ids all give an empty string.
    QTest::newRow("id") << QVariant(3001) << "ja:Open";
    QTest::newRow("text passes through") << QVariant("Plain text") << "Plain text";
    QTest::newRow("a number as text is a text") << QVariant("3001") << "3001";
    QTest::newRow("caption as text is not translated") << QVariant("Open#3001") << "Open#3001";
    QTest::newRow("unknown id") << QVariant(4242) << "";
    QTest::newRow("negative id") << QVariant(-3001) << "";
    QTest::newRow("missing argument") << QVariant() << "";
}

void TestModLocale::getString() {
    QFETCH(QVariant, argument);
    QFETCH(QString, expected);
    modLocale locale([] { return 0; });
    locale.InitLocale(1041, kTestLanguages);
    QCOMPARE(locale.GetString(textOrId(argument)), expected);
}

// Rows for %n% placeholders, where the digits between the signs must equal n exactly, so %10% is
// not %1%. Each placeholder in the original text is replaced once, and the inserted value is not
// scanned again: "x%1%y%1%" with value "%1%%1%" gives "x%1%%1%y%1%%1%". In "%%1%" the leading %
// belongs to no placeholder and stays, which gives "%5".
void TestModLocale::replaceArg_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one placeholder") << "Name: %1%" << 1 << "C1"
                                     << "Name: C1";
    QTest::newRow("other numbers stay") << "%1% of %2%" << 1 << "a"
                                        << "a of %2%";
    QTest::newRow("every occurrence") << "%1%%1%" << 1 << "a"
                                      << "aa";
    QTest::newRow("value is the placeholder") << "%1%" << 1 << "%1%"
                                              << "%1%";
    QTest::newRow("value holds the placeholder twice") << "x%1%y%1%" << 1 << "%1%%1%"
                                                       << "x%1%%1%y%1%%1%";
    QTest::newRow("%10% is not %1%") << "%10%" << 1 << "a"
                                     << "%10%";
    QTest::newRow("two digit number") << "%10%" << 10 << "a"
                                      << "a";
    QTest::newRow("empty value") << "a%1%b" << 1 << ""
                                 << "ab";
    QTest::newRow("percent before the placeholder") << "%%1%" << 1 << "5"
                                                    << "%5";
    QTest::newRow("no placeholder") << "nothing here" << 1 << "a"
                                    << "nothing here";
}

void TestModLocale::replaceArg() {
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // ReplaceArg is static, so no language has to be loaded for these rows.
    QCOMPARE(modLocale::ReplaceArg(text, n, value), expected);
}

// Rows where values[i] fills %(i+1)% throughout the text. Placeholders without a value stay as
// they are, and %0% is never filled. A value that holds a later placeholder is not filled in again
// ("a%2%b" survives). The "no values" row shows the raw Japanese text of id 216.
void TestModLocale::getStringArgs_data() {
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two values") << QVariant("%1% of %2%") << QStringList{"a", "b"} << "a of b";
    QTest::newRow("one value twice") << QVariant("%1%%1%") << QStringList{"a"} << "aa";
    QTest::newRow("values in any order") << QVariant("%2%, %1%") << QStringList{"a", "b"} << "b, a";
    QTest::newRow("fewer values than placeholders")
        << QVariant("%1% %2%") << QStringList{"a"} << "a %2%";
    QTest::newRow("text of an id")
        << QVariant(216) << QStringList{"C1", "Temp"} << "ja:Item Details [C1 - Temp]";
    QTest::newRow("no values") << QVariant(216) << QStringList{} << "ja:Item Details [%1% - %2%]";
    QTest::newRow("unknown id") << QVariant(4242) << QStringList{"a"} << "";
    QTest::newRow("a value holding a later placeholder stays as it is")
        << QVariant("Rename %1% to %2%") << QStringList{"a%2%b", "X"} << "Rename a%2%b to X";
    QTest::newRow("percent signs that are no placeholder")
        << QVariant("%%1% 5% %x% %0%") << QStringList{"a"} << "%a 5% %x% %0%";
}

void TestModLocale::getStringArgs() {
    QFETCH(QVariant, argument);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    modLocale locale([] { return 0; });
    locale.InitLocale(1041, kTestLanguages);
    QCOMPARE(locale.GetStringArgs(textOrId(argument), values), expected);
}

// Rows for the language choice that these rows check. First comes the requested id when it is
// positive and its file loads and has a marker (the text of id 0). Next comes the system id, under
// the same test. Otherwise 1033 is used. When even 1033 cannot load, CurrentLCID is still 1033,
// but the marker is empty.
void TestModLocale::chooseLanguage_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("expectedLcid");
    QTest::addColumn<QString>("expectedMarker");

    const QString test = QStringLiteral("test");
    const QString program = QStringLiteral("program");
    const QString japanese = QStringLiteral("日本語 (テスト)");
    const QString testEnglish = QStringLiteral("English (test)");

    QTest::newRow("requested language present") << test << 1041 << 1033 << 1041 << japanese;
    QTest::newRow("requested language absent, system language present")
        << program << 2052 << 1033 << 1033 << "English (United States)";
    QTest::newRow("nothing requested: system language") << test << 0 << 1041 << 1041 << japanese;
    QTest::newRow("negative request: system language") << test << -5 << 1041 << 1041 << japanese;
    QTest::newRow("requested language without marker") << test << 1031 << 1041 << 1041 << japanese;
    QTest::newRow("requested and system absent: 1033")
        << test << 2052 << 3082 << 1033 << testEnglish;
    QTest::newRow("neither has a marker: 1033") << test << 1031 << 1031 << 1033 << testEnglish;
    QTest::newRow("system has no language id") << test << 0 << 0 << 1033 << testEnglish;
    QTest::newRow("empty folder") << "empty" << 1041 << 1041 << 1033 << "";
    QTest::newRow("folder does not exist") << "missing" << 1041 << 1033 << 1033 << "";
    QTest::newRow("damaged file is skipped") << "corrupt" << 1041 << 1041 << 1033 << testEnglish;
}

void TestModLocale::chooseLanguage() {
    QFETCH(QString, folder);
    QFETCH(int, requested);
    QFETCH(int, system);
    QFETCH(int, expectedLcid);
    QFETCH(QString, expectedMarker);

    QString path;
    if (folder == QLatin1String("test"))
        path = kTestLanguages;
    else if (folder == QLatin1String("program"))
        path = modLocale::defaultLibraryPath();
    else if (folder == QLatin1String("empty"))
        path = m_empty.path();
    else if (folder == QLatin1String("corrupt"))
        path = m_corrupt.path();
    else
        path = m_empty.filePath("no-such-folder");

    // The lambda captures this row's system id, so InitLocale sees a scripted system language
    // instead of the machine's.
    modLocale locale([system] { return system; });
    locale.InitLocale(requested, path);
    QCOMPARE(locale.CurrentLCID(), expectedLcid);
    QCOMPARE(locale.GetString(0), expectedMarker);
    // With nothing loaded, an id yields an empty string, and a caption that carries an id becomes
    // empty rather than keeping its text part.
    if (expectedMarker.isEmpty()) {
        QCOMPARE(locale.GetString(3001), QString());
        QCOMPARE(locale.TranslateCaption("Open#3001"), QString());
    }
}

// The second InitLocale falls back to 1033 in the empty folder and must drop the Japanese texts
// loaded before; the third call loads English from the test folder.
void TestModLocale::secondInitReleasesTheFirstLanguage() {
    modLocale locale([] { return 0; });
    locale.InitLocale(1041, kTestLanguages);
    QCOMPARE(locale.GetString(3001), QStringLiteral("ja:Open"));

    locale.InitLocale(1041, m_empty.path());
    QCOMPARE(locale.CurrentLCID(), 1033);
    QCOMPARE(locale.GetString(3001), QString());

    locale.InitLocale(1033, kTestLanguages);
    QCOMPARE(locale.CurrentLCID(), 1033);
    QCOMPARE(locale.GetString(3001), QStringLiteral("en:Open"));
}

// Before InitLocale the id is already 1033 but no text is loaded. InitLocale without a folder uses
// the program folder plus "LangRes/", whose English file has the marker and id 16000.
void TestModLocale::defaultFolderHoldsTheEnglishTexts() {
    modLocale locale([] { return 0; });
    QCOMPARE(locale.CurrentLCID(), 1033);
    QCOMPARE(locale.GetString(0), QString()); // nothing loaded before InitLocale

    locale.InitLocale(0);
    QCOMPARE(locale.libraryPath(), pellor::ProgramPaths::folder() + "LangRes/");
    QCOMPARE(locale.CurrentLCID(), 1033);
    QCOMPARE(locale.GetString(0), QStringLiteral("English (United States)"));
    QCOMPARE(locale.TranslateCaption("Locales#16000"), QStringLiteral("Locales"));
}

void TestModLocale::systemLanguageComesFromIcu() {
    // The ICU default locale is process-wide, so it is saved here and restored below, before any
    // comparison that could end the test early.
    const QByteArray saved = uloc_getDefault();
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault("ja_JP", &status);
    QVERIFY(U_SUCCESS(status));
    // Built without a lambda, so its system language comes from ICU; each locale is built and
    // initialized while its own ICU default is in effect.
    modLocale japanese;
    japanese.InitLocale(0, kTestLanguages);

    uloc_setDefault("fr_FR", &status);
    modLocale french;
    french.InitLocale(0, kTestLanguages);
    uloc_setDefault(saved.constData(), &status);

    QCOMPARE(japanese.CurrentLCID(), 1041);
    QCOMPARE(french.CurrentLCID(), 1033); // 1036 has no file: the fallback
}

// Rows for ShowMessage: style flags are added together, and the text and title are resolved like
// GetStringArgs and GetString. A missing title gives the expected default "test_locale". A title
// id with no text, or an empty title text, stays empty and does not fall back to that default. An
// unknown message id still shows a message with empty text.
void TestModLocale::showMessage_data() {
    QTest::addColumn<QVariant>("message");
    QTest::addColumn<int>("style");
    QTest::addColumn<QVariant>("title");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedTitle");

    const int exclamation = pellor::MessageStyle::OkOnly + pellor::MessageStyle::Exclamation;
    const int question = pellor::MessageStyle::YesNo + pellor::MessageStyle::Question;
    const QString program = QStringLiteral("test_locale");

    QTest::newRow("id, default title")
        << QVariant(122) << exclamation << QVariant() << QStringList{}
        << "ja:The document could not be read." << program;
    QTest::newRow("id with arguments, title id")
        << QVariant(216) << question << QVariant(16000) << QStringList{"C1", "Temp"}
        << "ja:Item Details [C1 - Temp]"
        << "ja:Locales";
    QTest::newRow("text with one value")
        << QVariant("Name %1% taken") << exclamation << QVariant("Own title") << QStringList{"C1"}
        << "Name C1 taken"
        << "Own title";
    QTest::newRow("title id without text") << QVariant(122) << exclamation << QVariant(4242)
                                           << QStringList{} << "ja:The document could not be read."
                                           << "";
    QTest::newRow("empty title text stays empty")
        << QVariant("Hello") << exclamation << QVariant("") << QStringList{} << "Hello"
        << "";
    QTest::newRow("unknown message id")
        << QVariant(4242) << exclamation << QVariant() << QStringList{"x"} << "" << program;
}

void TestModLocale::showMessage() {
    QFETCH(QVariant, message);
    QFETCH(int, style);
    QFETCH(QVariant, title);
    QFETCH(QStringList, args);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedTitle);

    modLocale locale([] { return 0; });
    locale.InitLocale(1041, kTestLanguages);
    pellor::ScriptedPrompter prompter;
    // The scripted answer No must come back as ShowMessage's result, which shows that the
    // prompter's reply passes straight through.
    prompter.answerMessage(pellor::MessageResult::No);

    const int result =
        locale.ShowMessage(prompter, textOrId(message), style, textOrId(title), args);

    QCOMPARE(result, pellor::MessageResult::No);
    // Exactly one prompt of kind "message" must be recorded, carrying the resolved text, the
    // resolved title and the unchanged style.
    QCOMPARE(prompter.asked().size(), 1);
    const auto& asked = prompter.asked().first();
    QCOMPARE(asked.kind, QStringLiteral("message"));
    QCOMPARE(asked.text, expectedText);
    QCOMPARE(asked.title, expectedTitle);
    QCOMPARE(asked.style, style);
}

// Returns the number of failed test functions that QTest::qExec reports, so a caller can add up
// the results of several classes.
int runModLocaleTests(int argc, char** argv) {
    TestModLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modLocale.moc"
