/*
 * Tests clsProfile, an INI reader and writer, against files written byte for byte into a fresh
 * SettingsEnvironment for each test. Each test writes raw content with write(), points a
 * clsProfile at it with setFileName, then checks GetString, GetInt or GetSectNames, or the exact
 * bytes left after WriteString, DeleteKey or DeleteSection. Data-driven slots pair a _data
 * function of rows with a body that fetches one row. init and cleanup run around every row, so no
 * file carries over from one row to the next. Expected warnings are announced with ignoreMessage
 * before the call that logs them.
 */
#include "core/platform/ProgramPaths.h"
#include "core/profile/clsProfile.h"

#include "SettingsEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using pellor::clsProfile;

class TestProfile : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. It gives each one a new environment and
    // a test.ini path that does not exist yet.
    void init();
    void cleanup();

    void defaultFileName();
    void getString_data();
    void getString();
    void getInt_data();
    void getInt();
    void sectionNames_data();
    void sectionNames();
    void writeKeepsEverythingElse_data();
    void writeKeepsEverythingElse();
    void writtenValuesReadBackExactly_data();
    void writtenValuesReadBackExactly();
    void refusedWritesLeaveFileAlone_data();
    void refusedWritesLeaveFileAlone();
    void lengthLimit();
    void megabyteValueInFile();
    void deleteMissingIsFine();
    void unreadableOrUnwritableFile();
    void changeByAnotherProgramIsKept();
    void ownerOnlyMode();
    void sectionStartingWithFeffIsFoundAgain();

private:
    // Returns the path when the raw bytes were written and an empty string otherwise, so callers
    // can wrap it in QVERIFY.
    QString write(const QByteArray& content);

    // Held by pointer so that cleanup can release each environment before init builds the next
    // one.
    std::unique_ptr<SettingsEnvironment> m_env;
    QString m_file;
};

void TestProfile::init() {
    m_env = std::make_unique<SettingsEnvironment>();
    QVERIFY(m_env->isValid());
    m_file = m_env->path("test.ini");
}

void TestProfile::cleanup() {
    m_env.reset();
}

QString TestProfile::write(const QByteArray& content) {
    if (!SettingsEnvironment::writeFile(m_file, content))
        return QString();
    return m_file;
}

// Without setFileName, the file is the program name plus ".ini" in the environment's config
// folder.
void TestProfile::defaultFileName() {
    clsProfile profile;
    QCOMPARE(profile.FileName(), m_env->configFolder() + u'/' + pellor::ProgramPaths::programName() + ".ini");
}

