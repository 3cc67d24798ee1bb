/*
 * Checks the robot catalogue's lookups against fixed tables: what information a variable name
 * yields for each model and class index, the kind lists and the patterns built from them, the
 * case-insensitive numbered prefixes, and the mapping between provider strings and models. Each
 * data-driven check is a pair, a _data slot that adds rows and a slot of the same name that
 * fetches one row at a time, so a new case is one more row. The everyKindIsReachable slot walks
 * every kind of both models, so it guards any edit to the kind tables, while the other slots pin
 * single entries by value or by position in a list.
 */
#include "core/robot/RobotCatalogue.h"

#include <QTest>

using pellor::RobotModel;
using pellor::TextOrId;
namespace Catalogue = pellor::RobotCatalogue;

// Registers RobotModel with Qt's meta-type system; QTest::addColumn<RobotModel> and QFETCH in the
// data-driven slots need this to store the enum in a row.
Q_DECLARE_METATYPE(RobotModel)

namespace {

// "id:362", "text:Palisk Controller" or "" for no information.
QString describe(const TextOrId& info) {
    // An id wins: when id() holds a value the text is never read, so rows expecting "id:..." say
    // nothing about any text that comes with it.
    if (const auto id = info.id())
        return QStringLiteral("id:%1").arg(*id);
    // No id and empty text means the catalogue knew nothing about the name, which the rows write
    // as an empty expected string.
    if (info.text().isEmpty())
        return QString();
    return QStringLiteral("text:") + info.text();
}

} // namespace

class TestRobotCatalogue : public QObject {
    Q_OBJECT

private slots:
    void information_data() {
        QTest::addColumn<RobotModel>("model");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        // P and T only shorten the rows.
        const auto P = RobotModel::Palisk;
        const auto T = RobotModel::Tarvik;
        QTest::newRow("Palisk integer") << P << 0 << "I12" << "id:362";
        QTest::newRow("Tarvik integer") << T << 0 << "I12" << "id:469";
        QTest::newRow("lower-case name matches nothing") << P << 0 << "i12" << "";
        QTest::newRow("lower-case name, Tarvik") << T << 0 << "i12" << "";
        QTest::newRow("kind without number") << P << 0 << "I" << "";
        QTest::newRow("IO is not I") << P << 0 << "IO3" << "id:370";
        QTest::newRow("IO is not I, Tarvik") << T << 0 << "IO3" << "id:477";
        QTest::newRow("Tarvik IOB") << T << 0 << "IOB2" << "id:478";
        QTest::newRow("IOB is no Palisk kind") << P << 0 << "IOB2" << "";
        QTest::newRow("anything may follow the first digit") << P << 0 << "I1X" << "id:362";
        // Tarvik's F pattern takes exactly one digit ("F[0-9]", pinned in kindPatterns), so "F7"
        // matches and "F12" does not, while the Palisk F row shows that model accepts longer
        // numbers.
        QTest::newRow("Tarvik F takes one digit") << T << 0 << "F7" << "id:470";
        QTest::newRow("Tarvik F with two digits") << T << 0 << "F12" << "";
        QTest::newRow("Palisk F with two digits") << P << 0 << "F12" << "id:363";
        QTest::newRow("Tarvik T with two digits") << T << 0 << "T55" << "";
        QTest::newRow("Tarvik S with one digit") << T << 0 << "S5" << "id:476";
        QTest::newRow("TOOL before T") << P << 0 << "TOOL1" << "id:371";
        QTest::newRow("underscore kind") << P << 0 << "_ARM1" << "id:379";
        // In class 0 @MAKER_NAME and @TYPE come back as fixed text, not an id; in class 2 the same
        // @TYPE gives an id, so the answer depends on the class as well as the name.
        QTest::newRow("maker name is a fixed text")
            << P << 0 << "@MAKER_NAME" << "text:KESTRIN CORPORATION";
        QTest::newRow("type in class 0 is a fixed text")
            << P << 0 << "@TYPE" << "text:Palisk Controller";
        QTest::newRow("type in class 2") << P << 2 << "@TYPE" << "id:410";
        // @TYPE_NAME must not be taken for @TYPE: a name without a star has to match in full,
        // which the "whole name" row of patterns_data checks directly.
        QTest::newRow("type name is not type") << P << 2 << "@TYPE_NAME" << "id:409";
        QTest::newRow("type name not in class 0") << P << 0 << "@TYPE_NAME" << "";
        QTest::newRow("@ kinds keep their letter case") << P << 0 << "@type" << "";
        QTest::newRow("WDIn in Palisk") << P << 0 << "WDIn4" << "id:374";
        QTest::newRow("WDIn not in Tarvik") << T << 0 << "WDIn4" << "";
        QTest::newRow("WDOut") << P << 0 << "WDOut3" << "id:375";
        QTest::newRow("hex error code Palisk") << P << 0 << "@ERROR_CODE_HEX" << "id:436";
        // The hex error code gives the same id for both models, while the I12 and IO3 rows give
        // each model its own id, so a shared id is not implied by a shared name.
        QTest::newRow("hex error code Tarvik") << T << 0 << "@ERROR_CODE_HEX" << "id:436";
        QTest::newRow("error code is not its hex twin") << T << 0 << "@ERROR_CODE" << "id:451";
        QTest::newRow("Tarvik robot error text") << T << 2 << "@ERROR_DESCRIPTION" << "id:452";
        QTest::newRow("Palisk task") << P << 1 << "@STOP" << "id:402";
        QTest::newRow("Tarvik task only") << T << 1 << "@ELAPSED_TIME" << "id:488";
        QTest::newRow("Tarvik task kind not in Palisk") << P << 1 << "@ELAPSED_TIME" << "";
        QTest::newRow("Tarvik tool") << T << 2 << "Tool1" << "id:532";
        QTest::newRow("Tarvik area") << T << 2 << "Area10" << "id:534";
        QTest::newRow("Palisk program") << P << 4 << "@CRC" << "id:426";
        QTest::newRow("Tarvik program") << T << 4 << "@CRC" << "id:535";
        QTest::newRow("class 3 Palisk") << P << 3 << "I12" << "";
        QTest::newRow("class 3 Tarvik") << T << 3 << "@CRC" << "";
        // -1 and 5 lie on either side of the class indexes the rows use, 0 to 4.
        QTest::newRow("class below range") << P << -1 << "I12" << "";
        QTest::newRow("class above range") << T << 5 << "I12" << "";
        QTest::newRow("empty name") << P << 0 << "" << "";
    }
    void information() {
        QFETCH(RobotModel, model);
        QFETCH(int, classIndex);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // describe folds id and text answers into one string so a single QString column can hold
        // either kind of expected result.
        QCOMPARE(describe(Catalogue::information(model, classIndex, name)), expected);
    }

