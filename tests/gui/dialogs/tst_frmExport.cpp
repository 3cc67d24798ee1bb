// The CSV column chooser: its list of columns with the first two always ticked, Select All
// and Clear, the captions of its two modes, its file dialogs, and OK running what the owner
// gives it.
#include "gui/dialogs/frmExport.h"

#include "ScriptedPrompter.h"

#include "core/model/ItemCsvColumns.h"
#include "core/model/NodeTree.h"
#include "core/platform/modLocale.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace pellor;

namespace {

// Builds a two-level tree (Engine, then a child keyed "Engine\\X" whose text is the argument) and
// a frmExport bound to that child. That text feeds the window title and the save dialog's starting
// name: with "RC1" the dialog starts at "RC1.csv", with an empty text it starts empty. form is
// declared last, so it is destroyed before the locale and tree it was built from.
struct Chooser {
    modLocale locale{[] { return 0; }};
    NodeTree tree;
    TreeNode* node = nullptr;
    std::unique_ptr<frmExport> form;

    // node first holds the Engine node and is then reused as the parent of the child, so
    // afterwards it points at the child the form is given.
    explicit Chooser(const QString& text = QStringLiteral("RC1")) {
        locale.InitLocale(1033);
        node = tree.add(nullptr, QStringLiteral("Engine"), QStringLiteral("Engine")).get();
        node = tree.add(node, QStringLiteral("Engine\\X"), text).get();
        form = std::make_unique<frmExport>(locale);
        form->SetControllerNode(node);
    }
    QListWidgetItem* entry(int row) const { return form->columnList()->item(row); }
    // Finds the button by object name, so the tests depend on the names cmdSelect, cmdClear, cmdOK
    // and cmdCancel. A missing name gives nullptr, and the caller would then dereference it.
    QPushButton* button(const char* name) const {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

// Half-open range: range(0, 53) yields 0 to 52, one index per column. If from is not below to, the
// result is empty.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i)
        v.push_back(i);
    return v;
}

} // namespace

// QTest runs private slots in the order declared, and each _data slot supplies rows to the test of
// the same name.
class TestFrmExport : public QObject {
    Q_OBJECT

private slots:
    void listsEveryColumnTicked();
    void firstTwoCannotBeUnticked_data();
    void firstTwoCannotBeUnticked();
    void selectAllAndClear();
    void captionsOfTheModes_data();
    void captionsOfTheModes();
    void fileDialogs();
    void okRunsAndClosesOnlyOnSuccess();
    void whileRunningNothingElseCanBeDone();
};

// The list holds 53 columns, each named by ItemCsvColumns::name and ticked, so chosenColumns
// starts as every index in ascending order. The & in each caption marks its keyboard mnemonic.
void TestFrmExport::listsEveryColumnTicked() {
    Chooser c;
    QCOMPARE(c.form->columnList()->count(), 53);
    for (int row = 0; row < 53; ++row) {
        QCOMPARE(c.entry(row)->text(), ItemCsvColumns::name(row));
        QCOMPARE(c.entry(row)->checkState(), Qt::Checked);
    }
    QCOMPARE(c.form->columnList()->currentRow(), 0);
    QCOMPARE(c.form->chosenColumns(), range(0, 53));
    QCOMPARE(c.button("cmdSelect")->text(), QStringLiteral("&Select All"));
    QCOMPARE(c.button("cmdClear")->text(), QStringLiteral("Cl&ear"));
    QCOMPARE(c.button("cmdOK")->text(), QStringLiteral("&OK"));
    QCOMPARE(c.button("cmdCancel")->text(), QStringLiteral("&Cancel"));
}

void TestFrmExport::firstTwoCannotBeUnticked_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("staysTicked");
    QTest::newRow("Item Name") << 0 << true;
    QTest::newRow("IsGroupMember") << 1 << true;
    QTest::newRow("Item Enabled") << 2 << false;
    QTest::newRow("Link Property") << 52 << false;
}

// The form puts rows 0 and 1 back to checked when they are unticked, so the chosen count stays 53.
// Any other row drops it to 52.
void TestFrmExport::firstTwoCannotBeUnticked() {
    QFETCH(int, row);
    QFETCH(bool, staysTicked);
    Chooser c;
    c.entry(row)->setCheckState(Qt::Unchecked);
    QCOMPARE(c.entry(row)->checkState() == Qt::Checked, staysTicked);
    QCOMPARE(c.form->chosenColumns().size(), size_t(staysTicked ? 53 : 52));
}

// Clear leaves only the two locked columns. chosenColumns comes back in row order whatever order
// the ticks were set: 10 is ticked before 4, yet the result is {0, 1, 4, 10}.
void TestFrmExport::selectAllAndClear() {
    Chooser c;
    QTest::mouseClick(c.button("cmdClear"), Qt::LeftButton);
    QCOMPARE(c.form->chosenColumns(), (std::vector<int>{0, 1}));
    c.entry(10)->setCheckState(Qt::Checked);
    c.entry(4)->setCheckState(Qt::Checked);
    QCOMPARE(c.form->chosenColumns(), (std::vector<int>{0, 1, 4, 10}));
    QTest::mouseClick(c.button("cmdSelect"), Qt::LeftButton);
    QCOMPARE(c.form->chosenColumns(), range(0, 53));
}

