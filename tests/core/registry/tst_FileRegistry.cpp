/*
 * Tests FileRegistry, a registry stored as a .reg text file and used through numbered key handles.
 * Each test makes a fresh SettingsEnvironment, opens one or more FileRegistry objects on a file
 * path, drives them with createKey, openKey, setValue, queryValue, deleteKey, saveKey and
 * restoreKey, and checks both the return codes and the exact bytes on disk. The helpers below
 * create and read keys under HKEY_CLASSES_ROOT, so most expectations fit on one line. Several
 * tests put two FileRegistry objects on the same file, or rewrite the file directly, to check that
 * an instance picks up changes it did not make itself.
 */
#include "core/registry/FileRegistry.h"

#include "SettingsEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace pellor;

namespace {

// The header line that every file written here starts with; the expected file contents below add
// it in front of the key sections.
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n";

// Builds data the way these tests store RegType::Sz values: the UTF-8 bytes plus one terminating
// NUL, so sz("a") is the two bytes 'a', 0.
QByteArray sz(const QString& text) {
    return text.toUtf8() + QByteArray(1, '\0');
}

// Creates (or opens) a key below HKEY_CLASSES_ROOT with full access; 0 on failure.
RegKeyHandle create(FileRegistry& registry, const QString& path) {
    RegKeyHandle key = 0;
    // The disposition pointer is null, so callers cannot tell a new key from an opened one; any
    // nonzero createKey result becomes the 0 handle.
    return registry.createKey(HKEY_CLASSES_ROOT, path, RegOption::NonVolatile, RegAccess::AllAccess,
                              &key, nullptr) == 0
               ? key
               : 0;
}

// Opens the key read-only, reads one value and closes the key again. A missing key returns the
// text "<no key>" and a missing value returns "<no value>". Neither has a trailing NUL, so neither
// can equal an sz() result, and one QCOMPARE can tell all three outcomes apart.
QByteArray valueOf(FileRegistry& registry, const QString& path, const QString& name) {
    RegKeyHandle key = 0;
    if (registry.openKey(HKEY_CLASSES_ROOT, path, RegAccess::Read, &key) != 0)
        return "<no key>";
    QByteArray data;
    const qint32 rc = registry.queryValue(key, name, nullptr, &data);
    // Closing here means the helper never leaves a handle open; restoreKey without force refuses
    // while a subkey handle is open, as restoreWithoutForceWhileSubkeyOpen shows.
    registry.closeKey(key);
    return rc == 0 ? data : "<no value>";
}

} // namespace

// QTest runs each private slot as one test function; a slot ending in _data supplies the rows for
// the slot of the same name.
class TestFileRegistry : public QObject {
    Q_OBJECT

private slots:
    void defaultPathFollowsEnvironment();
    void missingFileIsEmptyAndCreatedOnFirstChange();
    void readingDoesNotCreateTheFile();
    void namesIgnoreCaseAndKeepIt();
    void createReportsDisposition();
    void accessMaskIsChecked_data();
    void accessMaskIsChecked();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
    void deleteKeyRules();
    void handleOfDeletedKey();
    void enumerationAndKeyInfo();
    void twoEditorsKeepEachOthersChanges();
    void fileRewrittenByAnotherProcessMeanwhile();
    void unparsableFileIsReportedAndLeftAlone_data();
    void unparsableFileIsReportedAndLeftAlone();
    void unwritableLocationFailsClearly();
    void saveKeyNeverOverwrites();
    void restoreReplacesTheKey();
    void restoreWithoutForceWhileSubkeyOpen();
    void restoreRejectsBadFiles_data();
    void restoreRejectsBadFiles();
};

// With PELLOR_REGISTRY as SettingsEnvironment sets it, that path is the default; once the variable
// is set to an empty string, the default is registry.reg in the config folder.
void TestFileRegistry::defaultPathFollowsEnvironment() {
    SettingsEnvironment env;
    QCOMPARE(FileRegistry::defaultPath(), env.registryPath());
    env.set("PELLOR_REGISTRY", QString());
    QCOMPARE(FileRegistry::defaultPath(), env.configFolder() + "/registry.reg");
}