    // A count of 0 marks a class with no kinds; its first and last columns are empty and go
    // unused, since the slot then expects only the placeholder entry.
    void kindLists_data() {
        QTest::addColumn<RobotModel>("model");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        QTest::newRow("Palisk 0") << RobotModel::Palisk << 0 << 36 << "I" << "WDOut";
        QTest::newRow("Palisk 1") << RobotModel::Palisk << 1 << 6 << "@STATUS" << "@STOP";
        QTest::newRow("Palisk 2") << RobotModel::Palisk << 2 << 22 << "@CURRENT_POSITION"
                                  << "@HIGH_CURRENT_TRANS";
        QTest::newRow("Palisk 3") << RobotModel::Palisk << 3 << 0 << "" << "";
        QTest::newRow("Palisk 4") << RobotModel::Palisk << 4 << 2 << "@ACTIVE" << "@CRC";
        // Tarvik's class 0 list starts with an @ kind and ends with a numbered one; kindPatterns
        // reads positions 0 and 31 to 39 of this same list, so reordering it moves those checks.
        QTest::newRow("Tarvik 0") << RobotModel::Tarvik << 0 << 44 << "@VERSION" << "IOF";
        QTest::newRow("Tarvik 1") << RobotModel::Tarvik << 1 << 8 << "@STATUS"
                                  << "@STATUS_DETAILS";
        QTest::newRow("Tarvik 2") << RobotModel::Tarvik << 2 << 45 << "@STATE" << "Area";
        QTest::newRow("Tarvik 3") << RobotModel::Tarvik << 3 << 0 << "" << "";
        QTest::newRow("Tarvik 4") << RobotModel::Tarvik << 4 << 1 << "@CRC" << "@CRC";
    }
    void kindLists() {
        QFETCH(RobotModel, model);
        QFETCH(int, classIndex);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The third argument is what the list holds alone when a class has no kinds; "none"
        // differs from every kind name, so the count-0 branch can tell it apart.
        const QStringList names = Catalogue::kindNames(model, classIndex, QStringLiteral("none"));
        if (count == 0) {
            QCOMPARE(names, QStringList{QStringLiteral("none")});
            return;
        }
        // For a class with kinds the placeholder must not appear: the size has to equal the kind
        // count exactly.
        QCOMPARE(names.size(), count);
        QCOMPARE(names.first(), first);
        QCOMPARE(names.last(), last);
        // removeDuplicates returns how many entries it dropped, so 0 proves the names are unique;
        // the copy is needed because names is const.
        QStringList unique = names;
        QCOMPARE(unique.removeDuplicates(), 0);
    }

