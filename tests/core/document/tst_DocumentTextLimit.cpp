// The text limit that windows and writers apply: it counts bytes as the document writer
// writes them, and its boundary is exactly the reader's.
#include "DocumentFixtures.h"

#include "core/document/DocumentTextLimit.h"
#include "core/document/TreeRules.h"
#include "core/model/clsPellorController.h"

#include <QTest>

using namespace pellor;

namespace {
// Short name for the byte limit used by the boundary rows.
constexpr qsizetype kMax = DocumentTextLimit::kMaxBytes;

QString repeated(const QString& unit, qsizetype times) {
    return unit.repeated(times);
}
} // namespace

class TestDocumentTextLimit : public QObject {
    Q_OBJECT

private slots:
    void countsUtf8Bytes_data() {
        // Expected UTF-8 byte counts: a lone surrogate counts 3 bytes, so a high surrogate
        // followed by a is 4; a full pair counts 4; and CR LF stays two bytes.
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("bytes");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("ASCII") << QStringLiteral("abc") << qsizetype(3);
        QTest::newRow("two-byte") << QString::fromUtf8("é") << qsizetype(2);
        QTest::newRow("three-byte") << QString::fromUtf8("温度") << qsizetype(6);
        QTest::newRow("surrogate pair") << QString::fromUtf8("😀") << qsizetype(4);
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << qsizetype(3);
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << qsizetype(3);
        QTest::newRow("high then ASCII") << (QString(QChar(0xD83D)) + u'a') << qsizetype(4);
        QTest::newRow("line end") << QStringLiteral("a\r\nb") << qsizetype(4);
    }
    void countsUtf8Bytes() {
        QFETCH(QString, text);
        QFETCH(qsizetype, bytes);
        QCOMPARE(DocumentTextLimit::utf8Length(text), bytes);
        // For non-empty texts without lone surrogates, the count must also match the size
        // QString::toUtf8 produces.
        if (!text.isEmpty() && !text.contains(QChar(0xD83D)) && !text.contains(QChar(0xDE00)))
            QCOMPARE(DocumentTextLimit::utf8Length(text), text.toUtf8().size());
    }

    // A text the limit takes is read back from a saved document; one byte more is refused by
    // the reader, and by the limit.
    void boundaryIsTheReaders_data() {
        // Rows sit on both sides of the limit. kMax / 4 four-byte characters fit and one a more
        // does not; ab CR LF is 4 bytes a line, so kMax / 4 lines fit. The three-byte rows add one
        // a to kMax / 3 euro signs and take that as the limit.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        const QString a = QStringLiteral("a");
        QTest::newRow("ASCII at the limit") << repeated(a, kMax) << true;
        QTest::newRow("ASCII one over") << repeated(a, kMax + 1) << false;
        QTest::newRow("two-byte at the limit") << repeated(QString::fromUtf8("é"), kMax / 2) << true;
        QTest::newRow("two-byte one over") << repeated(QString::fromUtf8("é"), kMax / 2) + a << false;
        QTest::newRow("three-byte at the limit") << repeated(QString::fromUtf8("€"), kMax / 3) + a << true;
        QTest::newRow("three-byte one over") << repeated(QString::fromUtf8("€"), kMax / 3) + a + a << false;
        QTest::newRow("four-byte at the limit") << repeated(QString::fromUtf8("😀"), kMax / 4) << true;
        QTest::newRow("four-byte one over") << repeated(QString::fromUtf8("😀"), kMax / 4) + a << false;
        QTest::newRow("CR LF lines at the limit") << repeated(QStringLiteral("ab\r\n"), kMax / 4) << true;
        QTest::newRow("CR LF lines one over") << repeated(QStringLiteral("ab\r\n"), kMax / 4) + a << false;
    }
    void boundaryIsTheReaders() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(DocumentTextLimit::fits(text), fits);
        fixtures::OpenedSample sample;
        // The text goes into RC1's description and the sample is saved and written. Reading the
        // file back must succeed exactly when the limit accepts the text.
        TreeRules::controllerOf(sample.node(QStringLiteral("Engine\\RC1")))->m_strDescription = text;
        const QString path = sample.dir.filePath(QStringLiteral("long.plr"));
        QVERIFY(fixtures::writeAll(path, sample.saved()));
        fixtures::DocumentReader reader;
        QCOMPARE(reader.readFile(path), fits);
    }

    void firstTooLongNamesTheMember() {
        // m_strDescription and m_strScript are both over the limit; the first of them in the list
        // is named, while the number and the short text before them pass. Without the two long
        // values, nothing is named.
        const QString tooLong(kMax + 1, QLatin1Char('x'));
        const std::vector<SetObjectFields::Value> values = {
            {"m_lSamplingRate", qint32(1000)},
            {"m_strParam", QStringLiteral("short")},
            {"m_strDescription", tooLong},
            {"m_strScript", tooLong},
        };
        QCOMPARE(DocumentTextLimit::firstTooLong(values), std::optional<std::string_view>("m_strDescription"));
        QCOMPARE(DocumentTextLimit::firstTooLong({values.begin(), values.begin() + 2}), std::nullopt);
    }
};

int runDocumentTextLimitTests(int argc, char** argv) {
    // Runs every test slot of the class with the program's arguments.
    TestDocumentTextLimit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_DocumentTextLimit.moc"
