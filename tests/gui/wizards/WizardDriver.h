#pragma once

// Helpers for driving the robot wizards as a user would: typing into whatever has the focus
// and answering a modal wizard once it is shown.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace wizardtest {

// Types the keys into the widget that has the focus, one after the other; "\t" is Tab and
// "\b" Backspace.
inline void typeKeys(const QString& keys) {
    for (QChar c : keys) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the focus");
        if (c == u'\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else if (c == u'\b')
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClick(target, c.toLatin1());
    }
}

// Replaces the text of a line edit as typing would.
inline void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// Runs answer on the next modal window of type W once the event loop shows it. When there is
// none, or the answer leaves the window open, the step fails or the window is closed, so that
// the test does not hang.
template <typename W> void whenShown(std::function<void(W*)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            QFAIL("the expected window was not shown");
        }
        QVERIFY(QTest::qWaitForWindowActive(window));
        answer(window);
        // A window the answer did not close (a failed check) must not hang the test.
        if (window->isVisible())
            window->reject();
    });
}

template <typename T> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

} // namespace wizardtest