// Section and key names match without case and after trimming. The value is trimmed of blanks and
// tabs, and one pair of matching outer quotes, double or single, is removed. So "\" a b \"" gives
// " a b ", while an unmatched or lone quote stays as written.
void TestProfile::getString_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // with default "<def>"

    const QByteArray basic = "[Window]\nFormLeft=200\nEmpty=\n";
    QTest::newRow("plain") << basic << "Window"
                           << "FormLeft"
                           << "200";
    QTest::newRow("names without case") << basic << "WINDOW"
                                        << "formleft"
                                        << "200";
    QTest::newRow("query names trimmed") << basic << " Window "
                                         << " FormLeft"
                                         << "200";
    QTest::newRow("empty value") << basic << "Window"
                                 << "Empty"
                                 << "";
    QTest::newRow("missing key") << basic << "Window"
                                 << "FormTop"
                                 << "<def>";
    QTest::newRow("missing section") << basic << "Other"
                                     << "FormLeft"
                                     << "<def>";
    QTest::newRow("no file") << QByteArray("<none>") << "Window"
                             << "FormLeft"
                             << "<def>";
    QTest::newRow("blanks around") << QByteArray("  [ Log ]  \n\t LogLevel \t=\t 3 \t\n") << "Log"
                                   << "LogLevel"
                                   << "3";
    QTest::newRow("double quotes") << QByteArray("[s]\nk=\" a b \"\n") << "s"
                                   << "k"
                                   << " a b ";
    QTest::newRow("single quotes") << QByteArray("[s]\nk='x'\n") << "s"
                                   << "k"
                                   << "x";
    QTest::newRow("unmatched quotes") << QByteArray("[s]\nk=\"x'\n") << "s"
                                      << "k"
                                      << "\"x'";
    QTest::newRow("one quote") << QByteArray("[s]\nk=\"\n") << "s"
                               << "k"
                               << "\"";
    QTest::newRow("quotes inside") << QByteArray("[s]\nk=a\"b\"\n") << "s"
                                   << "k"
                                   << "a\"b\"";
    QTest::newRow("= in value") << QByteArray("[s]\nk=a=b\n") << "s"
                                << "k"
                                << "a=b";
    // Only the first match counts, for keys and for sections alike. In "first section wins" k sits
    // in the second [S], which is never searched, so the default comes back.
    QTest::newRow("first key wins") << QByteArray("[s]\nk=1\nK=2\n") << "s"
                                    << "k"
                                    << "1";
    QTest::newRow("first section wins") << QByteArray("[s]\na=1\n[S]\nk=2\n") << "s"
                                        << "k"
                                        << "<def>";
    // A header without its closing bracket starts no section, so the k=1 line below it still
    // belongs to [s].
    QTest::newRow("missing bracket: not a section") << QByteArray("[s]\n[t\nk=1\n") << "s"
                                                    << "k"
                                                    << "1";
    QTest::newRow("garbage lines ignored") << QByteArray("junk\n[s]\n;comment\n%%%\nk=1\n") << "s"
                                           << "k"
                                           << "1";
    // Text after the closing bracket does not stop the line from being a header.
    QTest::newRow("text after ]") << QByteArray("[s] junk\nk=1\n") << "s"
                                  << "k"
                                  << "1";
    QTest::newRow("CR LF") << QByteArray("[s]\r\nk=v\r\n") << "s"
                           << "k"
                           << "v";
    // A bare CR also ends a line, just like LF and CR LF.
    QTest::newRow("CR only") << QByteArray("[s]\rk=v\r") << "s"
                             << "k"
                             << "v";
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[s]\nk=v\n") << "s"
                         << "k"
                         << "v";
    // The explicit lengths keep the embedded NUL bytes in the file. In the first of these rows the
    // value stops at the NUL, giving "ab".
    QTest::newRow("NUL cuts the value") << QByteArray("[s]\nk=ab\0cd\n", 12) << "s"
                                        << "k"
                                        << "ab";
    QTest::newRow("NUL line kept apart") << QByteArray("[s]\n\0\0\0\nk=v\n", 12) << "s"
                                         << "k"
                                         << "v";
    // Invalid UTF-8 on another line does not stop the rest of the section from being read.
    QTest::newRow("invalid UTF-8 elsewhere") << QByteArray("[s]\nx=\xff\xfe\nk=v\n") << "s"
                                             << "k"
                                             << "v";
    QTest::newRow("UTF-8 value") << QByteArray("[s]\nk=J\xc3\xbcrgen\n") << "s"
                                 << "k"
                                 << "Jürgen";
}

void TestProfile::getString() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    if (file != "<none>")
        QVERIFY(!write(file).isEmpty());
    clsProfile profile;
    profile.setFileName(m_file);
    QCOMPARE(profile.GetString(section, key, "<def>"), expected);
}

// Leading blanks and a sign are allowed, and a 0x prefix means hex. Digits end at the first other
// character. A value with no digits gives 0, not the default, but an empty value gives the default
// 77. 4294967295 wraps to -1 in 32 bits.
void TestProfile::getInt_data() {
    QTest::addColumn<QString>("value"); // "<missing>": no key
    QTest::addColumn<int>("expected");  // default 77

    QTest::newRow("decimal") << "1024" << 1024;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("blanks and plus") << "  +12" << 12;
    QTest::newRow("hex prefix") << "0x1F" << 31;
    QTest::newRow("trailing text") << "42abc" << 42;
    QTest::newRow("no digits") << "abc" << 0;
    QTest::newRow("empty value") << "" << 77;
    QTest::newRow("missing") << "<missing>" << 77;
    QTest::newRow("wraps at 32 bits") << "4294967295" << -1;
}