void TestFileRegistry::missingFileIsEmptyAndCreatedOnFirstChange() {
    SettingsEnvironment env;
    const QString path = env.path("sub/dir/registry.reg"); // the folder is missing too
    FileRegistry registry(path);
    RegKeyHandle key = 0;
    // Opening a key in a file that does not exist yet fails with FileNotFound and leaves the
    // handle at 0, and the file is not created.
    QCOMPARE(registry.openKey(HKEY_CLASSES_ROOT, "Software\\Pellor", RegAccess::Read, &key),
             RegError::FileNotFound);
    QCOMPARE(key, RegKeyHandle(0));
    key = create(registry, "Software\\Pellor");
    QVERIFY(key != 0);
    QCOMPARE(registry.setValue(key, "DataPath", RegType::Sz, sz("/d/Pellor.plr")), 0);
    // The first change creates both folders and the file. The intermediate Software key gets its
    // own empty section, each section follows a blank line, and the string is written without its
    // terminating NUL.
    QCOMPARE(SettingsEnvironment::readFile(path),
             kHeader + "\n[HKEY_CLASSES_ROOT\\Software]\n\n[HKEY_CLASSES_ROOT\\Software\\Pellor]\n"
                       "\"DataPath\"=\"/d/Pellor.plr\"\n");
    // The lock file beside the registry file (path plus ".lock") must be gone once the change is
    // saved.
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}

void TestFileRegistry::readingDoesNotCreateTheFile() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    RegistryKeyInfo info;
    // On a missing file the root reports zero subkeys and enumKey at index 0 reports NoMoreItems
    // rather than an error.
    QCOMPARE(registry.queryInfoKey(HKEY_CLASSES_ROOT, &info), 0);
    QCOMPARE(info.subKeys, 0u);
    QString name;
    QCOMPARE(registry.enumKey(HKEY_CLASSES_ROOT, 0, &name), RegError::NoMoreItems);
    QVERIFY(!QFileInfo::exists(env.registryPath()));
}

void TestFileRegistry::namesIgnoreCaseAndKeepIt() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle key = create(registry, "Software\\Pellor");
    QCOMPARE(registry.setValue(key, "DataPath", RegType::Sz, sz("a")), 0);
    // A differently cased name replaces the first value instead of adding a second one.
    QCOMPARE(registry.setValue(key, "DATAPATH", RegType::Sz, sz("b")), 0);
    QCOMPARE(valueOf(registry, "SOFTWARE\\pellor", "datapath"), sz("b"));
    QString name;
    QCOMPARE(registry.enumValue(key, 0, &name), 0);
    // Enumeration keeps the spelling from the first setValue, "DataPath", although the data now
    // comes from the "DATAPATH" call; the file shows the same pairing.
    QCOMPARE(name, QString("DataPath"));
    QCOMPARE(registry.enumKey(HKEY_CLASSES_ROOT, 0, &name), 0);
    QCOMPARE(name, QString("Software"));
    QVERIFY(SettingsEnvironment::readFile(env.registryPath()).contains("\"DataPath\"=\"b\""));
}

void TestFileRegistry::createReportsDisposition() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    RegKeyHandle key = 0;
    quint32 disposition = 0;
    QCOMPARE(
        registry.createKey(HKEY_CLASSES_ROOT, "A\\B", 0, RegAccess::AllAccess, &key, &disposition),
        0);
    QCOMPARE(disposition, RegDisposition::CreatedNewKey);
    // Different case and a trailing backslash still name the key made just before, so the
    // disposition changes to OpenedExistingKey.
    QCOMPARE(registry.createKey(HKEY_CLASSES_ROOT, "a\\b\\", 0, RegAccess::AllAccess, &key,
                                &disposition),
             0);
    QCOMPARE(disposition, RegDisposition::OpenedExistingKey);
}

