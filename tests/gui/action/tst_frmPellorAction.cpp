// The server settings dialog on the offscreen platform: what it shows of the settings, its
// click and change rules, the checked fields, and what OK and Cancel leave in the settings.
#include "SettingsDialogFixture.h"

#include "core/platform/modLocale.h"
#include "gui/dialogs/frmLocales.h"
#include "gui/dialogs/frmPellorAction.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace pellor;
using pellor::testing::SettingsDialogFixture;

namespace {

// Collects the item texts in row order so that a whole list can be compared with a QStringList in
// a single QCOMPARE. An empty list gives an empty QStringList.
QStringList entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Scrolls the item into view first, because visualItemRect gives a usable point only for a visible
// item and a click elsewhere would miss it. The dialog must already be shown and exposed, as
// clickingAnEntryFillsTheBoxes ensures, or the click never reaches the viewport.
void clickEntry(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Keeps only the prompter requests of kind "message", in the order they were asked. File dialog
// requests such as "open" are left out, so tests can assert that no message box appeared even
// after other prompts.
QStringList messagesAsked(const ScriptedPrompter& prompter) {
    QStringList texts;
    for (const auto& a : prompter.asked())
        if (a.kind == QLatin1String("message"))
            texts << a.text;
    return texts;
}

// Shows the dialog as the active window so that focus moves as it does for a user.
void showActive(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    // A failing QVERIFY here returns only from this helper. The failure is still recorded, so the
    // calling test reports it.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

// The class is declared in this source file, so its moc output is included at the end of the file
// for Q_OBJECT and the private test slots to work.
class TestFrmPellorAction : public QObject {
    Q_OBJECT

private slots:
    // The variant number goes straight to SettingsDialogFixture. Only variant 3 is expected to
    // make the OPC UA tab visible.
    void tabsAndNames_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("opcUaTab");
        QTest::newRow("Pellor") << 0 << false;
        QTest::newRow("Ventor") << 1 << false;
        QTest::newRow("Kelvo") << 2 << false;
        QTest::newRow("Tovan") << 3 << true;
    }
    void tabsAndNames() {
        QFETCH(int, variant);
        QFETCH(bool, opcUaTab);
        SettingsDialogFixture f(variant);
        auto dialog = f.open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
        QTabWidget* tabs = dialog->tabSetting;
        // All six tabs exist in every variant, and the OPC UA tab is hidden rather than removed.
        // This keeps indexes such as frmPellorAction::OpcUaTab, LogTab, RacTab and CoAPTab fixed
        // for the other tests.
        QCOMPARE(tabs->count(), 6);
        const QStringList captions{"General", "Log", "API", "RAC", "OPC UA", "CoAP"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            // Every tab other than OpcUaTab must be visible. OpcUaTab is visible exactly when the
            // row's opcUaTab flag is true.
            QCOMPARE(tabs->isTabVisible(i), i != frmPellorAction::OpcUaTab || opcUaTab);
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(dialog->cmdOK->isDefault());
        QCOMPARE(dialog->cmdOK->text(), QStringLiteral("&OK"));
        // Controls are named for screen readers from their labels, tool tips or captions.
        QCOMPARE(dialog->txtLCID->accessibleName(), QStringLiteral("Locale ID"));
        QCOMPARE(dialog->cmbLogType->accessibleName(), QStringLiteral("Log Type"));
        QCOMPARE(dialog->txtPortNumber->accessibleName(), QStringLiteral("Port Number"));
        QCOMPARE(dialog->cmdRef->accessibleName(), QStringLiteral("Choose Locale"));
        QCOMPARE(dialog->vsPortUp->accessibleName(), QStringLiteral("Next port number"));
        QCOMPARE(dialog->listRACOption->accessibleName(), QStringLiteral("RAC Server List"));
        // Checks that the array element carries an object name of the form "chkServer_<index>", so
        // a lookup by name and the chkServer array reach the same box.
        QCOMPARE(dialog->findChild<QCheckBox*>("chkServer_2"), dialog->chkServer[2]);
        QCOMPARE(dialog->txtPassword->echoMode(), QLineEdit::Password);
        QVERIFY(dialog->txtEndpointUrl->isReadOnly());
    }

    // The expected item texts are read through the fixture's locale rather than written out, so
    // the test follows whatever language file the fixture loads. Log type index 4 and the log
    // levels are fixed literals instead.
    void listsAreLocalised() {
        SettingsDialogFixture f;
        auto dialog = f.open();
        QCOMPARE(dialog->cmbPrsPriority->count(), 5);
        QCOMPARE(dialog->cmbPrsPriority->itemText(1), f.locale.GetString(540));
        QCOMPARE(dialog->cmbPrsPriority->itemText(2), f.locale.GetString(259));
        QCOMPARE(dialog->cmbLogType->count(), 6);
        QCOMPARE(dialog->cmbLogType->itemText(4), QStringLiteral("Text File"));
        QCOMPARE(dialog->cmbLogType->itemText(5), f.locale.GetString(543));
        QCOMPARE(dialog->cmbLogLevel->count(), 5);
        QCOMPARE(dialog->cmbLogLevel->itemText(0), QStringLiteral("DEBUG"));
    }

    void loadsTheSettings() {
        SettingsDialogFixture f(3);
        auto d = f.open();
        // Every expected value below is what the variant 3 fixture stores. Lists are compared
        // through entries() against the fixture's own collections.
        QCOMPARE(d->cmbPrsPriority->currentIndex(), 3);
        QCOMPARE(d->txtLCID->text(), QStringLiteral("1041"));
        QCOMPARE(d->cmbLogType->currentIndex(), 4);
        QCOMPARE(d->txtFile->text(), QStringLiteral("/var/log/pellor.txt"));
        QCOMPARE(d->cmbLogLevel->currentIndex(), 0);
        QVERIFY(d->chkErrorLog->isChecked());
        QVERIFY(d->chkCapture->isChecked());
        // Expected checked states of chkServer[0] to chkServer[3], in array order.
        const bool servers[] = {true, false, true, true};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d->chkServer[i]->isChecked(), servers[i]);
        QCOMPARE(d->txtCorbaOpt->text(), QStringLiteral("-ORBport 900"));
        QVERIFY(d->chkRacServer->isChecked());
        QCOMPARE(entries(d->listRACOption), f.settings.m_colRacOpt);
        QCOMPARE(d->txtPortNumber->text(), QStringLiteral("4840"));
        QCOMPARE(d->txtEndpointUrl->text(), QStringLiteral("opc.tcp://plant-7:4840/Tovan"));
        QVERIFY(d->chkEnaAnonymous->isChecked());
        QVERIFY(d->chkEnaUserPw->isChecked());
        QCOMPARE(d->txtUsername->text(), QStringLiteral("operator"));
        QCOMPARE(d->txtPassword->text(), QStringLiteral("secret"));
        QVERIFY(!d->chkCoAPServer->isChecked());
        QCOMPARE(entries(d->listCoAPOption), f.settings.m_colCoAPOpt);
        // The design texts stay in the server-list boxes until an entry is clicked.
        QCOMPARE(d->txtParam->text(), QStringLiteral("eth::5006"));
        QCOMPARE(d->txtTout->toolTip(), QStringLiteral("Unit=ms"));
    }

    // Per stored log type, the file box shows either nothing and is disabled (console), the stored
    // file name with browsing (text file, 4), or the stored UDP parameter without browsing (5).
    void logFileBoxFollowsTheLogType_data() {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fileEnabled");
        QTest::addColumn<bool>("browseEnabled");
        QTest::newRow("console") << 0 << "" << false << false;
        QTest::newRow("text file") << 4 << "/var/log/pellor.txt" << true << true;
        QTest::newRow("UDP receiver") << 5 << "udp:10.0.0.9:514" << true << false;
    }
    void logFileBoxFollowsTheLogType() {
        QFETCH(int, storedType);
        QFETCH(QString, text);
        QFETCH(bool, fileEnabled);
        QFETCH(bool, browseEnabled);
        SettingsDialogFixture f;
        // Set before open() because the dialog reads the settings when it is opened.
        f.settings.m_iLogType = static_cast<qint16>(storedType);
        auto d = f.open();
        QCOMPARE(d->txtFile->text(), text);
        QCOMPARE(d->txtFile->isEnabled(), fileEnabled);
        QCOMPARE(d->cmdRefer->isEnabled(), browseEnabled);
        // Switching away and back reloads the stored value, whatever was typed.
        d->txtFile->setText("typed");
        // Picks an index different from the stored one so that the change really fires. A stored 0
        // moves to 1 and anything else moves to 0, and both of those types expect an empty box.
        d->cmbLogType->setCurrentIndex(storedType == 0 ? 1 : 0);
        QCOMPARE(d->txtFile->text(), QString());
        d->cmbLogType->setCurrentIndex(storedType);
        QCOMPARE(d->txtFile->text(), text);
    }

    // Only Pellor (variant 0) lets the server switches and their related boxes be changed.
    void enablingPerVariant_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Pellor") << 0 << true;
        QTest::newRow("Ventor") << 1 << false;
        QTest::newRow("Kelvo") << 2 << false;
        QTest::newRow("Tovan") << 3 << false;
    }
    void enablingPerVariant() {
        QFETCH(int, variant);
        QFETCH(bool, enabled);
        SettingsDialogFixture f(variant);
        auto d = f.open();
        QVERIFY(!d->chkServer[0]->isEnabled()); // DCOM: shown, never changed here
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(d->chkServer[i]->isEnabled(), enabled);
        QCOMPARE(d->chkCapture->isEnabled(), enabled);
        QCOMPARE(d->chkRacServer->isEnabled(), enabled);
        QCOMPARE(d->chkCoAPServer->isEnabled(), enabled);
    }

    void switchesEnableTheirFields() {
        SettingsDialogFixture f;
        auto d = f.open();
        // RAC fields that chkRacServer should enable and disable together.
        const QList<QWidget*> rac{d->txtParam, d->txtPacketOption, d->txtEtherOption, d->txtTimeout,
                                  d->cmdAdd,   d->cmdDelete,       d->listRACOption};
        // CoAP fields that chkCoAPServer should enable and disable together.
        const QList<QWidget*> coap{d->txtConn,       d->txtSendRetry,  d->txtRecvRetry,
                                   d->txtTout,       d->txtPacketOpt,  d->cmdAddCoAP,
                                   d->cmdDeleteCoAP, d->listCoAPOption};
        const struct {
            QCheckBox* box;
            QList<QWidget*> fields;
        } switches[] = {{d->chkRacServer, rac},
                        {d->chkCoAPServer, coap},
                        {d->chkServer[3], {d->txtCorbaOpt}},
                        {d->chkEnaUserPw, {d->txtUsername, d->txtPassword}}};
        // Each switch is set on, off, then on again. This checks both directions and that
        // re-enabling restores every field. Setting the state the box already has emits no toggle,
        // so the first step also checks the state left by loading.
        for (const auto& s : switches) {
            for (bool on : {true, false, true}) {
                s.box->setChecked(on);
                for (QWidget* w : s.fields)
                    QVERIFY2(w->isEnabled() == on,
                             qPrintable(s.box->objectName() + " " + w->objectName()));
            }
        }
    }

    void captureFollowsTheLogLevelInPellorOnly() {
        SettingsDialogFixture pellor(0);
        auto d = pellor.open();
        QVERIFY(d->chkCapture->isEnabled());
        // In Pellor, log level 2 disables the capture box and returning to level 0 enables it
        // again.
        d->cmbLogLevel->setCurrentIndex(2);
        QVERIFY(!d->chkCapture->isEnabled());
        d->cmbLogLevel->setCurrentIndex(0);
        QVERIFY(d->chkCapture->isEnabled());

        SettingsDialogFixture kelvo(2);
        auto k = kelvo.open();
        // Two real index changes run the level handler. Kelvo still keeps the capture box disabled
        // at level 0, so the variant rule wins over the level rule.
        k->cmbLogLevel->setCurrentIndex(1);
        k->cmbLogLevel->setCurrentIndex(0);
        QVERIFY(!k->chkCapture->isEnabled());
    }

    void addingEntries() {
        SettingsDialogFixture f;
        // CoAP is switched on before open() so that cmdAddCoAP is enabled. QAbstractButton::click
        // does nothing on a disabled button.
        f.settings.m_bCoAPEnabled = true;
        auto d = f.open();
        // Only Conn filled.
        d->txtPacketOption->clear();
        d->txtEtherOption->clear();
        d->txtTimeout->clear();
        d->cmdAdd->click();
        // With only Conn filled, the entry holds Conn and Sync=False, and the empty options are
        // left out of the text.
        QCOMPARE(entries(d->listRACOption).last(), QStringLiteral("Conn=eth::5006, Sync=False"));
        // A blank Conn adds nothing.
        d->txtParam->setText("   ");
        d->cmdAdd->click();
        // The count stays at three: the two loaded entries plus the one just added. A Conn of only
        // spaces counts as blank.
        QCOMPARE(d->listRACOption->count(), 3);
        // CoAP with its design texts.
        d->cmdAddCoAP->click();
        // A CoAP entry lists every key, filled here from the design texts of its boxes.
        QCOMPARE(entries(d->listCoAPOption).last(),
                 QStringLiteral("Conn=udp, CoAPClient=False, SendRetry=5, RecvRetry=5, "
                                "Timeout=500, PacketOpt=0:0:0"));
    }

    // An entry wider than its list shows whole in its tool tip, loaded or added.
    void everyServerEntryShowsWholeInItsToolTip() {
        SettingsDialogFixture f;
        f.settings.m_bCoAPEnabled = true;
        auto d = f.open();
        d->cmdAdd->click();
        d->cmdAddCoAP->click();
        for (QListWidget* list : {d->listRACOption, d->listCoAPOption}) {
            // Each list holds at least one loaded entry and one added entry, so both paths that
            // create items are covered.
            QVERIFY(list->count() >= 2);
            for (int i = 0; i < list->count(); ++i)
                QCOMPARE(list->item(i)->data(Qt::ToolTipRole).toString(), list->item(i)->text());
        }
    }

    void clickingAnEntryFillsTheBoxes() {
        SettingsDialogFixture f;
        f.settings.m_bCoAPEnabled = true;
        auto d = f.open();
        // The list must be on screen for the mouse click in clickEntry to land on an item. The tab
        // is switched for the same reason.
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        d->tabSetting->setCurrentIndex(frmPellorAction::CoAPTab);
        clickEntry(d->listCoAPOption, 0);
        QCOMPARE(d->txtConn->text(), QStringLiteral("udp"));
        QCOMPARE(d->txtTout->text(), QStringLiteral("500"));
        // Keys missing from the clicked entry leave their boxes empty instead of keeping the
        // design texts.
        for (QLineEdit* empty : {d->txtSendRetry, d->txtRecvRetry, d->txtPacketOpt})
            QVERIFY2(empty->text().isEmpty(), qPrintable(empty->objectName()));
        // After a click, the list's own tool tip is the whole text of the clicked entry.
        QCOMPARE(d->listCoAPOption->toolTip(), f.settings.m_colCoAPOpt[0]);

        d->tabSetting->setCurrentIndex(frmPellorAction::RacTab);
        clickEntry(d->listRACOption, 1);
        QCOMPARE(d->txtParam->text(), QStringLiteral("com:3"));
        QCOMPARE(d->txtPacketOption->text(), QStringLiteral("1"));
        // The second RAC entry has no Ether option, so its box is cleared.
        QCOMPARE(d->txtEtherOption->text(), QString());
        QCOMPARE(d->txtTimeout->text(), QStringLiteral("50"));
    }

    void deletingTheSelectedEntry() {
        SettingsDialogFixture f;
        auto d = f.open();
        // With no current row, Delete removes nothing.
        d->cmdDelete->click(); // nothing selected
        QCOMPARE(d->listRACOption->count(), 2);
        d->listRACOption->setCurrentRow(0);
        d->txtParam->setText("kept");
        d->cmdDelete->click();
        QCOMPARE(entries(d->listRACOption), QStringList{f.settings.m_colRacOpt[1]});
        // Deleting an entry does not touch the edit boxes.
        QCOMPARE(d->txtParam->text(), QStringLiteral("kept"));
        // After the delete there is no current row, so this click is again a no-op and one entry
        // stays.
        d->cmdDelete->click(); // the selection went with the entry
        QCOMPARE(d->listRACOption->count(), 1);
    }

    // A number outside the accepted range, as 40000 and -5 show, becomes "0". Text after the
    // leading digits is dropped, so "1031x" keeps 1031.
    void lcidIsNormalisedOnTabSwitch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Japanese") << "1041"
                                  << "1041";
        QTest::newRow("too large") << "40000"
                                   << "0";
        QTest::newRow("negative") << "-5"
                                  << "0";
        QTest::newRow("text after the number") << "1031x"
                                               << "1031";
    }
    void lcidIsNormalisedOnTabSwitch() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SettingsDialogFixture f;
        auto d = f.open();
        d->txtLCID->setText(typed);
        // Switching tabs is enough to normalise the LCID box.
        d->tabSetting->setCurrentIndex(frmPellorAction::LogTab);
        QCOMPARE(d->txtLCID->text(), shown);
    }

    void lcidIsNormalisedWhenLeft() {
        SettingsDialogFixture f;
        auto d = f.open();
        // The window must be active so that moving focus delivers the focus-out that normalises
        // the box.
        showActive(d.get());
        d->txtLCID->setFocus();
        d->txtLCID->setText("40000");
        d->cmbPrsPriority->setFocus();
        QCOMPARE(d->txtLCID->text(), QStringLiteral("0"));
    }

    void localeChooser_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("lcid");
        QTest::newRow("chosen") << false << "1031";
        QTest::newRow("cancelled") << true << "1041";
    }
    void localeChooser() {
        QFETCH(bool, cancel);
        QFETCH(QString, lcid);
        SettingsDialogFixture f;
        auto d = f.open();
        int shownWith = -1;
        // A zero-time timer queued before the click runs once the chooser's modal loop is running,
        // because the click blocks until the chooser closes. If no frmLocales is the active modal
        // widget, shownWith stays -1 and the comparison below fails.
        QTimer::singleShot(0, d.get(), [&] {
            auto* chooser = qobject_cast<frmLocales*>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            shownWith = chooser->LocaleID();
            QTableWidget* grid = chooser->grid();
            // Selects the grid row whose second column reads "1031", placing the current cell in
            // column 0.
            for (int row = 0; row < grid->rowCount(); ++row)
                if (grid->item(row, 1)->text() == QLatin1String("1031"))
                    grid->setCurrentCell(row, 0);
            if (cancel)
                chooser->reject();
            else
                chooser->accept();
        });
        d->cmdRef->click();
        // The chooser is opened with the LCID that the box currently holds.
        QCOMPARE(shownWith, 1041);
        QCOMPARE(d->txtLCID->text(), lcid);
    }

    // An empty box and 30000 pass, while 30001 and a non-number raise a message when focus leaves
    // the timeout box.
    void racTimeoutIsChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("largest") << "30000" << false;
        QTest::newRow("too large") << "30001" << true;
        QTest::newRow("not a number") << "fast" << true;
    }
    void racTimeoutIsChecked() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        SettingsDialogFixture f;
        auto d = f.open();
        showActive(d.get());
        d->tabSetting->setCurrentIndex(frmPellorAction::RacTab);
        d->txtTimeout->setFocus();
        d->txtTimeout->setText(typed);
        if (refused)
            f.prompter.answerMessage(MessageResult::Ok);
        d->txtParam->setFocus();
        // Delivers the pending focus events before the prompter record is read.
        QCoreApplication::processEvents();
        QCOMPARE(messagesAsked(f.prompter),
                 refused ? QStringList{f.locale.GetString(162)} : QStringList{});
        if (refused) {
            QCOMPARE(f.prompter.asked().last().style,
                     MessageStyle::OkOnly + MessageStyle::Exclamation);
            // On refusal, focus goes back to the timeout box with the whole typed text selected,
            // so the user can retype it at once.
            QCOMPARE(QApplication::focusWidget(), d->txtTimeout);
            QCOMPARE(d->txtTimeout->selectedText(), typed);
        }
    }

    void cancelSkipsTheTimeoutCheck() {
        SettingsDialogFixture f;
        auto d = f.open();
        showActive(d.get());
        d->tabSetting->setCurrentIndex(frmPellorAction::RacTab);
        d->txtTimeout->setFocus();
        d->txtTimeout->setText("99999");
        // Moving focus onto Cancel skips the timeout check, so a dialog with a bad value can still
        // be cancelled without a message.
        d->cmdCancel->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(messagesAsked(f.prompter).isEmpty());
    }

    // Steps are clamped to 0..65535. Stepping up at 65535 stays there and stepping down at 0 stays
    // at 0. Each step also rebuilds the port in the endpoint URL.
    void portArrowsAndText_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("afterUp");
        QTest::addColumn<QString>("afterDown");
        QTest::newRow("ordinary") << "4840"
                                  << "4841"
                                  << "4839";
        QTest::newRow("top") << "65535"
                             << "65535"
                             << "65534";
        QTest::newRow("bottom") << "0"
                                << "1"
                                << "0";
    }
    void portArrowsAndText() {
        QFETCH(QString, start);
        QFETCH(QString, afterUp);
        QFETCH(QString, afterDown);
        SettingsDialogFixture f(3);
        auto d = f.open();
        d->txtPortNumber->setText(start);
        d->vsPortUp->click();
        QCOMPARE(d->txtPortNumber->text(), afterUp);
        QCOMPARE(d->txtEndpointUrl->text(), "opc.tcp://plant-7:" + afterUp + "/Tovan");
        d->txtPortNumber->setText(start);
        d->vsPortDown->click();
        QCOMPARE(d->txtPortNumber->text(), afterDown);
        QCOMPARE(d->txtEndpointUrl->text(), "opc.tcp://plant-7:" + afterDown + "/Tovan");
        // The arrow keys in the box step too.
        d->txtPortNumber->setText(start);
        QTest::keyClick(d->txtPortNumber, Qt::Key_Up);
        QCOMPARE(d->txtPortNumber->text(), afterUp);
    }

    void typingALetterRestoresTheStoredPort() {
        SettingsDialogFixture f(3);
        auto d = f.open();
        // Setting the text updates the endpoint URL at once.
        d->txtPortNumber->setText("12");
        QCOMPARE(d->txtEndpointUrl->text(), QStringLiteral("opc.tcp://plant-7:12/Tovan"));
        // A letter does not edit the port. Instead the box goes back to the stored port 4840, not
        // to the last valid text 12, and the URL follows.
        QTest::keyClick(d->txtPortNumber, Qt::Key_A);
        QCOMPARE(d->txtPortNumber->text(), QStringLiteral("4840"));
        QCOMPARE(d->txtEndpointUrl->text(), QStringLiteral("opc.tcp://plant-7:4840/Tovan"));
        // Five characters are enough for the largest port, 65535.
        QCOMPARE(d->txtPortNumber->maxLength(), 5);
    }

    void logFileDialog() {
        SettingsDialogFixture f;
        auto d = f.open();
        // The scripted text is returned as the chosen file when the dialog asks for one.
        f.prompter.answerText(QStringLiteral("/tmp/chosen.txt"));
        d->cmdRefer->click();
        QCOMPARE(d->txtFile->text(), QStringLiteral("/tmp/chosen.txt"));
        const auto& asked = f.prompter.asked().last();
        QCOMPARE(asked.kind, QStringLiteral("open"));
        QCOMPARE(asked.dialog.title, f.locale.GetString(164));
        QCOMPARE(asked.dialog.filter, f.locale.GetString(163));
        QCOMPARE(asked.dialog.defaultSuffix, QStringLiteral("txt"));
        // The file dialog starts in the fixture's program folder.
        QCOMPARE(asked.dialog.initialPath, f.programFolder());
        // std::nullopt answers as a cancelled dialog, which leaves the box unchanged.
        f.prompter.answerText(std::nullopt); // cancelled
        d->cmdRefer->click();
        QCOMPARE(d->txtFile->text(), QStringLiteral("/tmp/chosen.txt"));
    }

    void okStoresEveryField() {
        SettingsDialogFixture f(0);
        auto d = f.open();
        d->cmbPrsPriority->setCurrentIndex(1);
        d->txtLCID->setText("1031");
        d->cmbLogType->setCurrentIndex(5);
        // With log type 5 the box text is stored as the UDP parameter, while the stored file name
        // stays as it was.
        d->txtFile->setText("udp:10.1.1.1");
        // Level 2 disables the capture box. The box's checked state is still written on OK, as
        // m_bRACCapture shows.
        d->cmbLogLevel->setCurrentIndex(2);
        d->chkErrorLog->setChecked(false);
        d->chkServer[1]->setChecked(true);
        d->chkServer[3]->setChecked(false);
        d->txtCorbaOpt->setText("x");
        d->chkRacServer->setChecked(false);
        d->chkCoAPServer->setChecked(true);
        d->listRACOption->addItem("Conn=com:9, Sync=False");
        // Removes the only CoAP entry, which leaves m_colCoAPOpt empty after OK.
        delete d->listCoAPOption->takeItem(0);
        // Edits alone do not mark the state modified; only storing on OK does.
        QVERIFY(!f.state.isModified());
        d->cmdOK->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        const clsPellorData& s = f.settings;
        QCOMPARE(s.m_iProcessPriority, qint16(1));
        QCOMPARE(s.m_lLCID, 1031);
        QCOMPARE(s.m_iLogType, qint16(5));
        QCOMPARE(s.m_strUDPParam, QStringLiteral("udp:10.1.1.1"));
        QCOMPARE(s.m_strFileName, QStringLiteral("/var/log/pellor.txt"));
        QCOMPARE(s.m_iLogLevel, qint16(2));
        QVERIFY(!s.m_bNotRepeatErr);
        QVERIFY(s.m_bRACCapture);
        QVERIFY(s.m_bDcomEnabled && s.m_bDDEEnabled && s.m_bJNIEnabled && !s.m_bCORBAEnabled);
        QCOMPARE(s.m_strCORBAOption, QStringLiteral("x"));
        QVERIFY(!s.m_bRacEnabled);
        QVERIFY(s.m_bCoAPEnabled);
        QCOMPARE(s.m_colRacOpt.size(), 3);
        QCOMPARE(s.m_colRacOpt.last(), QStringLiteral("Conn=com:9, Sync=False"));
        QVERIFY(s.m_colCoAPOpt.isEmpty());
        // The OPC UA values of a variant without the tab are kept as they were.
        QCOMPARE(s.m_lOPCUAPortNumber, 4840);
        QCOMPARE(s.m_strOPCUAUsername, QStringLiteral("operator"));
        QCOMPARE(s.m_strOPCUAPassword, QStringLiteral("secret"));
        QVERIFY(s.m_bOPCUAEnaUserPw && s.m_bOPCUAEnaAnonymous);
        QVERIFY(f.state.isModified());
    }

    void okWithoutChangesKeepsValuesAndMarksModified_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("Pellor") << 0;
        QTest::newRow("Ventor: disabled boxes still written") << 1;
        QTest::newRow("Tovan") << 3;
    }
    void okWithoutChangesKeepsValuesAndMarksModified() {
        QFETCH(int, variant);
        SettingsDialogFixture f(variant);
        // A second fixture of the same variant supplies the untouched settings to compare against.
        SettingsDialogFixture reference(variant);
        auto d = f.open();
        d->cmdOK->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // OK marks the state modified even when nothing was changed.
        QVERIFY(f.state.isModified());
        const clsPellorData& s = f.settings;
        const clsPellorData& r = reference.settings;
        QCOMPARE(s.m_iProcessPriority, r.m_iProcessPriority);
        QCOMPARE(s.m_lLCID, r.m_lLCID);
        QCOMPARE(s.m_iLogType, r.m_iLogType);
        QCOMPARE(s.m_strFileName, r.m_strFileName);
        QCOMPARE(s.m_bRACCapture, r.m_bRACCapture);
        QCOMPARE(s.m_bDDEEnabled, r.m_bDDEEnabled);
        QCOMPARE(s.m_bJNIEnabled, r.m_bJNIEnabled);
        QCOMPARE(s.m_bCORBAEnabled, r.m_bCORBAEnabled);
        QCOMPARE(s.m_bRacEnabled, r.m_bRacEnabled);
        QCOMPARE(s.m_bCoAPEnabled, r.m_bCoAPEnabled);
        QCOMPARE(s.m_colRacOpt, r.m_colRacOpt);
        QCOMPARE(s.m_colCoAPOpt, r.m_colCoAPOpt);
        QCOMPARE(s.m_lOPCUAPortNumber, r.m_lOPCUAPortNumber);
    }

    void textFileThenConsoleKeepsTheFileName() {
        SettingsDialogFixture f;
        auto d = f.open();
        // Browsing puts /tmp/other.txt into the box before the log type changes.
        f.prompter.answerText(QStringLiteral("/tmp/other.txt"));
        d->cmdRefer->click();
        d->cmbLogType->setCurrentIndex(0);
        d->cmdOK->click();
        QCOMPARE(f.settings.m_iLogType, qint16(0));
        // Switching to console drops the browsed name, so OK keeps the previously stored file
        // name.
        QCOMPARE(f.settings.m_strFileName, QStringLiteral("/var/log/pellor.txt"));
    }

    // A user name and a password are both required only while chkEnaUserPw is checked.
    void tovanLogonNeedsNameAndPassword_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("userPw");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("both given") << "op"
                                    << "pw" << true << true;
        QTest::newRow("no password") << "op"
                                     << "" << true << false;
        QTest::newRow("no name") << ""
                                 << "pw" << true << false;
        QTest::newRow("logon off") << ""
                                   << "" << false << true;
    }
    void tovanLogonNeedsNameAndPassword() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, userPw);
        QFETCH(bool, accepted);
        SettingsDialogFixture f(3);
        auto d = f.open();
        d->chkEnaUserPw->setChecked(userPw);
        d->txtUsername->setText(user);
        d->txtPassword->setText(password);
        // The new port 4841 shows whether any field is written when the logon check fails.
        d->txtPortNumber->setText("4841");
        if (!accepted)
            f.prompter.answerMessage(MessageResult::Ok);
        // StoreSettings is called directly and returns whether it stored. On refusal, nothing is
        // written: the port stays 4840 and the state stays unmodified.
        QCOMPARE(d->StoreSettings(), accepted);
        QCOMPARE(messagesAsked(f.prompter),
                 accepted ? QStringList{} : QStringList{f.locale.GetString(537)});
        QCOMPARE(f.state.isModified(), accepted);
        QCOMPARE(f.settings.m_lOPCUAPortNumber, accepted ? 4841 : 4840);
        if (accepted)
            QCOMPARE(f.settings.m_strOPCUAUsername, user);
    }

    void cancelWritesNothing() {
        SettingsDialogFixture f;
        SettingsDialogFixture reference;
        auto d = f.open();
        d->txtLCID->setText("1031");
        d->chkRacServer->setChecked(false);
        // Clearing the list with Cancel still expects the stored collection to keep all its
        // entries.
        d->listRACOption->clear();
        d->cmdCancel->click();
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(f.settings.m_lLCID, reference.settings.m_lLCID);
        QCOMPARE(f.settings.m_bRacEnabled, true);
        QCOMPARE(f.settings.m_colRacOpt, reference.settings.m_colRacOpt);
        QVERIFY(!f.state.isModified());
    }

    void storedRealtimePriorityIsShownAndKept() {
        SettingsDialogFixture f;
        // Priority 5 has no place among the five list items, so the dialog adds a sixth item to
        // show it, and OK writes 5 back.
        f.settings.m_iProcessPriority = 5;
        auto d = f.open();
        QCOMPARE(d->cmbPrsPriority->count(), 6);
        QCOMPARE(d->cmbPrsPriority->currentText(), f.locale.GetString(261));
        d->cmdOK->click();
        QCOMPARE(f.settings.m_iProcessPriority, qint16(5));
    }

    void pkiRebuild_data() {
        QTest::addColumn<bool>("scriptThere");
        QTest::newRow("script there") << true;
        QTest::newRow("script missing") << false;
    }
    void pkiRebuild() {
        QFETCH(bool, scriptThere);
        SettingsDialogFixture f(3);
        // The variable points the dialog at a common data folder inside the fixture's folder. It
        // is removed right after the click so later tests do not see it.
        const QString common = f.dir.filePath("common/data");
        qputenv("PELLOR_COMMON_APPDATA", QFile::encodeName(common));
        const QString pki = f.dir.filePath("Tovan/PKI");
        // The expected launch argument is this unnormalised path relative to the program folder.
        const QString script = f.programFolder() + "../../Tovan/PKI/create_store.sh";
        // The program folder must exist so that a path climbing out of it with ".." can resolve on
        // the file system.
        QVERIFY(QDir().mkpath(f.programFolder()));
        if (scriptThere) {
            QVERIFY(QDir().mkpath(pki));
            // An empty file is enough here. Only its presence matters, and the launch is read back
            // from f.launcher.
            QFile file(pki + "/create_store.sh");
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            // Scripted before open() because the missing-script message appears during the click.
            f.prompter.answerMessage(MessageResult::Ok);
        }
        auto d = f.open();
        d->cmdUpdate->click();
        qunsetenv("PELLOR_COMMON_APPDATA");
        // The click creates the common data folder and exports it as COMMON_APPDATA.
        QVERIFY(QFileInfo(common).isDir());
        QCOMPARE(qEnvironmentVariable("COMMON_APPDATA"), common);
        if (scriptThere) {
            QCOMPARE(f.launcher.launches.size(), 1);
            QCOMPARE(f.launcher.launches[0].program, QStringLiteral("/bin/sh"));
            // The script is run through /bin/sh with the script path as its only argument.
            QCOMPARE(f.launcher.launches[0].arguments, QStringList{script});
            QVERIFY(messagesAsked(f.prompter).isEmpty());
        } else {
            QVERIFY(f.launcher.launches.isEmpty());
            // What is missing, and where, in words; no system call's text.
            QCOMPARE(messagesAsked(f.prompter),
                     QStringList{f.locale.GetStringArgs(
                         20080, {"create_store.sh", QDir::cleanPath(f.dir.filePath(
                                                        "Tovan/PKI/create_store.sh"))})});
        }
    }
};

// Runs every slot of TestFrmPellorAction with the given command-line arguments. It returns
// QTest::qExec's result, which is 0 when all tests pass.
int runFrmPellorActionTests(int argc, char** argv) {
    TestFrmPellorAction t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frmPellorAction.moc"
