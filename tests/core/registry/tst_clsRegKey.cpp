/*
 * Checks clsRegKey against a FileRegistry stored under a fresh SettingsEnvironment, which init
 * creates and cleanup destroys for every test. Value tests write raw typed bytes through the
 * registry and read them back through clsRegKey, or the reverse, so each side checks the other's
 * encoding. The remaining tests cover handle ownership: what OpenReg and CreateKey keep when they
 * fail, Attach and Detach, recursive deletion, and the two name enumerations. Each test opens its
 * key under HKEY_CLASSES_ROOT, and clsRegKey objects close their handles when they go out of
 * scope.
 */
#include "core/registry/FileRegistry.h"
#include "core/registry/clsRegKey.h"

#include "SettingsEnvironment.h"

#include <QTest>

using namespace pellor;

namespace {

// Placed in the output variant before QueryValue, so failing rows can show that the variant was
// left unchanged.
const QVariant kUntouched = QStringLiteral("<untouched>");

// Builds the 4-byte little-endian form of n. For example, dword(1024) gives bytes 00 04 00 00,
// because 1024 >> 8 is 4 and the other shifts truncate to 0 in char.
QByteArray dword(quint32 n) {
    // Filled with zeros so each byte can be assigned by index.
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(n >> (8 * i));
    return b;
}

} // namespace

class TestRegKey : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void queryValueByType_data();
    void queryValueByType();
    void setValueTypeRules_data();
    void setValueTypeRules();
    void openKeepsPreviousKeyOnFailure();
    void createKeyTellsDisposition();
    void attachAndDetach();
    void recurseDeleteKey();
    void enumerations();
    void enumerationFailureLeavesListAlone();

private:
    std::unique_ptr<SettingsEnvironment> m_env;
    std::unique_ptr<FileRegistry> m_registry;
};

// Registry and environment are rebuilt for every test function, so no key or variable carries over
// between tests.
void TestRegKey::init() {
    m_env = std::make_unique<SettingsEnvironment>();
    QVERIFY(m_env->isValid());
    m_registry = std::make_unique<FileRegistry>(m_env->registryPath());
}

void TestRegKey::cleanup() {
    // The registry is released before the environment that supplies its path.
    m_registry.reset();
    m_env.reset();
}

void TestRegKey::queryValueByType_data() {
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVariant>("expected");

    // The stored bytes end in NUL, and the NUL is not part of the returned text.
    QTest::newRow("text") << RegType::Sz << QByteArray("Pellor.plr\0", 11) << 0
                          << QVariant(QString("Pellor.plr"));
    // Text stops at the first NUL, so "cd" after it is ignored.
    QTest::newRow("text cut at NUL")
        << RegType::Sz << QByteArray("ab\0cd\0", 6) << 0 << QVariant(QString("ab"));
    QTest::newRow("text without NUL")
        << RegType::Sz << QByteArray("abc") << 0 << QVariant(QString("abc"));
    QTest::newRow("empty text (one NUL)")
        << RegType::Sz << QByteArray(1, '\0') << 0 << QVariant(QString(""));
    QTest::newRow("UTF-8 text") << RegType::Sz << QByteArray("J\xc3\xbcrgen\0", 8) << 0
                                << QVariant(QString("Jürgen"));
    // Environment references between % signs are expanded using the variables set in
    // queryValueByType, and the backslash is kept as written.
    QTest::newRow("expandable") << RegType::ExpandSz << QByteArray("%PELLOR_T_DIR%\\x\0", 17) << 0
                                << QVariant(QString("/data\\x"));
    // An unset variable leaves its %name% text in place.
    QTest::newRow("expandable, unset kept")
        << RegType::ExpandSz << QByteArray("%PELLOR_T_NONE%\0", 16) << 0
        << QVariant(QString("%PELLOR_T_NONE%"));
    QTest::newRow("expandable cut at NUL")
        << RegType::ExpandSz << QByteArray("%PELLOR_T_DIR%\0%PELLOR_T_DIR%\0", 30) << 0
        << QVariant(QString("/data"));
    QTest::newRow("binary") << RegType::Binary << QByteArray("\0\1\xff", 3) << 0
                            << QVariant(QByteArray("\0\1\xff", 3));
    QTest::newRow("dword -1") << RegType::Dword << dword(0xffffffff) << 0 << QVariant(qint32(-1));
    QTest::newRow("dword 1024") << RegType::Dword << dword(1024) << 0 << QVariant(qint32(1024));
    // A Dword value of any length other than four reports MoreData and leaves the variant alone.
    QTest::newRow("dword of 8 bytes")
        << RegType::Dword << QByteArray(8, '\1') << RegError::MoreData << kUntouched;
    QTest::newRow("multi") << RegType::MultiSz << QByteArray("one\0two\0\0", 9) << 0
                           << QVariant(QStringList({"one", "two"}));
    // A doubled NUL inside the data gives an empty entry, and only the final NUL pair ends the
    // list.
    QTest::newRow("multi, inner empty entry") << RegType::MultiSz << QByteArray("a\0\0b\0\0", 6)
                                              << 0 << QVariant(QStringList({"a", "", "b"}));
    QTest::newRow("multi of one NUL")
        << RegType::MultiSz << QByteArray(1, '\0') << 0 << QVariant(QStringList());
    // Zero bytes of MultiSz are an error, unlike a single NUL, which reads as an empty list.
    QTest::newRow("multi empty") << RegType::MultiSz << QByteArray() << -1 << kUntouched;
    // An unknown type number fails with -1 whatever its data.
    QTest::newRow("other type") << quint32(11) << QByteArray(8, '\0') << -1 << kUntouched;
    // The "<missing>" bytes only act as a marker for queryValueByType to skip the write, so the
    // read finds no value.
    QTest::newRow("missing value") << RegType::None << QByteArray("<missing>") << -1 << kUntouched;
}

