/*
 * Checks how MousePointerStack drives Qt's application-wide override cursor. Each push shows a new
 * pointer. Each pop goes back to the pointer below and returns how many remain. A pop with nothing
 * to pop only logs a warning and leaves the count at zero. runMousePointerStackTests runs the
 * class under QTest for a shared main.
 */
#include "gui/widgets/MousePointerStack.h"

#include <QGuiApplication>
#include <QTest>

using pellor::MousePointerStack;

class TestMousePointerStack : public QObject {
    Q_OBJECT

private slots:
    void popRestoresThePreviousPointer();
    void popOfAnEmptyStackOnlyReports();
};

namespace {

Qt::CursorShape shownShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // Qt::BlankCursor stands for "no override at all", so one comparison also covers an empty Qt
    // stack.
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

} // namespace

void TestMousePointerStack::popRestoresThePreviousPointer() {
    MousePointerStack pointers;
    pointers.PushMousePointer(QCursor(Qt::WaitCursor));
    pointers.PushMousePointer(QCursor(Qt::IBeamCursor));
    QCOMPARE(shownShape(), Qt::IBeamCursor);

    // Two pushes and one pop leave 1, the count the pop returns.
    QCOMPARE(pointers.PopMousePointer(), 1);
    QCOMPARE(shownShape(), Qt::WaitCursor);
    QCOMPARE(pointers.PopMousePointer(), 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestMousePointerStack::popOfAnEmptyStackOnlyReports() {
    MousePointerStack pointers;
    QTest::ignoreMessage(QtWarningMsg, "Error in UnChangeMousePointer");
    QCOMPARE(pointers.PopMousePointer(), 0);

    // Someone else emptied Qt's stack: still only a report, and the count starts again.
    pointers.PushMousePointer(QCursor(Qt::WaitCursor));
    // Empties Qt's stack without the object knowing, so its own count still says one.
    QGuiApplication::restoreOverrideCursor();
    QTest::ignoreMessage(QtWarningMsg, "Error in UnChangeMousePointer");
    QCOMPARE(pointers.PopMousePointer(), 0);
    // After the failed pop the count is zero again rather than left at one.
    QCOMPARE(pointers.depth(), 0);
}

int runMousePointerStackTests(int argc, char** argv) {
    TestMousePointerStack test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MousePointerStack.moc"
