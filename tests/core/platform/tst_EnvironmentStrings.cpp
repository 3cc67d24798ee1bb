/*
 * Checks expandEnvironmentStrings, which replaces %NAME% with the value of an environment variable
 * in one left-to-right pass. Every data row runs against the same variables, set through
 * SettingsEnvironment just before the expansion, so the rows do not depend on the machine's own
 * environment. The rows cover case-insensitive names, values that are inserted without being
 * expanded again, unset names that stay as text, and percent signs that are not part of any name.
 */
#include "core/platform/EnvironmentStrings.h"

#include "SettingsEnvironment.h"

#include <QTest>

class TestEnvironmentStrings : public QObject {
    Q_OBJECT

private slots:
    void expand_data();
    void expand();
};

void TestEnvironmentStrings::expand_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "/opt/data"
                           << "/opt/data";
    QTest::newRow("one variable") << "%PELLOR_T_ROOT%/x.plr"
                                  << "/srv/root/x.plr";
    // Names match regardless of case, so %pellor_t_root% reads PELLOR_T_ROOT.
    QTest::newRow("name in other case") << "%pellor_t_root%"
                                        << "/srv/root";
    // The second value itself holds a percent sign, which is copied as it is: /srv/root followed
    // by 50%.
    QTest::newRow("two variables") << "%PELLOR_T_ROOT%%PELLOR_T_PCT%"
                                   << "/srv/root50%";
    // Expansion is one pass: the inserted value %PELLOR_T_ROOT% is not expanded again.
    QTest::newRow("value not expanded again") << "%PELLOR_T_REF%"
                                              << "%PELLOR_T_ROOT%";
    QTest::newRow("unset variable kept") << "a%PELLOR_T_UNSET%b"
                                         << "a%PELLOR_T_UNSET%b";
    // An unset name keeps both of its percent signs, and scanning resumes after the closing one.
    // The trailing PELLOR_T_ROOT% then has no opening percent sign and stays text.
    QTest::newRow("unset, then set") << "%PELLOR_T_UNSET%PELLOR_T_ROOT%"
                                     << "%PELLOR_T_UNSET%PELLOR_T_ROOT%";
    // Two percent signs in a row are not collapsed into one.
    QTest::newRow("double percent") << "100%%"
                                    << "100%%";
    QTest::newRow("lone percent") << "50% off"
                                  << "50% off";
    // A variable set to an empty string expands to nothing, unlike an unset variable, which keeps
    // its %NAME% text.
    QTest::newRow("empty value") << "[%PELLOR_T_EMPTY%]"
                                 << "[]";
}

void TestEnvironmentStrings::expand() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    SettingsEnvironment env;
    env.set("PELLOR_T_ROOT", QStringLiteral("/srv/root"));
    env.set("PELLOR_T_PCT", QStringLiteral("50%"));
    env.set("PELLOR_T_REF", QStringLiteral("%PELLOR_T_ROOT%"));
    // An empty QString sets the variable with an empty value rather than removing it.
    env.set("PELLOR_T_EMPTY", QString());
    // std::nullopt keeps PELLOR_T_UNSET absent, whatever the machine running the tests has set.
    env.set("PELLOR_T_UNSET", std::nullopt);
    QCOMPARE(pellor::expandEnvironmentStrings(text), expected);
}

int runEnvironmentStringsTests(int argc, char** argv) {
    TestEnvironmentStrings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EnvironmentStrings.moc"
