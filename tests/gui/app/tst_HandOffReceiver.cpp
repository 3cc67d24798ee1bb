/*
 * Tests how HandOffReceiver acts on requests handed to an editor window. An Open of a document
 * replaces the configuration after offering to save unsaved changes, an Open of an exported
 * controller adds it to the configuration, a file that does not exist is named in a message, and
 * an Activate opens nothing. Requests that arrive while the window is not free, before LoadMain or
 * while a link is being chosen, wait in the receiver and run later in the order they came. Each
 * test queues the prompter's answers before handing a file, since the prompts come while the
 * request is handled.
 */
#include "DocumentFixtures.h"
#include "EditorWindowFixture.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"
#include "core/document/ConfigDocument.h"
#include "core/exchange/SubtreeTransfer.h"
#include "core/platform/modLocale.h"
#include "core/registry/FileRegistry.h"
#include "core/settings/UserInterfaceLanguage.h"
#include "core/settings/clsPellorData.h"
#include "gui/app/HandOffReceiver.h"
#include "gui/app/frmPellorConfig.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace pellor;

namespace {

// Ids of the locale's texts these tests expect in the prompter's messages.
constexpr int kMsgSaveChanges = 159;
constexpr int kMsgNoSuchFile = 20500;
constexpr int kMsgNotOpened = 20502;

// A loaded editor on a new configuration, with files to hand to it: plant.plr (the sample
// document: RC1 and RC2) and rc9.plx (a controller RC9 exported from it).
struct Editor : fixtures::EditorWindow {
    // Built on the fixture's window, state, prompter and locale; the tests hand files only through
    // it.
    std::unique_ptr<HandOffReceiver> receiver;

    // Writes both files into the fixture's folder before any test runs; renaming RC2 to RC9 before
    // the export gives the exported controller a name of its own, which the import test then looks
    // for under Engine.
    Editor() {
        receiver = std::make_unique<HandOffReceiver>(*window, state, prompter, locale);

        QFile document(path(QStringLiteral("plant.plr")));
        if (document.open(QIODevice::WriteOnly))
            document.write(fixtures::sampleDocument());
        fixtures::SampleTree sample = fixtures::makeSampleTree();
        sample.rc2->setText(QStringLiteral("RC9"));
        SubtreeTransfer::exportFile(*sample.rc2, path(QStringLiteral("rc9.plx")));
    }
    // Looks a node up by its full backslash-separated key; nullptr when the open configuration has
    // no such node.
    TreeNode* node(const QString& key) const {
        return window->document().nodes().nodeByKey(key);
    }
    void hand(const QString& file) {
        receiver->receive({HandOffRequest::Kind::Open, file});
    }
    // Only the texts of message prompts, in the order they were shown, so value(0) is the first
    // message and file dialogs are left out.
    QStringList messagesAsked() const {
        QStringList texts;
        for (const auto& a : prompter.asked())
            if (a.kind == u"message")
                texts.append(a.text);
        return texts;
    }
};

} // namespace

class TestHandOffReceiver : public QObject {
    Q_OBJECT

private slots:
    // With Qt's test mode on, this folder is the test location, so removing it drops any profile
    // an earlier test left there.
    void init() {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .removeRecursively();
    }

