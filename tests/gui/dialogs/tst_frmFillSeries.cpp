// Fill Series: the preview, the refusals (naming the first item concerned), and the one
// undoable step OK pushes.
#include "gui/dialogs/frmFillSeries.h"

#include "DialogFixture.h"
#include "NodeObjects.h"

#include "core/model/clsPellorItem.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace pellor;

namespace {

// The sample's three items in tree order: RC1\[G1]Temp, RC1\Pressure, RC2\温度.
std::vector<TreeNode*> sampleItems(const fixtures::DialogSession& d) {
    // The keys are returned in tree order. Several tests reverse this list or insert a group into
    // it to show that the dialog reorders the items itself.
    return {d.node("Engine\\RC1\\G1\\Temp"), d.node("Engine\\RC1\\Pressure"), d.node("Engine\\RC2\\温度")};
}

// Reads the variable name straight from the item at the given key, so checks see the model and not
// the dialog's preview.
QString variableName(const fixtures::DialogSession& d, const char* key) {
    return TreeRules::itemOf(d.node(key))->m_strVarName;
}

} // namespace

class TestFrmFillSeries : public QObject {
    Q_OBJECT

private slots:
    // field indexes cmbField in the order Variable Name, Description, Link Item, EU Unit.
    // "{start+step}" counts per item: D{100+2} gives D100, D102, D104, and {1:03} zero-pads to
    // three digits. For {2147483646} the third item would get 2147483648, which is past the
    // maximum. The first value still shows, the last stays empty and the status names RC2\温度.
    // Refused patterns leave both boxes empty.
    void preview_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("status");
        const QString three = QStringLiteral("3 items are filled in tree order.");
        QTest::newRow("step") << 0 << "D{100+2}" << "D100" << "D104" << three;
        QTest::newRow("padding") << 1 << "Line {1:03}" << "Line 001" << "Line 003" << three;
        QTest::newRow("no number field") << 0 << "D100" << "" << ""
                                         << "The pattern needs a number field such as {1}.";
        QTest::newRow("unclosed") << 3 << "U{1" << "" << "" << "A { has no closing }.";
        QTest::newRow("out of range on the last item")
            << 0 << "{2147483646}" << "2147483646" << ""
            << "The number for RC2\\温度 would leave the range -2147483648 to 2147483647. Nothing is filled.";
        QTest::newRow("a link to a number")
            << 2 << "RC1\\{7}" << "RC1\\7" << "RC1\\9"
            << "RC1\\[G1]Temp would get the link RC1\\7, which names a controller or item by a name none can have. Nothing is filled.";
    }
    // The preview is checked right after setText, with no OK click, so it must follow each change
    // of pattern or field.
    void preview() {
        QFETCH(int, field);
        QFETCH(QString, pattern);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, status);
        fixtures::DialogSession d;
        frmFillSeries window(d.doc, sampleItems(d), fixtures::english(), d.prompter);
        window.cmbField->setCurrentIndex(field);
        window.txtPattern->setText(pattern);
        QCOMPARE(window.txtFirst->text(), first);
        QCOMPARE(window.txtLast->text(), last);
        QCOMPARE(window.statusText(), status);
    }

    // Besides the caption order, each control carries an accessible name. For the status label the
    // test only requires that some name is set.
    void fieldsAndNames() {
        fixtures::DialogSession d;
        frmFillSeries window(d.doc, sampleItems(d), fixtures::english(), d.prompter);
        QCOMPARE(window.windowTitle(), QStringLiteral("Fill Series"));
        QStringList entries;
        for (int i = 0; i < window.cmbField->count(); ++i)
            entries << window.cmbField->itemText(i);
        QCOMPARE(entries, (QStringList{"Variable Name", "Description", "Link Item", "EU Unit"}));
        QCOMPARE(window.cmbField->accessibleName(), QStringLiteral("Field"));
        QCOMPARE(window.txtPattern->accessibleName(), QStringLiteral("Pattern"));
        QCOMPARE(window.txtFirst->accessibleName(), QStringLiteral("First value"));
        QCOMPARE(window.txtLast->accessibleName(), QStringLiteral("Last value"));
        QCOMPARE(window.cmdOK->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(window.cmdCancel->accessibleName(), QStringLiteral("Cancel"));
        QVERIFY(!window.lblStatus->accessibleName().isEmpty());
    }

    // A group in the selection takes no number: the items count on without it.
    void groupsPassedOver() {
        // The group inserted second takes no number: three items count V1 to V3, not four entries.
        fixtures::DialogSession d;
        std::vector<TreeNode*> nodes = sampleItems(d);
        nodes.insert(nodes.begin() + 1, d.node("Engine\\RC1\\G1"));
        frmFillSeries window(d.doc, nodes, fixtures::english(), d.prompter);
        QCOMPARE(window.itemCount(), 3);
        window.txtPattern->setText(QStringLiteral("V{1}"));
        QCOMPARE(window.txtLast->text(), QStringLiteral("V3"));
    }

    // Selected from the bottom up, the items are filled in tree order all the same.
    void okFillsInOneStep() {
        // The bottom-up selection still numbers in tree order, giving D100 to D104. The single
        // undo entry names the item count. Undoing it restores the saved bytes exactly, and no
        // message is shown.
        fixtures::DialogSession d;
        const QByteArray before = d.saved();
        std::vector<TreeNode*> picked = sampleItems(d);
        std::reverse(picked.begin(), picked.end());
        frmFillSeries window(d.doc, picked, fixtures::english(), d.prompter);
        window.txtPattern->setText(QStringLiteral("D{100+2}"));
        window.cmdOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(variableName(d, "Engine\\RC1\\G1\\Temp"), QStringLiteral("D100"));
        QCOMPARE(variableName(d, "Engine\\RC1\\Pressure"), QStringLiteral("D102"));
        QCOMPARE(variableName(d, "Engine\\RC2\\温度"), QStringLiteral("D104"));
        QCOMPARE(d.doc.undoStack().count(), 1);
        QCOMPARE(d.doc.undoStack().undoText(), QStringLiteral("Fill Series in 3 items"));
        d.doc.undo();
        QCOMPARE(d.saved(), before);
        QVERIFY(d.prompter.asked().isEmpty());
    }

    // OK on a refused fill says why, names the first item concerned and changes nothing.
    void okRefusesWithTheFirstItemNamed() {
        // With the Link Item field, T{3-1} counts down: T1 gets T3 and T2 gets T2, so T2 would
        // link to itself. One message answer is queued. The dialog then ends Rejected with the
        // document bytes and undo stack untouched.
        fixtures::DialogSession d;
        d.doc.insertNew(fixtures::item(QStringLiteral("RC1"), QStringLiteral("T1")));
        d.doc.insertNew(fixtures::item(QStringLiteral("RC1"), QStringLiteral("T2")));
        const QByteArray before = d.saved();
        frmFillSeries window(d.doc, {d.node("Engine\\RC1\\T1"), d.node("Engine\\RC1\\T2")},
                             fixtures::english(), d.prompter);
        window.cmbField->setCurrentIndex(2);
        window.txtPattern->setText(QStringLiteral("T{3-1}")); // T1 gets T3, T2 gets T2
        d.prompter.answerMessage(MessageResult::Ok);
        window.cmdOK->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(d.prompter.asked().size(), 1);
        QCOMPARE(d.prompter.asked().front().text,
                 QStringLiteral("RC1\\T2 would get the link T2, which names the item itself. Nothing is filled."));
        QCOMPARE(d.saved(), before);
        QCOMPARE(d.doc.undoStack().count(), 0);
    }

    // The only item already holds U1, which is what U{1} produces, so OK still accepts but pushes
    // no undo step.
    void valuesHeldAlreadyPushNothing() {
        fixtures::DialogSession d;
        TreeRules::itemOf(d.node("Engine\\RC1\\Pressure"))->m_strEUUnit = QStringLiteral("U1");
        frmFillSeries window(d.doc, {d.node("Engine\\RC1\\Pressure")}, fixtures::english(), d.prompter);
        window.cmbField->setCurrentIndex(3);
        window.txtPattern->setText(QStringLiteral("U{1}"));
        window.cmdOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(d.doc.undoStack().count(), 0);
    }
};

int runFillSeriesTests(int argc, char** argv) {
    TestFrmFillSeries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmFillSeries.moc"
