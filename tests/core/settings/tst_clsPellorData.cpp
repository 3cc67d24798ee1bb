/*
 * Tests clsPellorData, which reads and writes one set of fields to a store chosen by a target
 * number. The stores are 1 for the variant's registry key, 3 for the editor profile in the config
 * folder and 4 for the Tovan server profile. Target 0 succeeds without touching anything and other
 * numbers fail. init gives each test a fresh SettingsEnvironment and FileRegistry. make builds
 * objects that live until cleanup and record every message id and style in m_messages. fields,
 * fillWithNonDefaults and copyStoredFields render, fill and predict field values, while setRaw and
 * raw plant and inspect single registry values.
 */
#include "core/app/ProgramVariant.h"
#include "core/registry/FileRegistry.h"
#include "core/settings/clsPellorData.h"
#include "core/profile/clsProfile.h"
#include "core/registry/clsRegKey.h"
#include "core/platform/Prompter.h"

#include "ScriptedPrompter.h"
#include "SettingsEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace pellor;

namespace {

// Plain ints so the variants can go into int data columns and compare with the int variant
// parameters of copyStoredFields.
constexpr int Pellor = ProgramVariant::Pellor;
constexpr int Ventor = ProgramVariant::Ventor;
constexpr int Kelvo = ProgramVariant::Kelvo;
constexpr int Tovan = ProgramVariant::Tovan;

// T or F keeps the boolean lines of fields short and matches the expected lists written by hand.
QString b(bool v) {
    return v ? "T" : "F";
}

// Every field as "name=value", in declaration order, so that a difference names the field.
QStringList fields(const clsPellorData& d) {
    // Indexes in this list are used by cleanupKeepsFieldsWithoutDefault: 0 to 4 are the window
    // fields, 5 is DataFilePath, 19 is RacEnabled and 26 is CoAPEnabled. Lists are joined with a
    // bar into a single line.
    return {
        "WindowState=" + QString::number(d.m_lWindowState),
        "FormLeft=" + QString::number(d.m_lFormLeft),
        "FormTop=" + QString::number(d.m_lFormTop),
        "FormWidth=" + QString::number(d.m_lFormWidth),
        "FormHeight=" + QString::number(d.m_lFormHeight),
        "DataFilePath=" + d.m_strDataFilePath,
        "ProcessPriority=" + QString::number(d.m_iProcessPriority),
        "LCID=" + QString::number(d.m_lLCID),
        "NotRepeatErr=" + b(d.m_bNotRepeatErr),
        "LogType=" + QString::number(d.m_iLogType),
        "FileName=" + d.m_strFileName,
        "UDPParam=" + d.m_strUDPParam,
        "LogLevel=" + QString::number(d.m_iLogLevel),
        "RACCapture=" + b(d.m_bRACCapture),
        "DcomEnabled=" + b(d.m_bDcomEnabled),
        "DDEEnabled=" + b(d.m_bDDEEnabled),
        "CORBAEnabled=" + b(d.m_bCORBAEnabled),
        "CORBAOption=" + d.m_strCORBAOption,
        "JNIEnabled=" + b(d.m_bJNIEnabled),
        "RacEnabled=" + b(d.m_bRacEnabled),
        "RacOpt=" + d.m_colRacOpt.join('|'),
        "OPCUAPortNumber=" + QString::number(d.m_lOPCUAPortNumber),
        "OPCUAEnaAnonymous=" + b(d.m_bOPCUAEnaAnonymous),
        "OPCUAEnaUserPw=" + b(d.m_bOPCUAEnaUserPw),
        "OPCUAUsername=" + d.m_strOPCUAUsername,
        "OPCUAPassword=" + d.m_strOPCUAPassword,
        "CoAPEnabled=" + b(d.m_bCoAPEnabled),
        "CoAPOpt=" + d.m_colCoAPOpt.join('|'),
        "OPCUAEnaServer=" + b(d.m_bOPCUAEnaServer),
    };
}

// Values unlike every default, with texts that a careless store would change.
void fillWithNonDefaults(clsPellorData& d) {
    d.m_lWindowState = 2;
    d.m_lFormLeft = -120;
    d.m_lFormTop = 300;
    d.m_lFormWidth = 12000;
    d.m_lFormHeight = 9000;
    // Non-ASCII letters, double quotes, an equals sign and a semicolon all in one path, each a
    // character an ini or registry text format could split on or escape.
    d.m_strDataFilePath = QStringLiteral("/home/ann/Prüf \"x\" = y;/Anlage 1.plr");
    // Priority 3 is stored as ProcessPriorityEx 3 and, through ToLegacyPriority, as legacy
    // ProcessPriority 1.
    d.m_iProcessPriority = 3;
    d.m_lLCID = 1041;
    d.m_bNotRepeatErr = true;
    // Log type 5 is stored as 7 (ToStoredLogType) and read back as 5.
    d.m_iLogType = 5;
    // Leading and trailing spaces must survive a store, so trimming on read or write would show up
    // here.
    d.m_strFileName = QStringLiteral(" /var/log/pellor.log ");
    d.m_strUDPParam = QStringLiteral("192.168.0.9:5197");
    d.m_iLogLevel = 4;
    d.m_bRACCapture = true;
    d.m_bDcomEnabled = false;
    d.m_bDDEEnabled = true;
    d.m_bCORBAEnabled = true;
    d.m_strCORBAOption = QStringLiteral("'-ORBInitRef x'");
    d.m_bJNIEnabled = false;
    d.m_bRacEnabled = true;
    // Three entries, so the registry gets RACServerCount 3 and RACS1 to RACS3.
    d.m_colRacOpt = {"10.0.0.1,5000,1", "10.0.0.2,5000,2", "10.0.0.3,5001,3"};
    d.m_lOPCUAPortNumber = 4841;
    d.m_bOPCUAEnaAnonymous = true;
    d.m_bOPCUAEnaUserPw = true;
    d.m_strOPCUAUsername = QStringLiteral("operator");
    // Spaces at both ends plus equals, quote and semicolon characters inside one password.
    d.m_strOPCUAPassword = QStringLiteral(" p@ss=w\"rd; ");
    d.m_bCoAPEnabled = true;
    d.m_colCoAPOpt = {"coap://10.0.0.5"};
    d.m_bOPCUAEnaServer = false;
}

// The fields each store holds, copied from the object written into a fresh one.
void copyStoredFields(const clsPellorData& from, clsPellorData& to, int target, int variant) {
    // Only the editor profile (target 3) holds the window placement.
    if (target == 3) {
        to.m_lWindowState = from.m_lWindowState;
        to.m_lFormLeft = from.m_lFormLeft;
        to.m_lFormTop = from.m_lFormTop;
        to.m_lFormWidth = from.m_lFormWidth;
        to.m_lFormHeight = from.m_lFormHeight;
    }
    // Every store keeps the document path and logging fields.
    to.m_strDataFilePath = from.m_strDataFilePath;
    to.m_iProcessPriority = from.m_iProcessPriority;
    to.m_lLCID = from.m_lLCID;
    to.m_bNotRepeatErr = from.m_bNotRepeatErr;
    to.m_iLogType = from.m_iLogType;
    to.m_strFileName = from.m_strFileName;
    to.m_strUDPParam = from.m_strUDPParam;
    to.m_iLogLevel = from.m_iLogLevel;
    // Tovan stores the OPC UA fields in place of the server switches and lists, so it returns
    // before them.
    if (variant == Tovan) {
        to.m_lOPCUAPortNumber = from.m_lOPCUAPortNumber;
        to.m_bOPCUAEnaAnonymous = from.m_bOPCUAEnaAnonymous;
        to.m_bOPCUAEnaUserPw = from.m_bOPCUAEnaUserPw;
        to.m_strOPCUAUsername = from.m_strOPCUAUsername;
        to.m_strOPCUAPassword = from.m_strOPCUAPassword;
        to.m_bOPCUAEnaServer = from.m_bOPCUAEnaServer;
        return;
    }
    to.m_bRACCapture = from.m_bRACCapture;
    to.m_bDcomEnabled = from.m_bDcomEnabled;
    to.m_bDDEEnabled = from.m_bDDEEnabled;
    to.m_bCORBAEnabled = from.m_bCORBAEnabled;
    to.m_strCORBAOption = from.m_strCORBAOption;
    to.m_bJNIEnabled = from.m_bJNIEnabled;
    // The RAC and CoAP switches come back only for Pellor. For Ventor and Kelvo the expected
    // object keeps its defaults, even though Ventor writes the switches.
    if (variant == Pellor) {
        to.m_bRacEnabled = from.m_bRacEnabled;
        to.m_bCoAPEnabled = from.m_bCoAPEnabled;
        if (target == 1) { // the lists live in the registry only
            to.m_colRacOpt = from.m_colRacOpt;
            to.m_colCoAPOpt = from.m_colCoAPOpt;
        }
    }
}

} // namespace

