// Lists laid out in a window too narrow for them: the entries kept whole stay readable.
#include "gui/widgets/PageControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace pellor;

namespace {

// The width of the text field of the list at its present size.
int textFieldWidth(QComboBox* box) {
    // Builds the option the combo box paints with, but sizes its rect to the box's present size.
    // The style then reports the edit field the layout really left, with frame and arrow taken
    // off.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(QPoint(0, 0), box->size());
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

} // namespace

class TestPageControls : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the entries, whether keepEntriesWhole is applied, and whether the text field
    // must fit the widest entry. The shrinking row shows that a box left alone really is squeezed.
    void keptEntriesStayWholeInANarrowWindow_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("whole");
        const QStringList japanese{QStringLiteral("読み取り専用"),
                                   QStringLiteral("読み取り/書き込み (既定)"),
                                   QStringLiteral("書き込み専用")};
        const QStringList english{QStringLiteral("Read Only"),
                                  QStringLiteral("Read/Write (the default access)")};
        QTest::newRow("Japanese, kept whole") << japanese << true << true;
        QTest::newRow("English, kept whole") << english << true << true;
        QTest::newRow("Japanese, shrinking") << japanese << false << false;
    }
    void keptEntriesStayWholeInANarrowWindow() {
        QFETCH(QStringList, entries);
        QFETCH(bool, kept);
        QFETCH(bool, whole);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        QComboBox* box = PageControls::dropDown(QStringLiteral("cmbTest"), &window);
        row->addWidget(new QLabel(QStringLiteral("Attribute :"), &window));
        row->addWidget(box, 1);
        row->addWidget(new QLabel(QStringLiteral("A neighbour that also wants room"), &window));
        box->addItems(entries);
        if (kept)
            PageControls::keepEntriesWhole(box);
        // At 10 pixels wide no size hint can be met, so only the minimum widths the widgets
        // declare decide the outcome.
        window.resize(10, 40); // narrower than anything: every control at its minimum
        window.show();
        // Sizes are only settled once the window is exposed; measuring earlier would read a box
        // that was never laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // This is the widest entry in the box's own font. If it advances 180 pixels, a kept box
        // must give its edit field at least 180.
        int widest = 0;
        for (const QString& entry : entries)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(entry));
        QCOMPARE(textFieldWidth(box) >= widest, whole);
    }
};

// Returns QTest's result for this class, which the shared main adds to the other classes' results.
int runPageControlsTests(int argc, char** argv) {
    TestPageControls t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_PageControls.moc"