void TestFileRegistry::accessMaskIsChecked_data() {
    // Each row gives the access mask used to open K and the expected result of four operations on
    // that handle: 0 for success, otherwise the error code.
    QTest::addColumn<quint32>("access");
    QTest::addColumn<int>("query");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("enumKeys");
    QTest::addColumn<int>("createSub");

    const int denied = RegError::AccessDenied;
    QTest::newRow("read") << RegAccess::Read << 0 << denied << 0 << denied;
    QTest::newRow("write") << RegAccess::Write << denied << 0 << denied << 0;
    // QueryValue alone lets values be read, but the row expects enumKey to be denied, so subkey
    // enumeration needs more than this bit.
    QTest::newRow("query only") << RegAccess::QueryValue << 0 << denied << denied << denied;
    QTest::newRow("all") << RegAccess::AllAccess << 0 << 0 << 0 << 0;
}

void TestFileRegistry::accessMaskIsChecked() {
    QFETCH(quint32, access);
    QFETCH(int, query);
    QFETCH(int, set);
    QFETCH(int, enumKeys);
    QFETCH(int, createSub);

    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    // K\Sub is made so that K has one subkey and enumKey at index 0 can succeed whenever access
    // allows it.
    const RegKeyHandle full = create(registry, "K\\Sub");
    QCOMPARE(registry.closeKey(full), 0);
    const RegKeyHandle setup = create(registry, "K");
    QCOMPARE(registry.setValue(setup, "v", RegType::Sz, sz("x")), 0);

    RegKeyHandle key = 0;
    // openKey itself succeeds for every row; the mask is checked only when each later operation
    // runs.
    QCOMPARE(registry.openKey(HKEY_CLASSES_ROOT, "K", access, &key), 0);
    QCOMPARE(registry.queryValue(key, "v", nullptr, nullptr), query);
    QCOMPARE(registry.setValue(key, "v", RegType::Sz, sz("y")), set);
    QString name;
    QCOMPARE(registry.enumKey(key, 0, &name), enumKeys);
    RegKeyHandle sub = 0;
    QCOMPARE(registry.createKey(key, "New", 0, RegAccess::AllAccess, &sub, nullptr), createSub);
    // The check goes through a separate read handle: the value changes from "x" to "y" only in
    // rows where setValue was allowed.
    QCOMPARE(valueOf(registry, "K", "v"), set == 0 ? sz("y") : sz("x"));
}

void TestFileRegistry::badNamesAreRefused_data() {
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");

    // A row with a key path tests createKey with that path; a row with an empty path tests
    // setValue on K with the given value name instead.
    QTest::newRow("leading backslash") << "\\Software"
                                       << "";
    QTest::newRow("empty name in path") << "A\\\\B"
                                        << "";
    // 256 characters is one more than the longest key name accepted, which is 255 as checked
    // below.
    QTest::newRow("key name of 256") << QString(256, 'k') << "";
    QTest::newRow("line break in key") << "A\nB"
                                       << "";
    QTest::newRow("line break in value name") << ""
                                              << "a\nb";
    // A value name of 16384 characters must be refused.
    QTest::newRow("value name too long") << "" << QString(16384, 'v');
    // "k\" repeated 512 times followed by "k" gives 513 key names, one more than the 512 levels
    // accepted below.
    QTest::newRow("513 levels") << QStringLiteral("k\\").repeated(512) + QStringLiteral("k") << "";
}

void TestFileRegistry::badNamesAreRefused() {
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);

    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    if (!keyPath.isEmpty()) {
        RegKeyHandle key = 0;
        QCOMPARE(
            registry.createKey(HKEY_CLASSES_ROOT, keyPath, 0, RegAccess::AllAccess, &key, nullptr),
            RegError::InvalidParameter);
    } else {
        const RegKeyHandle key = create(registry, "K");
        QCOMPARE(registry.setValue(key, valueName, RegType::Sz, sz("x")),
                 RegError::InvalidParameter);
    }
    // A key name of 255 characters is fine, and so are 512 levels.
    QVERIFY(create(registry, QString(255, 'k')) != 0);
    // 511 repeats plus the final "k" make exactly 512 levels, which must still work.
    QVERIFY(create(registry, QStringLiteral("k\\").repeated(511) + QStringLiteral("k")) != 0);
    // Sz data starting with byte 0xff is not valid UTF-8, so it is refused with InvalidData rather
    // than being written.
    QCOMPARE(registry.setValue(create(registry, "K"), "t", RegType::Sz, QByteArray("\xff\0", 2)),
             RegError::InvalidData);
}

