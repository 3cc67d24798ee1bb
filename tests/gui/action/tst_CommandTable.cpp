// The table of named commands: which entry numbers of each menu, of the pop-up menu and of
// the tool bar hold a command (the others are separators), each command once per place, and
// the actions the main window builds from it keeping those numbers as object names.
#include "gui/app/Commands.h"
#include "gui/app/MainWindowUi.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace pellor;

Q_DECLARE_METATYPE(pellor::Place)

namespace {

QString objectNameOf(Place place, int index) {
    switch (place) {
    case Place::File:
        return QStringLiteral("mnuFileItem_%1").arg(index);
    case Place::Edit:
        return QStringLiteral("mnuEditItem_%1").arg(index);
    case Place::Action:
        return QStringLiteral("mnuActionItem_%1").arg(index);
    case Place::Help:
        return QStringLiteral("mnuHelpItem_%1").arg(index);
    case Place::Popup:
        return QStringLiteral("mnuPopupItem_%1").arg(index);
    default:
        return QStringLiteral("tbarMain_button_%1").arg(index);
    }
}

const char* captionOf(const CommandRow& row, Place place) {
    switch (place) {
    case Place::Popup:
        return row.popupCaption;
    case Place::Toolbar:
        return row.tip;
    default:
        return row.menuCaption;
    }
}

} // namespace

