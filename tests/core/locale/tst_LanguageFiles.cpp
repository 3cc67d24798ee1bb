/*
 * Checks the language files and the language choice. The English and Japanese translation sources
 * are read from the source tree into id-to-text maps. For every English id, the Japanese text must
 * exist and keep the same placeholders, number of accelerators, line breaks and file-filter
 * patterns. The helpers that make those checks are tested on hand-made good and broken pairs.
 * modLocale is then run with a faked system language to check which language it picks and that its
 * compiled Japanese texts cover every English id.
 */
#include "core/platform/modLocale.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

using pellor::modLocale;

namespace {

// Built from the source-root macro; the trailing slash lets file names be appended directly.
const QString kLanguageSources = QStringLiteral(PELLOR_SOURCE_ROOT "/resources/lang/");

// id -> translation of one id-based language source.
using Texts = std::map<QString, QString>;

// Scans start elements in order: a message element sets the current id, and the next translation
// element is stored under it, so a later duplicate id overwrites an earlier one. A failed open
// gives an empty map, and an XML error keeps what was read so far. error is only written on
// failure, never cleared, so callers must pass it in empty.
Texts readLanguageSource(const QString& path, QString* error) {
    Texts texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message")
            id = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == u"translation")
            texts[id] = xml.readElementText();
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return texts;
}

// Read once on first use and shared by the data functions and the tests; the read error is dropped
// here and reported by sourcesAreReadable instead.
const Texts& english() {
    static QString error;
    static const Texts texts = readLanguageSource(kLanguageSources + "LangRes_1033.ts", &error);
    return texts;
}

const Texts& japanese() {
    static QString error;
    static const Texts texts = readLanguageSource(kLanguageSources + "LangRes_1041.ts", &error);
    return texts;
}

// The placeholders of a text ("%1%", "%2%", ...), sorted, repeats kept.
QStringList placeholders(const QString& text) {
    // For example, "%1% of %2%" gives ["%1%", "%2%"]. Sorting lets a translation reorder
    // placeholders, and keeping repeats makes "%2% の %2%" differ from that list.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+%"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The characters that follow a real accelerator marker ("&F"); "&&" is a literal "&".
QString accelerators(const QString& text) {
    QString keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // "&&" is skipped as a pair, so "開く&&..." yields no key; a "&" at the very end still
        // counts, recorded as a space.
        if (i + 1 < text.size() && text[i + 1] == u'&') {
            ++i;
            continue;
        }
        keys += i + 1 < text.size() ? text[i + 1] : QChar(u' ');
    }
    return keys;
}

// The file patterns of a file-dialog filter ("Name|*.plr|Name|*.*"): every second part.
QStringList filterPatterns(const QString& text) {
    // The odd-indexed parts are the patterns: "A (*.a)|*.a|All (*.*)|*.*" gives ["*.a", "*.*"].
    const QStringList parts = text.split(u'|');
    QStringList patterns;
    for (qsizetype i = 1; i < parts.size(); i += 2)
        patterns << parts[i];
    return patterns;
}

bool isFileFilter(const QString& text) {
    // A text counts as a filter only when it has both a '|' and a "*." pattern.
    return text.contains(u'|') && text.contains(QStringLiteral("*."));
}

} // namespace

class TestLanguageFiles : public QObject {
    Q_OBJECT

private slots:
    void sourcesAreReadable();
    void japaneseMatchesEnglish_data();
    void japaneseMatchesEnglish();
    void checksCatchBrokenTranslations_data();
    void checksCatchBrokenTranslations();
    void chooseProgramLanguage_data();
    void chooseProgramLanguage();
    void everyEnglishIdHasACompiledJapaneseText();
};