// QTest runs each private slot between init and cleanup, and each _data slot supplies rows to the
// slot of the same name.
class TestPellorData : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsAfterConstruction();
    void cleanupKeepsFieldsWithoutDefault();
    void conversions_data();
    void conversions();
    void storeLocations();
    void targetsWithoutStore_data();
    void targetsWithoutStore();
    void roundTrip_data();
    void roundTrip();

    void registryLayoutAndTypes();
    void registryReadStopsWithoutDataPath_data();
    void registryReadStopsWithoutDataPath();
    void registryBadExtensionShows542AndStops();
    void storedLogType_data();
    void storedLogType();
    void legacyPriorityIsConvertedAndBothAreSaved();
    void registryPriorityOutOfRangeKeepsField();
    void optionListsReadUpToFirstGap();
    void saveWithEmptyListsRemovesOldEntries();
    void ventorWritesServerSwitchesButNeverReadsThem();
    void registryLcidAbove32767FailsTheRead();
    void registryValueOfWrongKindFailsTheRead();
    void missingKeyIsCreatedOnRead();
    void corruptRegistryFileFailsAndIsKept();
    void deleteRegInfo();
    void deleteRegInfoForTovanWritesCertPath();
    void tovanLegacyRegistryValuesServeAsDefaults();

    void editorProfileDefaults();
    void editorProfilePriorityRules_data();
    void editorProfilePriorityRules();
    void editorProfileDoesNotReadListsSoNothingDoubles();
    void editorProfileRewritesOnlyItsSections();
    void profileConversionErrorEndsTheRead();
    void serverProfileBooleansAndDefaults();
    void serverProfilePriorityRules_data();
    void serverProfilePriorityRules();
    void serverProfileBadExtensionShows542();
    void serverProfileKeepsOnlyItsSections();
    void passwordProfilesAreOwnerOnly();
    void serverProfileFolder();
    void refusedValueFailsTheWrite();
    void messageGoesThroughThePrompter();

private:
    clsPellorData* make(int variant);
    void setRaw(const QString& keyPath, const QString& name, const QVariant& value);
    QVariant raw(const QString& keyPath, const QString& name);
    // Where the Tovan server profile sits while the Tovan environment setting is unset: an OPCUA
    // folder under the common folder.
    QString serverProfile() const { return m_env->commonFolder() + "/OPCUA/Tovan.ini"; }

    std::unique_ptr<SettingsEnvironment> m_env;
    std::unique_ptr<FileRegistry> m_registry;
    // Owns every object from make so the returned raw pointers stay valid until cleanup.
    std::vector<std::unique_ptr<clsPellorData>> m_objects;
    // Every message raised by any object from make, as id and style; cleared in init.
    QList<std::pair<int, int>> m_messages;
};

// Runs before each test function and each data row, so no test sees another's registry file or
// profiles. QVERIFY stops the test when the environment cannot be set up.
void TestPellorData::init() {
    m_env = std::make_unique<SettingsEnvironment>();
    QVERIFY(m_env->isValid());
    m_registry = std::make_unique<FileRegistry>(m_env->registryPath());
    m_messages.clear();
}

// Objects go first because they refer to the registry, and the registry goes before the
// environment whose folder holds its file.
void TestPellorData::cleanup() {
    m_objects.clear();
    m_registry.reset();
    m_env.reset();
}

// The callback appends each message id and style to m_messages instead of showing anything, so
// tests can assert which messages a read raised.
clsPellorData* TestPellorData::make(int variant) {
    m_objects.push_back(
        std::make_unique<clsPellorData>(*m_registry, variant, [this](int id, int style) {
            m_messages.append({id, style});
        }));
    return m_objects.back().get();
}

// Creates the key if needed and writes one value whose registry type follows the QVariant type.
// QCOMPARE inside a helper returns only from the helper, so a failure is recorded but the calling
// test carries on.
void TestPellorData::setRaw(const QString& keyPath, const QString& name, const QVariant& value) {
    clsRegKey key(*m_registry);
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, keyPath), 0);
    QCOMPARE(key.SetValue(value, name), 0);
}

// Gives the text <missing> when the key cannot be opened. The tests that expect <missing> for a
// removed value rely on QueryValue leaving the variant unchanged when the name is absent.
QVariant TestPellorData::raw(const QString& keyPath, const QString& name) {
    clsRegKey key(*m_registry);
    QVariant value = QStringLiteral("<missing>");
    if (key.OpenReg(HKEY_CLASSES_ROOT, keyPath, RegAccess::Read) == 0)
        key.QueryValue(value, name);
    return value;
}

