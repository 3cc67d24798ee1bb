/*
 * Checks the history-database dialog against a workspace held as the tag of the session document's
 * root. History fills two connection records on that workspace, hands it to the dialog with
 * setWorkspace and then calls PrintWorkingDatabase to load the boxes. Its apply() runs
 * SetWorkingDatabase and pushes the result through the session, returning the names of the fields
 * that changed. Each test drives tabs, text boxes, check boxes or the pop-up menu. It then checks
 * either the widgets or what apply wrote, and some tests undo to compare the saved bytes. Answers
 * are queued on the prompter before any step that asks a question.
 */
#include "gui/dialogs/frmPellorHistory.h"

#include "DialogFixture.h"

#include "core/document/DocumentTextLimit.h"
#include "core/model/clsPellorWorkspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

using namespace pellor;
using fixtures::names;

namespace {
// The tests show how this string maps to the boxes: the provider goes to the combo, Data Source to
// box 0, Initial Catalog ("db") to box 1 and User ID to box 2. The unrecognised "Timeout=30" lands
// in box 5 exactly as written.
const QString kPrimary = QStringLiteral(
    "Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=db;User ID=dbuser;Timeout=30");
// What the boxes cannot show: "=" inside an unquoted value.
const QString kSecondary = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=h.mdb;Extended Properties=a=b");

// Returns null if the root's tag is not a clsPellorWorkspace.
std::shared_ptr<clsPellorWorkspace> workspaceOf(fixtures::DialogSession& d) {
    return std::dynamic_pointer_cast<clsPellorWorkspace>(d.doc.root()->tag());
}

// Members are initialised in declaration order. ws reads d, and window takes d.prompter, so d must
// stay first.
struct History {
    fixtures::DialogSession d;
    std::shared_ptr<clsPellorWorkspace> ws = workspaceOf(d);
    frmPellorHistory window{fixtures::english(), d.prompter};

    // The second record's limit of 0 is what the dialog shows as an unchecked box with an empty
    // count. setWorkspace must come before PrintWorkingDatabase so the print reads these values.
    History() {
        ws->m_strHistoryADOCon = kPrimary;
        ws->m_strTableName = QStringLiteral("hist1");
        ws->m_lMaxRecord = 1000;
        ws->m_strHistoryADOCon2nd = kSecondary;
        ws->m_strTableName2nd = QStringLiteral("hist2");
        ws->m_lMaxRecord2nd = 0;
        window.setWorkspace(ws);
        window.PrintWorkingDatabase();
    }
    // SetWorkingDatabase yields only the values that differ from the workspace, so an untouched
    // dialog makes this return an empty list.
    std::vector<std::string_view> apply() { return d.apply(d.doc.root(), window.SetWorkingDatabase()); }
};
} // namespace

class TestFrmPellorHistory : public QObject {
    Q_OBJECT

private slots:
    // Leaving a tab stores its boxes into that tab's record, and entering a tab loads the other
    // record. Box 4 shows "ab" for "Extended Properties=a=b", and a limit of 0 leaves the count
    // box disabled and empty.
    void showsTheRecordOfTheSelectedTab() {
        History h;
        QCOMPARE(h.window.cmbADOProv->currentText(), QStringLiteral("SQLOLEDB.1"));
        QCOMPARE(h.window.txtADOConn[0]->text(), QStringLiteral("srv"));
        QCOMPARE(h.window.txtADOConn[2]->text(), QStringLiteral("dbuser"));
        QCOMPARE(h.window.txtADOConn[5]->text(), QStringLiteral("Timeout=30"));
        QVERIFY(h.window.chkMaxRecord->isChecked());
        QCOMPARE(h.window.txtHistory[1]->text(), QStringLiteral("1000"));
        QCOMPARE(h.window.txtHistory[0]->text(), QStringLiteral("hist1"));
        h.window.txtHistory[0]->setText(QStringLiteral("edited1"));
        h.window.selectTab(1);
        QCOMPARE(h.window.txtADOConn[0]->text(), QStringLiteral("h.mdb"));
        QCOMPARE(h.window.txtADOConn[4]->text(), QStringLiteral("ab"));
        QVERIFY(!h.window.chkMaxRecord->isChecked());
        QVERIFY(!h.window.txtHistory[1]->isEnabled());
        QVERIFY(h.window.txtHistory[1]->text().isEmpty());
        QCOMPARE(h.window.record(0).table, QStringLiteral("edited1")); // stored when the tab was left
        // Coming back reloads from record 0, so the edit stored on leaving is shown again.
        h.window.selectTab(0);
        QCOMPARE(h.window.txtHistory[0]->text(), QStringLiteral("edited1"));
    }