void TestLanguageFiles::sourcesAreReadable() {
    QString error;
    // Each file must give at least one text with no error; error stays empty after the first call,
    // so it can be reused for the second.
    QVERIFY2(!readLanguageSource(kLanguageSources + "LangRes_1033.ts", &error).empty(),
             qPrintable(error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!readLanguageSource(kLanguageSources + "LangRes_1041.ts", &error).empty(),
             qPrintable(error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// One row per id of the English language: the Japanese text exists and keeps what the
// program relies on.
void TestLanguageFiles::japaneseMatchesEnglish_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("englishText");
    for (const auto& [id, text] : english())
        QTest::newRow(qPrintable(id)) << id << text;
}

void TestLanguageFiles::japaneseMatchesEnglish() {
    QFETCH(QString, id);
    QFETCH(QString, englishText);
    const auto found = japanese().find(id);
    QVERIFY2(found != japanese().end(), "id missing from the Japanese language");
    const QString& text = found->second;
    // A Japanese text may be empty only where the English one is.
    QVERIFY2(!text.isEmpty() || englishText.isEmpty(), "empty Japanese text");

    QCOMPARE(placeholders(text), placeholders(englishText));
    const QString englishKeys = accelerators(englishText);
    const QString keys = accelerators(text);
    // Only the counts are compared, since the Japanese form "開く(&O)" carries the key in another
    // place.
    QCOMPARE(keys.size(), englishKeys.size());
    for (QChar key : keys) // "(&F)": the key is one a Japanese keyboard types directly
        QVERIFY2(key.isLetterOrNumber() && key.unicode() < 0x80, qPrintable(text));
    QCOMPARE(text.count(u'\n'), englishText.count(u'\n'));
    // Patterns are compared only when the English text looks like a file filter.
    if (isFileFilter(englishText))
        QCOMPARE(filterPatterns(text), filterPatterns(englishText));
}

// The helpers above must tell a damaged translation from a good one.
void TestLanguageFiles::checksCatchBrokenTranslations_data() {
    QTest::addColumn<QString>("englishText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("placeholdersMatch");
    QTest::addColumn<bool>("acceleratorsMatch");
    QTest::addColumn<bool>("patternsMatch");

    QTest::newRow("good") << "&Open..." << "開く(&O)..." << true << true << true;
    QTest::newRow("lost accelerator") << "&Open..." << "開く..." << true << false << true;
    QTest::newRow("literal ampersand is no accelerator")
        << "&Open..." << "開く&&..." << true << false << true;
    // "&開く(&O)" has two real markers against the English one, so the counts differ.
    QTest::newRow("two accelerators") << "&Open" << "&開く(&O)" << true << false << true;
    QTest::newRow("lost placeholder") << "Delete %1%" << "削除" << false << true << true;
    QTest::newRow("placeholder renumbered")
        << "%1% of %2%" << "%2% の %2%" << false << true << true;
    QTest::newRow("placeholders reordered")
        << "%1% of %2%" << "%2% の %1%" << true << true << true;
    QTest::newRow("pattern translated")
        << "Text (*.txt)|*.txt" << "テキスト (*.txt)|*.テキスト" << true << true << false;
    QTest::newRow("filter part lost")
        << "A (*.a)|*.a|All (*.*)|*.*" << "A (*.a)|*.a" << true << true << false;
}

void TestLanguageFiles::checksCatchBrokenTranslations() {
    QFETCH(QString, englishText);
    QFETCH(QString, text);
    QFETCH(bool, placeholdersMatch);
    QFETCH(bool, acceleratorsMatch);
    QFETCH(bool, patternsMatch);
    QCOMPARE(placeholders(text) == placeholders(englishText), placeholdersMatch);
    QCOMPARE(accelerators(text).size() == accelerators(englishText).size(), acceleratorsMatch);
    QCOMPARE(filterPatterns(text) == filterPatterns(englishText), patternsMatch);
}

// The languages the program ships, chosen as at start-up.
void TestLanguageFiles::chooseProgramLanguage_data() {
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("expectedLcid");
    QTest::addColumn<QString>("fileMenu"); // the text of id 2000 in the chosen language

    // These rows require id 2000 in both sources; std::map::at throws otherwise.
    const QString englishFile = english().at(QStringLiteral("2000"));
    const QString japaneseFile = japanese().at(QStringLiteral("2000"));
    QTest::newRow("1041") << 1041 << 1033 << 1041 << japaneseFile;
    QTest::newRow("1033 on a Japanese system") << 1033 << 1041 << 1033 << englishFile;
    QTest::newRow("0 on a Japanese system") << 0 << 1041 << 1041 << japaneseFile;
    QTest::newRow("0 on an English system") << 0 << 1033 << 1033 << englishFile;
    // From the rows: a shipped requested id wins; otherwise the system's id is used if shipped,
    // else 1033.
    QTest::newRow("0, system without language") << 0 << 0 << 1033 << englishFile;
    QTest::newRow("absent language on a Japanese system") << 2052 << 1041 << 1041 << japaneseFile;
    QTest::newRow("absent language, absent system language: 1033")
        << 2052 << 1036 << 1033 << englishFile;
}

void TestLanguageFiles::chooseProgramLanguage() {
    QFETCH(int, requested);
    QFETCH(int, system);
    QFETCH(int, expectedLcid);
    QFETCH(QString, fileMenu);
    // modLocale takes a callable for the system language id, which lets each row fake the system.
    modLocale locale([system] { return system; });
    locale.InitLocale(requested);
    QCOMPARE(locale.CurrentLCID(), expectedLcid);
    QCOMPARE(locale.GetString(2000), fileMenu);
    // The number after '#' selects the id, so the caption comes out in the chosen language rather
    // than as "&File".
    QCOMPARE(locale.TranslateCaption(QStringLiteral("&File#2000")), fileMenu);
    QVERIFY(!locale.GetString(0).isEmpty());
}

// The compiled Japanese file beside the program holds every English id with a text, so no
// caption of a window goes blank in Japanese.
void TestLanguageFiles::everyEnglishIdHasACompiledJapaneseText() {
    // The system reports 0, so only the requested 1041 decides the language.
    modLocale locale([] { return 0; });
    locale.InitLocale(1041);
    QCOMPARE(locale.CurrentLCID(), 1041);
    QStringList blank;
    for (const auto& [id, text] : english()) {
        // Only English ids that have text need a Japanese one.
        if (!text.isEmpty() && locale.GetString(id.toInt()).isEmpty())
            blank << id;
    }
    QVERIFY2(blank.isEmpty(), qPrintable("ids without Japanese text: " + blank.join(", ")));
    // Guards against a vacuous pass if the English source could not be read and the loop had
    // nothing to check.
    QVERIFY(english().size() > 1);
}

int runLanguageFilesTests(int argc, char** argv) {
    TestLanguageFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LanguageFiles.moc"