    // Every kind of the catalogue finds itself: no kind earlier in its list hides it.
    void everyKindIsReachable() {
        // Walks both models and every class index below ClassCount; a class without kinds gives an
        // empty range and adds nothing.
        for (RobotModel model : {RobotModel::Palisk, RobotModel::Tarvik}) {
            for (int c = 0; c < Catalogue::ClassCount; ++c) {
                for (const pellor::VariableKind& kind : Catalogue::kinds(model, c)) {
                    // kind.name is a null-terminated char16_t string, which fromUtf16 reads up to
                    // its terminator.
                    QString name = QString::fromUtf16(kind.name);
                    // Numbered kinds match only with at least one digit after them ("I" alone
                    // finds nothing), so "1" is appended; @ kinds match their whole name and are
                    // looked up as they are.
                    if (!name.startsWith(u'@'))
                        name += u'1';
                    // Addresses are compared, not names, so the check fails whenever findKind
                    // returns an earlier kind whose pattern also accepts this name.
                    QCOMPARE(Catalogue::findKind(model, c, name), &kind);
                }
            }
        }
    }

    // The whole name is matched against the pattern: in these rows [0-9] takes exactly one ASCII
    // digit, the star takes any run of characters including none, and every other character must
    // match with the same letter case.
    void patterns_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");

