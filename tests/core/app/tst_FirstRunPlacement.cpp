// Where the main window opens on a first run: the size it needs, inside the available area.
#include "core/app/FirstRunPlacement.h"

#include <QTest>

using namespace pellor;

// Lets QMargins be used as a QTest data column.
Q_DECLARE_METATYPE(QMargins)

class TestFirstRunPlacement : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the needed client size and the window frame with the expected client
    // rectangle. With the 4, 30, 4, 4 frame the outer window is 8 wider and 34 taller, so a
    // 700-high client in a 900-high area starts at (900 - 734) / 2 = 83 plus the 30 top margin,
    // giving 113. A client that is too tall shrinks to 900 - 34 and starts at 30. On the second
    // screen every value is offset by the area's origin.
    void choose_data() {
        QTest::addColumn<QSize>("needed");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("inner");
        const QMargins none;
        const QMargins frame(4, 30, 4, 4);
        QTest::newRow("fits, centred") << QSize(1000, 700) << none << QRect(0, 0, 1280, 900)
                                       << QRect(140, 100, 1000, 700);
        QTest::newRow("fits with its frame") << QSize(1000, 700) << frame << QRect(0, 0, 1280, 900)
                                             << QRect(140, 83 + 30, 1000, 700);
        QTest::newRow("too wide") << QSize(1500, 700) << none << QRect(0, 0, 1280, 900)
                                  << QRect(0, 100, 1280, 700);
        QTest::newRow("too tall, frame kept on screen") << QSize(1000, 1200) << frame << QRect(0, 0, 1280, 900)
                                                        << QRect(140, 30, 1000, 900 - 34);
        QTest::newRow("too large, second screen with a panel")
            << QSize(3000, 2000) << frame << QRect(1280, 40, 1920, 1040)
            << QRect(1280 + 4, 40 + 30, 1920 - 8, 1040 - 34);
        QTest::newRow("exactly the area") << QSize(1280, 900) << none << QRect(0, 0, 1280, 900)
                                          << QRect(0, 0, 1280, 900);
    }
    // Besides the exact rectangle, the frame around it must also fit wholly inside the available
    // area.
    void choose() {
        QFETCH(QSize, needed);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, inner);
        const QRect chosen = FirstRunPlacement::choose(needed, frame, available);
        QCOMPARE(chosen, inner);
        QVERIFY(available.contains(chosen.marginsAdded(frame)));
    }
};

int runFirstRunPlacementTests(int argc, char** argv) {
    TestFirstRunPlacement t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_FirstRunPlacement.moc"