    // The second string's boxes are never edited, so its "a=b" survives, and only the table name
    // and the meta flag (m_bSysInfo) are written.
    void roundTripKeepsWhatTheBoxesCannotShow() {
        History h;
        const QByteArray before = h.d.saved();
        // Nothing has been edited yet, so no values come back.
        QVERIFY(h.window.SetWorkingDatabase().empty());
        h.window.selectTab(1);
        h.window.txtHistory[0]->setText(QStringLiteral("archive"));
        h.window.chkMeta->setChecked(true);
        QCOMPARE(h.apply(), names({"m_strTableName2nd", "m_bSysInfo"}));
        QCOMPARE(h.ws->m_strHistoryADOCon2nd, kSecondary); // "a=b" is not rebuilt as "ab"
        QVERIFY(h.d.state.isModified());
        // A single undo takes back the whole apply and restores the bytes saved before it.
        h.d.doc.undoStack().undo();
        QCOMPARE(h.d.saved(), before);
    }

    // Editing any box rebuilds the string from the boxes in their order. The cleared Initial
    // Catalog is dropped, Password follows User ID, and the unrecognised Timeout stays last,
    // giving "Provider=SQLOLEDB.1;Data Source=srv;User ID=dbuser;Password=secret;Timeout=30".
    void editedParametersRebuildTheString() {
        History h;
        h.window.txtADOConn[3]->setText(QStringLiteral("secret"));
        h.window.txtADOConn[1]->clear();
        QCOMPARE(h.apply(), names({"m_strHistoryADOCon"}));
        QCOMPARE(h.ws->m_strHistoryADOCon,
                 QStringLiteral("Provider=SQLOLEDB.1;Data Source=srv;User ID=dbuser;Password=secret;Timeout=30"));
    }

    // Unchecking the box empties the count, and record 0 is then stored as 0. Checking it on a
    // record whose limit is 0 shows "0". The typed "-25" is expected to be stored as 25.
    void maximumRecordCount() {
        History h;
        h.window.chkMaxRecord->setChecked(false);
        QVERIFY(h.window.txtHistory[1]->text().isEmpty());
        h.window.selectTab(1);
        h.window.chkMaxRecord->setChecked(true);
        QCOMPARE(h.window.txtHistory[1]->text(), QStringLiteral("0"));
        h.window.txtHistory[1]->setText(QStringLiteral("-25"));
        QCOMPARE(h.apply(), names({"m_lMaxRecord", "m_lMaxRecord2nd"}));
        QCOMPARE(h.ws->m_lMaxRecord, 0);
        QCOMPARE(h.ws->m_lMaxRecord2nd, 25);
    }

    // Escape in a table box puts back that box's value from the selected tab's record: "hist2" on
    // tab 1, and "1000" for the count on tab 0.
    void escapeResetsTheTableBoxes() {
        History h;
        h.window.selectTab(1);
        h.window.txtHistory[0]->setText(QStringLiteral("typed"));
        QTest::keyClick(h.window.txtHistory[0], Qt::Key_Escape);
        QCOMPARE(h.window.txtHistory[0]->text(), QStringLiteral("hist2"));
        h.window.selectTab(0);
        h.window.txtHistory[1]->setText(QStringLiteral("5"));
        QTest::keyClick(h.window.txtHistory[1], Qt::Key_Escape);
        QCOMPARE(h.window.txtHistory[1]->text(), QStringLiteral("1000"));
    }

    // The Data Source box is refused while its text holds "=" or ";". The message is built from
    // those two characters, and leaveDataSource returns false until the text is plain.
    void dataSourceRefusesDelimiters() {
        History h;
        h.window.txtADOConn[0]->setText(QStringLiteral("srv;x=1"));
        h.d.prompter.answerMessage(MessageResult::Ok);
        QVERIFY(!h.window.leaveDataSource());
        QCOMPARE(h.d.prompter.asked().last().text, fixtures::english().GetStringArgs(168, {"=", ";"}));
        h.window.txtADOConn[0]->setText(QStringLiteral("srv2"));
        QVERIFY(h.window.leaveDataSource());
    }