void TestFileRegistry::deleteKeyRules() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle parent = create(registry, "P");
    create(registry, "P\\Child\\Grandchild");
    // Child still holds Grandchild, so deleting it is AccessDenied; only a key without subkeys can
    // be deleted.
    QCOMPARE(registry.deleteKey(parent, "Child"), RegError::AccessDenied);
    QCOMPARE(registry.deleteKey(parent, "Missing"), RegError::FileNotFound);
    // An empty subkey name is InvalidParameter rather than deleting the parent itself.
    QCOMPARE(registry.deleteKey(parent, ""), RegError::InvalidParameter);
    // A relative path with other letter case reaches the grandchild; after that, Child has no
    // subkeys and can be deleted.
    QCOMPARE(registry.deleteKey(parent, "child\\GRANDCHILD"), 0);
    QCOMPARE(registry.deleteKey(parent, "Child"), 0);
    RegistryKeyInfo info;
    QCOMPARE(registry.queryInfoKey(parent, &info), 0);
    QCOMPARE(info.subKeys, 0u);
    // Deleting a value that does not exist fails with FileNotFound, the same code as a missing
    // key.
    QCOMPARE(registry.deleteValue(parent, "nothing"), RegError::FileNotFound);
}

void TestFileRegistry::handleOfDeletedKey() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    // A second instance on the same file removes the key while the first one still has a handle to
    // it.
    FileRegistry other(env.registryPath());
    const RegKeyHandle key = create(registry, "Gone");
    QCOMPARE(other.deleteKey(HKEY_CLASSES_ROOT, "Gone"), 0);
    // The first instance sees the deletion on its next operation and answers KeyDeleted for both
    // writing and reading.
    QCOMPARE(registry.setValue(key, "v", RegType::Sz, sz("x")), RegError::KeyDeleted);
    QCOMPARE(registry.queryValue(key, "v", nullptr, nullptr), RegError::KeyDeleted);
    // The stale handle must still be closed once; a second close, like a number never handed out,
    // gives InvalidHandle.
    QCOMPARE(registry.closeKey(key), 0);
    QCOMPARE(registry.closeKey(key), RegError::InvalidHandle);
    QCOMPARE(registry.queryValue(12345, "v", nullptr, nullptr), RegError::InvalidHandle);
}

void TestFileRegistry::enumerationAndKeyInfo() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle key = create(registry, "K");
    // Subkeys are created out of name order and with mixed case, so the enumeration below shows
    // the order enumKey imposes.
    create(registry, "K\\zeta");
    create(registry, "K\\Alpha");
    create(registry, "K\\beta");
    QCOMPARE(registry.setValue(key, "second", RegType::Binary, QByteArray(10, 'x')), 0);
    QCOMPARE(registry.setValue(key, "", RegType::Sz, sz("d")), 0);
    QCOMPARE(registry.setValue(key, "a", RegType::Sz, sz("")), 0);

    QStringList keys;
    QString name;
    for (quint32 i = 0; registry.enumKey(key, i, &name) == 0; ++i)
        keys.append(name);
    // Subkeys come back in name order, not creation order: zeta was created first but comes last.
    QCOMPARE(keys, QStringList({"Alpha", "beta", "zeta"}));
    QStringList values;
    for (quint32 i = 0; registry.enumValue(key, i, &name) == 0; ++i)
        values.append(name);
    // Values keep their insertion order, and the default value, whose name is empty, counts as an
    // ordinary entry.
    QCOMPARE(values, QStringList({"second", "", "a"}));

    RegistryKeyInfo info;
    QCOMPARE(registry.queryInfoKey(key, &info), 0);
    QCOMPARE(info.subKeys, 3u);
    // The maxima come from the longest entries: "Alpha" has 5 characters, "second" has 6, and its
    // 10-byte binary data is larger than sz("d") at 2 bytes.
    QCOMPARE(info.maxSubKeyLength, 5u);
    QCOMPARE(info.values, 3u);
    QCOMPARE(info.maxValueNameLength, 6u);
    QCOMPARE(info.maxValueDataLength, 10u);
}

