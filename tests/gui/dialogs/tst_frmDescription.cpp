#include "gui/dialogs/frmDescription.h"

#include "DialogFixture.h"

#include "core/model/clsPellorWorkspace.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace pellor;
using fixtures::names;

namespace {
clsPellorWorkspace* workspaceOf(fixtures::DialogSession& d) {
    return dynamic_cast<clsPellorWorkspace*>(d.doc.root()->tag().get());
}
} // namespace

class TestFrmDescription : public QObject {
    Q_OBJECT

private slots:
    void printShowsTheElevenValues() {
        fixtures::DialogSession d;
        frmDescription window(fixtures::english(), d.prompter);
        const auto* ws = workspaceOf(d);
        window.PrintWorkingUPnPDescriptionData(ws);
        QCOMPARE(window.gridDesc->rowCount(), 12);
        QCOMPARE(window.gridDesc->currentRow(), 2);
        QCOMPARE(window.gridDesc->currentColumn(), 1);
        QCOMPARE(window.cellText(1), ws->m_strDeviceType);
        QCOMPARE(window.cellText(8), ws->m_strSerialNumber);
        QCOMPARE(window.cellText(11), ws->m_strPresentationURL);
        QCOMPARE(window.gridDesc->item(2, 0)->text(), fixtures::english().GetString(184));
        QVERIFY(!window.isEditing());
        QVERIFY(window.SetWorkingUPnPDescriptionData().empty());
    }

    void doubleClickEditsFromRowTwo() {
        fixtures::DialogSession d;
        frmDescription window(fixtures::english(), d.prompter);
        window.PrintWorkingUPnPDescriptionData(workspaceOf(d));
        window.show();
        window.gridDesc->setCurrentCell(1, 1);
        emit window.gridDesc->cellDoubleClicked(1, 1);
        QVERIFY(!window.isEditing());
        window.gridDesc->setCurrentCell(3, 1);
        emit window.gridDesc->cellDoubleClicked(3, 1);
        QVERIFY(window.isEditing());
        QCOMPARE(window.txtInput->text(), window.cellText(3));
        QCOMPARE(window.txtInput->geometry(), window.gridDesc->visualRect(window.gridDesc->model()->index(3, 1)));
        window.hide();
    }

    void typingAppendsToTheCell() {
        fixtures::DialogSession d;
        frmDescription window(fixtures::english(), d.prompter);
        auto* ws = workspaceOf(d);
        ws->m_strSerialNumber = QStringLiteral("0001");
        window.PrintWorkingUPnPDescriptionData(ws);
        window.show();
        window.gridDesc->setCurrentCell(8, 1);
        QTest::keyClick(window.gridDesc, Qt::Key_X);
        QVERIFY(window.isEditing());
        QCOMPARE(window.txtInput->text(), QStringLiteral("0001x"));
        QCOMPARE(window.txtInput->cursorPosition(), 5);
        QTest::keyClick(window.txtInput, Qt::Key_Return);
        QVERIFY(!window.isEditing());
        QCOMPARE(window.cellText(8), QStringLiteral("0001x"));
        // Row 1 takes typing although it takes no double-click.
        window.gridDesc->setCurrentCell(1, 1);
        QTest::keyClick(window.gridDesc, Qt::Key_Y);
        QVERIFY(window.isEditing());
        QVERIFY(window.EndCellEdit(true));
        QCOMPARE(window.cellText(1), ws->m_strDeviceType + QLatin1Char('y'));
        // Arrow keys move, they do not edit.
        QTest::keyClick(window.gridDesc, Qt::Key_Down);
        QVERIFY(!window.isEditing());
        QCOMPARE(window.gridDesc->currentRow(), 2);
        window.hide();
    }