void TestRegKey::queryValueByType() {
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(QVariant, expected);

    // Fixes one variable to a known value and removes the other, so the expandable rows give the
    // same result on any machine.
    m_env->set("PELLOR_T_DIR", QStringLiteral("/data"));
    m_env->set("PELLOR_T_NONE", std::nullopt);
    clsRegKey key(*m_registry);
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "K"), 0);
    if (data != "<missing>")
        QCOMPARE(m_registry->setValue(key.m_hKey(), "v", type, data), 0);

    QVariant value = kUntouched;
    // The returned code and the variant are both checked, so failing rows must also keep
    // kUntouched.
    QCOMPARE(key.QueryValue(value, "v"), result);
    // List results are compared as string lists first, then as variants.
    if (value.typeId() == QMetaType::QStringList)
        QCOMPARE(value.toStringList(), expected.toStringList());
    QCOMPARE(value, expected);
}

void TestRegKey::setValueTypeRules_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");

    // True is stored as all bits set, the 32-bit form of -1, and false as zero.
    QTest::newRow("true") << QVariant(true) << 0 << RegType::Dword << dword(0xffffffff);
    QTest::newRow("false") << QVariant(false) << 0 << RegType::Dword << dword(0);
    QTest::newRow("integer") << QVariant(int(-2)) << 0 << RegType::Dword << dword(0xfffffffe);
    QTest::newRow("16-bit") << QVariant::fromValue(qint16(7)) << 0 << RegType::Dword << dword(7);
    // 2.5 lies exactly between 2 and 3 and is rounded to the even neighbour, 2. The float 3.7
    // rounds to 4.
    QTest::newRow("double halves to even") << QVariant(2.5) << 0 << RegType::Dword << dword(2);
    QTest::newRow("single") << QVariant(3.7f) << 0 << RegType::Dword << dword(4);
    // 3e9 is above the largest qint32, 2147483647, so SetValue refuses it and stores nothing.
    QTest::newRow("too big for 32 bits")
        << QVariant(3e9) << RegError::InvalidParameter << RegType::None << QByteArray();
    QTest::newRow("bytes") << QVariant(QByteArray("\0\1", 2)) << 0 << RegType::Binary
                           << QByteArray("\0\1", 2);
    QTest::newRow("text") << QVariant(QString("x.plr")) << 0 << RegType::Sz
                          << QByteArray("x.plr\0", 6);
    // An empty or null variant is stored as text holding only the terminating NUL.
    QTest::newRow("empty text is one NUL")
        << QVariant(QString()) << 0 << RegType::Sz << QByteArray(1, '\0');
    QTest::newRow("no value at all") << QVariant() << 0 << RegType::Sz << QByteArray(1, '\0');
    // A string list is not written as MultiSz; it is rejected.
    QTest::newRow("list has no text")
        << QVariant(QStringList({"a", "b"})) << RegError::InvalidParameter << RegType::None
        << QByteArray();
}