void TestProfile::getInt() {
    QFETCH(QString, value);
    QFETCH(int, expected);
    // The "<missing>" row writes only the section header, so the key is absent rather than empty.
    QVERIFY(!write(value == "<missing>" ? QByteArray("[s]\n") : "[s]\nk=" + value.toUtf8() + "\n")
                 .isEmpty());
    clsProfile profile;
    profile.setFileName(m_file);
    QCOMPARE(profile.GetInt("s", "k", 77), expected);
}

// Names come back in file order, and duplicates that differ only in case are kept. A header
// without its closing bracket is left out.
void TestProfile::sectionNames_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no file") << QByteArray("<none>") << QStringList();
    QTest::newRow("no sections") << QByteArray("k=v\n") << QStringList();
    QTest::newRow("file order with duplicates") << QByteArray("[Zeta]\n[alpha]\n[ZETA]\n[Mid]\n")
                                                << QStringList({"Zeta", "alpha", "ZETA", "Mid"});
    QTest::newRow("broken header skipped")
        << QByteArray("[a]\n[b\n[c]\n") << QStringList({"a", "c"});
}

void TestProfile::sectionNames() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    if (file != "<none>")
        QVERIFY(!write(file).isEmpty());
    clsProfile profile;
    profile.setFileName(m_file);
    QCOMPARE(profile.GetSectNames(), expected);
}

// after is the exact file content expected. Every byte that the operation does not touch must
// survive unchanged.
void TestProfile::writeKeepsEverythingElse_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("operation"); // write / deleteKey / deleteSection
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << QByteArray("<none>") << "write"
                              << "Window"
                              << "FormLeft"
                              << "200" << QByteArray("[Window]\nFormLeft=200\n");
    // The existing "Key = old" line matches without case and is replaced in place. The file's own
    // spelling "Key" is kept, but the blanks around '=' are dropped.
    QTest::newRow("replace keeps name case and place")
        << QByteArray("; c\n[S]\nKey = old\nb=2\n") << "write"
        << "s"
        << "KEY"
        << "new" << QByteArray("; c\n[S]\nKey=new\nb=2\n");
    // A new key goes after the last non-blank line of its section, ahead of the blank line that
    // separates it from [b].
    QTest::newRow("add after last line of section, before blank")
        << QByteArray("[a]\nx=1\n\n[b]\ny=2\n") << "write"
        << "A"
        << "z"
        << "3" << QByteArray("[a]\nx=1\nz=3\n\n[b]\ny=2\n");
    // When the file lacks a final newline, one is added before the new section header.
    QTest::newRow("new section at end of file without newline")
        << QByteArray("[a]\nx=1") << "write"
        << "b"
        << "y"
        << "2" << QByteArray("[a]\nx=1\n[b]\ny=2\n");
    // New lines reuse the file's CR LF line ending.
    QTest::newRow("CR LF kept") << QByteArray("[a]\r\nx=1\r\n") << "write"
                                << "a"
                                << "y"
                                << "2" << QByteArray("[a]\r\nx=1\r\ny=2\r\n");
    QTest::newRow("first of duplicate sections") << QByteArray("[a]\nx=1\n[A]\nx=2\n") << "write"
                                                 << "a"
                                                 << "x"
                                                 << "9" << QByteArray("[a]\nx=9\n[A]\nx=2\n");
    // The length 25 keeps the NUL byte. The BOM, the junk line, the invalid bytes and the broken
    // header all survive while only x changes.
    QTest::newRow("garbage and bad bytes survive")
        << QByteArray("\xEF\xBB\xBFjunk\n[a]\n\xff\xfe\0zz\nx=1\n[b\n", 25) << "write"
        << "a"
        << "x"
        << "2" << QByteArray("\xEF\xBB\xBFjunk\n[a]\n\xff\xfe\0zz\nx=2\n[b\n", 25);
    // Writing the value already stored keeps the original spacing instead of rewriting the line as
    // "x=1".
    QTest::newRow("unchanged value: same bytes") << QByteArray("[a]\n x = 1 \n") << "write"
                                                 << "a"
                                                 << "x"
                                                 << "1" << QByteArray("[a]\n x = 1 \n");
    // Only the first matching line, x=1, is removed. X=2 stays even though its name differs only
    // in case.
    QTest::newRow("delete first matching key") << QByteArray("[a]\nx=1\nX=2\ny=3\n") << "deleteKey"
                                               << "A"
                                               << "x"
                                               << "" << QByteArray("[a]\nX=2\ny=3\n");
    // Removes the first [a] header and every line up to [b], the comment included, while the later
    // [a] stays.
    QTest::newRow("delete section up to the next")
        << QByteArray("top\n[a]\nx=1\n;c\n[b]\ny=2\n[a]\nz=3\n") << "deleteSection"
        << "A"
        << ""
        << "" << QByteArray("top\n[b]\ny=2\n[a]\nz=3\n");
}

