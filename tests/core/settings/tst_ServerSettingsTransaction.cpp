/*
 * Checks that saving settings through ServerSettingsTransaction either completes or leaves the
 * registry key exactly as it found it. A FileRegistry subclass starts refusing value writes after
 * a set count. Each test builds a registry file in a temporary folder, a ProgramState and a
 * clsPellorData, then runs SaveRegData or LoadRegData. It compares the key's values by name
 * through valuesOf. Every test shares one backup file at
 * ServerSettingsTransaction::backupFilePath(), so init deletes it before each one. Provider
 * discovery and the interface language lookup are checked against keys built by hand in the same
 * kind of registry.
 */
#include "core/app/ProgramState.h"
#include "core/app/VariantTable.h"
#include "core/registry/FileRegistry.h"
#include "core/settings/ProviderDiscovery.h"
#include "core/settings/ServerSettingsTransaction.h"
#include "core/settings/UserInterfaceLanguage.h"
#include "core/settings/clsPellorData.h"
#include "core/registry/clsRegKey.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

using namespace pellor;

namespace {

// A registry that refuses value writes after a given number of them, as a full disk would.
class FailingRegistry : public FileRegistry {
public:
    using FileRegistry::FileRegistry;
    // Starts high enough that no write is refused until a test lowers it.
    int writesLeft = 1 << 30;
    qint32 setValue(RegKeyHandle key, const QString& name, quint32 type,
                    const QByteArray& data) override {
        // The counter is post-decremented. With writesLeft = 3, the first three writes see 3, 2
        // and 1 and go through, and the fourth sees 0 and returns CannotWrite. The counter keeps
        // falling, so every later write fails as well.
        if (writesLeft-- <= 0)
            return RegError::CannotWrite;
        return FileRegistry::setValue(key, name, type, data);
    }
};

// Snapshot of every value of one key under HKEY_CLASSES_ROOT, keyed by name, so that two snapshots
// compare whole with QCOMPARE. A key that cannot be opened gives an empty map. QueryValue results
// are not checked, so a value that cannot be queried is stored as an invalid QVariant.
QMap<QString, QVariant> valuesOf(RegistryBackend& registry, const QString& path) {
    QMap<QString, QVariant> values;
    clsRegKey key(registry);
    if (key.OpenReg(HKEY_CLASSES_ROOT, path, RegAccess::Read) != RegError::Success)
        return values;
    QStringList names;
    key.EnumValueNames(names);
    for (const QString& n : names) {
        QVariant v;
        key.QueryValue(v, n);
        values.insert(n, v);
    }
    return values;
}

// The variant that VariantTable gives for an empty first argument and PellorConfig. Every
// transaction here uses it, and the assertions expect it to address Software\Pellor.
ProgramVariant pellorVariant() {
    return VariantTable::lookup(QString(), QStringLiteral("PellorConfig"));
}

} // namespace

class TestServerSettingsTransaction : public QObject {
    Q_OBJECT

private slots:
    // A backup left by an earlier test would otherwise look like one from an interrupted save in
    // the next test.
    void init() { QFile::remove(ServerSettingsTransaction::backupFilePath()); }

    // A first save succeeds and the key is snapshotted. A second save, allowed only three writes,
    // must fail, leave the key equal to the snapshot, keep the modified flag and leave no backup
    // file behind.
    void aFailedWriteRestoresTheKeyAsItWas() {
        QTemporaryDir dir;
        FailingRegistry registry(dir.filePath(QStringLiteral("r.reg")));
        ProgramState state;
        clsPellorData data(registry, ProgramVariant::Pellor);
        data.m_strDataFilePath = QStringLiteral("/plant/first.plr");
        QVERIFY(ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData());
        const auto before = valuesOf(registry, QStringLiteral("Software\\Pellor"));
        QCOMPARE(before.value(QStringLiteral("DataPath")).toString(),
                 QStringLiteral("/plant/first.plr"));

        data.m_strDataFilePath = QStringLiteral("/plant/second.plr");
        registry.writesLeft = 3; // fails part-way through the new values
        state.setModified(true);
        QVERIFY(!ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData());
        QCOMPARE(valuesOf(registry, QStringLiteral("Software\\Pellor")), before);
        QVERIFY(state.isModified());
        QVERIFY(!QFile::exists(ServerSettingsTransaction::backupFilePath()));
    }