// Fresh-object values in fields order. The window fields start at 0 here, while reading a missing
// editor profile sets them to 200, 200, 9600 and 7200.
void TestPellorData::defaultsAfterConstruction() {
    const clsPellorData* d = make(Pellor);
    const QStringList expected = {"WindowState=0",
                                  "FormLeft=0",
                                  "FormTop=0",
                                  "FormWidth=0",
                                  "FormHeight=0",
                                  "DataFilePath=",
                                  "ProcessPriority=2",
                                  "LCID=1024",
                                  "NotRepeatErr=F",
                                  "LogType=2",
                                  "FileName=",
                                  "UDPParam=127.0.0.1:5196",
                                  "LogLevel=1",
                                  "RACCapture=F",
                                  "DcomEnabled=T",
                                  "DDEEnabled=F",
                                  "CORBAEnabled=F",
                                  "CORBAOption=",
                                  "JNIEnabled=T",
                                  "RacEnabled=F",
                                  "RacOpt=",
                                  "OPCUAPortNumber=4890",
                                  "OPCUAEnaAnonymous=F",
                                  "OPCUAEnaUserPw=F",
                                  "OPCUAUsername=",
                                  "OPCUAPassword=",
                                  "CoAPEnabled=F",
                                  "CoAPOpt=",
                                  "OPCUAEnaServer=T"};
    QCOMPARE(fields(*d), expected);
}

// Cleanup must reset everything except the window fields, DataFilePath and the two server switches
// (indexes 0 to 5, 19 and 26). The lists at 20 and 27 still go back to empty. The kept values come
// from a second object filled the same way.
void TestPellorData::cleanupKeepsFieldsWithoutDefault() {
    clsPellorData* d = make(Pellor);
    fillWithNonDefaults(*d);
    d->Cleanup();
    QStringList expected = fields(*make(Pellor)); // the defaults ...
    clsPellorData* filled = make(Pellor);
    fillWithNonDefaults(*filled);
    const QStringList before = fields(*filled);
    for (const int kept : {0, 1, 2, 3, 4, 5, 19, 26}) // ... except the fields without one
        expected[kept] = before.at(kept);
    QCOMPARE(fields(*d), expected);
}

// ToLegacy maps 0 to 5 onto 0, 1, 1, 1, 2, 3 and anything else to 1. FromLegacy maps 0 to 3 onto
// 0, 2, 4, 5 and anything else to 2, so 3 goes to legacy 1 and comes back as 2. Log types up to 4
// are stored unchanged, 5 and 6 become 7 and 8, and reading maps 6 to 4 and 7 to 5.
void TestPellorData::conversions_data() {
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");

    QTest::newRow("to legacy priority")
        << "ToLegacy" << QList<int>{0, 1, 2, 3, 4, 5, -1, 6} << QList<int>{0, 1, 1, 1, 2, 3, 1, 1};
    QTest::newRow("from legacy priority")
        << "FromLegacy" << QList<int>{0, 1, 2, 3, 4, -1} << QList<int>{0, 2, 4, 5, 2, 2};
    QTest::newRow("log type stored")
        << "ToStored" << QList<int>{0, 4, 5, 6} << QList<int>{0, 4, 7, 8};
    QTest::newRow("log type read")
        << "FromStored" << QList<int>{0, 5, 6, 7} << QList<int>{0, 5, 4, 5};
}

void TestPellorData::conversions() {
    QFETCH(QString, conversion);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);
    QList<int> actual;
    for (const int v : in) {
        if (conversion == "ToLegacy")
            actual.append(clsPellorData::ToLegacyPriority(v));
        else if (conversion == "FromLegacy")
            actual.append(clsPellorData::FromLegacyPriority(v));
        else if (conversion == "ToStored")
            actual.append(clsPellorData::ToStoredLogType(v));
        else
            actual.append(clsPellorData::FromStoredLogType(v));
    }
    QCOMPARE(actual, out);
}

void TestPellorData::storeLocations() {
    const QString config = m_env->configFolder();
    // The Pellor editor profile carries test_settings, the same name the registry write stores as
    // App.EXEName, while the other variants use their own Config.ini names.
    QCOMPARE(make(Pellor)->appProfilePath(), config + "/test_settings.ini");
    QCOMPARE(make(Ventor)->appProfilePath(), config + "/VentorConfig.ini");
    QCOMPARE(make(Kelvo)->appProfilePath(), config + "/KelvoConfig.ini");
    QCOMPARE(make(Tovan)->appProfilePath(), config + "/TovanConfig.ini");
    QCOMPARE(make(Pellor)->registryKeyPath(), QString("Software\\Pellor"));
    QCOMPARE(make(Ventor)->registryKeyPath(), QString("Software\\Ventor"));
    QCOMPARE(make(Kelvo)->registryKeyPath(), QString("Software\\Kelvo"));
    QCOMPARE(make(Tovan)->registryKeyPath(), QString("Software\\Tovan"));
    QCOMPARE(make(Tovan)->serverProfilePath(), serverProfile());
    // Once the Tovan setting names a folder, the server profile is Tovan.ini inside that folder.
    m_env->set("Tovan", m_env->path("tovan/"));
    QCOMPARE(make(Tovan)->serverProfilePath(), m_env->path("tovan/Tovan.ini"));
}

