/*
 * Tests how LaunchArguments::parse splits a command line into an action, the variant words and one
 * file, and how those words then pick a variant through StartUp::chooseVariant. The parse table
 * pins the rules. There are at most two positional words: the first is taken as a variant word
 * unless it looks like a file, and the second is always the file. Help and version override
 * everything else. A last test checks the usage and version texts.
 */
#include "core/app/LaunchArguments.h"
#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"

#include <QTest>

using pellor::LaunchArguments;

// Needed so that the Action enum can be a QTest data column.
Q_DECLARE_METATYPE(LaunchArguments::Action)

class TestLaunchArguments : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void fileDecidesTheVariantTogetherWithTheWordBeforeIt_data();
    void fileDecidesTheVariantTogetherWithTheWordBeforeIt();
    void usageNamesTheProgramAndEveryExitCode();
};

void TestLaunchArguments::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<LaunchArguments::Action>("action");
    QTest::addColumn<QStringList>("variantArguments");
    QTest::addColumn<QString>("file");

    using A = LaunchArguments::Action;
    QTest::newRow("nothing") << QStringList{} << A::Run << QStringList{} << QString();
    QTest::newRow("variant word") << QStringList{"OPC"} << A::Run << QStringList{"OPC"} << QString();
    QTest::newRow("variant word and file")
        << QStringList{"opcua", "/plant/Tovan.plr"} << A::Run << QStringList{"opcua"}
        << "/plant/Tovan.plr";
    QTest::newRow("a word that is no variant, then a file")
        << QStringList{"Pellor", "x.plr"} << A::Run << QStringList{"Pellor"} << "x.plr";
    QTest::newRow("empty quoted word, then a file")
        << QStringList{"", "/a/b.plr"} << A::Run << QStringList{""} << "/a/b.plr";
    // Once a first word is present, the second is taken as the file no matter what it looks like.
    QTest::newRow("second word taken as it is, whatever its name")
        << QStringList{"UPNP", "KESTRIN"} << A::Run << QStringList{"UPNP"} << "KESTRIN";
    // A lone argument counts as the file when it is an absolute path, contains a folder, ends in
    // .plr in any letter case or in .plx, or is a file URL. A file URL is turned into a local
    // path, with %20 decoded to a space. Any other lone argument is a variant word, even an empty
    // one or one that contains a space.
    QTest::newRow("file alone: an absolute path")
        << QStringList{"/home/ann/plant/OPC"} << A::Run << QStringList{} << "/home/ann/plant/OPC";
    QTest::newRow("file alone: a relative path with a folder")
        << QStringList{"plant/Pellor"} << A::Run << QStringList{} << "plant/Pellor";
    QTest::newRow("file alone: .plr in any letter case")
        << QStringList{"Plant.PLR"} << A::Run << QStringList{} << "Plant.PLR";
    QTest::newRow("file alone: an exported controller")
        << QStringList{"rc1.plx"} << A::Run << QStringList{} << "rc1.plx";
    QTest::newRow("file alone: a file URL")
        << QStringList{"file:///home/ann/My%20Plant.plr"} << A::Run << QStringList{}
        << "/home/ann/My Plant.plr";
    QTest::newRow("file URL after the variant word")
        << QStringList{"OPC", "file:///tmp/a.plr"} << A::Run << QStringList{"OPC"} << "/tmp/a.plr";
    // Only a dotted .plr ending marks a file.
    QTest::newRow("a word ending in plr without the dot is a word")
        << QStringList{"OPCplr"} << A::Run << QStringList{"OPCplr"} << QString();
    QTest::newRow("a quoted word with a space is a word")
        << QStringList{"OPC UA"} << A::Run << QStringList{"OPC UA"} << QString();
    // An empty second word yields no file but keeps the variant word.
    QTest::newRow("empty file after the variant word: none")
        << QStringList{"OPC", ""} << A::Run << QStringList{"OPC"} << QString();
    // Help and version discard the variant words and the file wherever they appear, and --help
    // wins over a later --version.
    QTest::newRow("--help") << QStringList{"--help"} << A::Help << QStringList{} << QString();
    QTest::newRow("-h after a variant") << QStringList{"OPC", "-h"} << A::Help << QStringList{}
                                        << QString();
    QTest::newRow("--version") << QStringList{"--version"} << A::Version << QStringList{}
                               << QString();
    QTest::newRow("--version after a file")
        << QStringList{"a.plr", "--version"} << A::Version << QStringList{} << QString();
    QTest::newRow("help before version wins")
        << QStringList{"--help", "--version"} << A::Help << QStringList{} << QString();
    // More than two positional words, or two words that both look like files, make the line
    // Invalid.
    QTest::newRow("three words") << QStringList{"OPC", "a.plr", "b.plr"} << A::Invalid
                                 << QStringList{} << QString();
    QTest::newRow("two files") << QStringList{"a.plr", "b.plr"} << A::Invalid << QStringList{}
                               << QString();
    // Options other than the help and version forms are not rejected; they are taken as the
    // variant word.
    QTest::newRow("another option is a word")
        << QStringList{"-v"} << A::Run << QStringList{"-v"} << QString();
}

