/*
 * Checks the script editor dialog. The keyword list is read from a .lng file, either the default
 * one beside the program or one whose path is given, and drives QScintilla's colouring. A
 * controller's script is printed and only changed fields come back. The tests also cover the
 * comment commands, when the not-safe-mode box appears, read-only variants, and OK against Cancel
 * or the close box. The session supplies a tree with the Engine\RC1 controller, and d.apply pushes
 * the dialog's values and returns the names that changed.
 */
#include "gui/dialogs/frmScript.h"

#include "DialogFixture.h"

#include "core/model/clsPellorController.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using namespace pellor;
using fixtures::names;

namespace {
// Only variant 0 allows editing, as enablingPerVariant shows; 1 to 3 make the editor read-only.
const PageEnabling::Variant kPellor{0, false};
const PageEnabling::Variant kVentor{1, false};
const PageEnabling::Variant kKelvo{2, false};
const PageEnabling::Variant kTovan{3, false};
const char* const kRc1 = "Engine\\RC1";
} // namespace

// Needed so QTest data columns can carry a Variant.
Q_DECLARE_METATYPE(pellor::PageEnabling::Variant)

class TestFrmScript : public QObject {
    Q_OBJECT

private slots:
    // The path is printed when the file is missing. The keywords come back in lower case, "msgbox"
    // among them.
    void theKeywordFileShipsBesideTheProgram() {
        const QString path = frmScript::defaultKeywordFile();
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        fixtures::DialogSession d;
        frmScript window(fixtures::english(), kPellor);
        for (const char* word : {"sub", "end", "dim", "if", "then", "msgbox"})
            QVERIFY2(window.keywords().contains(QString::fromLatin1(word)), word);
    }