// Target 0 is accepted and every other number refused. In both cases no field changes and the
// environment folder stays empty, so nothing was written or created.
void TestPellorData::targetsWithoutStore_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("result");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("5") << 5 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestPellorData::targetsWithoutStore() {
    QFETCH(int, target);
    QFETCH(bool, result);
    clsPellorData* d = make(Tovan);
    fillWithNonDefaults(*d);
    const QStringList before = fields(*d);
    QCOMPARE(d->WriteInfo(target), result);
    QCOMPARE(d->ReadInfo(target), result);
    QCOMPARE(d->Initialize(target), result);
    QCOMPARE(fields(*d), before);
    QCOMPARE(QDir(m_env->path(".")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

// Registry rows cover the three registry variants. Tovan is tested only through its two profile
// stores.
void TestPellorData::roundTrip_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("target");
    QTest::newRow("Pellor registry") << Pellor << 1;
    QTest::newRow("Ventor registry") << Ventor << 1;
    QTest::newRow("Kelvo registry") << Kelvo << 1;
    QTest::newRow("Pellor editor profile") << Pellor << 3;
    QTest::newRow("Ventor editor profile") << Ventor << 3;
    QTest::newRow("Kelvo editor profile") << Kelvo << 3;
    QTest::newRow("Tovan editor profile") << Tovan << 3;
    QTest::newRow("Tovan server profile") << Tovan << 4;
}

// Writes a filled object to one store and reads it into a fresh object. The result is compared
// with copyStoredFields' prediction, then the read object is written back and the file must be
// byte-identical.
void TestPellorData::roundTrip() {
    QFETCH(int, variant);
    QFETCH(int, target);

    clsPellorData* written = make(variant);
    fillWithNonDefaults(*written);
    if (target == 1)
        QCOMPARE(written->DeleteRegInfo(), 0);
    QVERIFY(written->WriteInfo(target));

    clsPellorData* read = make(variant);
    // Reads the legacy Tovan registry values first, the same order
    // tovanLegacyRegistryValuesServeAsDefaults uses before ReadInfo(4).
    if (variant == Tovan && target == 4)
        read->ReadReadTovanRegInfo();
    QVERIFY(read->ReadInfo(target));
    clsPellorData* expected = make(variant);
    copyStoredFields(*written, *expected, target, variant);
    QCOMPARE(fields(*read), fields(*expected));
    // A clean round trip must raise no message, so any stored path that fails the check would show
    // up here.
    QVERIFY(m_messages.isEmpty());

    // Written a second time from what was read, the store holds the same.
    const QByteArray file = target == 1   ? SettingsEnvironment::readFile(m_env->registryPath())
                            : target == 3 ? SettingsEnvironment::readFile(read->appProfilePath())
                                          : SettingsEnvironment::readFile(serverProfile());
    // Empties the key again so the second registry write is built from the read object alone.
    if (target == 1)
        QCOMPARE(read->DeleteRegInfo(), 0);
    read->m_colRacOpt = written->m_colRacOpt; // in the editor, the registry read brings them
    read->m_colCoAPOpt = written->m_colCoAPOpt;
    // Ventor and Kelvo do not read the server switches back. Their rewrite would store false where
    // the first write stored true, so the bytes are compared only for Pellor and the profile
    // stores.
    if (target != 1 || variant == Pellor) {
        QVERIFY(read->WriteInfo(target));
        const QByteArray again = target == 1 ? SettingsEnvironment::readFile(m_env->registryPath())
                                 : target == 3
                                     ? SettingsEnvironment::readFile(read->appProfilePath())
                                     : SettingsEnvironment::readFile(serverProfile());
        QCOMPARE(again, file);
    }
}

void TestPellorData::registryLayoutAndTypes() {
    clsPellorData* d = make(Pellor);
    fillWithNonDefaults(*d);
    d->m_colCoAPOpt = {"c1", "c2"};
    QCOMPARE(d->DeleteRegInfo(), 0);
    QVERIFY(d->WriteInfo(1));

    clsRegKey key(*m_registry);
    QCOMPARE(key.OpenReg(HKEY_CLASSES_ROOT, "Software\\Pellor", RegAccess::Read), 0);
    QStringList names;
    QCOMPARE(key.EnumValueNames(names), 0);
    const QStringList expected = {"DataPath",
                                  "App.Path",
                                  "App.EXEName",
                                  "ProcessPriorityEx",
                                  "ProcessPriority",
                                  "LCID",
                                  "NotRepeatError",
                                  "LogType",
                                  "FileName",
                                  "UDPLogParam",
                                  "LogLevel",
                                  "RACCapture",
                                  "DCOMEnabled",
                                  "DDEEnabled",
                                  "CORBAEnabled",
                                  "CORBAOption",
                                  "JNIEnabled",
                                  "RACServerEnabled",
                                  "RACServerCount",
                                  "RACS1",
                                  "RACS2",
                                  "RACS3",
                                  "CoAPServerEnabled",
                                  "CoAPServerCount",
                                  "CoAPS1",
                                  "CoAPS2"};
    QCOMPARE(names, expected);
    const QStringList texts = {"DataPath",    "App.Path",    "App.EXEName", "FileName",
                               "UDPLogParam", "CORBAOption", "RACS1",       "RACS2",
                               "RACS3",       "CoAPS1",      "CoAPS2"};
    for (const QString& name : names) {
        quint32 type = 0;
        QCOMPARE(m_registry->queryValue(key.m_hKey(), name, &type, nullptr), 0);
        QCOMPARE(type, texts.contains(name) ? RegType::Sz : RegType::Dword);
    }
    QCOMPARE(raw("Software\\Pellor", "NotRepeatError"), QVariant(-1));
    QCOMPARE(raw("Software\\Pellor", "JNIEnabled"), QVariant(0));
    QCOMPARE(raw("Software\\Pellor", "LogType"), QVariant(7));
    QCOMPARE(raw("Software\\Pellor", "ProcessPriorityEx"), QVariant(3));
    QCOMPARE(raw("Software\\Pellor", "ProcessPriority"), QVariant(1));
    QCOMPARE(raw("Software\\Pellor", "RACServerCount"), QVariant(3));
    QCOMPARE(raw("Software\\Pellor", "App.EXEName"), QVariant(QString("test_settings")));
    QCOMPARE(raw("Software\\Pellor", "App.Path"), QVariant(QCoreApplication::applicationDirPath()));
}

void TestPellorData::registryReadStopsWithoutDataPath_data() {
    QTest::addColumn<bool>("emptyValue");
    QTest::newRow("no DataPath") << false;
    QTest::newRow("empty DataPath") << true;
}

// A missing or empty DataPath still lets the read succeed but stops it before the other values.
// LCID stays 1024, the RAC switch and list stay empty, and the path already in the object is not
// cleared.
void TestPellorData::registryReadStopsWithoutDataPath() {
    QFETCH(bool, emptyValue);
    if (emptyValue)
        setRaw("Software\\Pellor", "DataPath", QString(""));
    setRaw("Software\\Pellor", "LCID", 1041);
    setRaw("Software\\Pellor", "RACServerEnabled", true);
    setRaw("Software\\Pellor", "RACS1", QString("r"));
    clsPellorData* d = make(Pellor);
    d->m_strDataFilePath = "from/editor/profile.plr";
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(d->m_lLCID, 1024);
    QCOMPARE(d->m_strDataFilePath, QString("from/editor/profile.plr"));
    QVERIFY(!d->m_bRacEnabled);
    QVERIFY(d->m_colRacOpt.isEmpty());
}

// A DataPath ending in .PLR is rejected. The path is cleared, LCID is not read, a warning is
// logged and message 542 is raised once with the Exclamation style, yet ReadInfo still returns
// true.
void TestPellorData::registryBadExtensionShows542AndStops() {
    setRaw("Software\\Pellor", "DataPath", QString("/d/Pellor.PLR"));
    setRaw("Software\\Pellor", "LCID", 1041);
    clsPellorData* d = make(Pellor);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Stored document path.*"));
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(d->m_strDataFilePath, QString());
    QCOMPARE(d->m_lLCID, 1024);
    const QList<std::pair<int, int>> expected = {{542, MessageStyle::Exclamation}};
    QCOMPARE(m_messages, expected);
}

void TestPellorData::storedLogType_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("field");
    // Stored values 0 to 5 read back as themselves.
    for (const int v : {0, 1, 2, 3, 4, 5})
        QTest::addRow("stored %d", v) << v << v;
    QTest::newRow("stored 6") << 6 << 4;
    QTest::newRow("stored 7") << 7 << 5;
}

// One stored number goes through all three stores, and each must give the same field through
// FromStoredLogType.
void TestPellorData::storedLogType() {
    QFETCH(int, stored);
    QFETCH(int, field);

    setRaw("Software\\Pellor", "DataPath", QString("a.plr"));
    setRaw("Software\\Pellor", "LogType", stored);
    clsPellorData* d = make(Pellor);
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(int(d->m_iLogType), field);

    // The editor profile keeps registry values in a section named after the full key path.
    clsProfile editor;
    editor.setFileName(d->appProfilePath());
    QDir().mkpath(m_env->configFolder());
    QVERIFY(editor.WriteString("HKEY_CLASSES_ROOT\\Software\\Pellor", "LogType",
                               QString::number(stored)));
    clsPellorData* fromProfile = make(Pellor);
    QVERIFY(fromProfile->ReadInfo(3));
    QCOMPARE(int(fromProfile->m_iLogType), field);

    clsProfile server;
    server.setFileName(serverProfile());
    QDir().mkpath(m_env->commonFolder() + "/OPCUA");
    QVERIFY(server.WriteString("Log", "LogType", QString::number(stored)));
    clsPellorData* tovan = make(Tovan);
    QVERIFY(tovan->ReadInfo(4));
    QCOMPARE(int(tovan->m_iLogType), field);
}

// Only the legacy value 2 exists, so FromLegacyPriority turns it into 4. The save then writes
// ProcessPriorityEx 4 and, through ToLegacyPriority, legacy 2 again.
void TestPellorData::legacyPriorityIsConvertedAndBothAreSaved() {
    setRaw("Software\\Pellor", "DataPath", QString("a.plr"));
    setRaw("Software\\Pellor", "ProcessPriority", 2);
    clsPellorData* d = make(Pellor);
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(int(d->m_iProcessPriority), 4);
    QCOMPARE(d->DeleteRegInfo(), 0);
    QVERIFY(d->WriteInfo(1));
    QCOMPARE(raw("Software\\Pellor", "ProcessPriorityEx"), QVariant(4));
    QCOMPARE(raw("Software\\Pellor", "ProcessPriority"), QVariant(2));
}

// ProcessPriorityEx 9 lies outside 0 to 5, so the field keeps the 1 set before the read, even
// though legacy 3 would convert to 5.
void TestPellorData::registryPriorityOutOfRangeKeepsField() {
    setRaw("Software\\Pellor", "DataPath", QString("a.plr"));
    setRaw("Software\\Pellor", "ProcessPriorityEx", 9);
    setRaw("Software\\Pellor", "ProcessPriority", 3);
    clsPellorData* d = make(Pellor);
    d->m_iProcessPriority = 1;
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(int(d->m_iProcessPriority), 1); // the legacy value is not consulted
}

// The count of 5 does not end the read. Entries are taken from RACS1 upward and stop at the first
// missing number, so RACS4 is never reached. CoAPS1 is read even with no CoAPServerCount present.
void TestPellorData::optionListsReadUpToFirstGap() {
    setRaw("Software\\Pellor", "DataPath", QString("a.plr"));
    setRaw("Software\\Pellor", "RACServerCount", 5);
    setRaw("Software\\Pellor", "RACS1", QString("one"));
    setRaw("Software\\Pellor", "RACS2", QString("two"));
    setRaw("Software\\Pellor", "RACS4", QString("four"));
    setRaw("Software\\Pellor", "CoAPS1", QString("c"));
    clsPellorData* d = make(Pellor);
    d->m_colRacOpt = {"kept"}; // the reader appends
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(d->m_colRacOpt, QStringList({"kept", "one", "two"}));
    QCOMPARE(d->m_colCoAPOpt, QStringList({"c"}));
}

// After DeleteRegInfo, the save writes counts of 0 and no list entries. Values it does not write,
// here RACS1, CoAPS7 and Locale, are gone afterwards.
void TestPellorData::saveWithEmptyListsRemovesOldEntries() {
    setRaw("Software\\Pellor", "RACS1", QString("old"));
    setRaw("Software\\Pellor", "CoAPS7", QString("old"));
    setRaw("Software\\Pellor", "Locale", 1041);
    clsPellorData* d = make(Pellor);
    d->m_strDataFilePath = "a.plr";
    QCOMPARE(d->DeleteRegInfo(), 0);
    QVERIFY(d->WriteInfo(1));
    QCOMPARE(raw("Software\\Pellor", "RACServerCount"), QVariant(0));
    QCOMPARE(raw("Software\\Pellor", "CoAPServerCount"), QVariant(0));
    for (const char* gone : {"RACS1", "CoAPS7", "Locale"})
        QCOMPARE(raw("Software\\Pellor", gone), QVariant(QString("<missing>")));
}

// Ventor writes RACServerEnabled as -1 for true, CoAPServerEnabled and the RACS entries. A read
// still leaves both switches false and the list empty, even when they were true before it.
void TestPellorData::ventorWritesServerSwitchesButNeverReadsThem() {
    clsPellorData* d = make(Ventor);
    d->m_strDataFilePath = "v.plr";
    d->m_bRacEnabled = true;
    d->m_colRacOpt = {"r"};
    QCOMPARE(d->DeleteRegInfo(), 0);
    QVERIFY(d->WriteInfo(1));
    QCOMPARE(raw("Software\\Ventor", "RACServerEnabled"), QVariant(-1));
    QCOMPARE(raw("Software\\Ventor", "CoAPServerEnabled"), QVariant(0));
    QCOMPARE(raw("Software\\Ventor", "RACS1"), QVariant(QString("r")));

    clsPellorData* read = make(Ventor);
    read->m_bRacEnabled = true;
    read->m_bCoAPEnabled = true;
    QVERIFY(read->ReadInfo(1));
    QVERIFY(!read->m_bRacEnabled);
    QVERIFY(!read->m_bCoAPEnabled);
    QVERIFY(read->m_colRacOpt.isEmpty());
    // After a read, the next save stores them as False.
    QCOMPARE(read->DeleteRegInfo(), 0);
    QVERIFY(read->WriteInfo(1));
    QCOMPARE(raw("Software\\Ventor", "RACServerEnabled"), QVariant(0));
}

// LCID must be at most 32767. At 32768 the read fails with a warning after ProcessPriorityEx has
// already been taken but before LCID changes. 32767 itself is accepted.
void TestPellorData::registryLcidAbove32767FailsTheRead() {
    setRaw("Software\\Pellor", "DataPath", QString("a.plr"));
    setRaw("Software\\Pellor", "ProcessPriorityEx", 5);
    setRaw("Software\\Pellor", "LCID", 32768);
    clsPellorData* d = make(Pellor);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Registry value LCID.*"));
    QVERIFY(!d->ReadInfo(1));
    QCOMPARE(int(d->m_iProcessPriority), 5); // read before the failure
    QCOMPARE(d->m_lLCID, 1024);
    setRaw("Software\\Pellor", "LCID", 32767);
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(d->m_lLCID, 32767);
}

// A numeric value stored as the text 3 is accepted. The text verbose fails the read, and a binary
// value makes ReadRegInfo return RegError::InvalidData.
void TestPellorData::registryValueOfWrongKindFailsTheRead() {
    setRaw("Software\\Pellor", "DataPath", QString("a.plr"));
    setRaw("Software\\Pellor", "LogLevel", QString("3")); // a number as text is read
    clsPellorData* d = make(Pellor);
    QVERIFY(d->ReadInfo(1));
    QCOMPARE(int(d->m_iLogLevel), 3);
    setRaw("Software\\Pellor", "LogLevel", QString("verbose"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Registry value LogLevel.*"));
    QVERIFY(!d->ReadInfo(1));
    setRaw("Software\\Pellor", "LogLevel", QByteArray("\1"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Registry value LogLevel.*"));
    QCOMPARE(d->ReadRegInfo(), RegError::InvalidData);
}

// Reading a variant that has no key yet succeeds and leaves an empty section for the key in the
// registry file.
void TestPellorData::missingKeyIsCreatedOnRead() {
    clsPellorData* d = make(Kelvo);
    QVERIFY(d->ReadInfo(1));
    QVERIFY(SettingsEnvironment::readFile(m_env->registryPath())
                .contains("[HKEY_CLASSES_ROOT\\Software\\Kelvo]\n"));
}

// The file is cut off inside a key name on its second line.
void TestPellorData::corruptRegistryFileFailsAndIsKept() {
    const QByteArray corrupt = "Windows Registry Editor Version 5.00\n[HKEY_CLASSES_ROOT\\Soft";
    QVERIFY(SettingsEnvironment::writeFile(m_env->registryPath(), corrupt));
    clsPellorData* d = make(Pellor);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Registry file cannot be parsed.*"));
    QVERIFY(!d->ReadInfo(1));
    QVERIFY(d->DeleteRegInfo() != 0);
    // Read, delete and write all fail on the broken file, and none of them rewrites it.
    QVERIFY(!d->WriteInfo(1));
    QCOMPARE(SettingsEnvironment::readFile(m_env->registryPath()), corrupt);
    // lastError carries the file path and line number of the parse failure.
    QCOMPARE(m_registry->lastError(),
             m_env->registryPath() + ", line 2: missing \"]\" after the key name");
}

// DeleteRegInfo removes every value of the key, including Foreign, which the class never writes,
// but leaves subkeys and their values. EnumValueNames is expected to replace the list it is given,
// hence the placeholder x.
void TestPellorData::deleteRegInfo() {
    clsPellorData* d = make(Pellor);
    QCOMPARE(d->DeleteRegInfo(), 0); // no key yet: it is created, and holds nothing
    setRaw("Software\\Pellor", "Locale", 1041);
    setRaw("Software\\Pellor", "Foreign", QString("x"));
    setRaw("Software\\Pellor\\Sub", "Kept", QString("k"));
    QCOMPARE(d->DeleteRegInfo(), 0);
    QStringList names = {"x"};
    clsRegKey key(*m_registry);
    QCOMPARE(key.OpenReg(HKEY_CLASSES_ROOT, "Software\\Pellor", RegAccess::Read), 0);
    QCOMPARE(key.EnumValueNames(names), 0);
    QCOMPARE(names, QStringList());
    QCOMPARE(raw("Software\\Pellor\\Sub", "Kept"), QVariant(QString("k")));
}

// For Tovan, DeleteRegInfo removes the old values and leaves Cert.Path as an empty text.
void TestPellorData::deleteRegInfoForTovanWritesCertPath() {
    setRaw("Software\\Tovan", "LogType", 1);
    clsPellorData* d = make(Tovan);
    QCOMPARE(d->DeleteRegInfo(), 0);
    QCOMPARE(raw("Software\\Tovan", "LogType"), QVariant(QString("<missing>")));
    QCOMPARE(raw("Software\\Tovan", "Cert.Path"), QVariant(QString("")));
}

// ReadReadTovanRegInfo takes the logging values from Software\Tovan and clears both server
// switches. With no server profile, ReadInfo(4) keeps those values, so the stored LogType 7 shows
// up as 5.
void TestPellorData::tovanLegacyRegistryValuesServeAsDefaults() {
    setRaw("Software\\Tovan", "LogType", 7);
    setRaw("Software\\Tovan", "FileName", QString("/var/log/tovan.log"));
    setRaw("Software\\Tovan", "UDPLogParam", QString("10.1.1.1:9"));
    setRaw("Software\\Tovan", "LogLevel", 0);
    clsPellorData* d = make(Tovan);
    d->m_bRacEnabled = true;
    d->m_bCoAPEnabled = true;
    QCOMPARE(d->ReadReadTovanRegInfo(), 0);
    QVERIFY(!d->m_bRacEnabled);
    QVERIFY(!d->m_bCoAPEnabled);
    QVERIFY(d->ReadInfo(4)); // no server profile yet
    QCOMPARE(int(d->m_iLogType), 5);
    QCOMPARE(d->m_strFileName, QString("/var/log/tovan.log"));
    QCOMPARE(d->m_strUDPParam, QString("10.1.1.1:9"));
    QCOMPARE(int(d->m_iLogLevel), 0);

    // A missing "Software\Tovan" is created.
    QCOMPARE(m_registry->deleteKey(HKEY_CLASSES_ROOT, "Software\\Tovan"), 0);
    // The recreated key holds no values, so probing any name finds nothing.
    QCOMPARE(make(Tovan)->ReadReadTovanRegInfo(), 0);
    QCOMPARE(raw("Software\\Tovan", "x"), QVariant(QString("<missing>")));
    clsRegKey key(*m_registry);
    QCOMPARE(key.OpenReg(HKEY_CLASSES_ROOT, "Software\\Tovan", RegAccess::Read), 0);
}

// With no editor profile, ReadInfo(3) sets the placement to 200, 200, 9600 by 7200 and state 0,
// overwriting the FormLeft of 5 set before. LCID and priority get their defaults.
void TestPellorData::editorProfileDefaults() {
    for (const int variant : {Pellor, Tovan}) {
        clsPellorData* d = make(variant);
        d->m_lFormLeft = 5;
        QVERIFY(d->ReadInfo(3));
        QCOMPARE(d->m_lWindowState, 0);
        QCOMPARE(d->m_lFormLeft, 200);
        QCOMPARE(d->m_lFormTop, 200);
        QCOMPARE(d->m_lFormWidth, 9600);
        QCOMPARE(d->m_lFormHeight, 7200);
        QCOMPARE(d->m_lLCID, 1024);
        QCOMPARE(int(d->m_iProcessPriority), 2);
        QVERIFY(!QFileInfo::exists(d->appProfilePath())); // reading creates no profile
    }
    // Reading the editor profile of a registry variant creates its registry key.
    QVERIFY(SettingsEnvironment::readFile(m_env->registryPath())
                .contains("[HKEY_CLASSES_ROOT\\Software\\Pellor]"));
}

// ProcessPriorityEx wins when it is in 0 to 5. Otherwise the legacy value goes through
// FromLegacyPriority, so 2 gives 4 and 9 gives 2. With no usable value the field becomes 2, unlike
// the registry read, which keeps the field.
void TestPellorData::editorProfilePriorityRules_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("priority");
    QTest::newRow("Ex taken") << QByteArray("ProcessPriorityEx=5\nProcessPriority=0\n") << 5;
    QTest::newRow("legacy 2") << QByteArray("ProcessPriority=2\n") << 4;
    QTest::newRow("legacy out of scale") << QByteArray("ProcessPriority=9\n") << 2;
    QTest::newRow("neither") << QByteArray() << 2;
    QTest::newRow("Ex out of range") << QByteArray("ProcessPriorityEx=9\n") << 2;
}

void TestPellorData::editorProfilePriorityRules() {
    QFETCH(QByteArray, lines);
    QFETCH(int, priority);
    clsPellorData* d = make(Pellor);
    d->m_iProcessPriority = 0;
    QVERIFY(QDir().mkpath(m_env->configFolder()));
    QVERIFY(SettingsEnvironment::writeFile(d->appProfilePath(),
                                           "[HKEY_CLASSES_ROOT\\Software\\Pellor]\n" + lines));
    QVERIFY(d->ReadInfo(3));
    QCOMPARE(int(d->m_iProcessPriority), priority);
}

// The editor profile stores the lists (RACS2 appears in it), but ReadInfo(3) leaves them empty.
// Only the registry read fills them, so reading both stores yields r1 and r2 once, not twice.
void TestPellorData::editorProfileDoesNotReadListsSoNothingDoubles() {
    clsPellorData* d = make(Pellor);
    d->m_strDataFilePath = "a.plr";
    d->m_colRacOpt = {"r1", "r2"};
    QCOMPARE(d->DeleteRegInfo(), 0);
    QVERIFY(d->WriteInfo(1));
    QVERIFY(d->WriteInfo(3));
    QVERIFY(SettingsEnvironment::readFile(d->appProfilePath()).contains("RACS2=r2\n"));

    clsPellorData* read = make(Pellor);
    QVERIFY(read->ReadInfo(3));
    QVERIFY(read->m_colRacOpt.isEmpty());
    QVERIFY(read->ReadInfo(1));
    QCOMPARE(read->m_colRacOpt, QStringList({"r1", "r2"}));
}

// Writing keeps the leading comment line and drops sections and keys it does not own, such as
// [Old] and Stale. It starts with the Window section, writes booleans as True or False and leaves
// out the RAC switch for Kelvo.
void TestPellorData::editorProfileRewritesOnlyItsSections() {
    clsPellorData* d = make(Kelvo);
    QVERIFY(QDir().mkpath(m_env->configFolder()));
    QVERIFY(SettingsEnvironment::writeFile(
        d->appProfilePath(), "; notes kept\n[Old]\nx=1\n[Window]\nFormLeft=1\nStale=1\n"));
    QVERIFY(d->WriteInfo(3));
    const QByteArray text = SettingsEnvironment::readFile(d->appProfilePath());
    QVERIFY2(text.startsWith("; notes kept\n[Window]\nWindowState=0\n"), text.constData());
    QVERIFY(!text.contains("[Old]"));
    QVERIFY(!text.contains("Stale"));
    QVERIFY(text.contains("[HKEY_CLASSES_ROOT\\Software\\Kelvo]\nDataPath=\n"));
    QVERIFY(text.contains("\nDCOMEnabled=True\n"));
    QVERIFY(!text.contains("RACServerEnabled")); // Pellor only
}

// A key whose text cannot be converted ends the read with false and a warning. FormLeft stays 0.
void TestPellorData::profileConversionErrorEndsTheRead() {
    clsPellorData* d = make(Pellor);
    QVERIFY(QDir().mkpath(m_env->configFolder()));
    QVERIFY(SettingsEnvironment::writeFile(d->appProfilePath(),
                                           "[Window]\nWindowState=2\nFormLeft=left\n"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* key FormLeft holds left.*"));
    QVERIFY(!d->ReadInfo(3));
    QCOMPARE(d->m_lWindowState, 2); // read before the failure
    QCOMPARE(d->m_lFormLeft, 0);

    clsPellorData* tovan = make(Tovan);
    QVERIFY(QDir().mkpath(m_env->commonFolder() + "/OPCUA"));
    // The server profile expects numbers for booleans (it writes AutoStart as 1), so the text True
    // fails there while the editor profile writes True itself.
    QVERIFY(SettingsEnvironment::writeFile(serverProfile(), "[Server]\nAutoStart=True\n"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* key AutoStart holds True.*"));
    QVERIFY(!tovan->ReadInfo(4));
}

// NotRepeatError 2 must read as false and UserLogon 1.0 as true. Missing AutoStart gives true, and
// the port and LCID fall back to 4890 and 1024, replacing the values set before the read.
void TestPellorData::serverProfileBooleansAndDefaults() {
    QVERIFY(QDir().mkpath(m_env->commonFolder() + "/OPCUA"));
    QVERIFY(SettingsEnvironment::writeFile(serverProfile(),
                                           "[Log]\nNotRepeatError=2\n[Logon]\nUserLogon=1.0\n"));
    clsPellorData* d = make(Tovan);
    d->m_bNotRepeatErr = true;
    d->m_bOPCUAEnaServer = false;
    d->m_lOPCUAPortNumber = 1;
    QVERIFY(d->ReadInfo(4));
    QVERIFY(!d->m_bNotRepeatErr);
    QVERIFY(d->m_bOPCUAEnaServer); // "AutoStart" missing
    QVERIFY(d->m_bOPCUAEnaUserPw);
    QVERIFY(!d->m_bOPCUAEnaAnonymous);
    QCOMPARE(d->m_lOPCUAPortNumber, 4890);
    QCOMPARE(d->m_lLCID, 1024);
}

// Unlike the editor profile, the server profile keeps the field when a present value is out of
// range: Ex 6 or legacy 4 leave the 3 set before. Ex -1 counts as absent, so legacy 3 gives 5.
// With neither, the legacy default 1 converts to 2.
void TestPellorData::serverProfilePriorityRules_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("priority");
    QTest::newRow("Ex taken") << QByteArray("ProcessPriorityEx=0\n") << 0;
    QTest::newRow("Ex out of range: unchanged") << QByteArray("ProcessPriorityEx=6\n") << 3;
    QTest::newRow("legacy 3") << QByteArray("ProcessPriorityEx=-1\nProcessPriority=3\n") << 5;
    QTest::newRow("legacy out of scale: unchanged") << QByteArray("ProcessPriority=4\n") << 3;
    QTest::newRow("neither: legacy default 1") << QByteArray() << 2;
}

void TestPellorData::serverProfilePriorityRules() {
    QFETCH(QByteArray, lines);
    QFETCH(int, priority);
    QVERIFY(QDir().mkpath(m_env->commonFolder() + "/OPCUA"));
    QVERIFY(SettingsEnvironment::writeFile(serverProfile(), "[System]\n" + lines));
    clsPellorData* d = make(Tovan);
    d->m_iProcessPriority = 3;
    QVERIFY(d->ReadInfo(4));
    QCOMPARE(int(d->m_iProcessPriority), priority);
}

// The server read rejects a PLRPath ending in .xml, clears the path and raises message 542 once.
void TestPellorData::serverProfileBadExtensionShows542() {
    QVERIFY(QDir().mkpath(m_env->commonFolder() + "/OPCUA"));
    QVERIFY(SettingsEnvironment::writeFile(serverProfile(), "[Path]\nPLRPath=/d/Tovan.xml\n"));
    clsPellorData* d = make(Tovan);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Stored document path.*"));
    QVERIFY(d->ReadInfo(4));
    QCOMPARE(d->m_strDataFilePath, QString());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().first, 542);

    // The editor profile of Tovan makes no such test.
    QVERIFY(QDir().mkpath(m_env->configFolder()));
    QVERIFY(SettingsEnvironment::writeFile(d->appProfilePath(), "[Path]\nPLRPath=/d/Tovan.xml\n"));
    QVERIFY(d->ReadInfo(3));
    QCOMPARE(d->m_strDataFilePath, QString("/d/Tovan.xml"));
    // Still one message, so the editor read added none.
    QCOMPARE(m_messages.size(), 1);
}

// Writing drops unknown sections, including both Custom blocks, and stale keys such as Old. That
// leaves System, Log, Server, Logon and Path in that order, with AutoStart written as 1 and
// NotRepeatError as 0.
void TestPellorData::serverProfileKeepsOnlyItsSections() {
    QVERIFY(QDir().mkpath(m_env->commonFolder() + "/OPCUA"));
    QVERIFY(SettingsEnvironment::writeFile(serverProfile(),
                                           "[Custom]\na=1\n[Log]\nOld=1\n[Custom]\nb=2\n"));
    clsPellorData* d = make(Tovan);
    QVERIFY(d->WriteInfo(4));
    clsProfile profile;
    profile.setFileName(serverProfile());
    QCOMPARE(profile.GetSectNames(), QStringList({"System", "Log", "Server", "Logon", "Path"}));
    QCOMPARE(profile.GetString("Log", "Old", "<gone>"), QString("<gone>"));
    QCOMPARE(profile.GetString("Server", "AutoStart", ""), QString("1"));
    QCOMPARE(profile.GetString("Log", "NotRepeatError", ""), QString("0"));
}

// Both profiles that hold the OPC UA password get mode 0600, owner read and write only. The server
// profile holds the password as written.
void TestPellorData::passwordProfilesAreOwnerOnly() {
    clsPellorData* d = make(Tovan);
    d->m_strOPCUAPassword = "secret";
    QVERIFY(d->WriteInfo(4));
    QVERIFY(d->WriteInfo(3));
    QCOMPARE(SettingsEnvironment::mode(serverProfile()), 0600);
    QCOMPARE(SettingsEnvironment::mode(d->appProfilePath()), 0600);
    QVERIFY(SettingsEnvironment::readFile(serverProfile()).contains("UserPassword=secret\n"));
}

void TestPellorData::serverProfileFolder() {
    // The common folder is created when missing ...
    clsPellorData* d = make(Tovan);
    QVERIFY(d->WriteInfo(4));
    QVERIFY(QFileInfo::exists(serverProfile()));
    // Tovan proposes a document inside the OPCUA common folder, while Ventor and Pellor get a bare
    // file name.
    QCOMPARE(make(Tovan)->proposedDocumentPath(), m_env->commonFolder() + "/OPCUA/Tovan.plr");
    QCOMPARE(make(Ventor)->proposedDocumentPath(), QString("Ventor.plr"));
    QCOMPARE(make(Pellor)->proposedDocumentPath(), QString("Pellor.plr"));

    // ... a folder named by "Tovan" is not, and the write fails.
    m_env->set("Tovan", m_env->path("elsewhere"));
    // The missing folder shows up as a profile that cannot be locked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* cannot be locked"));
    QVERIFY(!d->WriteInfo(4));
    QVERIFY(!QFileInfo::exists(m_env->path("elsewhere")));
    // A failed write does not stop a later read of the missing profile.
    QVERIFY(d->ReadInfo(4)); // reading a missing profile gives the defaults

    // A common folder that cannot be created fails the write as well.
    m_env->set("Tovan", std::nullopt);
    // A regular file where the common folder should be keeps that folder from being created.
    QVERIFY(SettingsEnvironment::writeFile(m_env->path("file"), "x"));
    m_env->set("PELLOR_COMMON_APPDATA", m_env->path("file"));
    QVERIFY(!d->WriteInfo(4));
}

// A user name holding line breaks and a section header is refused with a warning and fails the
// write. No PLRPath ends up in the server profile.
void TestPellorData::refusedValueFailsTheWrite() {
    clsPellorData* d = make(Tovan);
    d->m_strOPCUAUsername = "x\n[Path]\nPLRPath=/evil.plr";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* refuses key UserName.*"));
    QVERIFY(!d->WriteInfo(4));
    clsProfile profile;
    profile.setFileName(serverProfile());
    QCOMPARE(profile.GetString("Path", "PLRPath", "<none>"), QString("<none>"));
}

// The callback goes through a ScriptedPrompter with one scripted Ok. The rejected .pl path must
// cause exactly one question, with text 542 and style OkOnly plus Exclamation, and use up the
// answer.
void TestPellorData::messageGoesThroughThePrompter() {
    ScriptedPrompter prompter;
    prompter.answerMessage(MessageResult::Ok);
    clsPellorData d(*m_registry, Pellor, [&](int id, int style) {
        prompter.messageBox(QString::number(id), style, QStringLiteral("PellorConfig"));
    });
    setRaw("Software\\Pellor", "DataPath", QString("/d/x.pl"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Stored document path.*"));
    QVERIFY(d.ReadInfo(1));
    QVERIFY(prompter.allAnswersUsed());
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().first().text, QString("542"));
    QCOMPARE(prompter.asked().first().style, MessageStyle::OkOnly + MessageStyle::Exclamation);
}

// Called from main, which adds up the results of both test classes.
int runPellorDataTests(int argc, char** argv) {
    TestPellorData test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clsPellorData.moc"