void TestRegKey::setValueTypeRules() {
    QFETCH(QVariant, value);
    QFETCH(int, result);
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);

    clsRegKey key(*m_registry);
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "K"), 0);
    QCOMPARE(key.SetValue(value, "v"), result);
    // Start values match what the failing rows expect, so those rows also show that queryValue
    // leaves the outputs untouched.
    quint32 storedType = RegType::None;
    QByteArray stored;
    const qint32 rc = m_registry->queryValue(key.m_hKey(), "v", &storedType, &stored);
    // A rejected SetValue must not create the value, so the direct read finds nothing.
    QCOMPARE(rc, result == 0 ? 0 : RegError::FileNotFound);
    QCOMPARE(storedType, type);
    QCOMPARE(stored, data);
    // Text rows are also read back through QueryValue to confirm the stored bytes decode to the
    // original string.
    if (result == 0 && type == RegType::Sz) {
        QVariant back;
        QCOMPARE(key.QueryValue(back, "v"), 0);
        QCOMPARE(back.toString(), value.toString());
    }
}

void TestRegKey::openKeepsPreviousKeyOnFailure() {
    clsRegKey key(*m_registry);
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "Software\\Pellor"), 0);
    QCOMPARE(key.SetValue(QString("here"), "mark"), 0);
    // Kept to compare against after the failing open, and to show later that a successful open
    // closes it.
    const RegKeyHandle held = key.m_hKey();
    QCOMPARE(key.OpenReg(HKEY_CLASSES_ROOT, "Software\\Missing", RegAccess::Read),
             RegError::FileNotFound);
    // A failed OpenReg leaves the previous handle in place, and its values stay readable.
    QCOMPARE(key.m_hKey(), held);
    QVariant mark;
    QCOMPARE(key.QueryValue(mark, "mark"), 0);
    QCOMPARE(mark.toString(), QString("here"));

    QCOMPARE(key.OpenReg(HKEY_CLASSES_ROOT, "Software", RegAccess::Read), 0);
    QVERIFY(key.m_hKey() != held);
    QCOMPARE(m_registry->closeKey(held), RegError::InvalidHandle); // closed by OpenReg
}

void TestRegKey::createKeyTellsDisposition() {
    clsRegKey key(*m_registry);
    quint32 disposition = 0;
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "A\\B", RegOption::NonVolatile, RegAccess::AllAccess,
                           &disposition),
             0);
    QCOMPARE(disposition, RegDisposition::CreatedNewKey);
    // The path differs from the first one only in letter case, and the existing key is opened, so
    // key names match without regard to case.
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "a\\b", RegOption::NonVolatile, RegAccess::AllAccess,
                           &disposition),
             0);
    QCOMPARE(disposition, RegDisposition::OpenedExistingKey);
    const RegKeyHandle held = key.m_hKey();
    // A doubled backslash gives an empty path segment, which is invalid; the key held before is
    // kept.
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "bad\\\\name"), RegError::InvalidParameter);
    QCOMPARE(key.m_hKey(), held);
}