void TestLaunchArguments::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(LaunchArguments::Action, action);
    QFETCH(QStringList, variantArguments);
    QFETCH(QString, file);

    const LaunchArguments launch = LaunchArguments::parse(arguments);
    QCOMPARE(launch.action(), action);
    QCOMPARE(launch.variantArguments(), variantArguments);
    QCOMPARE(launch.file(), file);
    // The error text is empty exactly when the line is valid. For an invalid line it names the
    // last argument.
    QCOMPARE(launch.errorString().isEmpty(), action != LaunchArguments::Action::Invalid);
    if (action == LaunchArguments::Action::Invalid)
        QVERIFY2(launch.errorString().contains(arguments.last()), qPrintable(launch.errorString()));
}

// The words before the file choose the variant exactly as they always did.
void TestLaunchArguments::fileDecidesTheVariantTogetherWithTheWordBeforeIt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("variantNumber");
    QTest::addColumn<int>("robotMode");
    QTest::addColumn<QString>("instanceName");

    // chooseVariant gets only the words before the file, plus the default name PellorConfig. No
    // word keeps variant 0 with that name, OPC picks variant 1 named VentorConfig, and kestrin in
    // lower case switches robot mode on. An unknown word leaves the instance name empty.
    QTest::newRow("file alone: Pellor with its instance name")
        << QStringList{"/plant/x.plr"} << 0 << 0 << "PellorConfig";
    QTest::newRow("OPC and a file: Ventor") << QStringList{"OPC", "/plant/x.plr"} << 1 << 0
                                            << "VentorConfig";
    QTest::newRow("kestrin and a file: robot mode")
        << QStringList{"kestrin", "x.plx"} << 0 << 1 << "PellorConfig";
    QTest::newRow("an unknown word and a file: no instance name")
        << QStringList{"Pellor", "x.plr"} << 0 << 0 << QString();
}

void TestLaunchArguments::fileDecidesTheVariantTogetherWithTheWordBeforeIt() {
    QFETCH(QStringList, arguments);
    QFETCH(int, variantNumber);
    QFETCH(int, robotMode);
    QFETCH(QString, instanceName);

    // Each row uses a fresh ProgramState, so no earlier row affects the choice.
    const LaunchArguments launch = LaunchArguments::parse(arguments);
    pellor::ProgramState state;
    const pellor::ProgramVariant variant = pellor::StartUp::chooseVariant(
        launch.variantArguments(), QStringLiteral("PellorConfig"), state);
    QCOMPARE(variant.number, variantNumber);
    QCOMPARE(variant.robotMode, robotMode);
    QCOMPARE(variant.instanceName, instanceName);
    // An instance guard exists exactly when the variant has an instance name.
    QCOMPARE(variant.hasInstanceGuard(), !instanceName.isEmpty());
    // Checks that the file is never absorbed into the variant words.
    QVERIFY(!launch.file().isEmpty());
}

// The first usage line is fixed text. Each variant word is searched for with a trailing space, and
// the newline before 1 requires that exit code to begin its own line. The version text is the
// program name, a space, the version and a newline.
void TestLaunchArguments::usageNamesTheProgramAndEveryExitCode() {
    const QString usage = LaunchArguments::usageText(QStringLiteral("PellorConfig"));
    QVERIFY(usage.startsWith(QStringLiteral("Usage: PellorConfig [VARIANT] [FILE]\n")));
    for (const char* word : {"OPC ", "OPCUA ", "UPNP ", "KESTRIN ", "--help", "--version"})
        QVERIFY2(usage.contains(QLatin1String(word)), word);
    for (const char* code : {"0 success", "\n1 the editor could not start", "2 a wrong command line"})
        QVERIFY2(usage.contains(QLatin1String(code)), code);
    QCOMPARE(LaunchArguments::versionText(QStringLiteral("PellorConfig"), QStringLiteral("1.2.3")),
             QStringLiteral("PellorConfig 1.2.3\n"));
}

// Returns the failure count of this class's test run to main.
int runLaunchArgumentsTests(int argc, char** argv) {
    TestLaunchArguments test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LaunchArguments.moc"
