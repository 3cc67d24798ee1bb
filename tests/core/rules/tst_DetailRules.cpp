// The detail dialogs' rules: numbers typed into their boxes, connection strings, the enabling
// tables, trigger operators and the script editor's text rules.
#include "core/rules/ConnectionString.h"
#include "core/rules/DetailEnabling.h"
#include "core/rules/DetailNumbers.h"
#include "core/rules/ScriptText.h"
#include "core/rules/UpnpDescription.h"

#include "StateList.h"

#include <QTest>

using namespace pellor;
using PageEnabling::Variant;

namespace {


// Only the named controls of a result, so a row states what it is about.
ControlStates only(const ControlStates& all, const ControlStates& expected) {
    // Walks the keys of expected rather than all, so controls the row does not name are ignored,
    // while a named control missing from all is left out of the result and makes the comparison
    // with expected fail.
    ControlStates s;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (all.contains(it.key()))
            s.insert(it.key(), all.value(it.key()));
    return s;
}

// Each variant is built from a number and a flag. kPellor and kKestrin share number 0 and differ
// only in the flag, and the rows below expect the same enabling and script editing for both.
// ctrlDetailsMode reads the number field to pick out kTovan.
const Variant kPellor{0, false};
const Variant kKestrin{0, true};
const Variant kVentor{1, false};
const Variant kKelvo{2, false};
const Variant kTovan{3, false};

using Opt = std::optional<QString>;

} // namespace

// Registering these types lets them serve as data columns and be fetched with QFETCH in the
// table-driven tests below.
Q_DECLARE_METATYPE(pellor::PageEnabling::Variant)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(pellor::DetailEnabling::ItemDetailsBoxes)
Q_DECLARE_METATYPE(pellor::DetailEnabling::CtrlDetailsBoxes)

class TestDetailRules : public QObject {
    Q_OBJECT

private slots:
    // ---- Numbers ----
    void longFields_data() {
        // An empty Opt means the text is refused: leaveLongField returns no value. Halves round to
        // even (12.5 gives 12, 13.5 gives 14). A negative, or anything past 2147483647, is shown
        // as 0 rather than refused. A leading "&H" reads hexadecimal, so "&H10" gives 16. Only
        // text that does not read fully as a number, such as "12abc", is refused.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Opt>("shown");
        QTest::newRow("half goes to even below") << "12.5" << Opt("12");
        QTest::newRow("half goes to even above") << "13.5" << Opt("14");
        QTest::newRow("negative becomes 0") << "-3" << Opt("0");
        QTest::newRow("minus zero") << "-0" << Opt("0");
        QTest::newRow("empty") << "" << Opt("0");
        QTest::newRow("blanks around") << " 7 " << Opt("7");
        QTest::newRow("hexadecimal") << "&H10" << Opt("16");
        QTest::newRow("exponent") << "1.5E3" << Opt("1500");
        QTest::newRow("largest Long") << "2147483647" << Opt("2147483647");
        QTest::newRow("one above the largest") << "2147483648" << Opt("0");
        QTest::newRow("far out of range") << "1e40" << Opt("0");
        QTest::newRow("trailing letters") << "12abc" << Opt();
        QTest::newRow("letters only") << "abc" << Opt();
    }
    void longFields() {
        QFETCH(QString, typed);
        QFETCH(Opt, shown);
        // Rows whose text is refused skip the next check, so nothing is asserted about what
        // longFieldValue stores for them. For the others, "1.5E3" must store 1500 and print as the
        // shown "1500".
        QCOMPARE(DetailNumbers::leaveLongField(typed), shown);
        if (shown) // the stored value is the one shown
            QCOMPARE(QString::number(DetailNumbers::longFieldValue(typed)), *shown);
    }

