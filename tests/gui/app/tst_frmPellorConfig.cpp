/*
 * Drives the main window frmPellorConfig through its menus, tool bar, keys, tree and property
 * pages, each test with its own Editor: a registry file, settings folder and scripted prompter of
 * its own. Tests that must first write registry values or a stored document path build the Editor
 * with false and call make() afterwards, so the window reads them in LoadMain. Answers are queued
 * before the action that asks for them. Results are read from the document, the status bar panels,
 * the registry through clsPellorData and the prompter's record; menu entries are checked after
 * mnuMain_Click, and pop-up entries after refreshPopup.
 */
#include "EditorWindowFixture.h"
#include "FakeServiceManager.h"
#include "FormControls.h"
#include "ScriptedPrompter.h"

#include "core/app/ProgramState.h"
#include "core/app/StartUp.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/document/ConfigDocument.h"
#include "core/document/DocumentFile.h"
#include "core/compare/DocumentDump.h"
#include "core/document/TreeRules.h"
#include "core/registry/FileRegistry.h"
#include "core/registry/clsRegKey.h"
#include "core/settings/UserInterfaceLanguage.h"
#include "core/settings/clsPellorData.h"
#include "core/profile/clsProfile.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/ClipboardFormats.h"
#include "gui/app/frmPellorConfig.h"
#include "gui/editor/ConfigTreeModel.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/app/MainWindowUi.h"
#include "gui/app/MenuStates.h"
#include "gui/editor/FindActions.h"
#include "gui/editor/FindBar.h"
#include "gui/editor/ReferencesDock.h"
#include "gui/dialogs/frmExport.h"
#include "gui/pages/ControllerPage.h"
#include "gui/pages/ItemPage.h"
#include "gui/pages/PropertyPages.h"
#include "gui/pages/WorkspacePage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QUndoStack>

using namespace pellor;

namespace {

// Ids of the locale's texts for the messages these tests look for.
constexpr int kMsgSettingsUnreadable = 100;
constexpr int kMsgNotRead = 122;
constexpr int kMsgNotSaved = 116;
constexpr int kMsgSaveChanges = 159;
constexpr int kMsgEmptyClipboard = 160;

// A document of one controller with two items, written the way the editor saves.
QString writeSmallDocument(const QString& path, int items = 2) {
    // Builds the tree directly with TreeRules on a root of image 22 and saves it through
    // DocumentFile; items are named I1 to In under RC1, so items = 3 gives RC1 with I1, I2 and I3.
    // Returns the path so a call can sit inside another.
    ProgramState state;
    auto tree = std::make_shared<NodeTree>();
    TreeRules::AddWorkspaceRoot(*tree, 22);
    auto ctrl = std::make_shared<clsPellorController>();
    ctrl->Initialize(QStringLiteral("RC1"));
    TreeRules::AddCtrlList(*tree, ctrl);
    for (int i = 1; i <= items; ++i) {
        auto item = std::make_shared<clsPellorItem>();
        item->Initialize(QStringLiteral("RC1"), QStringLiteral("I%1").arg(i));
        TreeRules::AddItemList(*tree, item);
    }
    DocumentFile(state).save(*tree, path);
    return path;
}

// One editor with its own registry, settings folder and scripted answers.
struct Editor : fixtures::EditorWindow {
    using EditorWindow::EditorWindow;
    QString text(int id) const { return locale.GetString(id); }
    // The property pages' controls by their object names.
    fixtures::FormControls workspacePage() const { return fixtures::FormControls(window->pages().workspacePage()); }
    fixtures::FormControls controllerPage() const { return fixtures::FormControls(window->pages().controllerPage()); }
    fixtures::FormControls itemPage() const { return fixtures::FormControls(window->pages().itemPage()); }
    // Text of status bar panel i; the tests read panels 2 and 3 as the controller and item names
    // shown, and 4 and 5 as counts of controllers and items.
    QString panel(int i) const { return window->ui().sbarPanel[i]->text(); }
    // True when any message prompt so far showed exactly that text, whatever was asked between.
    bool askedMessage(int id) const {
        for (const auto& a : prompter.asked())
            if (a.kind == u"message" && a.text == locale.GetString(id))
                return true;
        return false;
    }
    // Starts the window on a small document (one controller, two items) that a previous
    // session left open.
    bool startOn(const QString& name) {
        storeDocumentPath(writeSmallDocument(path(name)));
        make();
        return window->LoadMain();
    }
    // Stores a document path in the settings, as a previous session would have.
    void storeDocumentPath(const QString& documentPath) {
        // Reading first keeps the other values of settings set 1; only the path changes before it
        // is written back, and a failed write fails the calling test.
        clsPellorData data(*registry, variant.number);
        data.ReadInfo(1);
        data.m_strDataFilePath = documentPath;
        QVERIFY(data.WriteInfo(1));
    }
};

} // namespace