    // With no key yet, two allowed writes let the save begin filling a new key. The failure must
    // remove that key entirely rather than leave it partly written, so opening it reports
    // FileNotFound.
    void aFailedFirstWriteLeavesNoHalfKey() {
        QTemporaryDir dir;
        FailingRegistry registry(dir.filePath(QStringLiteral("r.reg")));
        ProgramState state;
        clsPellorData data(registry, ProgramVariant::Pellor);
        registry.writesLeft = 2;
        QVERIFY(!ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData());
        clsRegKey key(registry);
        QCOMPARE(
            key.OpenReg(HKEY_CLASSES_ROOT, QStringLiteral("Software\\Pellor"), RegAccess::Read),
            RegError::FileNotFound);
    }

    // The planted backup holds /old.plr. WriteInfo(1) then changes the key to /new.plr without a
    // transaction. A save that fails after one write must bring back what it found at its own
    // start (/new.plr), not the older planted backup.
    void aStaleBackupIsNeverRestored() {
        QTemporaryDir dir;
        FailingRegistry registry(dir.filePath(QStringLiteral("r.reg")));
        ProgramState state;
        clsPellorData data(registry, ProgramVariant::Pellor);
        data.m_strDataFilePath = QStringLiteral("/old.plr");
        QVERIFY(ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData());
        // A backup of the old key, left by an interrupted save ...
        {
            clsRegKey key(registry);
            QCOMPARE(
                key.OpenReg(HKEY_CLASSES_ROOT, QStringLiteral("Software\\Pellor"), RegAccess::Read),
                RegError::Success);
            QCOMPARE(registry.saveKey(key.m_hKey(), ServerSettingsTransaction::backupFilePath()),
                     RegError::Success);
        }
        // ... then the key changed, and now a save fails half-way.
        data.m_strDataFilePath = QStringLiteral("/new.plr");
        QVERIFY(data.WriteInfo(1));
        data.m_strDataFilePath = QStringLiteral("/newest.plr");
        registry.writesLeft = 1;
        QVERIFY(!ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData());
        QCOMPARE(valuesOf(registry, QStringLiteral("Software\\Pellor"))
                     .value(QStringLiteral("DataPath"))
                     .toString(),
                 QStringLiteral("/new.plr"));
    }

    // A directory, with a child inside it, stands at the backup path, so the backup cannot be
    // written there. The save must then give up without touching the key.
    void anExistingKeyThatCannotBeBackedUpIsLeftAlone() {
        QTemporaryDir dir;
        FailingRegistry registry(dir.filePath(QStringLiteral("r.reg")));
        ProgramState state;
        clsPellorData data(registry, ProgramVariant::Pellor);
        data.m_strDataFilePath = QStringLiteral("/kept.plr");
        QVERIFY(ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData());
        const auto before = valuesOf(registry, QStringLiteral("Software\\Pellor"));
        // Something that is not a file stands where the backup goes.
        QVERIFY(QDir().mkpath(ServerSettingsTransaction::backupFilePath() + QStringLiteral("/x")));
        data.m_strDataFilePath = QStringLiteral("/other.plr");
        registry.writesLeft = 1;
        const bool saved =
            ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData();
        // Removed before the checks because init's QFile::remove cannot delete a directory, and a
        // failing check would otherwise leave it for later tests.
        QDir(ServerSettingsTransaction::backupFilePath()).removeRecursively();
        QVERIFY(!saved);
        QCOMPARE(valuesOf(registry, QStringLiteral("Software\\Pellor")), before);
    }