class TestCommandTable : public QObject {
    Q_OBJECT

private slots:
    void entriesAndSeparators_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("separators");
        QTest::newRow("File menu") << Place::File << 0 << 12 << QList<int>{2, 5, 8, 11};
        QTest::newRow("Edit menu") << Place::Edit << 0 << 17 << QList<int>{3, 6, 8, 11, 14, 16};
        QTest::newRow("pop-up menu") << Place::Popup << 0 << 23
                                     << QList<int>{3, 6, 8, 11, 14, 16, 19, 22};
        QTest::newRow("Action menu") << Place::Action << 0 << 11 << QList<int>{1, 4, 8};
        QTest::newRow("Help menu") << Place::Help << 0 << 2 << QList<int>{1};
        QTest::newRow("tool bar") << Place::Toolbar << 1 << 12 << QList<int>{1, 4, 8};
    }

    void entriesAndSeparators() {
        QFETCH(Place, place);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, separators);
        QSet<int> seen;
        for (int i = first; i <= last; ++i) {
            const std::optional<Command> command = CommandTable::at(place, i);
            QCOMPARE(command.has_value(), !separators.contains(i));
            if (!command)
                continue;
            QVERIFY2(!seen.contains(int(*command)), qPrintable(QStringLiteral("entry %1 twice").arg(i)));
            seen.insert(int(*command));
            QCOMPARE(CommandTable::indexOf(place, *command), i);
            QVERIFY(captionOf(CommandTable::row(*command), place) != nullptr);
        }
        QVERIFY(!CommandTable::at(place, last + 1));
    }

    // The commands of both the Edit menu and the pop-up menu sit at the same numbers, but
    // Copy DDE String (17 and 23).
    void editAndPopupShareTheirNumbers() {
        for (const CommandRow& row : CommandTable::table()) {
            // The numbered entries; the unnumbered ones added since (Fill Series, Clone) are
            // the Edit menu's alone.
            if (row.menu != Place::Edit || row.menuIndex < 0)
                continue;
            QVERIFY(row.popupIndex >= 0);
            if (row.command == Command::CopyDdeString)
                QCOMPARE(std::pair(row.menuIndex, row.popupIndex), std::pair(17, 23));
            else
                QCOMPARE(row.popupIndex, row.menuIndex);
        }
    }

    void actionsBuiltFromTheTable() {
        QMainWindow window;
        MainWindowUi ui;
        ui.setupUi(&window);
        for (const CommandRow& row : CommandTable::table()) {
            for (Place place : {row.menu, Place::Popup, Place::Toolbar}) {
                const int index = CommandTable::indexOf(place, row.command);
                QAction* action = ui.action(place, row.command);
                const char* unnumbered = place == Place::Popup ? row.popupName
                                         : place == row.menu   ? row.name
                                                               : nullptr;
                if (index < 0 && !unnumbered)
                    continue;
                QVERIFY(action);
                const QString name =
                    index >= 0 ? objectNameOf(place, index) : QString::fromLatin1(unnumbered);
                QCOMPARE(action->objectName(), name);
                QCOMPARE(window.findChild<QAction*>(name), action);
                const QString caption = QString::fromUtf8(captionOf(row, place));
                QCOMPARE(place == Place::Toolbar ? action->toolTip() : action->text(), caption);
                // Keys belong to the menu entry; the pop-up entries and the buttons have none.
                QCOMPARE(action->shortcuts(), place == row.menu ? CommandTable::shortcuts(row)
                                                                : QList<QKeySequence>{});
            }
        }
        // Unnumbered entries sit before the number they name, after a separator of their own.
        const QList<QAction*> file = ui.mnuFile->actions();
        const qsizetype compare = file.indexOf(ui.action(Place::File, Command::CompareWithFile));
        QCOMPARE(file.at(compare - 1)->objectName(), QStringLiteral("mnuFileCompareSeparator"));
        QCOMPARE(file.at(compare + 1), ui.action(Place::File, Command::CompareWithSaved));
        QCOMPARE(file.at(compare + 2), ui.mnuFileItem[11]);
        // Every command runs something, in the window or in ActionCommands.
        for (const CommandRow& row : CommandTable::table())
            QVERIFY2(bool(row.run) != bool(row.action), qPrintable(QString::number(int(row.command))));
        // Undo and Redo: one pair of actions at the top of both menus.
        for (QMenu* menu : {ui.mnuEdit, ui.mnuPopup}) {
            QCOMPARE(menu->actions().at(0), ui.action(Place::History, Command::Undo));
            QCOMPARE(menu->actions().at(1), ui.action(Place::History, Command::Redo));
            QVERIFY(menu->actions().at(2)->isSeparator());
        }
    }

    // The Find entries end the Edit menu, after a separator of their own, with their keys;
    // Find References ends the pop-up menu too.
    void findEntriesEndTheEditAndPopupMenus() {
        QMainWindow window;
        MainWindowUi ui;
        ui.setupUi(&window);
        const auto tail = [](QMenu* menu, qsizetype count) {
            QStringList names;
            const QList<QAction*> actions = menu->actions();
            for (QAction* a : actions.mid(actions.size() - count))
                names << a->objectName();
            return names;
        };
        QCOMPARE(tail(ui.mnuEdit, 7),
                 QStringList({"mnuEditItem_17", "mnuFindSeparator", "mnuFind", "mnuFindNext",
                              "mnuFindPrevious", "mnuReplace", "mnuFindReferences"}));
        QVERIFY(ui.mnuEdit->actions().at(ui.mnuEdit->actions().size() - 6)->isSeparator());
        QCOMPARE(tail(ui.mnuPopup, 3),
                 QStringList({"mnuPopupItem_23", "mnuPopupFindSeparator", "mnuPopupFindReferences"}));
        QVERIFY(ui.mnuPopup->actions().at(ui.mnuPopup->actions().size() - 2)->isSeparator());
        const std::pair<Command, QKeySequence> keys[] = {
            {Command::Find, QKeySequence(Qt::CTRL | Qt::Key_F)},
            {Command::FindNext, QKeySequence(Qt::Key_F3)},
            {Command::FindPrevious, QKeySequence(Qt::SHIFT | Qt::Key_F3)},
            {Command::Replace, QKeySequence(Qt::CTRL | Qt::Key_H)},
            {Command::FindReferences, QKeySequence()},
        };
        for (const auto& [command, key] : keys)
            QCOMPARE(ui.action(Place::Edit, command)->shortcut(), key);
        QCOMPARE(ui.action(Place::Edit, Command::FindReferences)->text(),
                 QStringLiteral("Find Refer&ences#20103"));
        QCOMPARE(ui.action(Place::Popup, Command::FindReferences)->text(),
                 QStringLiteral("Find Refer&ences#20103"));
        QVERIFY(ui.action(Place::Popup, Command::FindReferences) !=
                ui.action(Place::Edit, Command::FindReferences));
    }
};

int runCommandTableTests(int argc, char** argv) {
    TestCommandTable t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CommandTable.moc"