void TestFileRegistry::twoEditorsKeepEachOthersChanges() {
    SettingsEnvironment env;
    FileRegistry pellorEditor(env.registryPath());
    // Two instances on one file write to different keys in turn; each write has to merge into the
    // file's current content rather than save only its own copy, or the other editor's values
    // would be lost.
    FileRegistry ventorEditor(env.registryPath());
    const RegKeyHandle pellor = create(pellorEditor, "Software\\Pellor");
    const RegKeyHandle ventor = create(ventorEditor, "Software\\Ventor");
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(pellorEditor.setValue(pellor, QString("P%1").arg(i), RegType::Sz, sz("p")), 0);
        QCOMPARE(ventorEditor.setValue(ventor, QString("V%1").arg(i), RegType::Sz, sz("v")), 0);
    }
    // A new third instance reads only from disk, so all ten values must be in the file.
    FileRegistry reader(env.registryPath());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(valueOf(reader, "Software\\Pellor", QString("P%1").arg(i)), sz("p"));
        QCOMPARE(valueOf(reader, "Software\\Ventor", QString("V%1").arg(i)), sz("v"));
    }
}

void TestFileRegistry::fileRewrittenByAnotherProcessMeanwhile() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle key = create(registry, "Software\\Pellor");
    QCOMPARE(registry.setValue(key, "Mine", RegType::Sz, sz("1")), 0);
    QCOMPARE(valueOf(registry, "Software\\Pellor", "Mine"), sz("1")); // now cached

    // Another program rewrites the file in place, same size, same second.
    QByteArray text = SettingsEnvironment::readFile(env.registryPath());
    text.replace("\"Mine\"=\"1\"", "\"Mine\"=\"2\"");
    text += "\n[HKEY_CLASSES_ROOT\\Software\\Ventor]\n\"Theirs\"=\"t\"\n";
    QVERIFY(SettingsEnvironment::writeFile(env.registryPath(), text));

    // The value written by the other program is returned, so the cached copy is not used after the
    // file has changed underneath it.
    QCOMPARE(valueOf(registry, "Software\\Pellor", "Mine"), sz("2"));
    // The next write must keep the other program's new key and value as well as adding its own.
    QCOMPARE(registry.setValue(key, "Next", RegType::Sz, sz("n")), 0);
    const QByteArray after = SettingsEnvironment::readFile(env.registryPath());
    QVERIFY(after.contains("\"Theirs\"=\"t\""));
    QVERIFY(after.contains("\"Mine\"=\"2\""));
    QVERIFY(after.contains("\"Next\"=\"n\""));
}

void TestFileRegistry::unparsableFileIsReportedAndLeftAlone_data() {
    // Each row gives broken file content and the line number the error message must name.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");

    QTest::newRow("garbage line") << kHeader + "[HKEY_CLASSES_ROOT\\K]\n\"a\"=\"1\"\ngarbage\n"
                                  << 4;
    QTest::newRow("missing bracket") << kHeader + "[HKEY_CLASSES_ROOT\\K\n\"a\"=\"1\"\n" << 2;
    QTest::newRow("NUL bytes") << QByteArray(64, '\0') << 1;
    QTest::newRow("invalid UTF-8") << kHeader + "\n[HKEY_CLASSES_ROOT\\\xc3\x28]\n" << 3;
    QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n", 8) << 1;
}