    // The first save creates the key, so the load has something to read. Only a successful load is
    // expected to clear the flag set just before it.
    void loadClearsTheModifiedFlagOnlyOnSuccess() {
        QTemporaryDir dir;
        FileRegistry registry(dir.filePath(QStringLiteral("r.reg")));
        ProgramState state;
        clsPellorData data(registry, ProgramVariant::Pellor);
        QVERIFY(ServerSettingsTransaction(data, pellorVariant(), registry, state).SaveRegData());
        state.setModified(true);
        QVERIFY(ServerSettingsTransaction(data, pellorVariant(), registry, state).LoadRegData());
        QVERIFY(!state.isModified());
    }

    // A provider is listed only when its QUARN Provider key has an Enabled value that reads as
    // true and a VersionIndependentProgID default value exists. {B} (false), {C} (no Enabled) and
    // {E} (no ProgID) are left out, while the text True of {D} counts, giving Alpha then Delta.
    void providersComeFromEnabledRegistrations() {
        QTemporaryDir dir;
        FileRegistry registry(dir.filePath(QStringLiteral("r.reg")));
        QVERIFY(ProviderDiscovery::installedProviders(registry).isEmpty()); // no CLSID key at all
        // The same clsRegKey is reused: after the second CreateKey, SetValue with an empty name
        // writes the default value of the VersionIndependentProgID key. Enabled is set only when a
        // valid QVariant is passed.
        const auto add = [&](const QString& id, const QVariant& enabled, const QString& progId) {
            clsRegKey key(registry);
            QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT,
                                   QStringLiteral("CLSID\\%1\\QUARN Provider").arg(id)),
                     RegError::Success);
            if (enabled.isValid())
                QCOMPARE(key.SetValue(enabled, QStringLiteral("Enabled")), RegError::Success);
            if (!progId.isEmpty()) {
                QCOMPARE(
                    key.CreateKey(HKEY_CLASSES_ROOT,
                                  QStringLiteral("CLSID\\%1\\VersionIndependentProgID").arg(id)),
                    RegError::Success);
                QCOMPARE(key.SetValue(progId, QString()), RegError::Success);
            }
        };
        add(QStringLiteral("{A}"), true, QStringLiteral("Quarn.Alpha"));
        add(QStringLiteral("{B}"), false, QStringLiteral("Quarn.Beta"));
        add(QStringLiteral("{C}"), QVariant(), QStringLiteral("Quarn.Gamma")); // no "Enabled"
        add(QStringLiteral("{D}"), QStringLiteral("True"), QStringLiteral("Quarn.Delta"));
        add(QStringLiteral("{E}"), 1, QString()); // no ProgID
        QCOMPARE(ProviderDiscovery::installedProviders(registry),
                 (QStringList{QStringLiteral("Quarn.Alpha"), QStringLiteral("Quarn.Delta")}));
    }

    // The first call finds no Locale and gives 0, and the test expects it to create
    // Software\Pellor, which OpenReg then finds. After Locale is set to 1041 the call returns it.
    // The variant looked up with OPCUA and P still gives 0.
    void userInterfaceLanguageFromTheLocaleValue() {
        QTemporaryDir dir;
        FileRegistry registry(dir.filePath(QStringLiteral("r.reg")));
        const ProgramVariant pellor = pellorVariant();
        QCOMPARE(requestedUserInterfaceLanguage(registry, pellor), 0); // missing value; key created
        clsRegKey key(registry);
        QCOMPARE(key.OpenReg(HKEY_CLASSES_ROOT, QStringLiteral("Software\\Pellor")),
                 RegError::Success);
        QCOMPARE(key.SetValue(1041, QStringLiteral("Locale")), RegError::Success);
        QCOMPARE(requestedUserInterfaceLanguage(registry, pellor), 1041);
        QCOMPARE(requestedUserInterfaceLanguage(
                     registry, VariantTable::lookup(QStringLiteral("OPCUA"), QStringLiteral("P"))),
                 0);
    }
};

// Returns the QTest result for this class; main adds it to the other class's result.
int runServerSettingsTransactionTests(int argc, char** argv) {
    TestServerSettingsTransaction t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ServerSettingsTransaction.moc"
