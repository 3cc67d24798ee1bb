/*
 * Exercises the add-variable form alone for both provider strings: page 0 takes an item name, page
 * 1 a class, a kind whose list depends on provider and class, and one of the number, task or
 * program boxes, with an information label following the kind. The Wizard helper wraps the named
 * child widgets; shownBox folds the visible box into one word and messages lists every prompt
 * text, so refusals compare by message id. Tests run from the opening state through boxes per
 * class, an empty class, the digit filter, the information label, finishing and refusals,
 * ReadParam parsing and edit mode.
 */
#include "ScriptedPrompter.h"
#include "WizardDriver.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/wizards/frmAddVariable.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace pellor;
using wizardtest::child;

namespace {

// Provider strings for the two models; they match the m_strProvider values the controller wizard
// produces in the run tests.
const QString Palisk = QStringLiteral("QuarnProv.KESTRIN.Palisk");
const QString Tarvik = QStringLiteral("QuarnProv.KESTRIN.Tarvik");

struct Wizard {
    ScriptedPrompter prompter;
    frmAddVariable form;
    Wizard(const modLocale& locale, const QString& provider) : form(locale, prompter, provider) {}

    template <typename T> T* get(const QString& name) { return child<T>(&form, name); }
    QComboBox* classes() { return get<QComboBox>("cmbClass"); }
    QComboBox* kinds() { return get<QComboBox>("cmbVariableType"); }
    QLineEdit* number() { return get<QLineEdit>("txtVariableNo"); }
    QLineEdit* task() { return get<QLineEdit>("txtTaskName"); }
    QLineEdit* program() { return get<QLineEdit>("txtProgName"); }
    QString info() { return get<QLabel>("lblKestrinVarInfo")->text(); }
    void next() { get<QPushButton>("cmdNext")->click(); }
    // Names the item and goes on to the variable page.
    void toVariablePage() {
        // The name must be non-empty, as Next starts disabled; every finished form in these tests
        // reports Item 1 from here.
        QTest::keyClicks(get<QLineEdit>("txtVarName"), "Item 1");
        next();
        QCOMPARE(form.CurrentPage, 1);
    }
    void chooseKind(const QString& kind) {
        // findText gives -1 for a kind missing from the current list, and the check then names
        // that kind.
        const int index = kinds()->findText(kind);
        QVERIFY2(index >= 0, qPrintable(kind));
        kinds()->setCurrentIndex(index);
    }
    // Which of the number, task and program boxes is shown.
    QString shownBox() {
        // The number box is tested first; number off means it is shown but disabled on its page,
        // as for @ kinds of class 0. An empty result means no box is visible.
        if (!number()->isHidden())
            return number()->isEnabledTo(get<QWidget>("fraPage_1")) ? "number" : "number off";
        if (!task()->isHidden())
            return "task";
        if (!program()->isHidden())
            return "program";
        return "";
    }
    // Texts of every prompt raised, in order.
    QStringList messages() const {
        QStringList texts;
        for (const auto& a : prompter.asked())
            texts << a.text;
        return texts;
    }
};

} // namespace

class TestFrmAddVariable : public QObject {
    Q_OBJECT

    modLocale locale{[] { return 0; }};

private slots:
    void initTestCase() {
        locale.InitLocale(1033);
        QCOMPARE(locale.CurrentLCID(), 1033);
    }

