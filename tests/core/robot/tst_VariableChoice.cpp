/*
 * Checks the rules behind choosing a variable: which input boxes a kind shows, the name previewed
 * while typing, what finishing the choice accepts or refuses, and how a typed name splits back
 * into a kind-list index and a number. boxes and finish go from class and kind to the result,
 * kindListIndex and numberPart go the other way, from a name to the choice. Refusals are compared
 * as plain codes, and a refused outcome carries empty strings.
 */
#include "core/robot/VariableChoice.h"

#include <QTest>

using pellor::RobotModel;
namespace Choice = pellor::VariableChoice;

// Needed so RobotModel can be stored in test rows and fetched with QFETCH.
Q_DECLARE_METATYPE(RobotModel)

class TestVariableChoice : public QObject {
    Q_OBJECT

private slots:
    void boxes_data() {
        QTest::addColumn<RobotModel>("model");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown"); // "number", "number off", "task", "program", ""

        const auto P = RobotModel::Palisk;
        const auto T = RobotModel::Tarvik;
        QTest::newRow("numbered kind") << P << 0 << "I" << "number";
        // An @ kind in a numbered class still shows the number box, only disabled.
        QTest::newRow("@ kind disables the number") << P << 0 << "@CURRENT_TIME" << "number off";
        QTest::newRow("task") << P << 1 << "@STATUS" << "task";
        // In class 2 only the Tarvik model shows a number box; Palisk shows none at all, not even
        // a disabled one.
        QTest::newRow("Palisk robot: no number box") << P << 2 << "@SPEED" << "";
        QTest::newRow("Tarvik robot: number box") << T << 2 << "@SPEED" << "number off";
        QTest::newRow("Tarvik tool takes a number") << T << 2 << "Tool" << "number";
        QTest::newRow("class without variables") << T << 3 << "(No variables)" << "";
        QTest::newRow("program") << T << 4 << "@CRC" << "program";
        // Class 7 lies past the last class and shows no box.
        QTest::newRow("outside the classes") << P << 7 << "I" << "";
    }
    void boxes() {
        QFETCH(RobotModel, model);
        QFETCH(int, classIndex);
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        const Choice::Boxes b = Choice::boxes(model, classIndex, kind);
        QString seen;
        // Task and program are appended, so a row with both would read "taskprogram"; each listed
        // row expects at most one box kind.
        if (b.number)
            seen = b.numberEnabled ? "number" : "number off";
        if (b.task)
            seen += "task";
        if (b.program)
            seen += "program";
        QCOMPARE(seen, shown);
        // An enabled number box implies the box is shown; this must hold in every row, whatever
        // the expected string.
        QVERIFY(!b.numberEnabled || b.number);
    }