    // A file that exists and ends in .mdb is created, so the last browse has something to pick.
    void browseForADatabaseFile() {
        History h;
        QTemporaryDir dir;
        const QString readable = dir.filePath(QStringLiteral("h.mdb"));
        QFile file(readable);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A null text answer is what the file dialog returns when it is cancelled, and the Data
        // Source box is left as it was.
        h.d.prompter.answerText(std::nullopt);
        h.window.cmdRefer_Click();
        QCOMPARE(h.window.txtADOConn[0]->text(), QStringLiteral("srv")); // cancelled
        QCOMPARE(h.d.prompter.asked().last().dialog.defaultSuffix, QStringLiteral("mdb"));
        // A path that does not exist brings up a message, which needs its own queued answer, and
        // the box is not changed.
        h.d.prompter.answerText(dir.filePath(QStringLiteral("missing.mdb")));
        h.d.prompter.answerMessage(MessageResult::Ok);
        h.window.cmdRefer_Click();
        QCOMPARE(h.d.prompter.asked().last().text, fixtures::english().GetString(167));
        QCOMPARE(h.window.txtADOConn[0]->text(), QStringLiteral("srv"));
        h.d.prompter.answerText(readable);
        h.window.cmdRefer_Click();
        QCOMPARE(h.window.txtADOConn[0]->text(), readable);
    }

    // Menu item 0 copies record 0 onto the selected tab after a Yes/No question naming both tab
    // captions. No keeps the unsaved edit. Yes drops it, reloads tab 1 from the copy and leaves
    // tab 1 selected, so apply writes all three second-record fields.
    void copyMenu() {
        History h;
        h.window.selectTab(1);
        h.window.txtHistory[0]->setText(QStringLiteral("unsaved"));
        h.d.prompter.answerMessage(MessageResult::No);
        h.window.mnuPopupItem_Click(0);
        QCOMPARE(h.window.txtHistory[0]->text(), QStringLiteral("unsaved"));
        const auto& asked = h.d.prompter.asked().last();
        QCOMPARE(asked.text, fixtures::english().GetStringArgs(538, {h.window.TabParam->tabText(0),
                                                                     h.window.TabParam->tabText(1)}));
        QCOMPARE(asked.style, MessageStyle::YesNo + MessageStyle::Question);
        h.d.prompter.answerMessage(MessageResult::Yes);
        h.window.mnuPopupItem_Click(0);
        QCOMPARE(h.window.selectedTab(), 1);
        QCOMPARE(h.window.txtHistory[0]->text(), QStringLiteral("hist1")); // the edit is given up
        QCOMPARE(h.window.txtADOConn[0]->text(), QStringLiteral("srv"));
        QCOMPARE(h.window.record(1), h.window.record(0));
        QCOMPARE(h.apply(), names({"m_strHistoryADOCon2nd", "m_strTableName2nd", "m_lMaxRecord2nd"}));
        QCOMPARE(h.ws->m_strHistoryADOCon2nd, kPrimary);

        // Menu item 2 puts the current tab's rebuilt string on the clipboard, and the unsaved
        // "other" in Initial Catalog is already part of it.
        h.window.txtADOConn[1]->setText(QStringLiteral("other"));
        h.window.mnuPopupItem_Click(2);
        QCOMPARE(QGuiApplication::clipboard()->text(), h.window.record(1).conn);
        QVERIFY(h.window.record(1).conn.contains(QStringLiteral("Initial Catalog=other")));
    }

    // Showing the dialog selects tab 0 and reprints both records from the workspace, dropping
    // left-over edits in either record.
    void showingReprintsTheWorkspace() {
        History h;
        h.window.selectTab(1);
        h.window.txtHistory[0]->setText(QStringLiteral("left over"));
        h.window.show();
        QCOMPARE(h.window.selectedTab(), 0);
        QCOMPARE(h.window.txtHistory[0]->text(), QStringLiteral("hist1"));
        QCOMPARE(h.window.record(1).table, QStringLiteral("hist2"));
        h.window.hide();
    }