class TestFrmPellorConfig : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Each test starts without an editor profile or server profile of an earlier one.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .removeRecursively();
        // Closing asks about a clipboard holding a subtree, so one left by an earlier test would
        // bring a prompt with no answer queued.
        QApplication::clipboard()->clear();
    }

    // word is the variant word given at start, empty for Pellor; suffix is what the title shows
    // for it; rootImage is the root node's image; robot is true only for KESTRIN, whose property
    // tabs differ.
    void startsInEachVariant_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("rootImage");
        QTest::addColumn<bool>("robot");
        QTest::newRow("Pellor") << QString() << QString() << 22 << false;
        QTest::newRow("Ventor") << QStringLiteral("OPC") << QStringLiteral(" [OPC]") << 23 << false;
        QTest::newRow("Kelvo") << QStringLiteral("UPNP") << QStringLiteral(" [UPnP]") << 24
                               << false;
        QTest::newRow("Tovan") << QStringLiteral("OPCUA") << QStringLiteral(" [OPC UA]") << 23
                               << false;
        QTest::newRow("KESTRIN") << QStringLiteral("KESTRIN") << QStringLiteral(" [KESTRIN]") << 22
                                 << true;
    }
    void startsInEachVariant() {
        QFETCH(QString, word);
        QFETCH(QString, suffix);
        QFETCH(int, rootImage);
        QFETCH(bool, robot);
        // Set before the Editor exists so the window sees it at start; it stays set for every
        // later test in this process.
        qputenv("PELLOR_COMMON_APPDATA", QDir::tempPath().toUtf8());
        Editor e(word);
        QVERIFY(e.window->LoadMain());
        QVERIFY(e.window->isReady());
        QVERIFY(e.prompter.asked().isEmpty()); // a fresh start asks nothing
        QCOMPARE(e.window->windowTitle(),
                 QStringLiteral("PellorConfig") + suffix + QStringLiteral(" - ") + e.text(158));
        // Guards the title check, which would also pass with the text missing.
        QVERIFY(!e.text(158).isEmpty());
        TreeNode* root = e.window->document().root();
        QVERIFY(root);
        QCOMPARE(root->key(), QStringLiteral("Engine"));
        QCOMPARE(root->image(), rootImage);
        QCOMPARE(e.panel(2), QString()); // a new document empties the name panels
        // Panels 4 and 5 count controllers and items; a new document has neither.
        QCOMPARE(e.panel(4), QStringLiteral("0"));
        QCOMPARE(e.panel(5), QStringLiteral("0"));
        QCOMPARE(e.window->ui().sbarPanel[4]->toolTip(), e.text(3015));
        // KESTRIN shows tab 3 instead of tab 1; every other variant the reverse.
        QCOMPARE(e.window->ui().tabProperty->isTabVisible(1), !robot);
        QCOMPARE(e.window->ui().tabProperty->isTabVisible(3), robot);
        // The attribute list is filled in the current language: three entries, the first being
        // text 240.
        QCOMPARE(e.itemPage().list("cmbAttr")->count(), 3);
        QCOMPARE(e.itemPage().list("cmbAttr")->itemText(0), e.text(240));
        QVERIFY(!e.state.isModified());
    }

    // The "Locale" value of the variant's key chooses the language of every caption; 1033
    // after 1041 brings the English captions back.
    void startsInTheLanguageOfTheLocaleValue_data() {
        QTest::addColumn<int>("lcid");
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << 1041 << false;
        QTest::newRow("English") << 1033 << true;
    }
    // The Locale value is written under the variant's key before make(), so LoadMain reads it and
    // the locale reports the same LCID afterwards.
    void startsInTheLanguageOfTheLocaleValue() {
        QFETCH(int, lcid);
        QFETCH(bool, english);
        Editor e(QString(), false);
        clsRegKey key(*e.registry);
        QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, e.variant.registryKey), RegError::Success);
        QCOMPARE(key.SetValue(lcid, QStringLiteral("Locale")), RegError::Success);
        e.make();
        QVERIFY(e.window->LoadMain());
        QCOMPARE(e.locale.CurrentLCID(), lcid);

        // A second table fixed at English, so each caption can be compared with its English text
        // independently of the window's locale.
        modLocale englishTexts([] { return 0; });
        englishTexts.InitLocale(1033);
        const MainWindowUi& ui = e.window->ui();
        const std::pair<QString, int> captions[] = {
            {ui.mnuFile->title(), 2000},       {ui.mnuEdit->title(), 2010},
            {ui.mnuAction->title(), 2019},     {ui.mnuHelp->title(), 2027},
            {ui.mnuFileItem[1]->text(), 2002}, {ui.mnuUndo->text(), 20000},
        };
        for (const auto& [caption, id] : captions) {
            QCOMPARE(caption, e.text(id));
            QVERIFY(!caption.isEmpty());
            // Equal to English exactly in the English row, so the Japanese row shows every listed
            // caption changed and the English row shows none kept a Japanese text.
            QCOMPARE(caption == englishTexts.GetString(id), english);
        }
        // The default variant adds no suffix to the title.
        QCOMPARE(e.window->windowTitle(), QStringLiteral("PellorConfig - ") + e.text(158));
    }

    // A Shift_JIS document opened in the Japanese interface keeps every key, name and text
    // when the editor saves it (as UTF-8) and it is read again.
    void shiftJisDocumentSavedInJapaneseKeepsItsTexts() {
        Editor e(QString(), false);
        clsRegKey key(*e.registry);
        QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, e.variant.registryKey), RegError::Success);
        QCOMPARE(key.SetValue(1041, QStringLiteral("Locale")), RegError::Success);
        e.make();
        QVERIFY(e.window->LoadMain());
        QCOMPARE(e.locale.CurrentLCID(), 1041);

        const QString original =
            QStringLiteral(PELLOR_TEST_DATA "/../../core/document/fixtures/shift_jis.plr");
        // A copy, so that the Save below never writes over the fixture.
        const QString doc = e.path(QStringLiteral("sjis.plr"));
        QVERIFY(QFile::copy(original, doc));
        e.prompter.answerText(doc);
        e.window->mnuFileItem_Click(1); // Open
        // Finding a key with Japanese text shows the Shift_JIS bytes were decoded on Open.
        TreeNode* item = e.window->document().nodes().nodeByKey(
            QStringLiteral("Engine\\RC1\\ソース温度"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("ソース温度"));
        // Save writes to the opened path without asking and clears the modified flag.
        e.window->mnuFileItem_Click(3); // Save
        QVERIFY(!e.state.isModified());

        // Reads a file back into a fresh tree and writes its DocumentDump; dumps compare contents,
        // not bytes, since the saved file and the fixture are in different encodings. A failed
        // read returns the error text, so a failing comparison shows why.
        const auto dump = [](const QString& path) {
            ProgramState state;
            auto tree = std::make_shared<NodeTree>();
            DocumentFile file(state);
            if (!file.load(path, tree, 22))
                return QByteArray("unreadable: ") + file.errorString().toUtf8();
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            DocumentDump().write(*tree, buffer);
            return buffer.data();
        };
        const QByteArray before = dump(original);
        // Without this, two dumps could match with no Japanese text in either.
        QVERIFY(before.contains(QStringLiteral("炉の表示温度（摂氏）").toUtf8()));
        QCOMPARE(dump(doc), before);
    }

    void startOpensTheStoredDocument() {
        Editor e(QString(), false);
        // Three items, so panel 5 below reads 3 and Engine\RC1\I3 exists.
        const QString doc = writeSmallDocument(e.path(QStringLiteral("plant.plr")), 3);
        e.storeDocumentPath(doc);
        e.make();
        QVERIFY(e.window->LoadMain());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("PellorConfig - ") + doc);
        QCOMPARE(e.panel(4), QStringLiteral("1"));
        QCOMPARE(e.panel(5), QStringLiteral("3"));
        // The root shows the first controller and its first item on their pages.
        QCOMPARE(e.panel(2), QStringLiteral("RC1"));
        QCOMPARE(e.panel(3), QStringLiteral("I1"));
        QVERIFY(e.window->document().nodes().nodeByKey(QStringLiteral("Engine\\RC1\\I3")));
        QCOMPARE(e.window->document().defaultControllers(), QStringList{QStringLiteral("RC1")});
        QVERIFY(e.prompter.asked().isEmpty());
    }

    void aStoredPathThatIsGoneGivesANewDocumentSilently() {
        Editor e(QString(), false);
        e.storeDocumentPath(e.path(QStringLiteral("gone.plr")));
        e.make();
        QVERIFY(e.window->LoadMain());
        QVERIFY(e.prompter.asked().isEmpty());
        // Only the root: LoadMain fell back to a new document without a prompt.
        QCOMPARE(e.window->document().nodes().Count(), 1);
        // The vanished path is not kept in the settings.
        QVERIFY(e.window->settings()->m_strDataFilePath.isEmpty());
    }

    void anUnreadableRegistryShowsMessage100AndKeepsTheFile() {
        Editor e(QString(), false);
        const QByteArray garbage =
            "this is not a registry file\n[HKEY_CLASSES_ROOT\\Software\n\"x\"=dword:zz\n";
        {
            QFile f(e.path(QStringLiteral("registry.reg")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        // One Ok for message 100; the window must still load, and the unreadable file must keep
        // every byte, so the start did not write over it.
        e.prompter.answerMessage(MessageResult::Ok);
        e.make();
        QVERIFY(e.window->LoadMain());
        QVERIFY(e.askedMessage(kMsgSettingsUnreadable));
        QFile f(e.path(QStringLiteral("registry.reg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
    }

    void openSaveAndSaveAsWithScriptedDialogs() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        const QString doc = writeSmallDocument(e.path(QStringLiteral("a.plr")));

        e.prompter.answerText(doc);
        e.window->mnuFileItem_Click(1); // Open
        QCOMPARE(e.prompter.asked().last().kind, QStringLiteral("open"));
        QCOMPARE(e.prompter.asked().last().dialog.title, e.text(120));
        // Four nodes: the root, RC1, I1 and I2.
        QCOMPARE(e.window->document().nodes().Count(), 4);
        QCOMPARE(e.window->windowTitle(), QStringLiteral("PellorConfig - ") + doc);
        QVERIFY(e.state.isModified()); // opening marks the document modified
        QCOMPARE(e.window->document().root()->image(), 22);

        // Save writes to the open document's path without asking.
        const int asked = e.prompter.asked().size();
        // Removing the file first shows Save wrote it again rather than finding it there; the
        // unchanged prompt count shows it asked nothing.
        QFile::remove(doc);
        e.window->mnuFileItem_Click(3);
        QCOMPARE(e.prompter.asked().size(), asked);
        QVERIFY(QFile::exists(doc));
        QVERIFY(!e.state.isModified());

        // Save As asks for a file and writes the same bytes there.
        const QString copy = e.path(QStringLiteral("b.plr"));
        e.prompter.answerText(copy);
        e.window->mnuFileItem_Click(4);
        QCOMPARE(e.prompter.asked().last().kind, QStringLiteral("save"));
        // Save As asks with overwrite confirmation, and then writes what Save wrote a moment
        // before, so the two files must be equal.
        QVERIFY(e.prompter.asked().last().dialog.confirmOverwrite);
        QFile a(doc), b(copy);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("PellorConfig - ") + copy);

        // The server settings were written with the document path.
        clsPellorData stored(*e.registry, e.variant.number);
        QVERIFY(stored.ReadInfo(1));
        QCOMPARE(stored.m_strDataFilePath, copy);

        // New empties the tree and forgets the path.
        e.window->mnuFileItem_Click(0);
        // Save As had cleared the modified flag, so New asked nothing and no answer was queued for
        // it.
        QCOMPARE(e.window->document().nodes().Count(), 1);
        QCOMPARE(e.window->windowTitle(), QStringLiteral("PellorConfig - ") + e.text(158));
    }

    // A cancelled Open leaves the root-only tree, yet the document is marked modified as after a
    // successful Open, and the window stays ready.
    void cancellingOpenKeepsTheTreeButMarksItModified() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.prompter.answerText(std::nullopt);
        e.window->mnuFileItem_Click(1);
        QCOMPARE(e.window->document().nodes().Count(), 1);
        QVERIFY(e.state.isModified());
        QVERIFY(e.window->isReady());
    }

    void aDocumentFailingHalfWayShows122WithCountsSoFar() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        const QString good = writeSmallDocument(e.path(QStringLiteral("good.plr")), 5);
        QFile in(good);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // Cuts the file just before I4's element, so a reader gets RC1, I1, I2 and I3 and then the
        // end; the cut relies on the exact text DocumentFile writes for an item.
        bytes.truncate(bytes.indexOf("<INode Object=\"True\" Type=\"clsPellorItem\" Name=\"I4\""));
        const QString broken = e.path(QStringLiteral("broken.plr"));
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();

        e.prompter.answerMessage(MessageResult::Ok);
        QVERIFY(!e.window->OpenDocument(broken));
        QVERIFY(e.askedMessage(kMsgNotRead));
        // The counters keep what was read before the failure: one controller, three items.
        QCOMPARE(e.panel(4), QStringLiteral("1"));
        QCOMPARE(e.panel(5), QStringLiteral("3"));
    }

    void aFailedSaveShows116AndStaysModified() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.state.setModified(true);
        // A path whose folder is a file cannot be written.
        QFile blocker(e.path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        e.prompter.answerText(e.path(QStringLiteral("blocker/doc.plr")));
        e.prompter.answerMessage(MessageResult::Ok);
        // Save As (entry 4) takes the queued path, fails to write below a file, and shows the
        // message that takes the queued Ok.
        e.window->mnuFileItem_Click(4);
        // The message says what went wrong below its own text.
        const QString shown = e.prompter.asked().last().text;
        QVERIFY2(shown.startsWith(e.locale.GetString(kMsgNotSaved) + QStringLiteral("\n\n")) &&
                     shown.contains(QStringLiteral("blocker")),
                 qPrintable(shown));
        QVERIFY(e.state.isModified());
    }

    // Each row gives the modified flag, whether a document path is set, the answer to the save
    // prompt, whether close succeeds, and where a save went.
    void closeSequence_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("withPath");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("saved"); // "", "path" or "dialog"
        QTest::newRow("unmodified") << false << true << 0 << true << QString();
        QTest::newRow("cancel keeps it open")
            << true << true << int(MessageResult::Cancel) << false << QString();
        QTest::newRow("no closes without saving")
            << true << true << int(MessageResult::No) << true << QString();
        QTest::newRow("yes saves to the path")
            << true << true << int(MessageResult::Yes) << true << QStringLiteral("path");
        QTest::newRow("yes without a path asks, cancel still closes")
            << true << false << int(MessageResult::Yes) << true << QStringLiteral("dialog");
    }
    void closeSequence() {
        QFETCH(bool, modified);
        QFETCH(bool, withPath);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QString, saved);
        Editor e;
        QVERIFY(e.window->LoadMain());
        const QString doc = e.path(QStringLiteral("doc.plr"));
        // Setting the path directly means a Yes saves to doc without a dialog.
        if (withPath)
            e.window->settings()->m_strDataFilePath = doc;
        e.state.setModified(modified);
        // Answers are queued only for the prompts the row expects, so allAnswersUsed also catches
        // a prompt that never came.
        if (modified)
            e.prompter.answerMessage(answer);
        // nullopt cancels the Save As dialog; the row still expects the close to succeed.
        if (saved == u"dialog")
            e.prompter.answerText(std::nullopt);

        QCOMPARE(e.window->close(), closes);
        QCOMPARE(e.askedMessage(kMsgSaveChanges), modified);
        // Only the row that saves to the stored path leaves doc on disk.
        QCOMPARE(QFile::exists(doc), saved == u"path");
        if (saved == u"dialog")
            QCOMPARE(e.prompter.asked().last().kind, QStringLiteral("save"));
        QVERIFY(e.prompter.allAnswersUsed());
    }

    void closingStoresThePlacementInTheEditorProfile() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        // showNormal makes the stored window state 0, checked below.
        e.window->showNormal();
        e.window->resize(700, 500);
        const QSize outer = e.window->frameGeometry().size(); // the frame is part of the placement
        QVERIFY(e.window->close());
        clsPellorData stored(*e.registry, e.variant.number);
        QVERIFY(stored.ReadInfo(3));
        QCOMPARE(stored.m_lWindowState, 0);
        // Sizes are stored as 15 times the outer pixel size, so an outer width of 720 pixels would
        // be stored as 10800.
        QCOMPARE(stored.m_lFormWidth, outer.width() * 15);
        QCOMPARE(stored.m_lFormHeight, outer.height() * 15);

        // A second editor on the first one's registry file, so it starts from the placement the
        // first stored.
        Editor again(QString(), false);
        again.registry = std::make_unique<FileRegistry>(e.path(QStringLiteral("registry.reg")));
        again.make();
        QVERIFY(again.window->LoadMain());
        QCOMPARE(again.window->frameGeometry().size(), outer);
        // The client size comes back too, so the frame is not counted twice when the outer size is
        // restored.
        QCOMPARE(again.window->size(), QSize(700, 500));
    }

    // With no placement stored, the window opens where every page and the status bar show
    // whole (the provider name too), but never larger than the screen's available area.
    void firstRunShowsEveryPageWhole_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("Pellor") << QString();
        QTest::newRow("Kelvo") << QStringLiteral("UPNP");
        QTest::newRow("KESTRIN") << QStringLiteral("KESTRIN");
    }
    void firstRunShowsEveryPageWhole() {
        QFETCH(QString, word);
        Editor e(word, false);
        {
            clsRegKey key(*e.registry);
            // A provider registered under HKEY_CLASSES_ROOT with a long program id, so the
            // provider list has a long entry that must fit.
            QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, QStringLiteral("CLSID\\{P}\\QUARN Provider")), RegError::Success);
            QCOMPARE(key.SetValue(true, QStringLiteral("Enabled")), RegError::Success);
            QCOMPARE(key.CreateKey(HKEY_CLASSES_ROOT, QStringLiteral("CLSID\\{P}\\VersionIndependentProgID")),
                     RegError::Success);
            QCOMPARE(key.SetValue(QStringLiteral("QuarnProvider.DummySimulation.Controller"), QString()),
                     RegError::Success);
        }
        e.make();
        QVERIFY(e.window->LoadMain());
        QVERIFY(e.window->isEnabled());
        // A screen large enough: everything whole.
        const QRect large(0, 0, 4000, 3000);
        // Placed for a screen far larger than needed, the window must still lie inside it.
        e.window->fitFirstRunPlacement(large);
        QVERIFY(large.contains(e.window->frameGeometry()));
        QTabWidget* tabs = e.window->ui().tabProperty;
        // Every page of a QTabWidget gets the same area, so the current page's size is the room
        // each page has.
        const QSize room = tabs->currentWidget()->size();
        for (int i = 0; i < tabs->count(); ++i) {
            auto* area = qobject_cast<QScrollArea*>(tabs->widget(i));
            // Hidden tabs and pages that are not scroll areas are skipped.
            if (!tabs->isTabVisible(i) || !area)
                continue;
            const QSize whole = area->widget()->sizeHint();
            QVERIFY2(whole.width() <= room.width() && whole.height() <= room.height(),
                     qPrintable(QStringLiteral("tab %1 needs %2x%3, has %4x%5").arg(i).arg(whole.width())
                                    .arg(whole.height()).arg(room.width()).arg(room.height())));
            // The lists show their entries whole too, at the size the page has.
            tabs->setCurrentIndex(i);
            // Lets the newly shown page lay out its lists before their widths are measured.
            QCoreApplication::processEvents();
            for (QComboBox* list : area->widget()->findChildren<QComboBox*>()) {
                QStyleOptionComboBox option;
                option.initFrom(list);
                option.editable = list->isEditable();
                // The edit field's rectangle, not the whole box with its arrow, is what must hold
                // each entry's text.
                const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                  QStyle::SC_ComboBoxEditField, list);
                for (int k = 0; k < list->count(); ++k)
                    QVERIFY2(field.width() >= list->fontMetrics().horizontalAdvance(list->itemText(k)),
                             qPrintable(list->objectName() + QStringLiteral(": ") + list->itemText(k)));
            }
        }
        QVERIFY(e.window->statusBar()->width() >= e.window->statusBar()->sizeHint().width());
        QLabel* pane = e.window->ui().sbarPanel[1]; // the drag hint shows whole in it
        QVERIFY(pane->contentsRect().width() >= pane->fontMetrics().horizontalAdvance(e.text(101)));
        // The provider list is checked only in the default variant, where it must show the
        // registered provider whole.
        if (word.isEmpty()) {
            QComboBox* provider = e.controllerPage().list("cmbProvider");
            const QString name = QStringLiteral("QuarnProvider.DummySimulation.Controller");
            QVERIFY(provider->findText(name) >= 0);
            QVERIFY(provider->sizeHint().width() > provider->fontMetrics().horizontalAdvance(name));
            QVERIFY(provider->width() >= provider->sizeHint().width());
        }
        // A small screen: the window stays inside it.
        const QRect small(100, 50, 640, 480);
        // Called again with a small area, the same window must shrink to fit inside it.
        e.window->fitFirstRunPlacement(small);
        QVERIFY2(small.contains(e.window->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(e.window->width()).arg(e.window->height())));
    }

    // A stored placement wins over the first-run size.
    void aStoredPlacementWinsOverTheFirstRunSize() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.window->showNormal();
        e.window->resize(500, 400);
        QVERIFY(e.window->close());
        Editor again(QString(), false);
        again.registry = std::make_unique<FileRegistry>(e.path(QStringLiteral("registry.reg")));
        again.make();
        QVERIFY(again.window->LoadMain());
        again.window->fitFirstRunPlacement(QRect(0, 0, 4000, 3000));
        // The stored 500 by 400 is kept, though the large area would allow a bigger first-run
        // size.
        QCOMPARE(again.window->size(), QSize(500, 400));
    }

    void closingOffersToEmptyTheClipboardOfSubtrees_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("yes") << int(MessageResult::Yes) << true;
        QTest::newRow("no") << int(MessageResult::No) << false;
    }
    void closingOffersToEmptyTheClipboardOfSubtrees() {
        QFETCH(int, answer);
        QFETCH(bool, emptied);
        Editor e;
        QVERIFY(e.window->LoadMain());
        // QClipboard takes ownership of the mime data, so it is not deleted here.
        auto* data = new QMimeData;
        data->setData(ClipboardFormats::Controller, QByteArrayLiteral("<INode/>"));
        QApplication::clipboard()->setMimeData(data);
        e.prompter.answerMessage(answer);
        QVERIFY(e.window->close());
        QVERIFY(e.askedMessage(kMsgEmptyClipboard));
        const QMimeData* now = QApplication::clipboard()->mimeData();
        // Emptied means either no data at all or data without the controller format.
        QCOMPARE(!now || !now->hasFormat(ClipboardFormats::Controller), emptied);
    }

    // A large import tells the view once (a reset); the controller it went into shows
    // expanded with every item, and the counters follow.
    void largeImportShowsTheControllerExpanded() {
        Editor e(QString(), false);
        QVERIFY(e.startOn(QStringLiteral("i.plr")));
        // 600 rows after the header; with I1 and I2 already under RC1 that gives 602 children.
        QByteArray csv = "Item Name,Description\r\n";
        for (int n = 0; n < 600; ++n)
            csv += "N" + QByteArray::number(n) + ",row " + QByteArray::number(n) + "\r\n";
        QFile file(e.path(QStringLiteral("in.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size());
        file.close();
        QTreeView* view = e.window->ui().tvList;
        const ConfigTreeModel& model = e.window->treeModel();
        TreeNode* rc1 = e.window->document().nodes().nodeByKey(QStringLiteral("Engine\\RC1"));
        // Collapsed and current first, so the expansion checked below comes from the import.
        view->collapse(model.indexOf(rc1));
        view->setCurrentIndex(model.indexOf(rc1));
        e.prompter.answerText(e.path(QStringLiteral("in.csv")));
        e.prompter.answerMessage(MessageResult::Ok); // imported
        // Runs once the chooser's own modal event loop is running, and presses OK if it is the
        // active modal widget.
        QTimer::singleShot(0, [] {
            if (auto* chooser = qobject_cast<frmExport*>(QApplication::activeModalWidget()))
                chooser->cmdOK_Click();
        });
        e.window->ui().mnuFileItem[9]->trigger(); // Import from CSV
        QVERIFY(e.askedMessage(202));
        QCOMPARE(rc1->childCount(), 602);
        // The model reports as many rows as RC1 has children, so the view was told of every new
        // item.
        QCOMPARE(model.rowCount(model.indexOf(rc1)), 602);
        QVERIFY(view->isExpanded(model.indexOf(rc1)));
        QCOMPARE(e.panel(5), QStringLiteral("602"));
    }

    void collapsingANodeSelectsIt() {
        Editor e(QString(), false);
        QVERIFY(e.startOn(QStringLiteral("c.plr")));
        QTreeView* view = e.window->ui().tvList;
        const QModelIndex root = view->model()->index(0, 0);
        const QModelIndex ctrl = view->model()->index(0, 0, root);
        view->expand(root);
        view->expand(ctrl);
        view->setCurrentIndex(view->model()->index(1, 0, ctrl));
        // Collapsing the controller above the current item moves the current index to the
        // controller, and the document's selection and panel 2 follow.
        view->collapse(ctrl);
        QCOMPARE(view->currentIndex(), ctrl);
        QCOMPARE(e.window->document().nodes().selectedNode()->key(),
                 QStringLiteral("Engine\\RC1"));
        QCOMPARE(e.panel(2), QStringLiteral("RC1"));
    }

    void aBadSamplingRateBlocksMenusAndToolBar() {
        Editor e(QString(), false);
        QVERIFY(e.startOn(QStringLiteral("s.plr")));
        QTreeView* view = e.window->ui().tvList;
        const QModelIndex root = view->model()->index(0, 0);
        view->setCurrentIndex(view->model()->index(0, 0, root)); // RC1
        // An invalid value in the page's field; each route below that would leave the page shows
        // warning 102 first, and one answer is queued for each.
        e.controllerPage().type("txtCtrl_4", QStringLiteral("12abc"));
        const MainWindowUi& ui = e.window->ui();
        const auto stillThere = [&] {
            return e.window->document().nodes().nodeByKey(QStringLiteral("Engine\\RC1")) != nullptr;
        };
        e.prompter.answerMessage(1);
        // Returns false here: the Edit menu does not open while the value is invalid.
        QVERIFY(!e.window->mnuMain_Click(1));
        e.prompter.answerMessage(1);
        ui.tbarMainButton[5]->trigger(); // Delete
        QVERIFY(stillThere());
        e.prompter.answerMessage(1);
        ui.mnuEditItem[10]->trigger(); // Delete, by its shortcut as much as by the menu
        QVERIFY(stillThere());
        int warnings = 0;
        for (const auto& a : e.prompter.asked())
            warnings += a.text == e.text(102);
        QCOMPARE(warnings, 3);
        // The field keeps what was typed rather than being reset.
        QCOMPARE(e.controllerPage().box("txtCtrl_4")->text(), QStringLiteral("12abc"));

        // With a valid value the same tool bar Delete goes through.
        e.controllerPage().type("txtCtrl_4", QStringLiteral("40"));
        ui.tbarMainButton[5]->trigger();
        QVERIFY(!stillThere());
    }

    void menusAndToolBarFollowTheSelection() {
        Editor e(QString(), false);
        QVERIFY(e.startOn(QStringLiteral("m.plr")));
        const MainWindowUi& ui = e.window->ui();
        QTreeView* view = e.window->ui().tvList;
        const QModelIndex root = view->model()->index(0, 0);
        // The root: it cannot be renamed or deleted, but can be sorted.
        view->setCurrentIndex(root);
        QVERIFY(e.window->mnuMain_Click(1));
        QVERIFY(!ui.mnuEditItem[9]->isEnabled()); // Rename
        QVERIFY(!ui.mnuEditItem[10]->isEnabled()); // Delete
        QVERIFY(ui.mnuEditItem[15]->isEnabled()); // Sort
        QVERIFY(ui.mnuEditItem[17]->isEnabled()); // Copy DDE String, in Pellor
        QVERIFY(!ui.tbarMainButton[5]->isEnabled());
        QVERIFY(!ui.tbarMainButton[9]->isEnabled()); // no service installed

        view->setCurrentIndex(view->model()->index(0, 0, view->model()->index(0, 0, root))); // I1
        QVERIFY(e.window->mnuMain_Click(1));
        QVERIFY(ui.mnuEditItem[9]->isEnabled());
        QVERIFY(ui.mnuEditItem[5]->isEnabled()); // Add Alias Item
        QVERIFY(!ui.mnuEditItem[15]->isEnabled());
        QVERIFY(ui.tbarMainButton[5]->isEnabled());
        QVERIFY(e.window->mnuMain_Click(0));
        QVERIFY(ui.mnuFileItem[9]->isEnabled());   // Import from CSV
        QVERIFY(!ui.mnuFileItem[10]->isEnabled()); // Export to CSV needs a controller
    }

    // The Find entries of the Edit menu and the pop-up run through the window: Find References
    // is there for an item only, and lists what refers to it; Find puts the focus in the
    // filter box.
    void findEntriesFollowTheSelectionAndRun() {
        Editor e(QString(), false);
        QVERIFY(e.startOn(QStringLiteral("f.plr")));
        QTreeView* view = e.window->ui().tvList;
        auto* references = e.window->findChild<QAction*>(QStringLiteral("mnuFindReferences"));
        auto* popupReferences = e.window->findChild<QAction*>(QStringLiteral("mnuPopupFindReferences"));
        QVERIFY(references && popupReferences);
        const QModelIndex ctrl = view->model()->index(0, 0, view->model()->index(0, 0));
        view->setCurrentIndex(ctrl);
        QVERIFY(e.window->mnuMain_Click(1));
        // The pop-up's entries are brought up to date separately from the Edit menu's.
        e.window->menuStates().refreshPopup();
        QVERIFY(!references->isEnabled());
        QVERIFY(!popupReferences->isEnabled());
        view->setCurrentIndex(view->model()->index(0, 0, ctrl)); // I1
        QVERIFY(e.window->mnuMain_Click(1));
        e.window->menuStates().refreshPopup();
        QVERIFY(references->isEnabled());
        QVERIFY(popupReferences->isEnabled());
        popupReferences->trigger();
        QVERIFY(e.window->findActions().dock()->isVisible());
        // Focus only goes to a widget in the active window, so the window is activated and the
        // test waits for it.
        e.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        e.window->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
        // Polled, since the focus may arrive after trigger returns.
        QTRY_VERIFY(e.window->findActions().bar()->box()->hasFocus());
    }

    // The service button is pressed exactly when the service runs: however it is toggled
    // (a click, the accessibility bus's Toggle, the action set from code), the command runs
    // and the button shows what became of the service, or nothing changes at all.
    void serviceButtonShowsTheServicesState_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("stateBefore");
        QTest::addColumn<bool>("refuseStart");
        QTest::addColumn<QStringList>("requests"); // start and stop calls
        QTest::addColumn<int>("stateAfter");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QList<int>>("messages");
        using Ids = QList<int>;
        // Each of the first three rows is run for all three ways of toggling; states are the fake
        // service manager's numbers, and the button is expected checked exactly when the state is
        // 4.
        for (const QString how : {"click", "accessible toggle", "action set"}) {
            QTest::addRow("%s: stopped, starts", qPrintable(how))
                << how << 1 << false << QStringList{"start Pellor"} << 4 << true << Ids{};
            QTest::addRow("%s: running, stops", qPrintable(how))
                << how << 4 << false << QStringList{"stop Pellor"} << 1 << false << Ids{};
            QTest::addRow("%s: start refused", qPrintable(how))
                << how << 1 << true << QStringList{"start Pellor"} << 1 << false << Ids{156};
        }
        // Disabled: the click and the accessible action do nothing; set from code, the
        // action runs nothing either and shows released again.
        QTest::newRow("action set: not installed")
            << "action set" << -2 << false << QStringList() << -2 << false << Ids{};
    }
    void serviceButtonShowsTheServicesState() {
        QFETCH(QString, how);
        QFETCH(int, stateBefore);
        QFETCH(bool, refuseStart);
        QFETCH(QStringList, requests);
        QFETCH(int, stateAfter);
        QFETCH(bool, pressed);
        QFETCH(QList<int>, messages);
        FakeServiceManager services;
        services.state = stateBefore;
        services.refuseStart = refuseStart;
        Editor e(QString(), false);
        e.services = &services;
        QVERIFY(e.startOn(QStringLiteral("s.plr")));
        QAction* action = e.window->ui().tbarMainButton[9];
        auto* button = qobject_cast<QAbstractButton*>(
            e.window->ui().tbarMain->widgetForAction(action));
        QVERIFY(button);
        QCOMPARE(button->isChecked(), stateBefore == 4);
        // One Ok for each expected message, queued before the toggle that shows it.
        for (int i = 0; i < messages.size(); ++i)
            e.prompter.answerMessage(MessageResult::Ok);
        // Calls made while loading are dropped, so only the toggle's calls are compared.
        services.calls.clear();
        if (how == u"click") {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (how == u"accessible toggle") {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible && accessible->actionInterface());
            QCOMPARE(accessible->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::toggleAction()});
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            action->setChecked(!action->isChecked());
        }
        QStringList asked = services.calls;
        // State queries may happen any number of times, so only starts and stops are compared.
        asked.removeIf([](const QString& call) { return call.startsWith(u"query"); });
        QCOMPARE(asked, requests);
        QCOMPARE(services.state, stateAfter);
        QCOMPARE(action->isChecked(), pressed);
        QCOMPARE(button->isChecked(), pressed);
        QStringList expected;
        for (int id : messages)
            expected << e.text(id);
        QStringList shown;
        for (const auto& a : e.prompter.asked())
            shown << a.text;
        // Every prompt text in order, so an extra message fails as much as a missing one.
        QCOMPARE(shown, expected);
    }

    void aNodePressedWithTheMouseIsShownOnRelease() {
        Editor e(QString(), false);
        QVERIFY(e.startOn(QStringLiteral("p.plr")));
        QTreeView* view = e.window->ui().tvList;
        const QModelIndex root = view->model()->index(0, 0);
        const QModelIndex ctrl = view->model()->index(0, 0, root);
        view->expand(root);
        view->expand(ctrl);
        view->setCurrentIndex(view->model()->index(0, 0, ctrl)); // I1
        QCOMPARE(e.panel(3), QStringLiteral("I1"));
        const QRect second = view->visualRect(view->model()->index(1, 0, ctrl));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, second.center());
        // Pressed: perhaps the start of a drag onto the page of I1, which stays shown.
        QCOMPARE(e.panel(3), QStringLiteral("I1"));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(e.panel(3), QStringLiteral("I2"));
    }

    void everyReachableControlHasAnAccessibleName() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        QStringList unnamed;
        for (QWidget* w : e.window->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->accessibleName().isEmpty() ||
                qobject_cast<QMenu*>(w) || w->inherits("QScrollBar") || w->inherits("QTabBar") ||
                w->inherits("QScrollArea") || w->inherits("QComboBoxListView"))
                continue;
            if (w->parentWidget() && w->parentWidget()->inherits("QComboBox"))
                continue; // a combo box's own edit field is named by the combo box
            // Class and object name, so the failure message says which control lacks a name.
            unnamed << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // A tool bar button takes its accessible name from the locale, text 3000 here.
        QCOMPARE(e.window->ui().tbarMain->widgetForAction(e.window->ui().tbarMainButton[2])
                     ->accessibleName(),
                 e.text(3000));
    }

    void clearTabsEmptiesTheControllerAndItemPages() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        e.controllerPage().choose("cmbCtrlPriority", 2);
        e.itemPage().choose("cmbItem", 3);
        e.workspacePage().choose("cmbTableType", 1);
        e.window->ClearTabs();
        QCOMPARE(e.controllerPage().list("cmbCtrlPriority")->currentIndex(), -1);
        // The item list goes back to its first entry, while the controller list shows no entry at
        // all.
        QCOMPARE(e.itemPage().list("cmbItem")->currentIndex(), 0);
        QCOMPARE(e.workspacePage().list("cmbTableType")->currentIndex(),
                 1); // the workspace page is left alone
    }

    void opensADocumentWith100000ItemsUnderOneController() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        // 100000 items under one controller, opened through OpenDocument directly rather than the
        // File menu.
        const QString doc = writeSmallDocument(e.path(QStringLiteral("big.plr")), 100000);
        QVERIFY(e.window->OpenDocument(doc));
        QCOMPARE(e.panel(5), QStringLiteral("100000"));
        TreeNode* ctrl = e.window->document().nodes().nodeByKey(QStringLiteral("Engine\\RC1"));
        QVERIFY(ctrl);
        QCOMPARE(ctrl->childCount(), 100000);
        QVERIFY(ctrl->childByText(QStringLiteral("i99999")));
        QTreeView* view = e.window->ui().tvList;
        view->expand(e.window->treeModel().indexOf(ctrl));
        QCOMPARE(view->model()->rowCount(e.window->treeModel().indexOf(ctrl)), 100000);
    }

    // The Edit menu and the tree's pop-up: their entries by index, and the history as the
    // user sees it: "Undo Delete RC1", the Delete key in the tree, counters, default
    // controller and selection coming back with an undo.
    void editCommandsFromTheMenusAndKeysCanBeUndone() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        const MainWindowUi& ui = e.window->ui();
        // 18 Edit entries and 24 pop-up entries, separators included; the tests reach entries by
        // these indexes.
        QCOMPARE(ui.mnuEditItem.size(), 18);
        QCOMPARE(ui.mnuPopupItem.size(), 24);
        QCOMPARE(ui.mnuEditItem[0]->text(), e.locale.GetString(2011));
        QCOMPARE(ui.mnuEditItem[17]->text(), e.locale.GetString(2018));
        QCOMPARE(ui.mnuPopupItem[23]->text(), e.locale.GetString(2040));
        for (int separator : {3, 6, 8, 11, 14, 16})
            QVERIFY(ui.mnuEditItem[separator]->isSeparator());
        QCOMPARE(ui.mnuEdit->actions().first(), ui.mnuUndo);
        QCOMPARE(ui.mnuPopup->actions().at(1), ui.mnuRedo);
        QVERIFY(!ui.mnuUndo->isEnabled());
        // The node of the tree's current index, read again each time it is called.
        const auto current = [&] { return e.window->treeModel().nodeAt(ui.tvList->currentIndex()); };

        // The ampersand checks that the Undo text doubles it, A&&B, so it is not read as a
        // shortcut mark, while the key and the default-controller list keep it single.
        e.prompter.answerText(QStringLiteral("A&B"));
        ui.mnuEditItem[0]->trigger();
        QCOMPARE(e.panel(4), QStringLiteral("1"));
        QCOMPARE(current()->key(), QStringLiteral("Engine\\A&B"));
        QCOMPARE(ui.mnuUndo->text(), e.locale.GetString(20000) + u' ' +
                                         e.locale.GetStringArgs(20010, {"A&&B"}));
        QCOMPARE(e.workspacePage().list("cmbDefaultController")->currentText(), QStringLiteral("A&B"));

        // Delete on the tree removes the controller, moves the current node to the root and
        // empties the default-controller list.
        QTest::keyClick(ui.tvList, Qt::Key_Delete);
        QCOMPARE(e.panel(4), QStringLiteral("0"));
        QCOMPARE(current(), e.window->document().root());
        QCOMPARE(e.workspacePage().list("cmbDefaultController")->count(), 0);
        QCOMPARE(ui.mnuUndo->text(), e.locale.GetString(20000) + u' ' +
                                         e.locale.GetStringArgs(20017, {"A&&B"}));

        // Cleared first so the undo is seen to set it again.
        e.state.setModified(false);
        ui.mnuUndo->trigger();
        QVERIFY(e.state.isModified());
        QCOMPARE(e.panel(4), QStringLiteral("1"));
        QCOMPARE(current()->key(), QStringLiteral("Engine\\A&B"));
        QCOMPARE(e.workspacePage().list("cmbDefaultController")->currentText(), QStringLiteral("A&B"));
        QVERIFY(ui.mnuRedo->isEnabled());
        ui.mnuRedo->trigger();
        QCOMPARE(e.panel(4), QStringLiteral("0"));

        // A new document starts with no history.
        ui.mnuFileItem[0]->trigger();
        QVERIFY(!ui.mnuUndo->isEnabled());
        QVERIFY(!ui.mnuRedo->isEnabled());
        QCOMPARE(ui.mnuUndo->text(), e.locale.GetString(20000));
        // The window closes with a history to throw away.
        e.prompter.answerText(QStringLiteral("B"));
        ui.mnuEditItem[0]->trigger();
        QVERIFY(ui.mnuUndo->isEnabled());
    }

    void anUndoneDeleteShowsTheSubtreeExpandedAsItWas() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        const MainWindowUi& ui = e.window->ui();
        e.prompter.answerText(QStringLiteral("C"));
        ui.mnuEditItem[0]->trigger();
        e.prompter.answerText(QStringLiteral("G"));
        ui.mnuEditItem[7]->trigger();
        TreeNode* g = e.window->document().nodes().nodeByKey(QStringLiteral("Engine\\C\\G"));
        e.window->NodeClick(g);
        e.prompter.answerText(QStringLiteral("I"));
        ui.mnuEditItem[1]->trigger();
        ConfigTreeModel& model = e.window->treeModel();
        TreeNode* c = g->parent();
        ui.tvList->expand(model.indexOf(c));
        ui.tvList->expand(model.indexOf(g));
        e.window->NodeClick(c);
        ui.mnuEditItem[10]->trigger();
        // Deleting C removes it from the model, so its index is invalid.
        QVERIFY(!model.indexOf(c).isValid());
        ui.mnuUndo->trigger();
        // Undo brings back not only C and G but their expanded state.
        QVERIFY(ui.tvList->isExpanded(model.indexOf(c)));
        QVERIFY(ui.tvList->isExpanded(model.indexOf(g)));
    }

    // Copy and paste by the tree's keys and the tool bar, export and import from the File
    // menu, and the message pane while an item is dragged.
    void subtreeTransferFromKeysToolBarAndFileMenu() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        const MainWindowUi& ui = e.window->ui();
        ConfigDocument& doc = e.window->document();
        e.prompter.answerText(QStringLiteral("C"));
        ui.mnuEditItem[0]->trigger();
        e.prompter.answerText(QStringLiteral("I"));
        ui.mnuEditItem[1]->trigger();
        TreeNode* c = doc.nodes().nodeByKey(QStringLiteral("Engine\\C"));
        e.window->NodeClick(c);
        // Ctrl+C then Ctrl+V with C selected adds a copy named C_1 with its item, so there are now
        // two controllers and two items.
        QTest::keyClick(ui.tvList, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(ui.tvList, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(doc.nodes().nodeByKey(QStringLiteral("Engine\\C_1\\I")));
        QCOMPARE(e.panel(4), QStringLiteral("2"));
        QCOMPARE(e.panel(5), QStringLiteral("2"));
        ui.tbarMainButton[7]->trigger(); // paste again from the tool bar
        QVERIFY(doc.nodes().nodeByKey(QStringLiteral("Engine\\C_2")));

        const QString file = e.dir.filePath(QStringLiteral("C.plx"));
        e.window->NodeClick(c);
        e.prompter.answerText(file);
        // Entry 7 exports the selected C to the answered file; entry 6 imports from it after C is
        // deleted.
        ui.mnuFileItem[7]->trigger();
        QVERIFY(QFileInfo::exists(file));
        ui.mnuEditItem[10]->trigger(); // delete C, then import it back
        e.prompter.answerText(file);
        ui.mnuFileItem[6]->trigger();
        QVERIFY(doc.nodes().nodeByKey(QStringLiteral("Engine\\C\\I")));
        // C, C_1 and C_2, with the root shown expanded after the import.
        QCOMPARE(e.panel(4), QStringLiteral("3"));
        QVERIFY(ui.tvList->isExpanded(e.window->treeModel().indexOf(doc.root())));

        TreeNode* item = doc.nodes().nodeByKey(QStringLiteral("Engine\\C\\I"));
        // The drag signals are emitted directly, without a mouse drag, to check panel 1 and the
        // picture beside it while a drag lasts and after it ends.
        emit ui.tvList->dragStarted(e.window->treeModel().indexOf(item));
        QCOMPARE(e.panel(1), e.locale.GetString(101));
        QVERIFY(!ui.sbarPicture->pixmap().isNull());
        emit ui.tvList->dragFinished();
        QCOMPARE(e.panel(1), QString());
        QVERIFY(ui.sbarPicture->pixmap().isNull());
        QVERIFY(e.prompter.allAnswersUsed());
    }

    void aLinkedItemShowsItsLinkAsTheTreeToolTip() {
        Editor e;
        QVERIFY(e.window->LoadMain());
        auto ctrl = std::make_shared<clsPellorController>();
        ctrl->Initialize(QStringLiteral("C"));
        QVERIFY(TreeRules::AddCtrlList(e.window->document().nodes(), ctrl));
        auto item = std::make_shared<clsPellorItem>();
        item->Initialize(QStringLiteral("C"), QStringLiteral("I"));
        // The link names a node not in this configuration; the tooltip shows its text all the
        // same.
        item->LinkItem = QStringLiteral("D\\J");
        QVERIFY(TreeRules::AddItemList(e.window->document().nodes(), item));
        e.window->NodeClick(
            e.window->document().nodes().nodeByKey(QStringLiteral("Engine\\C\\I")));
        QCOMPARE(e.window->ui().tvList->toolTip(),
                 e.locale.GetStringArgs(161, {QStringLiteral("D\\J")}));
        QCOMPARE(e.panel(3), QStringLiteral("I"));
        e.window->NodeClick(e.window->document().root());
        // Selecting a node without a link clears the tooltip.
        QCOMPARE(e.window->ui().tvList->toolTip(), QString());
    }

    // Shift+arrows and Ctrl+click select several items; the item page shows them all, the
    // status bar counts them, Fill Series wants two items and Clone one, and the commands
    // for one node are off while several are selected. One node again: as before.
    void severalItemsSelectedInTheTree() {
        Editor e;
        e.storeDocumentPath(writeSmallDocument(e.path(QStringLiteral("m.plr")), 3));
        e.make();
        QVERIFY(e.window->LoadMain());
        e.window->show();
        const MainWindowUi& ui = e.window->ui();
        ConfigTreeView* tree = ui.tvList;
        const ConfigTreeModel& model = e.window->treeModel();
        const auto indexOf = [&](const char* key) {
            return model.indexOf(e.window->document().nodes().nodeByKey(QString::fromUtf8(key)));
        };
        // Actions looked up by place and command rather than by menu index.
        QAction* fill = ui.action(Place::Edit, Command::FillSeries);
        QAction* clone = ui.action(Place::Edit, Command::Clone);
        QAction* rename = ui.action(Place::Edit, Command::Rename);
        QAction* remove = ui.action(Place::Edit, Command::Delete);
        QCOMPARE(fill->text(), e.locale.GetString(20440));
        QCOMPARE(clone->text(), e.locale.GetString(20441));
        QCOMPARE(fill->objectName(), QStringLiteral("mnuEditFillSeries"));
        const auto edit = [&] { QVERIFY(e.window->mnuMain_Click(1)); };
        // The dialog an entry opens, closed again without a change.
        const auto opens = [&](QAction* entry) {
            QString opened;
            // Runs inside the modal dialog's event loop, which trigger starts, and closes whatever
            // dialog is active; opened stays empty when none appeared.
            QTimer::singleShot(0, [&] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    opened = QString::fromLatin1(dialog->metaObject()->className());
                    dialog->close();
                }
            });
            entry->trigger();
            return opened;
        };

        // Focus on the tree so the key clicks below go to it.
        tree->setFocus();
        tree->expandAll();
        tree->setCurrentIndex(indexOf("Engine\\RC1\\I1"));
        QCOMPARE(tree->selectedCount(), 1);
        edit();
        QVERIFY(!fill->isEnabled());
        QVERIFY(clone->isEnabled());
        QVERIFY(rename->isEnabled() && remove->isEnabled());
        QCOMPARE(e.panel(3), QStringLiteral("I1"));
        QCOMPARE(opens(clone), QStringLiteral("pellor::frmClone"));

        QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(tree->selectedCount(), 2);
        QVERIFY(e.window->pages().showsSeveral());
        QCOMPARE(e.panel(3), e.locale.GetStringArgs(20442, {"2"}));
        edit();
        QVERIFY(fill->isEnabled());
        QVERIFY(!clone->isEnabled());
        QVERIFY(!rename->isEnabled() && !ui.action(Place::Edit, Command::Paste)->isEnabled());
        QVERIFY(remove->isEnabled() && ui.action(Place::Edit, Command::Copy)->isEnabled());
        QVERIFY(ui.action(Place::Toolbar, Command::Delete)->isEnabled());
        QCOMPARE(opens(fill), QStringLiteral("pellor::frmFillSeries"));
        // Closing Fill Series without a change left no step on the undo stack.
        QCOMPARE(e.window->document().undoStack().count(), 0);
        // The Delete key removes both as one step; undo brings them back selected together.
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(e.window->document().undoStack().count(), 1);
        QCOMPARE(e.window->document().undoStack().undoText(), e.locale.GetStringArgs(20445, {"2"}));
        // The two deleted items leave one of three.
        QCOMPARE(e.panel(5), QStringLiteral("1"));
        ui.mnuUndo->trigger();
        QCOMPARE(e.panel(5), QStringLiteral("3"));
        QCOMPARE(tree->selectedCount(), 2);
        QVERIFY(e.window->pages().showsSeveral());
        QCOMPARE(e.panel(3), e.locale.GetStringArgs(20442, {"2"}));

        // Ctrl+click adds the third item; a controller never joins a selection of several.
        const QRect third = tree->visualRect(tree->viewIndex(indexOf("Engine\\RC1\\I3")));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
        QCOMPARE(tree->selectedCount(), 3);
        QCOMPARE(e.panel(3), e.locale.GetStringArgs(20442, {"3"}));
        const QRect ctrl = tree->visualRect(tree->viewIndex(indexOf("Engine\\RC1")));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, ctrl.center());
        QCOMPARE(tree->selectedCount(), 3);
        for (TreeNode* node : tree->selectedNodes())
            QVERIFY(TreeRules::itemOf(node));

        // A field set on the page goes to all three, as one step undone at once.
        QVERIFY(e.window->document().save(e.path(QStringLiteral("before.plr"))));
        QFile beforeFile(e.path(QStringLiteral("before.plr")));
        QVERIFY(beforeFile.open(QIODevice::ReadOnly));
        const QByteArray before = beforeFile.readAll();
        // chkItem_5 sets m_bDeactivate, as the loop below checks on each of the three items.
        e.itemPage().setChecked("chkItem_5", true);
        edit(); // opening a menu writes the page back
        QCOMPARE(e.window->document().undoStack().count(), 1);
        for (const char* key : {"Engine\\RC1\\I1", "Engine\\RC1\\I2", "Engine\\RC1\\I3"})
            QVERIFY(TreeRules::itemOf(e.window->document().nodes().nodeByKey(QString::fromUtf8(key)))->m_bDeactivate);
        ui.mnuUndo->trigger();
        // The three stay selected.
        QCOMPARE(tree->selectedCount(), 3);
        QVERIFY(e.window->pages().showsSeveral());
        QVERIFY(e.window->document().save(e.path(QStringLiteral("after.plr"))));
        QFile after(e.path(QStringLiteral("after.plr")));
        QVERIFY(after.open(QIODevice::ReadOnly));
        // Equal bytes show the single undo restored all three items.
        QCOMPARE(after.readAll(), before);

        // A plain click: one node, shown as before.
        const QRect first = tree->visualRect(tree->viewIndex(indexOf("Engine\\RC1\\I2")));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
        QCOMPARE(tree->selectedCount(), 1);
        QVERIFY(!e.window->pages().showsSeveral());
        QCOMPARE(e.panel(3), QStringLiteral("I2"));
        edit();
        // Back to one item: Fill Series off, Clone and Delete on again.
        QVERIFY(!fill->isEnabled());
        QVERIFY(clone->isEnabled());
        QVERIFY(remove->isEnabled());
    }
};

int runFrmPellorConfigTests(int argc, char** argv) {
    TestFrmPellorConfig test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmPellorConfig.moc"