void TestProfile::writeKeepsEverythingElse() {
    QFETCH(QByteArray, before);
    QFETCH(QString, operation);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, data);
    QFETCH(QByteArray, after);

    if (before != "<none>")
        QVERIFY(!write(before).isEmpty());
    clsProfile profile;
    profile.setFileName(m_file);
    bool ok = false;
    if (operation == "write")
        ok = profile.WriteString(section, key, data);
    else if (operation == "deleteKey")
        ok = profile.DeleteKey(section, key);
    else
        ok = profile.DeleteSection(section);
    QVERIFY(ok);
    QCOMPARE(SettingsEnvironment::readFile(m_file), after);
    // The lock file used during the operation must not be left behind.
    QVERIFY(!QFileInfo::exists(m_file + ".lock"));
}

// line is the exact line written for data. Values with leading or trailing blanks or tabs, or with
// outer quotes of either kind, are wrapped in double quotes so that reading strips them back. A
// lone quote is written bare, since reading keeps it as it is.
void TestProfile::writtenValuesReadBackExactly_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << "abc" << QByteArray("k=abc");
    QTest::newRow("empty") << "" << QByteArray("k=");
    QTest::newRow("leading blank") << " pw" << QByteArray("k=\" pw\"");
    QTest::newRow("trailing tab") << "pw\t" << QByteArray("k=\"pw\t\"");
    QTest::newRow("quoted") << "\"x\"" << QByteArray("k=\"\"x\"\"");
    QTest::newRow("single quoted") << "'x'" << QByteArray("k=\"'x'\"");
    QTest::newRow("one quote") << "\"" << QByteArray("k=\"");
    QTest::newRow("semicolon and equals") << ";a=b[c]" << QByteArray("k=;a=b[c]");
    QTest::newRow("non-ASCII") << "Paßwört 日本"
                               << QByteArray("k=Pa\xc3\x9fw\xc3\xb6rt \xe6\x97\xa5\xe6\x9c\xac");
    // A leading U+FEFF is written as its UTF-8 bytes and read back intact, not dropped as a
    // byte-order mark.
    QTest::newRow("leading U+FEFF") << QString(QChar(0xFEFF)) + "w" << QByteArray("k=\xef\xbb\xbfw");
}

void TestProfile::writtenValuesReadBackExactly() {
    QFETCH(QString, data);
    QFETCH(QByteArray, line);
    clsProfile profile;
    profile.setFileName(m_file);
    QVERIFY(profile.WriteString("s", "k", data));
    // The profile starts without a file, so the whole file must be exactly the header plus this
    // one line.
    QCOMPARE(SettingsEnvironment::readFile(m_file), "[s]\n" + line + "\n");
    QCOMPARE(profile.GetString("s", "k", "<def>"), data);
}