    // The five class captions are consecutive strings from 356; the first class of the Palisk
    // constant lists 36 kinds starting at I, which shows the number box.
    void opensOnTheFirstClassAndKind() {
        Wizard w(locale, Palisk);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("PellorConfig"));
        QCOMPARE(w.classes()->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w.classes()->itemText(i), locale.GetString(356 + i));
        QCOMPARE(w.classes()->currentIndex(), 0);
        QCOMPARE(w.kinds()->count(), 36);
        QCOMPARE(w.kinds()->currentText(), QStringLiteral("I"));
        QCOMPARE(w.shownBox(), QStringLiteral("number"));
        QCOMPARE(w.info(), locale.GetString(362));
        QVERIFY(!w.get<QPushButton>("cmdNext")->isEnabled());
        QVERIFY(!w.get<QPushButton>("cmdPrev")->isEnabled());
        QCOMPARE(w.number()->accessibleName(), QStringLiteral("Variable No."));
        QCOMPARE(w.task()->toolTip(), QStringLiteral("Input the program name."));
    }

    // kindCount is the list length for provider and class: class 2 lists 22 kinds for Palisk, with
    // no box for @SPEED, but 45 for Tarvik, where the numbered Tool and Work sit beside @ kinds
    // whose number box is off. Class 1 shows the task box and class 4 the program box for either
    // provider.
    void boxesPerModelAndClass_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("kindCount");
        QTest::newRow("Palisk numbered") << Palisk << 0 << "IO" << "number" << 36;
        QTest::newRow("Palisk @ kind") << Palisk << 0 << "@CURRENT_TIME" << "number off" << 36;
        QTest::newRow("Palisk task") << Palisk << 1 << "@STATUS" << "task" << 6;
        QTest::newRow("Palisk robot") << Palisk << 2 << "@SPEED" << "" << 22;
        QTest::newRow("Palisk program") << Palisk << 4 << "@ACTIVE" << "program" << 2;
        QTest::newRow("Tarvik numbered") << Tarvik << 0 << "IOB" << "number" << 44;
        QTest::newRow("Tarvik robot @ kind") << Tarvik << 2 << "@SPEED" << "number off" << 45;
        QTest::newRow("Tarvik tool") << Tarvik << 2 << "Tool" << "number" << 45;
        QTest::newRow("Tarvik work") << Tarvik << 2 << "Work" << "number" << 45;
        QTest::newRow("Tarvik task") << Tarvik << 1 << "@STATUS_DETAILS" << "task" << 8;
        QTest::newRow("Tarvik program") << Tarvik << 4 << "@CRC" << "program" << 1;
    }
    void boxesPerModelAndClass() {
        QFETCH(QString, provider);
        QFETCH(int, classIndex);
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(int, kindCount);
        Wizard w(locale, provider);
        w.classes()->setCurrentIndex(classIndex);
        QCOMPARE(w.kinds()->count(), kindCount);
        // Changing the class reloads the kind list and selects its first entry.
        QCOMPARE(w.kinds()->currentIndex(), 0);
        w.chooseKind(kind);
        QCOMPARE(w.shownBox(), box);
    }

    // Tarvik class 3 has no variables: its list holds only placeholder string 361, no box or
    // information is shown, and finishing is refused with message 355 in an OK-only exclamation
    // box, leaving the form rejected.
    void classWithoutVariables() {
        Wizard w(locale, Tarvik);
        w.classes()->setCurrentIndex(3);
        QCOMPARE(w.kinds()->count(), 1);
        QCOMPARE(w.kinds()->itemText(0), locale.GetString(361));
        QCOMPARE(w.shownBox(), QString());
        QVERIFY(w.info().isEmpty());
        w.toVariablePage();
        // Queued before the click, since the refusal prompt needs an answer.
        w.prompter.answerMessage(MessageResult::Ok);
        w.next();
        QCOMPARE(w.messages(), QStringList{locale.GetString(355)});
        QCOMPARE(w.prompter.asked().first().style,
                 MessageStyle::OkOnly + MessageStyle::Exclamation);
        QCOMPARE(w.form.result(), int(QDialog::Rejected));
    }

    // Only digits get through: of 1a2.- the box keeps 12. Backspace still edits, and Ctrl+V leaves
    // the text unchanged.
    void numberBoxTakesDigitsOnly() {
        Wizard w(locale, Palisk);
        w.toVariablePage();
        QTest::keyClicks(w.number(), "1a2.-");
        QCOMPARE(w.number()->text(), QStringLiteral("12"));
        QTest::keyClick(w.number(), Qt::Key_Backspace);
        QCOMPARE(w.number()->text(), QStringLiteral("1"));
        QTest::keyClick(w.number(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.number()->text(), QStringLiteral("1"));
    }

    void informationFollowsTheModel_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("info");
        QTest::newRow("Palisk maker") << Palisk << 0 << "@MAKER_NAME" << "KESTRIN CORPORATION";
        QTest::newRow("Palisk type") << Palisk << 0 << "@TYPE" << "Palisk Controller";
        QTest::newRow("Palisk integer") << Palisk << 0 << "I" << locale.GetString(362);
        QTest::newRow("Tarvik integer") << Tarvik << 0 << "I" << locale.GetString(469);
        QTest::newRow("Tarvik tool") << Tarvik << 2 << "Tool" << locale.GetString(532);
    }
    void informationFollowsTheModel() {
        QFETCH(QString, provider);
        QFETCH(int, classIndex);
        QFETCH(QString, kind);
        QFETCH(QString, info);
        Wizard w(locale, provider);
        w.classes()->setCurrentIndex(classIndex);
        w.chooseKind(kind);
        QCOMPARE(w.info(), info);
        // Guards every row against passing on an empty label compared with an empty expectation.
        QVERIFY(!info.isEmpty());
        // A screen reader says the box's caption and the information shown in it.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w.get<QLabel>("lblKestrinVarInfo"));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), AccessibleNames::fromCaption(locale.GetString(3078)));
        QCOMPARE(reader->text(QAccessible::Description), info);
    }

    void finishing_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("varName");
        QTest::addColumn<QString>("objectText");

        QTest::newRow("integer 12") << Palisk << 0 << "I" << "12" << "" << "" << 0 << "I12" << "";
        QTest::newRow("current time") << Palisk << 0 << "@CURRENT_TIME" << "" << "" << "" << 0
                                      << "@CURRENT_TIME" << "";
        QTest::newRow("no number") << Palisk << 0 << "I" << "" << "" << "" << 355 << "" << "";
        QTest::newRow("no task") << Palisk << 1 << "@STATUS" << "" << "" << "" << 434 << "" << "";
        QTest::newRow("task PRO1") << Palisk << 1 << "@STATUS" << "" << "PRO1" << "" << 0
                                   << "@STATUS" << "PRO1";
        QTest::newRow("no program") << Tarvik << 4 << "@CRC" << "" << "" << "" << 435 << "" << "";
        QTest::newRow("program") << Tarvik << 4 << "@CRC" << "" << "" << "MAIN" << 0 << "@CRC"
                                 << "MAIN";
        QTest::newRow("Tarvik tool 3") << Tarvik << 2 << "Tool" << "3" << "" << "" << 0 << "Tool3"
                                       << "";
    }
    void finishing() {
        QFETCH(QString, provider);
        QFETCH(int, classIndex);
        QFETCH(QString, kind);
        QFETCH(QString, number);
        QFETCH(QString, task);
        QFETCH(QString, program);
        QFETCH(int, refusal);
        QFETCH(QString, varName);
        QFETCH(QString, objectText);
        Wizard w(locale, provider);
        w.toVariablePage();
        w.classes()->setCurrentIndex(classIndex);
        w.chooseKind(kind);
        // All three boxes are typed into whatever the kind; rows leave the unused ones empty,
        // which types nothing.
        QTest::keyClicks(w.number(), number);
        QTest::keyClicks(w.task(), task);
        QTest::keyClicks(w.program(), program);
        if (refusal)
            w.prompter.answerMessage(MessageResult::Ok);
        w.next();
        // On refusal the form stays open and none of the result fields are checked.
        if (refusal) {
            QCOMPARE(w.messages(), QStringList{locale.GetString(refusal)});
            QCOMPARE(w.form.CurrentPage, 1);
            QCOMPARE(w.form.result(), int(QDialog::Rejected));
            return;
        }
        QVERIFY(w.messages().isEmpty());
        QCOMPARE(w.form.result(), int(QDialog::Accepted));
        QCOMPARE(w.form.m_strNewItemName, QStringLiteral("Item 1"));
        QCOMPARE(w.form.m_strNewVarName, varName);
        QCOMPARE(w.form.m_lNewSystemType, classIndex);
        QCOMPARE(w.form.m_strNewObjectText, objectText);
    }

    // ReadParam splits a stored name into kind and digits, matching the kind in any letter case,
    // so io15 selects IO with 15. An unknown kind, a missing number, a numbered name the class
    // does not list, or class 3 raises message 355 and shows the first entry. An unknown @ kind
    // keeps the first kind silently, and a class outside the list falls back to class 0 without a
    // message.
    void readParam_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("varName");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<QString>("objectText");
        QTest::addColumn<int>("shownClass");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("refused"); // message 355

        QTest::newRow("IO15") << Palisk << "IO15" << 0 << "" << 0 << "IO" << "15" << false;
        QTest::newRow("lower case kind") << Palisk << "io15" << 0 << "" << 0 << "IO" << "15"
                                         << false;
        QTest::newRow("unknown kind") << Palisk << "X5" << 0 << "" << 0 << "I" << "" << true;
        QTest::newRow("no digit") << Palisk << "IO" << 0 << "" << 0 << "I" << "" << true;
        QTest::newRow("Tarvik tool") << Tarvik << "Tool3" << 2 << "" << 2 << "Tool" << "3"
                                     << false;
        QTest::newRow("numbered name in Palisk robot class")
            << Palisk << "Tool3" << 2 << "" << 2 << "@CURRENT_POSITION" << "" << true;
        QTest::newRow("task kind") << Palisk << "@START" << 1 << "PRO1" << 1 << "@START" << ""
                                   << false;
        QTest::newRow("unknown @ kind keeps the first")
            << Palisk << "@NOPE" << 0 << "" << 0 << "I" << "" << false;
        QTest::newRow("class 3") << Palisk << "I1" << 3 << "" << 3 << locale.GetString(361) << ""
                                 << true;
        QTest::newRow("class outside the list") << Palisk << "I1" << 9 << "" << 0 << "I" << ""
                                                << false;
    }
    void readParam() {
        QFETCH(QString, provider);
        QFETCH(QString, varName);
        QFETCH(int, classIndex);
        QFETCH(QString, objectText);
        QFETCH(int, shownClass);
        QFETCH(QString, kind);
        QFETCH(QString, number);
        QFETCH(bool, refused);
        Wizard w(locale, provider);
        // Queued before ReadParam because the refusal is raised during the call.
        if (refused)
            w.prompter.answerMessage(MessageResult::Ok);
        w.form.ReadParam(varName, classIndex, objectText);
        QCOMPARE(w.classes()->currentIndex(), shownClass);
        QCOMPARE(w.kinds()->currentText(), kind);
        QCOMPARE(w.number()->text(), number);
        QCOMPARE(w.messages(), refused ? QStringList{locale.GetString(355)} : QStringList{});
        // Only class 1 puts the object text in the task box.
        if (classIndex == 1)
            QCOMPARE(w.task()->text(), objectText);
    }

    // Edit mode: CurrentPage and SelectPage are set before ReadParam and show, so the form opens
    // on the variable page with Prev hidden. One Next finishes it with the read values, and the
    // item name stays empty because page 0 was never filled.
    void editShowsTheVariablePageAlone() {
        Wizard w(locale, Palisk);
        w.form.CurrentPage = 1;
        w.form.SelectPage = true;
        w.form.ReadParam("@START", 1, "PRO1");
        w.form.show();
        QVERIFY(w.get<QPushButton>("cmdPrev")->isHidden());
        QCOMPARE(w.form.CurrentPage, 1);
        w.next();
        QCOMPARE(w.form.result(), int(QDialog::Accepted));
        QCOMPARE(w.form.m_strNewVarName, QStringLiteral("@START"));
        QCOMPARE(w.form.m_strNewObjectText, QStringLiteral("PRO1"));
        QVERIFY(w.form.m_strNewItemName.isEmpty());
    }
};

// Suite entry point; returns the QTest::qExec result, zero only when every test passed.
int runFrmAddVariableTests(int argc, char** argv) {
    TestFrmAddVariable t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frmAddVariable.moc"