    // OK keeps what was edited for the page's write-back; the close box and Escape give it up.
    void onlyOkKeepsEdits_data() {
        // leave picks how the dialog is closed, and kept says whether the edits must reach the
        // workspace afterwards.
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("Escape") << "escape" << false;
    }
    // Edits are made on both tabs: the Initial Catalog of record 0 before switching, then the
    // table of record 1, and the meta flag is toggled. OK keeps all three for apply. Close and
    // Escape reprint the workspace, so apply finds nothing. Escape is sent to a connection box,
    // where it closes the dialog instead of resetting a table box.
    void onlyOkKeepsEdits() {
        QFETCH(QString, leave);
        QFETCH(bool, kept);
        History h;
        h.window.show();
        h.window.txtADOConn[1]->setText(QStringLiteral("otherdb"));
        h.window.selectTab(1);
        h.window.txtHistory[0]->setText(QStringLiteral("hist9"));
        h.window.chkMeta->setChecked(!h.ws->m_bSysInfo);
        if (leave == QLatin1String("ok"))
            h.window.cmdOK->click();
        else if (leave == QLatin1String("close"))
            h.window.close();
        else
            QTest::keyClick(h.window.txtADOConn[2], Qt::Key_Escape);
        QVERIFY(!h.window.isVisible());
        const std::vector<std::string_view> stored = h.apply();
        if (kept) {
            QCOMPARE(stored, names({"m_strHistoryADOCon", "m_strTableName2nd", "m_bSysInfo"}));
            QVERIFY(h.ws->m_strHistoryADOCon.contains(QStringLiteral("Initial Catalog=otherdb")));
        } else {
            QVERIFY(stored.empty());
            QCOMPARE(h.ws->m_strHistoryADOCon, kPrimary);
            QCOMPARE(h.ws->m_strTableName2nd, QStringLiteral("hist2"));
            QCOMPARE(h.window.txtADOConn[1]->text(), QStringLiteral("db")); // the workspace's again
        }
    }

    // Each box is limited to what a document holds; the string joining them is checked on OK.
    void connectionStringLongerThanADocumentHoldsIsRefused() {
        History h;
        h.window.show();
        // Each half fits in its own box, but the two joined into one string pass kMaxBytes, so
        // only the check made on OK can catch it.
        const QString half(DocumentTextLimit::kMaxBytes / 2, QLatin1Char('x'));
        h.window.txtADOConn[1]->setText(half);
        h.window.txtADOConn[2]->setText(half);
        h.d.prompter.answerMessage(MessageResult::Ok);
        h.window.cmdOK->click();
        // The dialog stays open after exactly one message that names the limit. Once the string is
        // short again, OK closes the dialog without a second question, and the single queued
        // answer has been used.
        QVERIFY(h.window.isVisible());
        QCOMPARE(h.d.prompter.asked().size(), 1);
        QVERIFY(h.d.prompter.asked().last().text.contains(QString::number(DocumentTextLimit::kMaxBytes)));
        h.window.txtADOConn[2]->setText(QStringLiteral("dbuser"));
        h.window.cmdOK->click();
        QVERIFY(!h.window.isVisible());
        QVERIFY(h.d.prompter.allAnswersUsed());
    }

    // A 100 KiB Data Source followed by an unbalanced quote still prints whole into box 0, because
    // the value ends at the ";". Changing only chkAuto writes m_bAutoSwitch alone and leaves the
    // odd tail of the string as it was.
    void longConnectionStrings() {
        History h;
        const QString big(100 * 1024, QLatin1Char('v'));
        h.ws->m_strHistoryADOCon = QStringLiteral("Provider=P;Data Source=") + big + QStringLiteral(";\"unbalanced=1");
        h.window.PrintWorkingDatabase();
        QCOMPARE(h.window.txtADOConn[0]->text().size(), big.size());
        h.window.chkAuto->setChecked(true);
        QCOMPARE(h.apply(), names({"m_bAutoSwitch"}));
        QVERIFY(h.ws->m_strHistoryADOCon.endsWith(QStringLiteral(";\"unbalanced=1")));
    }
};

// Called from a test main; returns the count of failed slots reported by qExec.
int runPellorHistoryTests(int argc, char** argv) {
    TestFrmPellorHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmPellorHistory.moc"