    void keywordsAreColoured() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VBScript.lng"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lines starting with ";" are skipped and words are split on spaces, so "Sub End" gives
        // {"sub", "end"}.
        file.write("; test\nSub End\n");
        file.close();
        frmScript window(fixtures::english(), kPellor, nullptr, path);
        QCOMPARE(window.keywords(), (QStringList{"sub", "end"}));
        window.setScriptText(QStringLiteral("SUB Main()\r\nEnd Sub"));
        QsciScintilla* editor = window.edrixScript;
        // Styles the whole text now (0 to -1) so SCI_GETSTYLEAT reads final styles.
        editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0l, -1l);
        const auto style = [editor](long pos) { return editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos); };
        // "SUB" at offset 0 is upper case, so keyword matching ignores case. "SUB Main()\r\n" is
        // 12 characters long, which puts "End" at offset 12, and offset 5 falls inside "Main".
        const long keyword = style(0);
        QCOMPARE(style(12), keyword); // "End" on the second line
        QVERIFY(style(5) != keyword); // "Main"
    }

    // The script is compared exactly, so lowering a single letter's case counts as a change. One
    // undo then restores the saved bytes.
    void roundTripComparesExactly() {
        fixtures::DialogSession d;
        TreeNode* node = d.node(kRc1);
        auto* ctrl = TreeRules::controllerOf(node);
        const QByteArray before = d.saved();
        frmScript window(fixtures::english(), kPellor);
        window.PrintWorkingCtrlScriptData(ctrl);
        QCOMPARE(window.scriptText(), ctrl->m_strScript);
        QVERIFY(window.SetWorkingCtrlScriptData().empty());
        QString changed = ctrl->m_strScript;
        const qsizetype at = changed.indexOf(QStringLiteral("Main"));
        changed[at] = QLatin1Char('m'); // only the case of one letter
        window.setScriptText(changed);
        QCOMPARE(d.apply(node, window.SetWorkingCtrlScriptData()), names({"m_strScript"}));
        QCOMPARE(ctrl->m_strScript, changed);
        QVERIFY(d.state.isModified());
        d.doc.undoStack().undo();
        QCOMPARE(d.saved(), before);
    }

    // A NUL and 1 MiB of text must pass through the editor unchanged. A comment added at 0,0 then
    // writes back the whole string with a leading "'".
    void largeScriptsAndNulCharacters() {
        fixtures::DialogSession d;
        TreeNode* node = d.node(kRc1);
        auto* ctrl = TreeRules::controllerOf(node);
        QString script = QStringLiteral("x = 1\r\n");
        script += QChar(0);
        script += QStringLiteral(" tail\r\n");
        script += QString(1024 * 1024, QLatin1Char('a'));
        ctrl->m_strScript = script;
        frmScript window(fixtures::english(), kPellor);
        window.PrintWorkingCtrlScriptData(ctrl);
        QCOMPARE(window.scriptText().size(), script.size());
        QCOMPARE(window.scriptText(), script);
        QVERIFY(window.SetWorkingCtrlScriptData().empty());
        window.CaretPos(0, 0);
        window.insertComment();
        QCOMPARE(d.apply(node, window.SetWorkingCtrlScriptData()), names({"m_strScript"}));
        QCOMPARE(ctrl->m_strScript, QLatin1Char('\'') + script); // the NUL and what follows it stay
    }

    void commentCommands() {
        frmScript window(fixtures::english(), kPellor);
        window.setScriptText(QStringLiteral("a\r\n\t'b\r\nc"));
        window.edrixScript->setSelection(0, 0, 2, 0); // ends at the start of line 2
        window.insertComment();
        // The mark goes in at column 0, even before the tab.
        QCOMPARE(window.scriptText(), QStringLiteral("'a\r\n'\t'b\r\nc"));
        window.removeComment();
        QCOMPARE(window.scriptText(), QStringLiteral("a\r\n\t'b\r\nc"));
        // A line without a mark at column 0 has the mark after its leading whitespace removed, so
        // the second call strips the quote after the tab.
        window.removeComment();
        QCOMPARE(window.scriptText(), QStringLiteral("a\r\n\tb\r\nc"));
        // The tool bar and the pop-up menu run the same commands.
        window.CaretPos(2, 0);
        window.tbrScript->actions().at(0)->trigger();
        QCOMPARE(window.scriptText(), QStringLiteral("a\r\n\tb\r\n'c"));
        window.CaretPos(2, 0);
        window.mnuPopup->actions().at(1)->trigger();
        QCOMPARE(window.scriptText(), QStringLiteral("a\r\n\tb\r\nc"));
        // One undo takes back one command.
        window.edrixScript->undo();
        QCOMPARE(window.scriptText(), QStringLiteral("a\r\n\tb\r\n'c"));
    }

    // The box appears only when both Ctrl and Shift are held; Alt on top does not matter.
    void notSafeModeOnlyWithCtrlAndShift_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no key") << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl") << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl and Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl, Shift and Alt") << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << true;
    }
    void notSafeModeOnlyWithCtrlAndShift() {
        QFETCH(int, modifiers);
        QFETCH(bool, shown);
        fixtures::DialogSession d;
        TreeNode* node = d.node(kRc1);
        auto* ctrl = TreeRules::controllerOf(node);
        ctrl->m_bNotSafeMode = true;
        frmScript window(fixtures::english(), kPellor);
        // NotSafe must be set before the print and show for the box to follow the keys.
        window.NotSafe = frmScript::notSafeRequested(Qt::KeyboardModifiers(modifiers));
        window.CtrlName = QStringLiteral("RC1");
        window.PrintWorkingCtrlScriptData(ctrl);
        window.show();
        QCOMPARE(window.chkNotSafeMode->isVisible(), shown);
        QCOMPARE(window.windowTitle(), QStringLiteral("Script [RC1]"));
        // Hidden or not, the printed value goes back unchanged.
        QVERIFY(window.SetWorkingCtrlScriptData().empty());
        QCOMPARE(window.values().back().value, Variant(true));
        window.hide();
    }

    void enablingPerVariant_data() {
        QTest::addColumn<PageEnabling::Variant>("variant");
        QTest::addColumn<bool>("editable");
        QTest::newRow("Pellor") << kPellor << true;
        QTest::newRow("Ventor") << kVentor << false;
        QTest::newRow("Kelvo") << kKelvo << false;
        QTest::newRow("Tovan") << kTovan << false;
    }
    // In the read-only variants the box is disabled and insertComment leaves the text as it was.
    void enablingPerVariant() {
        QFETCH(PageEnabling::Variant, variant);
        QFETCH(bool, editable);
        frmScript window(fixtures::english(), variant);
        window.NotSafe = true;
        window.setScriptText(QStringLiteral("x"));
        window.show();
        QCOMPARE(window.edrixScript->isReadOnly(), !editable);
        QCOMPARE(window.chkNotSafeMode->isEnabled(), editable);
        window.insertComment();
        QCOMPARE(window.scriptText(), editable ? QStringLiteral("'x") : QStringLiteral("x"));
        window.hide();
    }

    // Cancel() stays false after open and after OK; only the Cancel button sets it, and that
    // button also hides the dialog.
    void cancelIsRecorded() {
        frmScript window(fixtures::english(), kPellor);
        window.open();
        QVERIFY(!window.Cancel());
        window.cmdOK->click();
        QVERIFY(!window.Cancel());
        window.open();
        window.cmdCancel->click();
        QVERIFY(window.Cancel());
        QVERIFY(!window.isVisible());
    }

    // OK keeps what was edited for the page's write-back; Cancel and the close box give it up.
    void onlyOkKeepsEdits_data() {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("close box") << "close" << false;
    }
    // OK keeps both the script and the toggled box. Cancel and the close box reprint the
    // controller, so apply finds nothing and the editor shows the original script.
    void onlyOkKeepsEdits() {
        QFETCH(QString, leave);
        QFETCH(bool, kept);
        fixtures::DialogSession d;
        auto* ctrl = TreeRules::controllerOf(d.node(kRc1));
        const QString script = ctrl->m_strScript;
        frmScript window(fixtures::english(), kPellor);
        window.NotSafe = true;
        window.PrintWorkingCtrlScriptData(ctrl);
        window.show();
        window.setScriptText(QStringLiteral("' edited\r\n") + script);
        window.chkNotSafeMode->setChecked(!ctrl->m_bNotSafeMode);
        if (leave == QLatin1String("ok"))
            window.cmdOK->click();
        else if (leave == QLatin1String("cancel"))
            window.cmdCancel->click();
        else
            window.close();
        QVERIFY(!window.isVisible());
        const std::vector<std::string_view> stored = d.apply(d.node(kRc1), window.SetWorkingCtrlScriptData());
        if (kept) {
            QCOMPARE(stored, names({"m_strScript", "m_bNotSafeMode"}));
            QVERIFY(ctrl->m_strScript.startsWith(QStringLiteral("' edited")));
        } else {
            QVERIFY(stored.empty());
            QCOMPARE(ctrl->m_strScript, script);
            QCOMPARE(window.scriptText(), script); // the editor shows the controller's again
        }
    }

    // The tool bar shows pictures, named for screen readers by their tool tips.
    void toolBarShowsIcons() {
        // Two actions with tool tips from texts 15006 and 15007. Each button's accessible name is
        // its tool tip, and the two 16x16 pictures must differ.
        frmScript window(fixtures::english(), kPellor);
        QCOMPARE(window.tbrScript->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const QList<QAction*> actions = window.tbrScript->actions();
        QCOMPARE(actions.size(), 2);
        const int tips[] = {15006, 15007};
        QImage pictures[2];
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!actions[i]->icon().isNull());
            pictures[i] = actions[i]->icon().pixmap(QSize(16, 16)).toImage();
            QCOMPARE(actions[i]->toolTip(), fixtures::english().GetString(tips[i]));
            auto* button = window.tbrScript->widgetForAction(actions[i]);
            QVERIFY(button);
            QCOMPARE(button->accessibleName(), fixtures::english().GetString(tips[i]));
        }
        QVERIFY(pictures[0] != pictures[1]);
    }
};

// Runs every slot of this class; returns qExec's failure count.
int runScriptTests(int argc, char** argv) {
    TestFrmScript test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmScript.moc"
