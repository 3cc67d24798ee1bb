/*
 * Checks how DataFiles finds a program's data files. folders() turns the program's folder into the
 * ordered list of places to search: first the program's own folder, then
 * <prefix>/share/pellorconfig/, then possibly more. locate() returns the first place that holds
 * the named file or folder. missingText() lists every path tried. init() gives each test function
 * and each data row a fresh temporary prefix holding only an empty bin folder, so files made for
 * one row never reach the next.
 */
#include "core/platform/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using pellor::DataFiles;

// A program installed into a prefix of its own: <prefix>/bin beside <prefix>/share/pellorconfig.
class TestDataFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void locate_data();
    void locate();
    void foldersStartBesideTheProgramAndEndInOneSlash();
    void missingTextNamesEveryPlaceLookedAt();

private:
    void create(const QString& relativePath);

    // Replaced by init() before each test function and each data row; replacing it deletes the old
    // QTemporaryDir and its files.
    std::unique_ptr<QTemporaryDir> m_prefix;
};

void TestDataFiles::init() {
    m_prefix = std::make_unique<QTemporaryDir>();
    QVERIFY(m_prefix->isValid());
    // Only bin is made here because folders() is given bin as the program's location; share
    // folders exist only when a row creates a file under them.
    QVERIFY(QDir(m_prefix->path()).mkpath(QStringLiteral("bin")));
}

// Makes an empty file below the prefix, creating missing parent folders first; a failed QVERIFY
// leaves only this helper, but the test is already marked failed.
void TestDataFiles::create(const QString& relativePath) {
    const QString path = m_prefix->filePath(relativePath);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    // Opening for writing is enough to create the file with size zero; it is closed when file goes
    // out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestDataFiles::locate_data() {
    QTest::addColumn<QStringList>("present"); // below the prefix
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // below the prefix; empty: not found

    QTest::newRow("build tree: beside the program")
        << QStringList{"bin/VBScript.lng"} << "VBScript.lng"
        << "bin/VBScript.lng";
    QTest::newRow("installed: in the data folder")
        << QStringList{"share/pellorconfig/VBScript.lng"} << "VBScript.lng"
        << "share/pellorconfig/VBScript.lng";
    QTest::newRow("beside the program wins over installed")
        << QStringList{"bin/VBScript.lng", "share/pellorconfig/VBScript.lng"} << "VBScript.lng"
        << "bin/VBScript.lng";
    QTest::newRow("a file in a sub-folder")
        << QStringList{"share/pellorconfig/LangRes/LangRes_1033.qm"} << "LangRes/LangRes_1033.qm"
        << "share/pellorconfig/LangRes/LangRes_1033.qm";
    // Folders are found too: LangRes exists only as the parent of the created .qm file, and the
    // expected path has no trailing slash.
    QTest::newRow("a folder") << QStringList{"share/pellorconfig/LangRes/LangRes_1041.qm"}
                              << "LangRes" << "share/pellorconfig/LangRes";
    QTest::newRow("missing everywhere") << QStringList{"share/pellorconfig/other"}
                                        << "VBScript.lng" << QString();
    // Only <prefix>/share/pellorconfig counts; files directly in share or in a sibling folder
    // under share are not found.
    QTest::newRow("another program's share folder does not count")
        << QStringList{"share/VBScript.lng", "share/otherprogram/VBScript.lng"} << "VBScript.lng"
        << QString();
    // An empty name finds nothing even though bin holds a file, so the name never matches a search
    // folder itself.
    QTest::newRow("empty name") << QStringList{"bin/x"} << QString() << QString();
}

void TestDataFiles::locate() {
    QFETCH(QStringList, present);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    for (const QString& file : present)
        create(file);
    // The configured data folder (third) is left out: what this machine has installed there
    // must not change the result.
    const QStringList folders =
        DataFiles::folders(m_prefix->filePath(QStringLiteral("bin"))).mid(0, 2);
    // An empty expected value stands for not found, so locate() must return a null QString rather
    // than a path below the prefix.
    QCOMPARE(DataFiles::locate(name, folders),
             expected.isEmpty() ? QString() : m_prefix->filePath(expected));
}

void TestDataFiles::foldersStartBesideTheProgramAndEndInOneSlash() {
    const QString bin = m_prefix->filePath(QStringLiteral("bin"));
    // bin is given with a trailing slash here, yet the first folder must still end in exactly one
    // slash, so folders() does not add a second.
    const QStringList folders = DataFiles::folders(bin + QLatin1Char('/'));
    QVERIFY(folders.size() >= 2);
    QCOMPARE(folders.at(0), bin + QLatin1Char('/'));
    // The second place is derived from the first: one level above bin, then share/pellorconfig/,
    // e.g. /tmp/q/bin/ gives /tmp/q/share/pellorconfig/.
    QCOMPARE(folders.at(1), m_prefix->filePath(QStringLiteral("share/pellorconfig/")));
    for (const QString& folder : folders) {
        QVERIFY2(folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QStringLiteral("//")),
                 qPrintable(folder));
        // The .. of going up from bin must be resolved; no folder may contain /../.
        QVERIFY2(!folder.contains(QStringLiteral("/../")), qPrintable(folder));
    }
    QStringList distinct = folders;
    // removeDuplicates returns how many entries it dropped, so zero means no place is searched
    // twice.
    QCOMPARE(distinct.removeDuplicates(), 0);
}

void TestDataFiles::missingTextNamesEveryPlaceLookedAt() {
    // These paths need not exist: missingText only joins each folder with the name.
    const QStringList folders{QStringLiteral("/opt/a/bin/"), QStringLiteral("/opt/a/share/pellorconfig/")};
    // The text is the name, then "is missing: looked for", then each folder plus the name in
    // search order, separated by a comma and a space.
    QCOMPARE(DataFiles::missingText(QStringLiteral("LangRes/LangRes_1033.qm"), folders),
             QStringLiteral("LangRes/LangRes_1033.qm is missing: looked for "
                            "/opt/a/bin/LangRes/LangRes_1033.qm, "
                            "/opt/a/share/pellorconfig/LangRes/LangRes_1033.qm"));
}

// Called from main with the same arguments; returns this class's failure count.
int runDataFilesTests(int argc, char** argv) {
    TestDataFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DataFiles.moc"
