// Clone: the preview of the new names, the refusal of a clash before anything is added, and
// the one undoable step OK pushes.
#include "gui/dialogs/frmClone.h"

#include "DialogFixture.h"
#include "NodeObjects.h"

#include "core/model/clsPellorItem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace pellor;

namespace {

// Collects the display texts of a node's children in tree order, so a test can see where the
// copies were inserted.
QStringList childTexts(const fixtures::DialogSession& d, const char* key) {
    QStringList texts;
    for (const auto& c : d.node(key)->children())
        texts << c->text();
    return texts;
}

} // namespace

class TestFrmClone : public QObject {
    Q_OBJECT

private slots:
    // Example for the "step" row: 20 copies with step 5 from Pump7 and D100 give Pump12 (7 + 5)
    // through Pump107 (7 + 20 × 5), and D105 through D200.
    void preview_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("variables");
        QTest::newRow("one copy") << 1 << 1 << "Pump8" << "D101";
        QTest::newRow("three copies") << 3 << 1 << "Pump8 … Pump10" << "D101 … D103";
        QTest::newRow("step") << 20 << 5 << "Pump12 … Pump107" << "D105 … D200";
    }
    void preview() {
        QFETCH(int, count);
        QFETCH(int, step);
        QFETCH(QString, names);
        QFETCH(QString, variables);
        fixtures::DialogSession d;
        // Pump7 with variable D100 is added, so that both the name and the variable numbering
        // start from a known number.
        auto pump = fixtures::item(QStringLiteral("RC1"), QStringLiteral("Pump7"));
        pump->m_strVarName = QStringLiteral("D100");
        d.doc.insertNew(pump);
        frmClone window(d.doc, *d.node("Engine\\RC1\\Pump7"), fixtures::english(), d.prompter);
        window.spnCount->setValue(count);
        window.spnStep->setValue(step);
        QCOMPARE(window.txtNames->text(), names);
        QCOMPARE(window.txtVariables->text(), variables);
        // No row clashes, so the status line is the same for every row.
        QCOMPARE(window.lblStatus->text(), QStringLiteral("The copies come right after Pump7."));
    }

    void titleAndNames() {
        fixtures::DialogSession d;
        frmClone window(d.doc, *d.node("Engine\\RC1\\Pressure"), fixtures::english(), d.prompter);
        QCOMPARE(window.windowTitle(), QStringLiteral("Clone Pressure"));
        QCOMPARE(window.spnCount->accessibleName(), QStringLiteral("Number of copies"));
        QCOMPARE(window.spnStep->accessibleName(), QStringLiteral("Step"));
        QCOMPARE(window.txtNames->accessibleName(), QStringLiteral("Names"));
        QCOMPARE(window.txtVariables->accessibleName(), QStringLiteral("Variable names"));
        QCOMPARE(window.cmdOK->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(window.cmdCancel->accessibleName(), QStringLiteral("Cancel"));
        // Only the presence of an accessible name is checked here, not its text.
        QVERIFY(!window.lblStatus->accessibleName().isEmpty());
        // A name without a number gets _1, _2 as paste does.
        window.spnCount->setValue(2);
        QCOMPARE(window.txtNames->text(), QStringLiteral("Pressure_1 … Pressure_2"));
    }

    void okClonesInOneStep() {
        fixtures::DialogSession d;
        // The saved bytes from before the clone are the reference that a single undo must restore
        // exactly.
        const QByteArray before = d.saved();
        frmClone window(d.doc, *d.node("Engine\\RC1\\G1\\Temp"), fixtures::english(), d.prompter);
        window.spnCount->setValue(2);
        window.cmdOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The two copies sit directly after the original among G1's children.
        QCOMPARE(childTexts(d, "Engine\\RC1\\G1"), (QStringList{"Temp", "Temp_1", "Temp_2"}));
        // The clone's item name carries the group prefix, just as the original's does.
        QCOMPARE(TreeRules::itemOf(d.node("Engine\\RC1\\G1\\Temp_2"))->m_strItemName, QStringLiteral("[G1]Temp_2"));
        QCOMPARE(d.doc.undoStack().undoText(), QStringLiteral("Clone Temp ×2"));
        d.doc.undo();
        QCOMPARE(d.saved(), before);
    }

    // A clash is told before anything is added; the window stays open.
    void clashRefused() {
        fixtures::DialogSession d;
        // The lower-case "pressure_3" still clashes with the copy name Pressure_3. Two copies (_1,
        // _2) stay clear of it, while five copies would reach _3.
        d.doc.insertNew(fixtures::item(QStringLiteral("RC1"), QStringLiteral("pressure_3")));
        const QByteArray before = d.saved();
        frmClone window(d.doc, *d.node("Engine\\RC1\\Pressure"), fixtures::english(), d.prompter);
        window.spnCount->setValue(2);
        QCOMPARE(window.lblStatus->text(), QStringLiteral("The copies come right after Pressure."));
        window.spnCount->setValue(5);
        const QString clash = QStringLiteral("Pressure_3 is in use already: a copy would get that name. Nothing is added.");
        QCOMPARE(window.lblStatus->text(), clash);
        // While the status line reports a clash, the names preview is left empty.
        QVERIFY(window.txtNames->text().isEmpty());
        // This queues the answer for the message box that OK shows when it refuses.
        d.prompter.answerMessage(MessageResult::Ok);
        window.cmdOK->click();
        // The result is Rejected, not Accepted, because the refused OK does not close the window.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        // Exactly one message is shown, and its text is the same as the status line's.
        QCOMPARE(d.prompter.asked().size(), 1);
        QCOMPARE(d.prompter.asked().front().text, clash);
        QCOMPARE(d.saved(), before);
        QCOMPARE(d.doc.undoStack().count(), 0);
    }
};

// Called from the shared main of the dialogs executable.
int runCloneTests(int argc, char** argv) {
    TestFrmClone test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmClone.moc"