// Every row must be refused. The cases are a line break, CR or NUL in any part, '=' in the key, a
// key starting like a header or a comment, and a blank key. The Ctrl-Z rows cover keys whose
// written line would not read back as that key.
void TestProfile::refusedWritesLeaveFileAlone_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("data");

    QTest::newRow("line break in data") << "Logon"
                                        << "UserName"
                                        << "x\n[Path]\nPLRPath=/evil";
    QTest::newRow("CR in data") << "Logon"
                                << "UserName"
                                << "x\ry";
    QTest::newRow("NUL in data") << "Logon"
                                 << "UserName" << QString("a") + QChar(0) + "b";
    QTest::newRow("line break in key") << "Logon"
                                       << "a\nb"
                                       << "x";
    QTest::newRow("line break in section") << "Lo\ngon"
                                           << "k"
                                           << "x";
    QTest::newRow("= in key") << "Logon"
                              << "a=b"
                              << "x";
    QTest::newRow("key looks like section") << "Logon"
                                            << "[x]"
                                            << "x";
    QTest::newRow("key turns into a section behind Ctrl-Z") << "S"
                                                            << "\x1a[x"
                                                            << "a]";
    QTest::newRow("key is only Ctrl-Z") << "S"
                                        << "\x1a"
                                        << "a";
    QTest::newRow("key looks like comment") << "Logon"
                                            << ";x"
                                            << "x";
    QTest::newRow("empty key") << "Logon"
                               << "  "
                               << "x";
}

void TestProfile::refusedWritesLeaveFileAlone() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, data);
    // A known starting content lets the check after the refusal prove that nothing was rewritten.
    const QByteArray before = "[Logon]\nUserName=ann\n";
    QVERIFY(!write(before).isEmpty());
    clsProfile profile;
    profile.setFileName(m_file);
    // ignoreMessage also makes the test fail if this warning is not logged, so the refusal must be
    // reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* refuses key.*"));
    QVERIFY(!profile.WriteString(section, key, data));
    QCOMPARE(SettingsEnvironment::readFile(m_file), before);
}

// Exactly MaxTextLength characters are accepted. One more is refused, and the stored value stays
// the longest one.
void TestProfile::lengthLimit() {
    clsProfile profile;
    profile.setFileName(m_file);
    const QString longest(clsProfile::MaxTextLength, QLatin1Char('a'));
    QVERIFY(profile.WriteString("s", "k", longest));
    QCOMPARE(profile.GetString("s", "k", ""), longest);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* refuses key.*"));
    QVERIFY(!profile.WriteString("s", "k", longest + "b"));
    QCOMPARE(profile.GetString("s", "k", ""), longest);
}

// A 1 MiB value is cut to MaxTextLength when read. Writing another key still copies the long line
// back into the file unchanged.
void TestProfile::megabyteValueInFile() {
    const QByteArray big(1 << 20, 'v');
    QVERIFY(!write("[s]\nbig=" + big + "\nk=1\n").isEmpty());
    clsProfile profile;
    profile.setFileName(m_file);
    QCOMPARE(profile.GetString("s", "big", "").size(), clsProfile::MaxTextLength);
    QVERIFY(profile.WriteString("s", "k", "2"));
    QCOMPARE(SettingsEnvironment::readFile(m_file), "[s]\nbig=" + big + "\nk=2\n");
}

// Deleting when there is no file succeeds and creates none. Deleting an absent key or section in
// an existing file also succeeds and leaves its bytes unchanged.
void TestProfile::deleteMissingIsFine() {
    clsProfile profile;
    profile.setFileName(m_file);
    QVERIFY(profile.DeleteKey("s", "k"));
    QVERIFY(profile.DeleteSection("s"));
    QVERIFY(!QFileInfo::exists(m_file)); // nothing to delete creates no file
    QVERIFY(!write("[s]\nk=1\n").isEmpty());
    QVERIFY(profile.DeleteKey("s", "other"));
    QVERIFY(profile.DeleteSection("other"));
    QCOMPARE(SettingsEnvironment::readFile(m_file), QByteArray("[s]\nk=1\n"));
}