void TestRegKey::attachAndDetach() {
    RegKeyHandle raw = 0;
    QCOMPARE(m_registry->createKey(HKEY_CLASSES_ROOT, "K", 0, RegAccess::AllAccess, &raw, nullptr),
             0);
    {
        clsRegKey key(*m_registry);
        // Attach takes ownership of a handle created directly through the registry.
        key.Attach(raw);
        QCOMPARE(key.SetValue(7, "n"), 0);
        // Detach gives the handle back and clears the member, so the object no longer owns it.
        QCOMPARE(key.Detach(), raw);
        QCOMPARE(key.m_hKey(), RegKeyHandle(0));
        // With no handle held, CloseReg has nothing to close and still returns 0.
        QCOMPARE(key.CloseReg(), 0);
    }
    // Detached: the handle is still open after the object is gone.
    QCOMPARE(m_registry->queryValue(raw, "n", nullptr, nullptr), 0);
    {
        clsRegKey key(*m_registry);
        key.Attach(raw);
    }
    // Attached: the object closed it.
    QCOMPARE(m_registry->queryValue(raw, "n", nullptr, nullptr), RegError::InvalidHandle);
}

void TestRegKey::recurseDeleteKey() {
    clsRegKey root(*m_registry);
    QCOMPARE(root.CreateKey(HKEY_CLASSES_ROOT, "Software"), 0);
    // Paths of several depths, each with a value, so deletion has to remove nested keys and their
    // values. Keep\X is a sibling that must survive.
    for (const char* path : {"Tree\\A\\A1\\A11", "Tree\\A\\A2", "Tree\\B", "Keep\\X"}) {
        clsRegKey k(*m_registry);
        QCOMPARE(k.CreateKey(root.m_hKey(), path), 0);
        QCOMPARE(k.SetValue(1, "v"), 0);
    }
    QCOMPARE(root.RecurseDeleteKey("Missing"), RegError::FileNotFound);
    // An empty subkey name is refused rather than treated as the key itself.
    QCOMPARE(root.RecurseDeleteKey(""), RegError::InvalidParameter);
    // The lower-case name still matches "Tree", and the whole subtree goes in one call.
    QCOMPARE(root.RecurseDeleteKey("tree"), 0);
    QStringList names;
    QCOMPARE(root.EnumSubKeyNames(names), 0);
    QCOMPARE(names, QStringList({"Keep"}));
}

void TestRegKey::enumerations() {
    clsRegKey key(*m_registry);
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "K"), 0);
    // A stale entry shows that a successful enumeration replaces the list rather than appending to
    // it.
    QStringList names = {"stale"};
    QCOMPARE(key.EnumSubKeyNames(names), 0);
    QCOMPARE(names, QStringList());
    QCOMPARE(key.EnumValueNames(names), 0);
    QCOMPARE(names, QStringList());

    // Created out of order and in mixed case to show the order the enumeration returns.
    for (const char* sub : {"b", "C", "a"}) {
        clsRegKey k(*m_registry);
        QCOMPARE(k.CreateKey(key.m_hKey(), sub), 0);
    }
    QCOMPARE(key.SetValue(1, "z"), 0);
    QCOMPARE(key.SetValue(QString("d"), ""), 0);
    QCOMPARE(key.SetValue(2, "Y"), 0);
    QCOMPARE(key.EnumSubKeyNames(names), 0);
    // Subkeys come back sorted without regard to case: a, b, C.
    QCOMPARE(names, QStringList({"a", "b", "C"}));
    QCOMPARE(key.EnumValueNames(names), 0);
    // Value names come back in the order they were set, and the unnamed value appears as an empty
    // string.
    QCOMPARE(names, QStringList({"z", "", "Y"}));
}

void TestRegKey::enumerationFailureLeavesListAlone() {
    clsRegKey key(*m_registry);
    QStringList names = {"before"};
    QCOMPARE(key.EnumSubKeyNames(names), RegError::InvalidHandle); // no key held
    QCOMPARE(key.EnumValueNames(names), RegError::InvalidHandle);
    QCOMPARE(names, QStringList({"before"}));
    // The key is opened with CreateSubKey access only, so reading its value names is denied.
    QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, "K", RegOption::NonVolatile, RegAccess::CreateSubKey),
             0);
    QCOMPARE(key.EnumValueNames(names), RegError::AccessDenied);
    QCOMPARE(names, QStringList({"before"}));
}

// Called by a separate runner; returns QTest::qExec's result, which is zero only when every test
// passed.
int runRegKeyTests(int argc, char** argv) {
    TestRegKey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clsRegKey.moc"