void TestFileRegistry::unparsableFileIsReportedAndLeftAlone() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);

    SettingsEnvironment env;
    QVERIFY(SettingsEnvironment::writeFile(env.registryPath(), text));
    FileRegistry registry(env.registryPath());
    RegKeyHandle key = 0;
    // QTest::ignoreMessage declares the warning as expected; the test fails if it is not logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be parsed.*"));
    QCOMPARE(registry.openKey(HKEY_CLASSES_ROOT, "K", RegAccess::Read, &key),
             RegError::BadDatabase);
    QVERIFY2(registry.lastError().startsWith(
                 QStringLiteral("%1, line %2: ").arg(env.registryPath()).arg(line)),
             qPrintable(registry.lastError()));
    // Writes are refused with BadDatabase too, and the check after them confirms the broken file
    // is left byte for byte as it was.
    QCOMPARE(registry.createKey(HKEY_CLASSES_ROOT, "New", 0, RegAccess::AllAccess, &key, nullptr),
             RegError::BadDatabase);
    QCOMPARE(registry.setValue(HKEY_CLASSES_ROOT, "v", RegType::Sz, sz("x")),
             RegError::BadDatabase);
    QCOMPARE(registry.deleteKey(HKEY_CLASSES_ROOT, "K"), RegError::BadDatabase);
    QCOMPARE(SettingsEnvironment::readFile(env.registryPath()), text);

    // Once the file is repaired, the registry works again.
    QVERIFY(SettingsEnvironment::writeFile(env.registryPath(), kHeader));
    // Once the file holds only the header, the same instance works again; it reads the file again
    // rather than keeping the earlier failure.
    QVERIFY(create(registry, "New") != 0);
}

void TestFileRegistry::unwritableLocationFailsClearly() {
    SettingsEnvironment env;
    // The folder of the file is a regular file: nothing can be created there.
    QVERIFY(SettingsEnvironment::writeFile(env.path("plain"), "x"));
    FileRegistry registry(env.path("plain/registry.reg"));
    RegKeyHandle key = 0;
    // Reading below a regular file behaves like a missing file (FileNotFound); only the first
    // write fails, with CannotWrite and a lastError that names the blocking path.
    QCOMPARE(registry.openKey(HKEY_CLASSES_ROOT, "K", RegAccess::Read, &key),
             RegError::FileNotFound);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Registry: .*plain.*"));
    QCOMPARE(registry.createKey(HKEY_CLASSES_ROOT, "K", 0, RegAccess::AllAccess, &key, nullptr),
             RegError::CannotWrite);
    QVERIFY(registry.lastError().contains(env.path("plain")));

    // The file is a folder: it cannot be read.
    QVERIFY(QDir().mkpath(env.path("folder.reg")));
    FileRegistry onFolder(env.path("folder.reg"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Registry: .*folder.*"));
    // A folder where the file should be is not treated as a missing file; reading it fails with
    // CannotRead.
    QCOMPARE(onFolder.openKey(HKEY_CLASSES_ROOT, "K", RegAccess::Read, &key), RegError::CannotRead);
}

void TestFileRegistry::saveKeyNeverOverwrites() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle key = create(registry, "Software\\Pellor");
    QCOMPARE(registry.setValue(key, "DataPath", RegType::Sz, sz("x.plr")), 0);
    const QString backup = env.path("temp.hiv");
    QVERIFY(SettingsEnvironment::writeFile(backup, "older backup"));
    // saveKey will not replace an existing target (AlreadyExists) and leaves its content as it
    // was; a missing target folder is PathNotFound and is not created.
    QCOMPARE(registry.saveKey(key, backup), RegError::AlreadyExists);
    QCOMPARE(SettingsEnvironment::readFile(backup), QByteArray("older backup"));
    QCOMPARE(registry.saveKey(key, env.path("missing/temp.hiv")), RegError::PathNotFound);
    QVERIFY(QFile::remove(backup));
    QCOMPARE(registry.saveKey(key, backup), 0);
    // The saved file holds only the saved key and what lies below it, under its full path, with no
    // separate section for Software.
    QCOMPARE(SettingsEnvironment::readFile(backup),
             kHeader + "\n[HKEY_CLASSES_ROOT\\Software\\Pellor]\n\"DataPath\"=\"x.plr\"\n");
}

void TestFileRegistry::restoreReplacesTheKey() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle key = create(registry, "Software\\Pellor");
    create(registry, "Software\\Pellor\\Sub");
    // Dword data is passed as its four raw bytes.
    QCOMPARE(registry.setValue(key, "Locale", RegType::Dword, QByteArray("\x11\x04\0\0", 4)), 0);
    QCOMPARE(registry.setValue(key, "DataPath", RegType::Sz, sz("saved.plr")), 0);
    const QString backup = env.path("temp.hiv");
    QCOMPARE(registry.saveKey(key, backup), 0);

    // A half-done save: values deleted, others written, a new subkey.
    QCOMPARE(registry.deleteValue(key, "Locale"), 0);
    QCOMPARE(registry.setValue(key, "DataPath", RegType::Sz, sz("half")), 0);
    create(registry, "Software\\Pellor\\Extra");
    create(registry, "Software\\Ventor");

    // The restore goes through a handle opened only with Write access.
    RegKeyHandle writable = 0;
    QCOMPARE(registry.openKey(HKEY_CLASSES_ROOT, "Software\\Pellor", RegAccess::Write, &writable),
             0);
    // With REG_FORCE_RESTORE the key is replaced by the saved state: the old values come back,
    // Extra is removed, Sub stays without values, and Software\Ventor outside the key is
    // untouched.
    QCOMPARE(registry.restoreKey(writable, backup, REG_FORCE_RESTORE), 0);
    QCOMPARE(valueOf(registry, "Software\\Pellor", "DataPath"), sz("saved.plr"));
    QCOMPARE(valueOf(registry, "Software\\Pellor", "Locale"), QByteArray("\x11\x04\0\0", 4));
    QCOMPARE(valueOf(registry, "Software\\Pellor\\Extra", "x"), QByteArray("<no key>"));
    QCOMPARE(valueOf(registry, "Software\\Pellor\\Sub", "x"), QByteArray("<no value>"));
    QCOMPARE(valueOf(registry, "Software\\Ventor", "x"), QByteArray("<no value>"));
}