    void valuesLongerThan255AreRefused() {
        fixtures::DialogSession d;
        frmDescription window(fixtures::english(), d.prompter);
        window.PrintWorkingUPnPDescriptionData(workspaceOf(d));
        window.show();
        window.gridDesc->setCurrentCell(4, 1);
        window.BeginCellEdit();
        window.txtInput->setText(QString(300, QLatin1Char('a')));
        d.prompter.answerMessage(MessageResult::Ok);
        QVERIFY(!window.EndCellEdit(true));
        QVERIFY(window.isEditing());
        QCOMPARE(d.prompter.asked().last().text, fixtures::english().GetString(197));
        // OK does not get past it either.
        d.prompter.answerMessage(MessageResult::Ok);
        window.OKButton->click();
        QVERIFY(window.isVisible());
        window.txtInput->setText(QString(255, QLatin1Char('a')));
        window.OKButton->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.cellText(4).size(), 255);
        QVERIFY(d.prompter.allAnswersUsed());
    }

    // A 300-character Presentation URL, then a click on the UPC value or Tab: one message, the
    // grid stays on the URL's cell with the box over it, and the corrected value lands in that
    // cell alone.
    void refusedValueStaysInItsOwnCell_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("click on another cell") << true;
        QTest::newRow("Tab") << false;
    }
    void refusedValueStaysInItsOwnCell() {
        QFETCH(bool, byMouse);
        fixtures::DialogSession d;
        auto* ws = workspaceOf(d);
        ws->m_strUPC = QStringLiteral("00000001");
        ws->m_strPresentationURL.clear();
        frmDescription window(fixtures::english(), d.prompter);
        window.PrintWorkingUPnPDescriptionData(ws);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto cell = [&window](int row) {
            return window.gridDesc->visualRect(window.gridDesc->model()->index(row, 1));
        };
        window.gridDesc->setCurrentCell(11, 1);
        window.gridDesc->setFocus();
        QTest::keyClick(window.gridDesc, Qt::Key_H);
        QVERIFY(window.isEditing());
        QTest::keyClicks(window.txtInput, QString(299, QLatin1Char('a')));
        QCOMPARE(window.txtInput->text().size(), 300);
        d.prompter.answerMessage(MessageResult::Ok); // one answer: a second message fails
        if (byMouse)
            QTest::mouseClick(window.gridDesc->viewport(), Qt::LeftButton, {}, cell(10).center());
        else
            QTest::keyClick(window.txtInput, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(d.prompter.asked().size(), 1);
        QCOMPARE(d.prompter.asked().last().text, fixtures::english().GetString(197));
        QVERIFY(window.isEditing());
        QVERIFY(window.txtInput->hasFocus());
        QCOMPARE(window.gridDesc->currentRow(), 11);
        QCOMPARE(window.txtInput->geometry(), cell(11));
        QVERIFY(window.gridDesc->selectionModel()->isSelected(window.gridDesc->model()->index(11, 1)));
        QVERIFY(!window.gridDesc->selectionModel()->isSelected(window.gridDesc->model()->index(10, 1)));

        window.txtInput->selectAll();
        QTest::keyClicks(window.txtInput, QStringLiteral("http://plant/"));
        QTest::keyClick(window.txtInput, Qt::Key_Return);
        QVERIFY(!window.isEditing());
        QCOMPARE(window.cellText(11), QStringLiteral("http://plant/"));
        QCOMPARE(window.cellText(10), QStringLiteral("00000001"));
        QCOMPARE(d.apply(d.doc.root(), window.SetWorkingUPnPDescriptionData()), names({"m_strPresentationURL"}));
        QVERIFY(d.prompter.allAnswersUsed());
        window.hide();
    }

    void roundTrip() {
        fixtures::DialogSession d;
        auto* ws = workspaceOf(d);
        const QByteArray before = d.saved();
        frmDescription window(fixtures::english(), d.prompter);
        window.PrintWorkingUPnPDescriptionData(ws);
        window.gridDesc->setCurrentCell(9, 1);
        window.BeginCellEdit();
        window.txtInput->setText(QStringLiteral("uuid:1234"));
        QVERIFY(window.EndCellEdit(false));
        QCOMPARE(d.apply(d.doc.root(), window.SetWorkingUPnPDescriptionData()), names({"m_strUDN"}));
        QCOMPARE(ws->m_strUDN, QStringLiteral("uuid:1234"));
        QCOMPARE(window.values().size(), size_t(11));
        d.doc.undoStack().undo();
        QCOMPARE(d.saved(), before);
    }
};

int runDescriptionTests(int argc, char** argv) {
    TestFrmDescription test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmDescription.moc"