        QTest::newRow("digits after kind") << "I12" << "I[0-9]*" << true;
        QTest::newRow("no digit") << "I" << "I[0-9]*" << false;
        QTest::newRow("one digit") << "F7" << "F[0-9]" << true;
        QTest::newRow("two digits for one") << "F12" << "F[0-9]" << false;
        QTest::newRow("whole name") << "@TYPE_NAME" << "@TYPE" << false;
        QTest::newRow("letter case") << "@type" << "@TYPE" << false;
        QTest::newRow("star alone") << "anything" << "*" << true;
        QTest::newRow("star matches none") << "" << "*" << true;
        // The star has to give characters back: in "a1bc2" it takes "bc" so the final [0-9] can
        // take "2"; in "a1bc" nothing is left for that digit and the match fails.
        QTest::newRow("star between digits") << "a1bc2" << "a[0-9]*[0-9]" << true;
        QTest::newRow("star then missing digit") << "a1bc" << "a[0-9]*[0-9]" << false;
        QTest::newRow("name longer than pattern") << "AB" << "A" << false;
        // U+0663 is a digit outside ASCII, and [0-9] rejects it.
        QTest::newRow("non-ASCII digit is no digit") << QString::fromUtf16(u"I\u0663") << "I[0-9]*"
                                                     << false;
    }
    void patterns() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(Catalogue::matches(name, pattern), matches);
    }

    // pattern() gives an @ kind its own name and a numbered kind its prefix followed by either
    // "[0-9]*" or a single "[0-9]", the second marking kinds limited to one digit.
    void kindPatterns() {
        const auto tarvik = Catalogue::kinds(RobotModel::Tarvik, 0);
        QStringList patterns;
        for (const pellor::VariableKind& kind : tarvik)
            patterns << Catalogue::pattern(kind);
        QCOMPARE(patterns.at(0), QStringLiteral("@VERSION"));
        QCOMPARE(patterns.at(31), QStringLiteral("I[0-9]*"));
        QCOMPARE(patterns.at(32), QStringLiteral("F[0-9]"));
        QCOMPARE(patterns.at(36), QStringLiteral("D[0-9]"));
        QCOMPARE(patterns.at(37), QStringLiteral("T[0-9]"));
        QCOMPARE(patterns.at(38), QStringLiteral("S[0-9]"));
        QCOMPARE(patterns.at(39), QStringLiteral("IO[0-9]*"));
    }

    // Order matters: the expected values in prefixIndex_data are positions in this list, for
    // example IO at 8, TOOL at 9 and WDOut at 21.
    void prefixes() {
        QStringList all;
        for (const char16_t* p : Catalogue::kindPrefixes())
            all << QString::fromUtf16(p);
        QCOMPARE(all, (QStringList{"I", "F", "V", "P", "J", "D", "T", "S", "IO", "TOOL", "AREA",
                                   "WORK", "_ITP", "_PAC", "_DIO", "_ARM", "_SRV", "_SPD", "_VIS",
                                   "_COM", "WDIn", "WDOut"}));
    }

    // Unlike information, prefixIndex ignores letter case ("i12", "io5", "WDOUT7" and "Tool1" all
    // find a prefix), and it needs a digit right after the prefix; -1 means no prefix fits.
    void prefixIndex_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");

        QTest::newRow("I") << "I12" << 0;
        QTest::newRow("lower case") << "i12" << 0;
        QTest::newRow("IO is not I") << "IO5" << 8;
        QTest::newRow("io lower case") << "io5" << 8;
        QTest::newRow("D") << "D5" << 5;
        QTest::newRow("S") << "S3" << 7;
        QTest::newRow("TOOL is not T") << "TOOL1" << 9;
        QTest::newRow("Tool of Tarvik") << "Tool1" << 9;
        QTest::newRow("AREA") << "AREA3" << 10;
        QTest::newRow("_ARM") << "_ARM1" << 15;
        QTest::newRow("_COM") << "_COM2" << 19;
        QTest::newRow("WDIn") << "WDIn2" << 20;
        QTest::newRow("WDOut upper case") << "WDOUT7" << 21;
        QTest::newRow("unknown kind") << "X5" << -1;
        QTest::newRow("IOB is not IO") << "IOB2" << -1;
        QTest::newRow("no digit") << "I" << -1;
        QTest::newRow("letter after prefix") << "IOx" << -1;
        // A prefix with nothing after it fits no entry, even though the text equals one.
        QTest::newRow("prefix alone") << "WDIn" << -1;
        QTest::newRow("empty") << "" << -1;
        // @ names have no entry in the prefix list and always give -1 in these rows.
        QTest::newRow("@ name") << "@MODE" << -1;
    }
    void prefixIndex() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(Catalogue::prefixIndex(name), index);
    }

    // modelOfProvider and isRobotProvider are checked together; rows whose robot column is false
    // still carry Tarvik, the model modelOfProvider returns for a string that names no model.
    void providers_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<RobotModel>("model");
        QTest::addColumn<bool>("robot");

        QTest::newRow("Palisk") << "QuarnProv.KESTRIN.Palisk" << RobotModel::Palisk << true;
        // Letter case is ignored across the whole provider string, the fixed part as well as the
        // model part.
        QTest::newRow("Palisk other case") << "quarnprov.kestrin.PALISK" << RobotModel::Palisk
                                           << true;
        QTest::newRow("Tarvik") << "QuarnProv.KESTRIN.Tarvik" << RobotModel::Tarvik << true;
        QTest::newRow("Tarvik other case") << "QUARNPROV.KESTRIN.TARVIK" << RobotModel::Tarvik
                                           << true;
        QTest::newRow("other provider") << "QuarnProv.Modbus" << RobotModel::Tarvik << false;
        QTest::newRow("empty") << "" << RobotModel::Tarvik << false;
        // The string has to match in full; a trailing space alone makes it unknown.
        QTest::newRow("Palisk with a space") << "QuarnProv.KESTRIN.Palisk " << RobotModel::Tarvik
                                             << false;
    }
    void providers() {
        QFETCH(QString, provider);
        QFETCH(RobotModel, model);
        QFETCH(bool, robot);
        QCOMPARE(Catalogue::modelOfProvider(provider), model);
        QCOMPARE(Catalogue::isRobotProvider(provider), robot);
    }

    // Only 0 gives the Palisk provider; 1 and a negative index both give the Tarvik string.
    void providerOfModel() {
        QCOMPARE(Catalogue::providerOfModel(0), QStringLiteral("QuarnProv.KESTRIN.Palisk"));
        QCOMPARE(Catalogue::providerOfModel(1), QStringLiteral("QuarnProv.KESTRIN.Tarvik"));
        QCOMPARE(Catalogue::providerOfModel(-3), QStringLiteral("QuarnProv.KESTRIN.Tarvik"));
    }
};

// qExec returns the number of failed test functions, 0 when all pass, so a caller can add the
// results of several suites.
int runRobotCatalogueTests(int argc, char** argv) {
    TestRobotCatalogue t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_RobotCatalogue.moc"