void TestFrmExport::captionsOfTheModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("title");
    QTest::newRow("import") << int(frmExport::Import) << 198 << 199;
    QTest::newRow("export") << int(frmExport::Export) << 200 << 201;
}

// The title is the mode's string with the node text appended, e.g. GetString(201) + "RC1". The
// isEmpty check stops two empty strings from passing the label comparison.
void TestFrmExport::captionsOfTheModes() {
    QFETCH(int, mode);
    QFETCH(int, label);
    QFETCH(int, title);
    Chooser c;
    c.form->SetMode(mode);
    QCOMPARE(c.form->GetMode(), mode);
    c.form->show();
    QVERIFY(!c.locale.GetString(label).isEmpty());
    QCOMPARE(c.form->findChild<QLabel*>("lblCaption")->text(), c.locale.GetString(label));
    QCOMPARE(c.form->windowTitle(), c.locale.GetString(title) + "RC1");
    c.form->hide();
}

// ScriptedPrompter hands out queued answers in order. Both nullopt and an empty string make the
// dialog calls return false. allAnswersUsed at the end shows every queued answer was consumed and
// no dialog was left unanswered.
void TestFrmExport::fileDialogs() {
    ScriptedPrompter prompter;
    Chooser c;
    prompter.answerText(QStringLiteral("/tmp/x.csv"));
    QVERIFY(c.form->SaveDlgExportFile(prompter));
    QCOMPARE(c.form->FilePath(), QStringLiteral("/tmp/x.csv"));
    const FileDialogRequest save = prompter.asked().last().dialog;
    QCOMPARE(save.initialPath, QStringLiteral("RC1.csv"));
    QCOMPARE(save.filter, c.locale.GetString(211));
    QCOMPARE(save.title, c.locale.GetString(212));
    QCOMPARE(save.defaultSuffix, QStringLiteral("csv"));
    QVERIFY(!save.confirmOverwrite);
    prompter.answerText(std::nullopt);
    QVERIFY(!c.form->SaveDlgExportFile(prompter));
    prompter.answerText(QString());
    QVERIFY(!c.form->OpenDlgImportFile(prompter));
    const FileDialogRequest open = prompter.asked().last().dialog;
    QCOMPARE(prompter.asked().last().kind, QStringLiteral("open"));
    QCOMPARE(open.initialPath, QString());
    QCOMPARE(open.filter, c.locale.GetString(213));
    QCOMPARE(open.title, c.locale.GetString(214));
    QCOMPARE(open.defaultSuffix, QStringLiteral("csv"));

    Chooser unnamed{QString()};
    prompter.answerText(QStringLiteral("/tmp/y.csv"));
    QVERIFY(unnamed.form->SaveDlgExportFile(prompter));
    QCOMPARE(prompter.asked().last().dialog.initialPath, QString());
    QVERIFY(prompter.allAnswersUsed());
}

// The run callback returns false, then true. QVERIFY is wrapped in a void lambda because it
// expands to a bare return, which cannot sit in a bool-returning lambda. The clicks are queued
// with singleShot(0) so they happen inside exec's event loop. The first failed run keeps the
// dialog open, and the second closes it as Accepted.
void TestFrmExport::okRunsAndClosesOnlyOnSuccess() {
    Chooser c;
    QList<bool> results{false, true};
    int runs = 0;
    c.form->setRun([&](frmExport& f) {
        ++runs;
        [&] { QVERIFY(f.isRunning()); }();
        return results.takeFirst();
    });
    QTimer::singleShot(0, c.form.get(), [&] {
        QTest::mouseClick(c.button("cmdOK"), Qt::LeftButton);
        QVERIFY(c.form->isVisible()); // the failed run keeps it open for another try
        QTest::mouseClick(c.button("cmdOK"), Qt::LeftButton);
    });
    QCOMPARE(c.form->exec(), int(QDialog::Accepted));
    QCOMPARE(runs, 2);
    QVERIFY(!c.form->isRunning());
}

// The run calls reject itself, and the checks show the dialog stays visible with OK, Cancel and
// the list disabled and the progress bar shown. cmdOK_Click is called directly. Once the run
// returns false, OK is enabled again, and only the later reject ends exec.
void TestFrmExport::whileRunningNothingElseCanBeDone() {
    Chooser c;
    bool checked = false;
    c.form->setRun([&](frmExport& f) {
        f.reject(); // Escape or the close box while the rows are read
        [&] {
            QVERIFY(f.isVisible());
            QVERIFY(!c.button("cmdOK")->isEnabled());
            QVERIFY(!c.button("cmdCancel")->isEnabled());
            QVERIFY(!f.columnList()->isEnabled());
            QVERIFY(f.findChild<QProgressBar*>("prgRows")->isVisible());
        }();
        checked = true;
        return false;
    });
    QTimer::singleShot(0, c.form.get(), [&] {
        c.form->cmdOK_Click();
        QVERIFY(c.button("cmdOK")->isEnabled());
        c.form->reject();
    });
    QCOMPARE(c.form->exec(), int(QDialog::Rejected));
    QVERIFY(checked);
}

// Returns QTest::qExec's result, which is nonzero when any test fails.
int runFrmExportTests(int argc, char** argv) {
    TestFrmExport t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frmExport.moc"
