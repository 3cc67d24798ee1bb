/*
 * Checks the progress dialog: the H:MM:SS elapsed text, and which work function exec runs for a
 * given action and target. The load and save functions are handed in before each exec and are used
 * for one run only. The caption comes from the text function given to the constructor, and the
 * dialog cannot be rejected while its work is running.
 */
#include "gui/dialogs/frmProgress.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace pellor;

class TestFrmProgress : public QObject {
    Q_OBJECT

private slots:
    // 59500 ms rounds up to 60 s, giving "0:01:00". 3605000 ms is one hour and five seconds.
    // 90061000 ms is 25 h 1 min 1 s, so hours keep counting past a day.
    void elapsedText_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << QStringLiteral("0:00:00");
        QTest::newRow("rounded to whole seconds") << qint64(59500) << QStringLiteral("0:01:00");
        QTest::newRow("minutes within the hour") << qint64(3605000) << QStringLiteral("1:00:05");
        QTest::newRow("past a day") << qint64(90061000) << QStringLiteral("25:01:01");
    }
    void elapsedText() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(frmProgress::elapsedText(ms), text);
    }

    // With target 2, action "2" runs the load and action "1" runs the save. Target 3 or action "0"
    // runs nothing and leaves m_isSuccess false. The save row passes even though loadResult is
    // false, because only the save's own result counts.
    void runsTheChosenActionAndReportsItsResult_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint32>("target");
        QTest::addColumn<bool>("loadResult");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("ran");
        QTest::newRow("load succeeds")
            << QStringLiteral("2") << 2 << true << true << QStringLiteral("load");
        QTest::newRow("load fails")
            << QStringLiteral("2") << 2 << false << false << QStringLiteral("load");
        QTest::newRow("save") << QStringLiteral("1") << 2 << false << true
                              << QStringLiteral("save");
        QTest::newRow("other target") << QStringLiteral("2") << 3 << true << false << QString();
        QTest::newRow("no action") << QStringLiteral("0") << 2 << true << false << QString();
    }
    void runsTheChosenActionAndReportsItsResult() {
        QFETCH(QString, action);
        QFETCH(qint32, target);
        QFETCH(bool, loadResult);
        QFETCH(bool, success);
        QFETCH(QString, ran);
        QString done;
        // Each id is turned into "text <id>", so the caption shows which text id the dialog asked
        // for.
        frmProgress progress([](int id) { return QStringLiteral("text %1").arg(id); });
        QLabel* caption = progress.findChild<QLabel*>(QStringLiteral("lblCaption"));
        QString captionSeen;
        // The caption is read from inside the work, so it must already be set when the work
        // starts. refreshElapsed is also called there to check that it can run mid-work.
        progress.setLoadWork([&] {
            done = QStringLiteral("load");
            captionSeen = caption->text();
            progress.refreshElapsed();
            return loadResult;
        });
        progress.setSaveWork([&] {
            done = QStringLiteral("save");
            captionSeen = caption->text();
            return true;
        });
        progress.SetActionPramater(action, target);
        // exec runs the chosen work and closes the dialog by itself, so the dialog is no longer
        // visible afterwards.
        progress.exec();
        QCOMPARE(done, ran);
        QCOMPARE(progress.m_isSuccess, success);
        if (ran == u"load")
            QCOMPARE(captionSeen, QStringLiteral("text 217"));
        if (ran == u"save")
            QCOMPARE(captionSeen, QStringLiteral("text 218"));
        QVERIFY(!progress.isVisible());
    }

    // The second exec is given no new work, so nothing runs and m_isSuccess goes back to false.
    void theWorkIsUsedForOneRunOnly() {
        frmProgress progress({});
        int runs = 0;
        progress.setLoadWork([&] { return ++runs > 0; });
        progress.SetActionPramater(QStringLiteral("2"), 2);
        progress.exec();
        QVERIFY(progress.m_isSuccess);
        progress.SetActionPramater(QStringLiteral("2"), 2);
        progress.exec(); // no new work given
        QCOMPARE(runs, 1);
        QVERIFY(!progress.m_isSuccess);
    }

    // reject is called from inside the work. The dialog stays visible, and exec still returns
    // Accepted with the work's result.
    void cannotBeCancelledWhileRunning() {
        frmProgress progress({});
        bool stillVisibleAfterEscape = false;
        progress.setLoadWork([&] {
            progress.reject();
            stillVisibleAfterEscape = progress.isVisible();
            return true;
        });
        progress.SetActionPramater(QStringLiteral("2"), 2);
        QCOMPARE(progress.exec(), int(QDialog::Accepted));
        QVERIFY(stillVisibleAfterEscape);
        QVERIFY(progress.m_isSuccess);
    }
};

// Runs every slot of this class; returns qExec's failure count.
int runProgressTests(int argc, char** argv) {
    TestFrmProgress test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_frmProgress.moc"
