// The property pages' rules: enabling by variant, type and dependent boxes, the numbers typed
// into them, and link references.
#include "core/rules/LinkReferences.h"
#include "core/rules/PageEnabling.h"
#include "core/rules/PageNumbers.h"

#include "StateList.h"

#include <QTest>

using namespace pellor;
using PageEnabling::Variant;

namespace {


// Variant pairs an int with a bool. The ints 0 to 3 match the variant numbers used in the server
// settings tests, and kKestrin differs from kPellor only in the bool.
const Variant kPellor{0, false};
const Variant kKestrin{0, true};
const Variant kVentor{1, false};
const Variant kKelvo{2, false};
const Variant kTovan{3, false};

} // namespace

// Registers Variant with Qt's meta-type system so it can be a QTest column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(pellor::PageEnabling::Variant)

class TestPageRules : public QObject {
    Q_OBJECT

private slots:
    // In each states() string, a bare name is a control expected on and a name with a leading '-'
    // is one expected off. The whole set is compared in one QCOMPARE.
    void workspacePage_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("unlimited");
        QTest::addColumn<ControlStates>("expected");
        const char* pellorOn = "picFrame_0 txtQuarnEngine txtRetry_0 txtRetry_1 chkRetryCnt chkHistory "
                               "cmbDefaultController cmbTableType cmdDatabase -txtFriendly -cmdUPnP";
        QTest::newRow("Pellor, history") << kPellor << true << false << states(pellorOn);
        // Compared with the row above, no history turns off cmbTableType and cmdDatabase, and
        // unlimited retries turns off txtRetry_0 alone.
        QTest::newRow("Pellor, no history, unlimited retries")
            << kPellor << false << true
            << states("picFrame_0 txtQuarnEngine -txtRetry_0 txtRetry_1 chkRetryCnt chkHistory "
                      "cmbDefaultController -cmbTableType -cmdDatabase -txtFriendly -cmdUPnP");
        // The bool in kKestrin turns off every listed control except the frame, whether or not
        // history is set.
        QTest::newRow("KESTRIN")
            << kKestrin << true << false
            << states("picFrame_0 -txtQuarnEngine -txtRetry_0 -txtRetry_1 -chkRetryCnt -chkHistory "
                      "-cmbDefaultController -cmbTableType -cmdDatabase -txtFriendly -cmdUPnP");
        // Ventor and Tovan expect the same set, and their list has no engine box and no retry
        // boxes at all.
        const char* server = "picFrame_0 -chkHistory -cmbTableType -cmdDatabase -txtFriendly -cmdUPnP "
                             "cmbDefaultController";
        QTest::newRow("Ventor") << kVentor << true << false << states(server);
        QTest::newRow("Tovan") << kTovan << true << false << states(server);
        // Kelvo is the only variant with txtFriendly and cmdUPnP on, and it turns the default
        // controller box off.
        QTest::newRow("Kelvo")
            << kKelvo << true << false
            << states("picFrame_0 -chkHistory -cmbTableType -cmdDatabase txtFriendly cmdUPnP "
                      "-cmbDefaultController");
    }
    void workspacePage() {
        QFETCH(Variant, variant);
        QFETCH(bool, history);
        QFETCH(bool, unlimited);
        QFETCH(ControlStates, expected);
        QCOMPARE(PageEnabling::workspacePage(variant, history, unlimited), expected);
    }

    void controllerPage_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("script");
        QTest::addColumn<ControlStates>("expected");
        // These behaviour boxes are on in both Pellor rows, whatever the type and the script flag.
        const char* behaviour = "txtCtrl_4 chkCtrl_1 chkCtrl_2 chkCtrl_3 chkCtrl_4 cmbCtrlPriority "
                                "cmbTimeStamp chkCtrl_6 chkCtrl_5";
        QTest::newRow("Pellor plain with script")
            << kPellor << 0 << true
            << states(QByteArray("picFrame_1 txtCtrl_2 cmbProvider txtCtrl_1 txtCtrl_3 cmdScriptEdit ")
                          .append(behaviour)
                          .constData());
        // Type and script both change between the two Pellor rows, so these rows alone do not show
        // which of them turns the provider, the text boxes and the script button off.
        QTest::newRow("Pellor alias without script")
            << kPellor << 1 << false
            << states(QByteArray("picFrame_1 -txtCtrl_2 -cmbProvider -txtCtrl_1 -txtCtrl_3 -cmdScriptEdit ")
                          .append(behaviour)
                          .constData());
        // The server variants turn the behaviour boxes and the script button off even when there
        // is a script. newRow takes its name from the first member of the pair.
        for (const auto& [name, v] : {std::pair{"Ventor", kVentor}, {"Kelvo", kKelvo}, {"Tovan", kTovan}})
            QTest::newRow(name) << v << 0 << true
                                << states("picFrame_1 -txtCtrl_4 -chkCtrl_1 -chkCtrl_2 -chkCtrl_3 "
                                          "-chkCtrl_4 -cmbCtrlPriority -cmbTimeStamp -chkCtrl_6 "
                                          "-chkCtrl_5 -cmdScriptEdit");
    }
    void controllerPage() {
        QFETCH(Variant, variant);
        QFETCH(int, type);
        QFETCH(bool, script);
        QFETCH(ControlStates, expected);
        QCOMPARE(PageEnabling::controllerPage(variant, type, script), expected);
    }

    void itemPage_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("variableUsed");
        QTest::addColumn<int>("classIndex");
        QTest::addColumn<bool>("initialize");
        QTest::addColumn<ControlStates>("expected");
        // With the plain type, attribute 0 and a variable used, every listed item control is on.
        QTest::newRow("Pellor plain, variable of class 2, initialised")
            << kPellor << 0 << 0 << true << 2 << true
            << states("picFrame_2 chkItem_1 txtItem_1 txtItem_6 cmbItem txtItem_2 txtItem_3 "
                      "cmdReferLink chkItem_2 txtItem_5 cmbInitType chkItem_5 cmbForce chkItem_3 "
                      "chkItem_4");
        // Attribute 1 with no variable turns off the value and initial value controls, while
        // txtItem_3 and the link button stay on.
        QTest::newRow("Pellor plain, cache only, class 0, read only")
            << kPellor << 0 << 1 << false << 0 << true
            << states("picFrame_2 chkItem_1 -txtItem_1 -txtItem_6 -cmbItem -txtItem_2 txtItem_3 "
                      "cmdReferLink -chkItem_2 -txtItem_5 -cmbInitType chkItem_5 cmbForce chkItem_3 "
                      "chkItem_4");
        // With type 1 and attribute 2, chkItem_1 goes off while txtItem_1 stays on, and txtItem_3,
        // the link button, chkItem_3 and chkItem_4 also go off.
        QTest::newRow("Pellor alias, write only")
            << kPellor << 1 << 2 << false << 1 << false
            << states("picFrame_2 -chkItem_1 txtItem_1 -txtItem_6 -cmbItem -txtItem_2 -txtItem_3 "
                      "-cmdReferLink -chkItem_2 -txtItem_5 -cmbInitType chkItem_5 cmbForce -chkItem_3 "
                      "-chkItem_4");
        // An array item links even when written only, and has no behaviour boxes.
        QTest::newRow("Pellor array, write only")
            << kPellor << 2 << 2 << true << 1 << true
            << states("picFrame_2 -chkItem_1 -txtItem_1 -txtItem_6 -cmbItem -txtItem_2 txtItem_3 "
                      "cmdReferLink -chkItem_2 -txtItem_5 -cmbInitType -chkItem_5 -cmbForce -chkItem_3 "
                      "-chkItem_4");
        // These controls are expected off in every non-Pellor row, including chkItem_6, which the
        // Pellor rows do not list.
        const char* never = "-chkItem_1 -txtItem_3 -cmdReferLink -chkItem_5 -cmbForce -chkItem_3 "
                            "-chkItem_4 -chkItem_6";
        // Of the three rows, only Ventor turns the initial value controls on. Tovan with attribute
        // 1, and Kelvo with the same inputs as Ventor, keep them off.
        QTest::newRow("Ventor plain initialised")
            << kVentor << 0 << 0 << true << 1 << true
            << states(QByteArray("picFrame_2 chkItem_2 txtItem_5 cmbInitType ").append(never).constData());
        QTest::newRow("Tovan plain read only")
            << kTovan << 0 << 1 << true << 1 << true
            << states(QByteArray("picFrame_2 -chkItem_2 -txtItem_5 -cmbInitType ").append(never).constData());
        QTest::newRow("Kelvo never initialises")
            << kKelvo << 0 << 0 << true << 1 << true
            << states(QByteArray("picFrame_2 -chkItem_2 -txtItem_5 -cmbInitType ").append(never).constData());
    }
    void itemPage() {
        QFETCH(Variant, variant);
        QFETCH(int, type);
        QFETCH(int, attribute);
        QFETCH(bool, variableUsed);
        QFETCH(int, classIndex);
        QFETCH(bool, initialize);
        QFETCH(ControlStates, expected);
        QCOMPARE(PageEnabling::itemPage(variant, type, attribute, variableUsed, classIndex, initialize),
                 expected);
    }

    // The dependents functions return only the controls that follow a box. The workspace call with
    // (true, false) turns its three controls off and (false, true) turns them on. In both
    // controller calls, txtCtrl_5 takes the opposite state to the other three controls.
    void dependentControls() {
        QCOMPARE(PageEnabling::workspaceDependents(true, false),
                 states("-txtRetry_0 -cmbTableType -cmdDatabase"));
        QCOMPARE(PageEnabling::workspaceDependents(false, true),
                 states("txtRetry_0 cmbTableType cmdDatabase"));
        QCOMPARE(PageEnabling::controllerDependents(kPellor, true, true, true, false),
                 states("chkItem_0 chkItem_3 cmdScriptEdit -txtCtrl_5"));
        QCOMPARE(PageEnabling::controllerDependents(kVentor, false, true, true, true),
                 states("-chkItem_0 -chkItem_3 -cmdScriptEdit txtCtrl_5"));
        QCOMPARE(PageEnabling::itemDependents(kPellor, true, 0, true, true),
                 states("txtItem_1 txtItem_6 cmbItem -txtItem_2 -cmdReferObjOpt txtItem_5 "
                        "cmbInitType txtItem_4"));
        QCOMPARE(PageEnabling::itemDependents(kPellor, false, 3, false, false),
                 states("-txtItem_1 -txtItem_6 -cmbItem -txtItem_2 -cmdReferObjOpt -txtItem_5 "
                        "-cmbInitType -txtItem_4"));
        // The initial value boxes do not follow the check box in Kelvo.
        QCOMPARE(PageEnabling::itemDependents(kKelvo, true, 3, true, true),
                 states("txtItem_1 txtItem_6 cmbItem txtItem_2 cmdReferObjOpt txtItem_4"));
    }

    // The three sampling rate functions must agree. A shown value of "!" means that
    // normaliseSamplingRate returns nullopt, isSamplingRateAcceptable is false and
    // samplingRateValue is empty.
    void samplingRate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // on leaving the box; "!" keeps the focus there
        QTest::addColumn<int>("stored");    // written back as typed; unused when refused
        QTest::newRow("integer") << "250" << "250" << 250;
        // The shown text is the absolute value rounded half to even: 12.5 gives 12 and 13.5 gives
        // 14.
        QTest::newRow("half rounds to even, down") << "12.5" << "12" << 12;
        QTest::newRow("half rounds to even, up") << "13.5" << "14" << 14;
        // The sign is dropped from the shown text but kept in the stored value, so -300 shows 300
        // and stores -300.
        QTest::newRow("negative") << "-300" << "300" << -300;
        QTest::newRow("minus zero") << "-0" << "0" << 0;
        // Empty or blank text is accepted as 0, and spaces around a number are ignored.
        QTest::newRow("empty") << "" << "0" << 0;
        QTest::newRow("blank") << "   " << "0" << 0;
        QTest::newRow("spaces around") << " 40 " << "40" << 40;
        QTest::newRow("exponent") << "1E3" << "1000" << 1000;
        QTest::newRow("hexadecimal") << "&H10" << "16" << 16;
        // These are refused: trailing letters, an inner space, a value beyond a 32-bit Long, and
        // -2147483648, whose absolute value does not fit.
        QTest::newRow("trailing letters") << "12abc" << "!" << 0;
        QTest::newRow("inner space") << "1 2" << "!" << 0;
        QTest::newRow("beyond a Long") << "1e40" << "!" << 0;
        QTest::newRow("lowest Long has no absolute value") << "-2147483648" << "!" << 0;
    }
    void samplingRate() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        // The "!" marker is what value_or supplies, so the shown column alone decides which rows
        // must be refused.
        const bool acceptable = shown != QLatin1String("!");
        QCOMPARE(PageNumbers::normaliseSamplingRate(typed).value_or(QStringLiteral("!")), shown);
        QCOMPARE(PageNumbers::isSamplingRateAcceptable(typed), acceptable);
        const auto value = PageNumbers::samplingRateValue(typed);
        QCOMPARE(value.has_value(), acceptable);
        if (acceptable)
            QCOMPARE(*value, stored);
    }

    // retryValue is looser than the sampling rate. It reads a leading number, drops inner spaces,
    // gives 0 when there is no number and takes the absolute value of a negative one. Only
    // overflow, written -1 here, is refused.
    void retryValues_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value"); // -1: does not fit, the focus stays
        QTest::newRow("count") << "5" << 5;
        QTest::newRow("negative") << "-7" << 7;
        QTest::newRow("leading number") << "12abc" << 12;
        QTest::newRow("inner spaces") << "1 2" << 12;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // 2.5 rounds half to even, down to 2.
        QTest::newRow("halves to even") << "2.5" << 2;
        QTest::newRow("hexadecimal") << "&H10" << 16;
        QTest::newRow("too large") << "1e40" << -1;
        QTest::newRow("just fits") << "2147483647" << 2147483647;
    }
    void retryValues() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QCOMPARE(PageNumbers::retryValue(typed).value_or(-1), value);
    }

    // append adds the reference after a comma unless an entry already equals it, ignoring case and
    // surrounding spaces. In that case the text comes back unchanged. Blank text yields the
    // reference alone.
    void linkReferences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("after");
        QTest::newRow("first") << "" << "RC1\\Temp" << "RC1\\Temp";
        QTest::newRow("blank box") << "  " << "RC1\\Temp" << "RC1\\Temp";
        QTest::newRow("second") << "RC1\\Temp" << "RC2\\[G1]Flow" << "RC1\\Temp,RC2\\[G1]Flow";
        QTest::newRow("already there") << "RC1\\Temp,RC2\\Flow" << "RC2\\Flow" << "RC1\\Temp,RC2\\Flow";
        QTest::newRow("already there in other case, with spaces")
            << "RC1\\Temp , rc2\\flow" << "RC2\\Flow" << "RC1\\Temp , rc2\\flow";
        // Entries match whole, not by prefix, so RC1\Temp is added beside RC1\Temp2.
        QTest::newRow("prefix of an entry is another item")
            << "RC1\\Temp2" << "RC1\\Temp" << "RC1\\Temp2,RC1\\Temp";
        // A trailing empty entry is dropped before appending, so "RC1\A, " becomes "RC1\A,RC1\B".
        QTest::newRow("after a trailing comma") << "RC1\\A, " << "RC1\\B" << "RC1\\A,RC1\\B";
    }
    void linkReferences() {
        QFETCH(QString, text);
        QFETCH(QString, reference);
        QFETCH(QString, after);
        QCOMPARE(LinkReferences::append(text, reference), after);
    }

    // referenceFromText trims the dropped text and returns an empty string for blank text, more
    // than one line, a carriage return or a comma. entries splits on commas, trims each piece and
    // drops the empty ones.
    void referencesFromDroppedText() {
        QCOMPARE(LinkReferences::referenceFromText(QStringLiteral("  RC1\\Temp \n")),
                 QStringLiteral("RC1\\Temp"));
        for (const char* refused : {"", "  ", "RC1\\A\nRC1\\B", "RC1\\A,RC1\\B", "a\rb"})
            QVERIFY2(LinkReferences::referenceFromText(QString::fromLatin1(refused)).isEmpty(), refused);
        QCOMPARE(LinkReferences::entries(QStringLiteral(" a, ,b ,")), (QStringList{"a", "b"}));
    }
};

int runPageRulesTests(int argc, char** argv) {
    TestPageRules t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_PageRules.moc"