void TestFileRegistry::restoreWithoutForceWhileSubkeyOpen() {
    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle key = create(registry, "K");
    QCOMPARE(registry.saveKey(key, env.path("k.hiv")), 0);
    const RegKeyHandle sub = create(registry, "K\\Open");
    // Without force, restore is refused with AccessDenied while a handle to subkey K\Open is open.
    // The handle to K itself does not block it, since the second call succeeds while that handle
    // is still open.
    QCOMPARE(registry.restoreKey(key, env.path("k.hiv"), 0), RegError::AccessDenied);
    QCOMPARE(registry.closeKey(sub), 0);
    QCOMPARE(registry.restoreKey(key, env.path("k.hiv"), 0), 0);
    // K\Open did not exist when the file was saved, so the restore removes it.
    QCOMPARE(valueOf(registry, "K\\Open", "x"), QByteArray("<no key>"));
}

void TestFileRegistry::restoreRejectsBadFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");

    QTest::newRow("missing file") << QByteArray("<none>") << RegError::FileNotFound;
    QTest::newRow("garbage") << QByteArray("garbage\n") << RegError::BadDatabase;
    // A header with no key section is refused; the file has to contain the key being restored.
    QTest::newRow("no key") << kHeader << RegError::BadDatabase;
    // A file whose second section is not below its first one cannot describe a single saved key
    // and is refused.
    QTest::newRow("key outside the saved one")
        << kHeader + "[HKEY_CLASSES_ROOT\\A]\n[HKEY_CLASSES_ROOT\\B]\n"
        << RegError::BadDatabase;
}

void TestFileRegistry::restoreRejectsBadFiles() {
    QFETCH(QByteArray, text);
    QFETCH(int, result);

    SettingsEnvironment env;
    FileRegistry registry(env.registryPath());
    const RegKeyHandle key = create(registry, "K");
    QCOMPARE(registry.setValue(key, "keep", RegType::Sz, sz("me")), 0);
    if (text != "<none>")
        QVERIFY(SettingsEnvironment::writeFile(env.path("bad.hiv"), text));
    // Only BadDatabase rows log a warning, which has to name the bad file.
    if (result == RegError::BadDatabase)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Registry: .*bad.hiv.*"));
    QCOMPARE(registry.restoreKey(key, env.path("bad.hiv"), REG_FORCE_RESTORE), result);
    // After any failed restore the key still holds its value, so a rejected file changes nothing.
    QCOMPARE(valueOf(registry, "K", "keep"), sz("me"));
}

// Runs every slot of the class with the program's arguments and returns QTest::qExec's result,
// which is 0 when all pass.
int runFileRegistryTests(int argc, char** argv) {
    TestFileRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FileRegistry.moc"
