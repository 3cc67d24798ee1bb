/*
 * Checks pellor::enableControl on nine widget kinds, each switched on and off. Each row first
 * gives the widget the opposite state, calls the function and expects the new enabled state. For
 * the four kinds marked showsState it also expects Base and the background role to hold the
 * application's Base colour when enabled and its Button colour when disabled; for the other five,
 * no palette set on the widget. initTestCase installs those two colours and cleanupTestCase
 * restores the saved palette, so later suites in the process start from the palette they had.
 */
#include "gui/widgets/EnableControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Returns a new parentless widget of the named class, or nullptr for a name not listed, which the
// test's QVERIFY turns into a failed row.
std::unique_ptr<QWidget> makeControl(const QString& kind) {
    if (kind == QLatin1String("QLineEdit"))
        return std::make_unique<QLineEdit>();
    if (kind == QLatin1String("QComboBox"))
        return std::make_unique<QComboBox>();
    if (kind == QLatin1String("QListWidget"))
        return std::make_unique<QListWidget>();
    if (kind == QLatin1String("QPushButton"))
        return std::make_unique<QPushButton>();
    if (kind == QLatin1String("QCheckBox"))
        return std::make_unique<QCheckBox>();
    if (kind == QLatin1String("QGroupBox"))
        return std::make_unique<QGroupBox>();
    if (kind == QLatin1String("QFrame"))
        return std::make_unique<QFrame>();
    if (kind == QLatin1String("QRadioButton"))
        return std::make_unique<QRadioButton>();
    if (kind == QLatin1String("QLabel"))
        return std::make_unique<QLabel>();
    return nullptr;
}

// Two different colours, so the compared colour shows which of the two roles enableControl used.
const QColor kBase(250, 250, 240);
const QColor kButton(200, 190, 180);

} // namespace

class TestEnableControl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void enableControl_data();
    void enableControl();

private:
    // Filled by initTestCase before the palette is changed and put back by cleanupTestCase.
    QPalette m_savedPalette;
};

void TestEnableControl::initTestCase() {
    m_savedPalette = QApplication::palette();
    QPalette palette = m_savedPalette;
    palette.setColor(QPalette::Base, kBase);
    palette.setColor(QPalette::Button, kButton);
    QApplication::setPalette(palette);
}

void TestEnableControl::cleanupTestCase() {
    QApplication::setPalette(m_savedPalette);
}

void TestEnableControl::enableControl_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("showsState");

    for (const bool enabled : {true, false}) {
        const char* state = enabled ? "enable " : "disable ";
        for (const char* kind : {"QLineEdit", "QComboBox", "QListWidget", "QPushButton"})
            QTest::addRow("%s%s", state, kind) << kind << enabled << true;
        for (const char* kind : {"QCheckBox", "QGroupBox", "QFrame", "QRadioButton", "QLabel"})
            QTest::addRow("%s%s", state, kind) << kind << enabled << false;
    }
}

void TestEnableControl::enableControl() {
    QFETCH(QString, kind);
    QFETCH(bool, enabled);
    QFETCH(bool, showsState);

    const std::unique_ptr<QWidget> control = makeControl(kind);
    QVERIFY(control);
    // Starting in the opposite state makes each row show a change, not a widget left at its
    // default.
    control->setEnabled(!enabled);

    pellor::enableControl(control.get(), enabled);

    QCOMPARE(control->isEnabled(), enabled);
    if (showsState) {
        const QColor expected = enabled ? kBase : kButton;
        QCOMPARE(control->palette().color(QPalette::Base), expected);
        QCOMPARE(control->palette().color(control->backgroundRole()), expected);
    } else {
        // WA_SetPalette is set only when a palette was given to the widget itself, so this shows
        // enableControl left these kinds' palettes alone.
        QVERIFY(!control->testAttribute(Qt::WA_SetPalette));
    }
}

int runEnableControlTests(int argc, char** argv) {
    TestEnableControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EnableControl.moc"