    void aHandedDocumentIsOpenedAsFileOpenOpensOne() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        const QString file = e.path(QStringLiteral("plant.plr"));
        e.hand(file);
        // A loaded, idle window handles the request at once, so nothing is left waiting.
        QCOMPARE(e.receiver->pendingCount(), 0u);
        QVERIFY(e.node(QStringLiteral("Engine\\RC1\\G1")));
        QVERIFY(e.node(QStringLiteral("Engine\\RC2")));
        QCOMPARE(e.window->settings()->m_strDataFilePath, file);
        QVERIFY(e.window->windowTitle().endsWith(file));
        QVERIFY(e.window->isReady());
        QVERIFY(e.prompter.asked().isEmpty()); // nothing to save: nothing asked
    }

    // Each row gives the answer to the save prompt, whether the handed document is open
    // afterwards, and whether the changes were written to a file.
    void changesAreOfferedForSavingFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel keeps the configuration") << int(MessageResult::Cancel) << false
                                                        << false;
        QTest::newRow("no drops the changes") << int(MessageResult::No) << true << false;
        QTest::newRow("yes saves, then opens") << int(MessageResult::Yes) << true << true;
    }
    void changesAreOfferedForSavingFirst() {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.state.setModified(true); // an edit not saved yet
        const QString savedPath = e.path(QStringLiteral("mine.plr"));
        // Answers are taken in order: the save prompt's answer first, then, for Yes only, the Save
        // As path.
        e.prompter.answerMessage(answer);
        if (answer == MessageResult::Yes)
            e.prompter.answerText(savedPath); // the configuration has no file yet: Save As
        e.hand(e.path(QStringLiteral("plant.plr")));
        QCOMPARE(e.messagesAsked().value(0), e.locale.GetString(kMsgSaveChanges));
        QCOMPARE(e.node(QStringLiteral("Engine\\RC1")) != nullptr, opened);
        QCOMPARE(QFile::exists(savedPath), saved);
        // Every queued answer must have been asked for, so a row that asks fewer questions than
        // scripted fails here.
        QVERIFY(e.prompter.allAnswersUsed());
        if (!opened)
            QVERIFY(e.state.isModified());
    }

    void aSaveThatIsCancelledKeepsTheChangesAndSaysTheFileWasNotOpened() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.state.setModified(true);
        // The three answers in the order asked: Yes to saving, no file for Save As, Ok to the
        // message that the file was not opened, which is therefore the second message.
        e.prompter.answerMessage(MessageResult::Yes);
        e.prompter.answerText(std::nullopt); // Save As cancelled
        e.prompter.answerMessage(MessageResult::Ok);
        const QString file = e.path(QStringLiteral("plant.plr"));
        e.hand(file);
        QVERIFY(!e.node(QStringLiteral("Engine\\RC1")));
        QVERIFY(e.state.isModified());
        QCOMPARE(e.messagesAsked().value(1), e.locale.GetStringArgs(kMsgNotOpened, {file}));
    }

    void aFileThatDoesNotExistIsNamed() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        const QString file = e.path(QStringLiteral("gone.plr"));
        e.prompter.answerMessage(MessageResult::Ok);
        e.hand(file);
        QCOMPARE(e.messagesAsked(), QStringList{e.locale.GetStringArgs(kMsgNoSuchFile, {file})});
        QVERIFY(e.messagesAsked().first().contains(file));
        // The new configuration from LoadMain is still there: its root keeps the key Engine and no
        // document path was stored.
        QCOMPARE(e.window->document().root()->key(), QStringLiteral("Engine"));
        QVERIFY(e.window->settings()->m_strDataFilePath.isEmpty());
    }

    void anExportedControllerIsImportedIntoTheConfiguration() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.state.setModified(true); // an import adds to the configuration: nothing to ask
        e.hand(e.path(QStringLiteral("rc9.plx")));
        QVERIFY(e.node(QStringLiteral("Engine\\RC9")));
        QVERIFY(e.node(QStringLiteral("Engine\\RC9\\温度")));
        QVERIFY(e.prompter.asked().isEmpty());
        // The import is one undoable step on the document's stack.
        QVERIFY(e.window->document().undoStack().canUndo());
    }

    void requestsWaitUntilTheWindowIsFree() {
        Editor e;
        // Before the window has loaded (a file on the editor's own command line).
        e.hand(e.path(QStringLiteral("plant.plr")));
        QCOMPARE(e.receiver->pendingCount(), 1u);
        QVERIFY(e.window->LoadMain());
        // Once loaded, the waiting request runs without another call, so the test polls until the
        // queue is empty.
        QTRY_COMPARE(e.receiver->pendingCount(), 0u);
        QVERIFY(e.node(QStringLiteral("Engine\\RC1")));

        // While a link is being chosen, in the order they came.
        e.state.setLinkMode(true);
        e.hand(e.path(QStringLiteral("rc9.plx")));
        e.hand(e.path(QStringLiteral("missing.plr")));
        // Waiting shows the two requests stay queued during link mode, not merely that they were
        // not reached yet.
        QTest::qWait(600);
        QCOMPARE(e.receiver->pendingCount(), 2u);
        QVERIFY(!e.node(QStringLiteral("Engine\\RC9")));
        // Queued before link mode ends, for the missing file's message that comes once the queue
        // drains.
        e.prompter.answerMessage(MessageResult::Ok);
        e.state.setLinkMode(false);
        QTRY_COMPARE(e.receiver->pendingCount(), 0u);
        QVERIFY(e.node(QStringLiteral("Engine\\RC9")));
        QCOMPARE(e.messagesAsked(),
                 QStringList{e.locale.GetStringArgs(kMsgNoSuchFile,
                                                    {e.path(QStringLiteral("missing.plr"))})});
    }

    void anActivateRequestOpensNothing() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.receiver->receive({HandOffRequest::Kind::Activate, {}});
        QCOMPARE(e.receiver->pendingCount(), 0u);
        QVERIFY(e.prompter.asked().isEmpty());
        QVERIFY(e.window->settings()->m_strDataFilePath.isEmpty());
    }
};

int runHandOffReceiverTests(int argc, char** argv) {
    TestHandOffReceiver test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HandOffReceiver.moc"