// A folder that is missing or is a regular file makes the write fail at locking, and no folders
// are created. A profile path that is itself a folder makes both reading and writing fail with
// "cannot be read", and the folder stays a folder.
void TestProfile::unreadableOrUnwritableFile() {
    clsProfile profile;
    // The folder is missing: nothing is created.
    profile.setFileName(m_env->path("missing/dir/x.ini"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* cannot be locked"));
    QVERIFY(!profile.WriteString("s", "k", "v"));
    QVERIFY(!QFileInfo::exists(m_env->path("missing")));
    QCOMPARE(profile.GetString("s", "k", "def"), QString("def"));

    // The folder is a regular file.
    QVERIFY(SettingsEnvironment::writeFile(m_env->path("plain"), "x"));
    profile.setFileName(m_env->path("plain/x.ini"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* cannot be locked"));
    QVERIFY(!profile.WriteString("s", "k", "v"));

    // The profile is a folder: it is not replaced by a file.
    QVERIFY(QDir().mkpath(m_env->path("dir.ini")));
    profile.setFileName(m_env->path("dir.ini"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* cannot be read.*"));
    QCOMPARE(profile.GetString("s", "k", "def"), QString("def"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* cannot be read.*"));
    QVERIFY(!profile.WriteString("s", "k", "v"));
    QVERIFY(QFileInfo(m_env->path("dir.ini")).isDir());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Profile .* cannot be read.*"));
    QCOMPARE(profile.GetSectNames(), QStringList());
}

// The write must see the line that another writer added after the first write, so each write reads
// the current file again.
void TestProfile::changeByAnotherProgramIsKept() {
    clsProfile profile;
    profile.setFileName(m_file);
    QVERIFY(profile.WriteString("a", "x", "1"));
    QVERIFY(SettingsEnvironment::writeFile(m_file, "[a]\nx=1\nfromOther=o\n"));
    QVERIFY(profile.WriteString("a", "y", "2"));
    QCOMPARE(SettingsEnvironment::readFile(m_file), QByteArray("[a]\nx=1\nfromOther=o\ny=2\n"));
}

// With setOwnerOnly, the written file gets mode 0600. A looser mode is tightened on the next
// write, even when the value is unchanged and the file's bytes stay the same.
void TestProfile::ownerOnlyMode() {
    clsProfile profile;
    profile.setFileName(m_file);
    profile.setOwnerOnly(true);
    QVERIFY(profile.WriteString("Logon", "UserPassword", "secret"));
    QCOMPARE(SettingsEnvironment::mode(m_file), 0600);

    // An existing file readable by everyone is tightened on the next write, changed or not.
    QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther));
    QVERIFY(profile.WriteString("Logon", "UserPassword", "secret"));
    QCOMPARE(SettingsEnvironment::mode(m_file), 0600);
    QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(profile.WriteString("Logon", "UserPassword", "other"));
    QCOMPARE(SettingsEnvironment::mode(m_file), 0600);
}

// A section whose name starts with U+FEFF is the same section on every write, not a new one.
void TestProfile::sectionStartingWithFeffIsFoundAgain() {
    clsProfile profile;
    profile.setFileName(m_file);
    const QString section = QString(QChar(0xFEFF)) + QStringLiteral("S");
    QVERIFY(profile.WriteString(section, "k", "v1"));
    QVERIFY(profile.WriteString(section, "k", "v2"));
    QCOMPARE(profile.GetString(section, "k", "<def>"), QStringLiteral("v2"));
    QCOMPARE(profile.GetSectNames(), QStringList{section});
    // After two writes there is still one header, and it holds the UTF-8 bytes of U+FEFF before S.
    QCOMPARE(SettingsEnvironment::readFile(m_file), QByteArray("[\xef\xbb\xbfS]\nk=v2\n"));
}

// qExec returns the number of failed test functions, which main adds up to form its exit code.
int runProfileTests(int argc, char** argv) {
    TestProfile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clsProfile.moc"