    void previewName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("kind and number") << "I" << "12" << "I12";
        // An empty number previews as 0, so a numbered kind never previews bare.
        QTest::newRow("no number yet") << "IO" << "" << "IO0";
        // An @ kind takes no number, so "5" is dropped.
        QTest::newRow("@ kind alone") << "@MODE" << "5" << "@MODE";
    }
    void previewName() {
        QFETCH(QString, kind);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QCOMPARE(Choice::previewName(kind, number), name);
    }

    // refusal 0 means accepted with varName filled; any other value is a refusal, and then varName
    // and objectText stay empty.
    void finish_data() {
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("varName");
        QTest::addColumn<QString>("objectText");

        QTest::newRow("integer 12") << 0 << "I" << "12" << "" << "" << 0 << "I12" << "";
        // The typed digits are kept as text, so "007" stays "007".
        QTest::newRow("leading zeros kept") << 0 << "I" << "007" << "" << "" << 0 << "I007" << "";
        QTest::newRow("@ kind ignores the number")
            << 0 << "@CURRENT_TIME" << "3" << "" << "" << 0 << "@CURRENT_TIME" << "";
        QTest::newRow("no number") << 0 << "I" << "" << "" << "" << 355 << "" << "";
        // Only plain digits pass: a letter, a sign and an exponent all give one refusal code, and
        // an empty number gives another.
        QTest::newRow("number with a letter") << 0 << "I" << "1X" << "" << "" << 536 << "" << "";
        QTest::newRow("number with a sign") << 0 << "I" << "-1" << "" << "" << 536 << "" << "";
        QTest::newRow("number with an exponent") << 0 << "I" << "1E3" << "" << "" << 536 << ""
                                                 << "";
        QTest::newRow("task missing") << 1 << "@STATUS" << "" << "" << "" << 434 << "" << "";
        QTest::newRow("task") << 1 << "@STATUS" << "" << "PRO1" << "" << 0 << "@STATUS" << "PRO1";
        // A task is kept only in class 1 and a program only in class 4, so class 0 gets neither;
        // the @ kind also needs no number.
        QTest::newRow("task name does not go to other classes")
            << 0 << "@MODE" << "" << "PRO1" << "MAIN" << 0 << "@MODE" << "";
        // In class 4 a given task does not stand in for the missing program.
        QTest::newRow("program missing") << 4 << "@CRC" << "" << "PRO1" << "" << 435 << "" << "";
        QTest::newRow("program") << 4 << "@CRC" << "" << "" << "MAIN.PAC" << 0 << "@CRC"
                                 << "MAIN.PAC";
        QTest::newRow("robot class") << 2 << "Tool" << "1" << "" << "" << 0 << "Tool1" << "";
        // The placeholder kind of an empty class, an empty kind and a class past the list all get
        // the same refusal as a missing number.
        QTest::newRow("class without variables")
            << 3 << "(No variables)" << "1" << "" << "" << 355 << "" << "";
        QTest::newRow("no kind") << 0 << "" << "1" << "" << "" << 355 << "" << "";
        QTest::newRow("class outside the list") << 9 << "I" << "1" << "" << "" << 355 << "" << "";
    }
    void finish() {
        QFETCH(int, classIndex);
        QFETCH(QString, kind);
        QFETCH(QString, number);
        QFETCH(QString, task);
        QFETCH(QString, program);
        QFETCH(int, refusal);
        QFETCH(QString, varName);
        QFETCH(QString, objectText);
        const Choice::Outcome out = Choice::finish(classIndex, kind, number, task, program);
        QCOMPARE(out.refusal, refusal);
        QCOMPARE(out.varName, varName);
        QCOMPARE(out.objectText, objectText);
    }

    void kindListIndex_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("number");
        // The name is split at its first digit: the part before it is looked up in the kind list
        // ignoring letter case, and everything from the digit on is the number, kept whole even
        // when letters follow ("Tool1A" gives "1A").
        QTest::newRow("IO") << "IO15" << 2 << "15";
        QTest::newRow("I") << "I3" << 0 << "3";
        QTest::newRow("lower case") << "io15" << 2 << "15";
        QTest::newRow("unknown kind") << "X5" << -1 << "5";
        // No digit: no kind is looked up and the number part is empty.
        QTest::newRow("no digit") << "IO" << -1 << "";
        // With digits first the kind part is empty and finds nothing, yet the number is still
        // returned.
        QTest::newRow("digits only") << "15" << -1 << "15";
        QTest::newRow("digits then letters") << "Tool1A" << 3 << "1A";
        QTest::newRow("empty") << "" << -1 << "";
    }
    void kindListIndex() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, number);
        // "I" comes before "IO" in the list, so index 2 for "IO15" shows the whole kind part is
        // compared, not just a start of it.
        const QStringList kinds{"I", "F", "IO", "Tool", "@MODE"};
        QCOMPARE(Choice::kindListIndex(kinds, name), index);
        QCOMPARE(Choice::numberPart(name), number);
    }
};

int runVariableChoiceTests(int argc, char** argv) {
    TestVariableChoice t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_VariableChoice.moc"
