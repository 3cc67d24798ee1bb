/*
 * Checks NameRules::check against a table of typed names. Each row gives the text as entered, the
 * name it should yield, whether that name counts as empty, the message id expected when adding and
 * when renaming, and the character blamed. verdicts runs every row under both uses, so one row
 * pins two verdicts. The other slots check that checkGroupName adds a refusal only to a verdict
 * that had none, and that length alone never refuses a name.
 */
#include "core/rules/NameRules.h"

#include <QTest>

using namespace pellor;

class TestNameRules : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data() {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("addMessage");
        QTest::addColumn<int>("renameMessage");
        QTest::addColumn<QString>("refused");

        QTest::newRow("plain") << "RC1" << "RC1" << false << 0 << 0 << "";
        QTest::newRow("surrounding spaces trimmed") << "  Temp 1  " << "Temp 1" << false << 0 << 0 << "";
        QTest::newRow("nothing") << "" << "" << true << 0 << 0 << "";
        QTest::newRow("only spaces") << "   " << "" << true << 0 << 0 << "";
        // Trimming removes spaces only, so a leading tab stays in the name and the name is neither
        // empty nor refused.
        QTest::newRow("tab is no space") << "\tA" << "\tA" << false << 0 << 0 << "";
        // Each refused character has its own id for each use: Add runs from 125 to 129 and Rename
        // from 138 to 142, in the same order of characters.
        QTest::newRow("backslash") << "a\\b" << "a\\b" << false << 125 << 138 << "\\";
        QTest::newRow("hash") << "a#" << "a#" << false << 126 << 139 << "#";
        QTest::newRow("dollar") << "$a" << "$a" << false << 127 << 140 << "$";
        QTest::newRow("colon") << "a:b" << "a:b" << false << 128 << 141 << ":";
        QTest::newRow("exclamation") << "a!" << "a!" << false << 129 << 142 << "!";
        // The comma shares Add's id 129 with the exclamation mark, but its Rename id is 20003,
        // outside the 138 to 142 run.
        QTest::newRow("comma") << "a,b" << "a,b" << false << 129 << 20003 << ",";
        // The first refused character in test order wins, not the first in the name.
        QTest::newRow("comma before backslash") << ",\\" << ",\\" << false << 125 << 138 << "\\";
        // Text that reads as a number gets 130 in both uses and has no refused character. The rows
        // cover decimals, exponents, signs, &H hexadecimal and numbers inside spaces.
        QTest::newRow("digits") << "42" << "42" << false << 130 << 130 << "";
        QTest::newRow("decimal") << "1.5" << "1.5" << false << 130 << 130 << "";
        QTest::newRow("exponent") << "1E3" << "1E3" << false << 130 << 130 << "";
        QTest::newRow("sign") << "-4" << "-4" << false << 130 << 130 << "";
        QTest::newRow("hexadecimal") << "&H1F" << "&H1F" << false << 130 << 130 << "";
        QTest::newRow("number with spaces") << " 7 " << "7" << false << 130 << 130 << "";
        // Only the whole text counts: a leading digit, or an &H prefix followed by non-hex digits,
        // leaves the name accepted.
        QTest::newRow("starts with a digit") << "1st" << "1st" << false << 0 << 0 << "";
        QTest::newRow("not hexadecimal") << "&HZZ" << "&HZZ" << false << 0 << 0 << "";
    }

    void verdicts() {
        QFETCH(QString, entered);
        QFETCH(QString, name);
        QFETCH(bool, empty);
        QFETCH(int, addMessage);
        QFETCH(int, renameMessage);
        QFETCH(QString, refused);

        // accepted() must equal "not empty and no message", so an empty name is refused even
        // though it carries message 0.
        for (auto [use, message] : {std::pair{NameRules::Use::Add, addMessage},
                                    std::pair{NameRules::Use::Rename, renameMessage}}) {
            const NameRules::Verdict v = NameRules::check(entered, use);
            QCOMPARE(v.name, name);
            QCOMPARE(v.empty, empty);
            QCOMPARE(v.messageId, message);
            QCOMPARE(v.refused, refused);
            QCOMPARE(v.accepted(), !empty && message == 0);
        }
    }

    // checkGroupName works in place on a verdict from check. A ']' gives 20004 only when check
    // found nothing, and '[' stays allowed.
    void groupNamesRefuseTheClosingBracket() {
        NameRules::Verdict v = NameRules::check(QStringLiteral("a]b"), NameRules::Use::Add);
        QVERIFY(v.accepted()); // fine for a controller or an item
        NameRules::checkGroupName(v);
        QCOMPARE(v.messageId, 20004);
        QCOMPARE(v.refused, QStringLiteral("]"));
        // An earlier refusal stays as it was.
        v = NameRules::check(QStringLiteral("a]#"), NameRules::Use::Rename);
        NameRules::checkGroupName(v);
        QCOMPARE(v.messageId, 139);
        v = NameRules::check(QStringLiteral("[a"), NameRules::Use::Add);
        NameRules::checkGroupName(v);
        QVERIFY(v.accepted());
    }

    // There is no length cap: 10000 characters pass, and a refused character at the end of such a
    // name is still found.
    void veryLongNamesAreAccepted() {
        const QString name(10000, u'x');
        QVERIFY(NameRules::check(name, NameRules::Use::Add).accepted());
        QVERIFY(!NameRules::check(name + u'#', NameRules::Use::Rename).accepted());
    }
};

int runNameRulesTests(int argc, char** argv) {
    TestNameRules t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_NameRules.moc"