    // Unlike long fields, negatives are kept ("-12.75" stays), but values out of range in either
    // direction become 0. A fraction gets a leading zero (".5" gives "0.5"), "-0" loses its sign,
    // and the value is cut to seven significant digits, so "1234567.8" is shown as "1234568".
    void singleFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Opt>("shown");
        QTest::newRow("out of range") << "1e40" << Opt("0");
        QTest::newRow("negative out of range") << "-1e40" << Opt("0");
        QTest::newRow("minus zero") << "-0" << Opt("0");
        QTest::newRow("fraction keeps its zero") << ".5" << Opt("0.5");
        QTest::newRow("negative fraction") << "-.25" << Opt("-0.25");
        QTest::newRow("negative allowed") << "-12.75" << Opt("-12.75");
        QTest::newRow("seven digits") << "1234567.8" << Opt("1234568");
        QTest::newRow("hexadecimal") << "&H10" << Opt("16");
        QTest::newRow("empty") << "" << Opt("0");
        QTest::newRow("trailing letters") << "12abc" << Opt();
    }
    void singleFields() {
        QFETCH(QString, typed);
        QFETCH(Opt, shown);
        // The second check compares the stored values rather than the texts. So the seven-digit
        // rounding must already be in the stored value: "1234567.8" and the shown "1234568" must
        // read back as equal.
        QCOMPARE(DetailNumbers::leaveSingleField(typed), shown);
        if (shown) // what is shown reads back as the value stored
            QCOMPARE(DetailNumbers::singleFieldValue(*shown), DetailNumbers::singleFieldValue(typed));
    }

    // A value outside minimum..maximum is replaced by the fallback, not clamped to the range. With
    // range 1..5 and fallback 3, both 0 and 7 give 3, while 5 is kept because the bounds are
    // inclusive. 2.5 first rounds to even, giving 2, which is in range. Empty text also gives the
    // fallback, and non-numeric text is refused.
    void boundedFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint32>("minimum");
        QTest::addColumn<qint32>("maximum");
        QTest::addColumn<qint32>("fallback");
        QTest::addColumn<Opt>("shown");
        // Using the largest qint32 as the upper bound leaves only the lower bound and overflow to
        // reject: "1e40" does not fit, so it falls back to 60 instead of being clamped.
        const qint32 max = std::numeric_limits<qint32>::max();
        QTest::newRow("counter 0") << "0" << 1 << 5 << 3 << Opt("3");
        QTest::newRow("counter 7") << "7" << 1 << 5 << 3 << Opt("3");
        QTest::newRow("counter 5") << "5" << 1 << 5 << 3 << Opt("5");
        QTest::newRow("counter 2.5 rounds to even") << "2.5" << 1 << 5 << 3 << Opt("2");
        QTest::newRow("counter empty") << "" << 1 << 5 << 3 << Opt("3");
        QTest::newRow("counter text") << "x" << 1 << 5 << 3 << Opt();
        QTest::newRow("reconnection count -2") << "-2" << 1 << max << 10 << Opt("10");
        QTest::newRow("reconnection count large") << "100000" << 1 << max << 10 << Opt("100000");
        QTest::newRow("interval 0") << "0" << 1 << max << 60 << Opt("60");
        QTest::newRow("interval overflow") << "1e40" << 1 << max << 60 << Opt("60");
    }
    void boundedFields() {
        QFETCH(QString, typed);
        QFETCH(qint32, minimum);
        QFETCH(qint32, maximum);
        QFETCH(qint32, fallback);
        QFETCH(Opt, shown);
        QCOMPARE(DetailNumbers::leaveBoundedField(typed, minimum, maximum, fallback), shown);
    }

    // absoluteLongValue never refuses its input. A leading number is read and the rest dropped
    // ("12abc" gives 12), text with no number gives 0, the sign is dropped, "-2.5" gives 2, and an
    // overflow gives 0.
    void absoluteValues_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint32>("value");
        QTest::newRow("negative") << "-25" << 25;
        QTest::newRow("rounded") << "-2.5" << 2;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("leading number") << "12abc" << 12;
        QTest::newRow("overflow") << "1e40" << 0;
        QTest::newRow("hexadecimal") << "&H10" << 16;
    }
    void absoluteValues() {
        QFETCH(QString, typed);
        QFETCH(qint32, value);
        QCOMPARE(DetailNumbers::absoluteLongValue(typed), value);
    }

    // ---- Triggers ----
    void complementaryOperators_data() {
        // The row names pair the codes: 0 ==, 1 !=, 2 <, 3 >, 4 <=, 5 >=. Any other code, such as
        // -1 or 9, is returned unchanged.
        QTest::addColumn<qint32>("condition");
        QTest::addColumn<qint32>("complement");
        QTest::newRow("== and !=") << 0 << 1;
        QTest::newRow("!= and ==") << 1 << 0;
        QTest::newRow("< and >=") << 2 << 5;
        QTest::newRow(">= and <") << 5 << 2;
        QTest::newRow("> and <=") << 3 << 4;
        QTest::newRow("<= and >") << 4 << 3;
        QTest::newRow("none") << -1 << -1;
        QTest::newRow("unknown") << 9 << 9;
    }
    // Every row is checked in both directions, so the six codes must form three swapped pairs. The
    // unknown codes pass the reverse check only because they map to themselves.
    void complementaryOperators() {
        QFETCH(qint32, condition);
        QFETCH(qint32, complement);
        QCOMPARE(DetailEnabling::complementaryOperator(condition), complement);
        // Twice is the operator itself.
        QCOMPARE(DetailEnabling::complementaryOperator(complement), condition);
    }

    // ---- Item details enabling ----
    void calculationOperands_data() {
        // The rows probe the edges of the operand table: 0 (NOP) and -1 take none, 1 through 20
        // do, 21, 27 and 28 do not, and 29 and 30 do again.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("operand");
        QTest::newRow("NOP") << 0 << false;
        QTest::newRow("+") << 1 << true;
        QTest::newRow("POW") << 20 << true;
        QTest::newRow("ABS") << 21 << false;
        QTest::newRow("DEG2RAD") << 27 << false;
        QTest::newRow("entry 28") << 28 << false;
        QTest::newRow("entry 29") << 29 << true;
        QTest::newRow("entry 30") << 30 << true;
        QTest::newRow("nothing selected") << -1 << false;
    }
    void calculationOperands() {
        QFETCH(int, index);
        QFETCH(bool, operand);
        QCOMPARE(DetailEnabling::calcTakesOperand(index), operand);
        // The flag picks which field the selection drives: false drives txtItem_1 and true drives
        // txtItem_15. A name with a leading '-' is expected in the opposite state, so a
        // calculation without an operand turns its field off.
        QCOMPARE(DetailEnabling::calcDependents(false, index), states(operand ? "txtItem_1" : "-txtItem_1"));
        QCOMPARE(DetailEnabling::calcDependents(true, index), states(operand ? "txtItem_15" : "-txtItem_15"));
    }

    // Each index names one check box and the controls it drives. Index 1 (BCD) and index 9 drive
    // nothing, so their expected state sets are empty whether the box is ticked or not.
    void itemCheckBoxes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("controls");
        QTest::newRow("masking") << 0 << "txtItem_0";
        QTest::newRow("request type (R)") << 2 << "cmbRequestType";
        QTest::newRow("deadband") << 3 << "txtItem_2 txtItem_3";
        QTest::newRow("min-max") << 4 << "txtItem_7 txtItem_8";
        QTest::newRow("chattering") << 5 << "txtItem_14";
        QTest::newRow("request type (W)") << 6 << "cmbRequestTypeW";
        QTest::newRow("BCD") << 1 << "";
        QTest::newRow("empty value") << 9 << "";
    }
    void itemCheckBoxes() {
        QFETCH(int, index);
        QFETCH(QString, controls);
        // The byte array is kept in a named variable so that the C string passed to states stays
        // valid for the duration of the call.
        const QByteArray on = controls.toLatin1();
        QCOMPARE(DetailEnabling::itemCheckDependents(index, true), states(on.constData()));
        // The unticked expectation is built by prefixing each name with '-'; the trailing space is
        // left in the string. Empty controls give an empty string, so both calls must then return
        // an empty result.
        QString off;
        for (const QString& c : controls.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            off += QLatin1Char('-') + c + QLatin1Char(' ');
        QCOMPARE(DetailEnabling::itemCheckDependents(index, false), states(off.toLatin1().constData()));
    }

    // A type of 2 is the array case, and attributes 1 and 2 are read only and write only, as the
    // row names give them. ticked sets all seven flags, including operandEnabled. clear is
    // default-constructed, and the rows treat it as every box unticked.
    void itemDetailsMode_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<qint32>("type");
        QTest::addColumn<qint32>("attribute");
        QTest::addColumn<DetailEnabling::ItemDetailsBoxes>("boxes");
        QTest::addColumn<ControlStates>("expected");
        DetailEnabling::ItemDetailsBoxes ticked;
        ticked.masking = ticked.changeType = ticked.deadBand = ticked.minMax = ticked.chattering =
            ticked.changeTypeW = ticked.operandEnabled = true;
        const DetailEnabling::ItemDetailsBoxes clear;
        // This row lists every control the window sets, so it also fixes which controls this
        // variant disables: txtItem_4 to txtItem_6, cmbDataType and txtItem_9 to txtItem_13.
        QTest::newRow("Pellor, plain, read and write, all ticked")
            << kPellor << 0 << 0 << ticked
            << states("txtItem_1 txtItem_15 chkItem_0 chkItem_1 chkItem_2 chkItem_6 chkItem_3 chkItem_4 "
                      "chkItem_5 txtItem_2 txtItem_3 txtItem_7 txtItem_8 txtItem_14 txtItem_0 cmbCalc cmbCalc2 "
                      "cmbRequestType cmbRequestTypeW chkItem_7 chkItem_8 cmbLinkProp chkItem_9 "
                      "-txtItem_4 -txtItem_5 -txtItem_6 -cmbDataType -txtItem_9 -txtItem_10 -txtItem_11 "
                      "-txtItem_12 -txtItem_13");
        // Only the write side follows the read-only attribute: chkItem_6 and cmbRequestTypeW go
        // off while the read controls stay on.
        QTest::newRow("Pellor, read only: the write side is off")
            << kPellor << 0 << 1 << ticked
            << states("-chkItem_6 -cmbRequestTypeW chkItem_2 cmbRequestType chkItem_3 cmbCalc txtItem_1");
        QTest::newRow("Pellor, write only: filters and calculations are off")
            << kPellor << 0 << 2 << ticked
            << states("-chkItem_3 -chkItem_4 -chkItem_5 -cmbCalc -cmbCalc2 -txtItem_1 -txtItem_15 -chkItem_2 "
                      "-cmbRequestType -chkItem_7 -chkItem_8 -chkItem_9 chkItem_6 cmbRequestTypeW chkItem_0 "
                      "cmbLinkProp");
        QTest::newRow("Pellor, array")
            << kPellor << 2 << 0 << ticked
            << states("-chkItem_0 -chkItem_1 -chkItem_3 -chkItem_4 -chkItem_5 -cmbCalc -cmbCalc2 -txtItem_1 "
                      "-chkItem_7 -chkItem_8 -chkItem_9 -cmbLinkProp chkItem_2 chkItem_6");
        // With every box clear, the fields they drive go off, but cmbCalc and cmbCalc2 stay on.
        // The calculation choice does not depend on the boxes; only the operand fields do.
        QTest::newRow("Pellor, boxes clear: their fields are off")
            << kPellor << 0 << 0 << clear
            << states("-txtItem_0 -txtItem_2 -txtItem_3 -txtItem_7 -txtItem_8 -txtItem_14 -cmbRequestType "
                      "-cmbRequestTypeW -txtItem_1 -txtItem_15 cmbCalc cmbCalc2");
        // Only three controls are named here, enough to show that the flag set in kKestrin does
        // not change the read-only result seen for kPellor.
        QTest::newRow("KESTRIN as Pellor") << kKestrin << 0 << 1 << ticked
                                           << states("-cmbRequestTypeW cmbRequestType cmbCalc");
        // The loop adds two rows with identical expectations, so the variants with numbers 1 and 3
        // must enable the same item controls.
        for (const auto& [name, variant] : {std::pair{"Ventor", kVentor}, std::pair{"Tovan", kTovan}}) {
            QTest::newRow(name) << variant << 0 << 0 << ticked
                                << states("txtItem_4 txtItem_5 txtItem_6 chkItem_4 cmbDataType txtItem_7 "
                                          "txtItem_8 -chkItem_0 -chkItem_3 -cmbCalc -txtItem_1 -cmbRequestType "
                                          "-txtItem_9 -chkItem_9 -cmbLinkProp");
        }
        // chkItem_4 stays on for this variant even when it is clear; only the min-max fields
        // txtItem_7 and txtItem_8 follow the box.
        QTest::newRow("Ventor, min-max clear") << kVentor << 0 << 0 << clear
                                               << states("chkItem_4 -txtItem_7 -txtItem_8");
        // This variant enables txtItem_9 to txtItem_13 and turns off the controls the Ventor row
        // enables, including chkItem_4 and cmbDataType.
        QTest::newRow("Kelvo")
            << kKelvo << 0 << 0 << ticked
            << states("txtItem_9 txtItem_10 txtItem_11 txtItem_12 txtItem_13 -txtItem_4 -chkItem_4 "
                      "-cmbDataType -txtItem_7 -chkItem_9 -cmbCalc");
    }
    void itemDetailsMode() {
        QFETCH(Variant, variant);
        QFETCH(qint32, type);
        QFETCH(qint32, attribute);
        QFETCH(DetailEnabling::ItemDetailsBoxes, boxes);
        QFETCH(ControlStates, expected);
        // The whole result is checked for its size, then narrowed with only(), so each row has to
        // list only the controls it is about. The count of 32 is expected for every variant, type
        // and attribute.
        const ControlStates all = DetailEnabling::itemDetailsMode(variant, type, attribute, boxes);
        QCOMPARE(all.size(), 32); // every control of the window has a state
        QCOMPARE(only(all, expected), expected);
    }

    // Only kPellor has attribute-dependent controls, eight of them, including the write request
    // combo. kVentor and kKelvo have none.
    void attributeControls() {
        QCOMPARE(DetailEnabling::itemDetailsAttributeControls(kPellor).size(), 8);
        QVERIFY(DetailEnabling::itemDetailsAttributeControls(kPellor).contains(QStringLiteral("cmbRequestTypeW")));
        QVERIFY(DetailEnabling::itemDetailsAttributeControls(kVentor).isEmpty());
        QVERIFY(DetailEnabling::itemDetailsAttributeControls(kKelvo).isEmpty());
    }

    // ---- Controller details enabling ----
    void triggerBranches_data() {
        // Action 4 is the file-running action, according to the row names. As the Then action it
        // enables txtTrigger_1, cmdTrigger_0 and txtTrigger_2; as the Else action it enables
        // txtTrigger_3 and cmdTrigger_1. When the box is unticked, every trigger control is off
        // whatever actions are chosen.
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("thenAction");
        QTest::addColumn<int>("elseAction");
        QTest::addColumn<ControlStates>("expected");
        QTest::newRow("Else runs a file")
            << true << 0 << 4
            << states("frameTrigger cmbTrigger_0 txtTrigger_0 -txtTrigger_1 -cmdTrigger_0 -txtTrigger_2 "
                      "txtTrigger_3 cmdTrigger_1 txtTrigger_4");
        QTest::newRow("Then runs a file")
            << true << 4 << 2 << states("txtTrigger_1 cmdTrigger_0 txtTrigger_2 -txtTrigger_3 -cmdTrigger_1");
        QTest::newRow("unticked: nothing, whatever the actions")
            << false << 4 << 4
            << states("-frameTrigger -cmbTrigger_3 -lblTrigger_2 -txtTrigger_0 -txtTrigger_1 -cmdTrigger_0 "
                      "-txtTrigger_3 -cmdTrigger_1 -txtTrigger_4");
    }
    void triggerBranches() {
        QFETCH(bool, ticked);
        QFETCH(int, thenAction);
        QFETCH(int, elseAction);
        QFETCH(ControlStates, expected);
        QCOMPARE(only(DetailEnabling::triggerDependents(ticked, thenAction, elseAction), expected), expected);
    }

    // on ticks the three boxes and sets the Else action to 4 but leaves the Then action at its
    // default, so the first row expects txtTrigger_3 on and txtTrigger_1 off. For kPellor the
    // three check boxes stay enabled even when clear; only their dependents follow them.
    void ctrlDetailsMode_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<DetailEnabling::CtrlDetailsBoxes>("boxes");
        QTest::addColumn<ControlStates>("expected");
        DetailEnabling::CtrlDetailsBoxes on;
        on.watch = on.trigger = on.reconn = true;
        on.elseAction = 4;
        DetailEnabling::CtrlDetailsBoxes off;
        QTest::newRow("Pellor, all ticked")
            << kPellor << on
            << states("chkWatch chkTrigger chkReconn txtCount cmbAction cmbTrigger_0 txtReconn_0 "
                      "txtReconn_1 -txtTrigger_1 txtTrigger_3");
        QTest::newRow("Pellor, all clear")
            << kPellor << off
            << states("chkWatch chkTrigger chkReconn -txtCount -cmbTrigger_0 -txtReconn_0");
        // For these two variants every watch, trigger and reconnection control is off, even though
        // all the boxes are ticked.
        for (const auto& [name, variant] : {std::pair{"Ventor", kVentor}, std::pair{"Kelvo", kKelvo}})
            QTest::newRow(name) << variant << on
                                << states("-chkWatch -chkTrigger -chkReconn -txtCount -cmbAction -cmbTrigger_0 "
                                          "-txtTrigger_3 -lblTrigger_0 -frameTrigger -txtReconn_0 -txtReconn_1");
        QTest::newRow("Tovan: reconnection untouched")
            << kTovan << on << states("-chkWatch -chkTrigger -txtCount -cmbTrigger_0 -txtTrigger_3");
    }
    void ctrlDetailsMode() {
        QFETCH(Variant, variant);
        QFETCH(DetailEnabling::CtrlDetailsBoxes, boxes);
        QFETCH(ControlStates, expected);
        // The second argument is passed as 0 in every row.
        const ControlStates all = DetailEnabling::ctrlDetailsMode(variant, 0, boxes);
        QCOMPARE(only(all, expected), expected);
        // For number 3, the reconnection controls must be missing from the result entirely, not
        // just set off, so the window keeps whatever state they already have. "framReconn" is
        // checked under that exact name.
        if (variant.number == 3)
            for (const char* kept : {"chkReconn", "txtReconn_0", "txtReconn_1", "framReconn"})
                QVERIFY2(!all.contains(QString::fromLatin1(kept)), kept);
    }

    // Editing is allowed only for the two variants with number 0, whatever their flag; numbers 1,
    // 2 and 3 are read-only.
    void scriptEditable() {
        QVERIFY(DetailEnabling::scriptEditable(kPellor));
        QVERIFY(DetailEnabling::scriptEditable(kKestrin));
        QVERIFY(!DetailEnabling::scriptEditable(kVentor));
        QVERIFY(!DetailEnabling::scriptEditable(kKelvo));
        QVERIFY(!DetailEnabling::scriptEditable(kTovan));
    }

    // ---- Connection strings ----
    void buildConnectionString_data() {
        // The six boxes map in order to Data Source, Initial Catalog, User ID, Password and
        // Extended Properties, and the sixth is misc text appended as it stands. Empty parts are
        // left out, the rest are joined by ';' with no trailing one, and Provider comes first when
        // given. Values are not quoted, so a value containing ';' must already carry its quotes.
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("built");
        QTest::newRow("SQL server")
            << "SQLOLEDB.1" << QStringList{"srv", "db", "dbuser", "", "", "Timeout=30"}
            << "Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=db;User ID=dbuser;Timeout=30";
        QTest::newRow("no provider") << "" << QStringList{"c:\\h.mdb", "", "", "pw", "", ""}
                                     << "Data Source=c:\\h.mdb;Password=pw";
        QTest::newRow("misc only") << "" << QStringList{"", "", "", "", "", "a=b"} << "a=b";
        QTest::newRow("nothing") << "" << QStringList{"", "", "", "", "", ""} << "";
        QTest::newRow("quotes kept as typed")
            << "Microsoft.Jet.OLEDB.4.0" << QStringList{"", "", "", "", "\"Excel 8.0;HDR=Yes\"", ""}
            << "Provider=Microsoft.Jet.OLEDB.4.0;Extended Properties=\"Excel 8.0;HDR=Yes\"";
    }
    void buildConnectionString() {
        QFETCH(QString, provider);
        QFETCH(QStringList, boxes);
        QFETCH(QString, built);
        ConnectionString::Boxes b;
        // Each row must supply exactly six entries, because the loop indexes the list without
        // checking its length.
        for (int i = 0; i < 6; ++i)
            b[size_t(i)] = boxes[i];
        QCOMPARE(ConnectionString::BuildConnectionString(provider, b), built);
    }

    // Keys are matched ignoring case and after trimming, but values keep their blanks. The first
    // match wins. An unquoted value loses any '=' inside it ("a=b" gives "ab"). A quoted value is
    // returned with its quotes, ';' and '='. An unbalanced quote runs to the end and hides every
    // later key. A missing key, an empty value or a key without '=' all give an empty string.
    void getOptionValue_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        const QString sql = "Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=db;User ID=dbuser;Timeout=30";
        QTest::newRow("first key") << sql << "Provider" << "SQLOLEDB.1";
        QTest::newRow("last key") << sql << "Timeout" << "30";
        QTest::newRow("keys ignore case") << sql << "data source" << "srv";
        QTest::newRow("keys are trimmed") << " Data Source =srv;x=1" << "Data Source" << "srv";
        QTest::newRow("values are not trimmed") << "User ID= a b ;x=1" << "User ID" << " a b ";
        QTest::newRow("missing key") << sql << "Password" << "";
        QTest::newRow("empty value") << "Password=;User ID=u" << "Password" << "";
        QTest::newRow("first match wins") << "User ID=a;User ID=b" << "User ID" << "a";
        QTest::newRow("= inside an unquoted value is dropped") << "Extended Properties=a=b" << "Extended Properties"
                                                                << "ab";
        QTest::newRow("quoted value keeps ; and =")
            << "Provider=P;Extended Properties=\"Excel 8.0;HDR=Yes\";Persist=1" << "Extended Properties"
            << "\"Excel 8.0;HDR=Yes\"";
        QTest::newRow("after a quoted value") << "Extended Properties=\"a;b\";Persist=1" << "Persist" << "1";
        QTest::newRow("unbalanced quote runs to the end")
            << "Extended Properties=\"a;b;Persist=1" << "Extended Properties" << "\"a;b;Persist=1";
        QTest::newRow("unbalanced quote hides later keys") << "Data Source=\"x;User ID=u" << "User ID" << "";
        QTest::newRow("empty source") << "" << "Provider" << "";
        QTest::newRow("ends with ;") << "a=1;" << "b" << "";
        QTest::newRow("ends with =") << "a=1;b=" << "b" << "";
        // With an empty name, the last segment without '=' is matched and comes back trimmed, as
        // "tail".
        QTest::newRow("empty name, last segment without =") << "a=1; tail " << "" << "tail";
        QTest::newRow("key without value") << "a=1;b" << "b" << "";
    }
    void getOptionValue() {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(ConnectionString::GetOptionValue(source, name), value);
    }

    // Only the text after the last known key's segment is returned, trimmed. Text before a known
    // key is dropped, and with no known key the whole trimmed source comes back. Here keys are
    // case-sensitive, unlike in GetOptionValue, and quotes are not honoured, so a ';' inside a
    // quoted value splits it and leaves "HDR=Yes\"".
    void getMiscOptions_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("misc");
        QTest::newRow("after the last known key")
            << "Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=db;User ID=dbuser;Timeout=30" << "Timeout=30";
        QTest::newRow("several unknown keys") << "Provider=P;Data Source=s; a=1;b=2 " << "a=1;b=2";
        QTest::newRow("nothing after the last key") << "Provider=P;Data Source=s" << "";
        QTest::newRow("no known key") << " Timeout=30 " << "Timeout=30";
        QTest::newRow("text before a known key is dropped") << "x=1;Data Source=s;y=2" << "y=2";
        QTest::newRow("quoted ; splits the misc text")
            << "Provider=P;Extended Properties=\"Excel 8.0;HDR=Yes\"" << "HDR=Yes\"";
        QTest::newRow("keys are case-sensitive here") << "provider=P;x=1" << "provider=P;x=1";
        QTest::newRow("empty") << "" << "";
    }
    void getMiscOptions() {
        QFETCH(QString, source);
        QFETCH(QString, misc);
        QCOMPARE(ConnectionString::GetMiscOptions(source), misc);
    }

    // Splitting a built string must give back the provider and all six boxes. The misc text
    // "Timeout=30" returns to the sixth box because Timeout is not one of the keys the builder
    // writes.
    void buildAndSplitAgree() {
        const QString built =
            ConnectionString::BuildConnectionString("SQLOLEDB.1", {"srv", "db", "dbuser", "", "", "Timeout=30"});
        const ConnectionString::Split s = ConnectionString::split(built);
        QCOMPARE(s.provider, QStringLiteral("SQLOLEDB.1"));
        QCOMPARE(s.boxes, (ConnectionString::Boxes{"srv", "db", "dbuser", "", "", "Timeout=30"}));
    }

    void longStrings() {
        // 100 KB values are read whole, and a string made of separators only gives nothing.
        const QString big(100 * 1024, QLatin1Char('x'));
        // The quoted value holds no ';', so both 100 KB values are single segments. The second has
        // no quotes and is matched in full.
        const QString source = QStringLiteral("Provider=P;Extended Properties=\"") + big +
                               QStringLiteral("\";Data Source=") + big;
        QCOMPARE(ConnectionString::GetOptionValue(source, u"Data Source"), big);
        // The quoted value is returned with its two quote characters, hence the extra 2.
        QCOMPARE(ConnectionString::GetOptionValue(source, u"Extended Properties").size(), big.size() + 2);
        const QString separators(100 * 1024, QLatin1Char(';'));
        QCOMPARE(ConnectionString::GetOptionValue(separators, u"Provider"), QString());
        // A string of separators alone has no known key, so the misc text is the whole string;
        // trimming removes blanks only, so the semicolons stay.
        QCOMPARE(ConnectionString::GetMiscOptions(separators), separators);
    }

    // Only ';' and '=' count as delimiters. A backslash, as in a server\instance name, does not.
    void connDelimiters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("delimiter");
        QTest::newRow("plain") << "srv\\db" << false;
        QTest::newRow("semicolon") << "srv;x" << true;
        QTest::newRow("equals") << "a=b" << true;
        QTest::newRow("empty") << "" << false;
    }
    void connDelimiters() {
        QFETCH(QString, text);
        QFETCH(bool, delimiter);
        QCOMPARE(ConnectionString::HasConnDelimiter(text), delimiter);
    }

    // ---- UPnP description ----
    void descriptionCells_data() {
        // Up to 255 characters fit in a cell, 0 included; 256 or more do not.
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("255") << 255 << true;
        QTest::newRow("256") << 256 << false;
        QTest::newRow("300") << 300 << false;
    }
    void descriptionCells() {
        QFETCH(int, length);
        QFETCH(bool, fits);
        QCOMPARE(UpnpDescription::fitsCell(QString(length, QLatin1Char('a'))), fits);
    }

    // ---- Script text ----
    void keywordFile() {
        // Lines starting with ';' or '#', even after blanks, are remarks. Words split on spaces,
        // tabs and CR, are lowercased, and repeats are dropped keeping the first place, so "Sub",
        // "sub", "DIM" and "Dim" give just "sub" and "dim" in order. Empty input gives an empty
        // list.
        const QString file = QStringLiteral("; remark\n  # another remark\nSub End\tFunction\r\n\nsub DIM  Dim\n");
        QCOMPARE(ScriptText::parseKeywordFile(file),
                 (QStringList{"sub", "end", "function", "dim"}));
        QVERIFY(ScriptText::parseKeywordFile(QString()).isEmpty());
    }

    void comments_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("commented");
        QTest::addColumn<QString>("uncommented");
        // commentLine always puts one quote at column 0, even before blanks. uncommentLine removes
        // only the first quote after any leading blanks and keeps the blanks, so "\t' x = 1"
        // becomes "\t x = 1". A quote after code is left alone.
        QTest::newRow("code") << "\tx = 1" << "'\tx = 1" << "\tx = 1";
        QTest::newRow("comment after blanks") << "\t' x = 1" << "'\t' x = 1" << "\t x = 1";
        QTest::newRow("two marks: one goes") << "''x" << "'''x" << "'x";
        QTest::newRow("mark inside the line stays") << "x = 1 ' note" << "'x = 1 ' note" << "x = 1 ' note";
        QTest::newRow("empty") << "" << "'" << "";
    }
    void comments() {
        QFETCH(QString, line);
        QFETCH(QString, commented);
        QFETCH(QString, uncommented);
        QCOMPARE(ScriptText::commentLine(line), commented);
        QCOMPARE(ScriptText::uncommentLine(line), uncommented);
        // The round trip must restore every line. The mark added at column 0 is the first quote
        // after no blanks, so uncommenting removes just that mark.
        QCOMPARE(ScriptText::uncommentLine(ScriptText::commentLine(line)), line);
    }

    // Without a selection, the caret's line is both first and last. A selection ending at index 0
    // of a later line leaves that line out (1..3 at index 0 gives 1..2). One that starts and ends
    // on the same line keeps it, even at index 0.
    void selectedLines_data() {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<int>("lineFrom");
        QTest::addColumn<int>("lineTo");
        QTest::addColumn<int>("indexTo");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("no selection: the caret's line") << false << 0 << 0 << 0 << 3 << 3 << 3;
        QTest::newRow("within one line") << true << 2 << 2 << 5 << 2 << 2 << 2;
        QTest::newRow("across lines") << true << 1 << 3 << 2 << 3 << 1 << 3;
        QTest::newRow("ending at a line start") << true << 1 << 3 << 0 << 3 << 1 << 2;
        QTest::newRow("empty line selected at its start") << true << 2 << 2 << 0 << 2 << 2 << 2;
    }
    void selectedLines() {
        QFETCH(bool, selection);
        QFETCH(int, lineFrom);
        QFETCH(int, lineTo);
        QFETCH(int, indexTo);
        QFETCH(int, caretLine);
        QFETCH(int, first);
        QFETCH(int, last);
        QCOMPARE(ScriptText::selectedLines(selection, lineFrom, lineTo, indexTo, caretLine),
                 (ScriptText::LineRange{first, last}));
    }
};

// Runs every private slot of the test object, each _data slot before its test, and returns what
// QTest::qExec returns, which is non-zero when any test fails.
int runDetailRulesTests(int argc, char** argv) {
    TestDetailRules test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DetailRules.moc"
