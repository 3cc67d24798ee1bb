/*
 * Edits the detail fields of one item in four group boxes and reports which of them changed.
 * PrintWorkingItemDetailsData fills the boxes from an item, or from a default one. It then replays
 * the check box and calculation rules so the enabling matches the values, and records values() as
 * the baseline. SetWorkingItemDetailsData later returns only the fields that differ from that
 * baseline. Enabling is computed by DetailEnabling and applied by object name, so the names given
 * in build must stay as they are. OK, Escape and the close box all end in QDialog::accept, and
 * only after validateForClose passes the numeric boxes.
 */
#include "gui/dialogs/frmItemDetails.h"

#include "core/document/DetailValues.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "core/rules/DetailEnabling.h"
#include "core/rules/DetailNumbers.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/LeaveCheck.h"
#include "gui/widgets/PageControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

namespace {
// text ids: 216, 274-312, 314-344, 430-433
constexpr int kTitle = 216;
// The lists read consecutive text ids from these starts: 274 to 286 for reading request types, 287
// to 299 for writing ones and 300 to 312 for data types (kTypeCount entries each), 314 to 344 for
// the first calculation list (31 entries) and 430 to 433 for the linked-item property.
constexpr int kRequestTypeFirst = 274;
constexpr int kRequestTypeWFirst = 287;
constexpr int kDataTypeFirst = 300;
constexpr int kCalcFirst = 314;
constexpr int kLinkPropFirst = 430;
constexpr int kTypeCount = 13;

// The calculation operators of both stages; the first stage has three more (ids 342 to 344).
const char* const kCalcEntries[] = {"(NOP)", "+",   "-",   "*",    "/",       "MOD",    "AND",
                                    "OR",    "XOR", "<<",  ">>",   "=",       "<>",     "<=",
                                    "<",     ">=",  ">",   "CAT",  "IDIV",    "IMP",    "POW",
                                    "ABS",   "FIX", "INT", "NEG",  "NOT",     "RAD2DEG", "DEG2RAD"};

// Sets how a text box is parsed and checked: Long boxes (0 mask, 4 BLOB size, 14 chattering
// maximum) as whole numbers, Single boxes (deadband, min-max and allowed-value limits) as floats.
enum class Kind { Long, Single, Text };
Kind kindOf(int index) {
    switch (index) {
    case 0: case 4: case 14: return Kind::Long;
    case 2: case 3: case 7: case 8: case 9: case 10: case 11: return Kind::Single;
    // Indices 1, 5, 6, 12, 13 and 15 fall here and get no numeric check, as would any index
    // outside 0 to 15.
    default: return Kind::Text;
    }
}
} // namespace

frmItemDetails::frmItemDetails(const modLocale& locale, PageEnabling::Variant variant, QWidget* parent)
    : QDialog(parent), m_locale(locale), m_variant(variant) {
    setObjectName(QStringLiteral("frmItemDetails"));
    setWindowTitle(QStringLiteral("Item Details [xxx - yyy]#9000"));
    // The controls must exist before LocalizeForm walks the form; the lists are filled after it
    // and take their entries straight from the locale.
    build();
    LocalizeForm(m_locale, this);
    fillLists();
    // The request type lists are named by the check box in front of them.
    cmbRequestType->setAccessibleName(AccessibleNames::fromCaption(chkItem[2]->text()));
    cmbRequestTypeW->setAccessibleName(AccessibleNames::fromCaption(chkItem[6]->text()));
    AccessibleNames::nameControls(this);
    // Only the Long and Single boxes get a check when the focus leaves them; the operand, BLOB,
    // unit, list and default boxes accept any text.
    for (int i = 0; i < 16; ++i) {
        if (kindOf(i) == Kind::Long)
            new LeaveCheck(txtItem[i], [](const QString& t) { return DetailNumbers::leaveLongField(t); });
        else if (kindOf(i) == Kind::Single)
            new LeaveCheck(txtItem[i], [](const QString& t) { return DetailNumbers::leaveSingleField(t); });
    }
    // Each toggle, whether by the user or by setChecked during a print, re-applies that box's
    // enabling rule; the captured index lets one slot serve all ten boxes.
    for (int i = 0; i < 10; ++i)
        connect(chkItem[i], &QCheckBox::toggled, this, [this, i] { chkItem_Click(i); });
    connect(cmbCalc, &QComboBox::currentIndexChanged, this, &frmItemDetails::cmbCalc_Click);
    connect(cmbCalc2, &QComboBox::currentIndexChanged, this, &frmItemDetails::cmbCalc2_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmItemDetails::accept);
    // Shows a default item at once, so m_printed holds a baseline even before the item page prints
    // a real item.
    PrintWorkingItemDetailsData(nullptr);
}

void frmItemDetails::build() {
    using namespace PageControls;
    // The pointers start null; the text helper fills each slot as its box is created, and all
    // sixteen indices are created below.
    for (int i = 0; i < 16; ++i)
        txtItem[i] = nullptr;
    // Each helper stores the control under its index and gives it the object name with that index
    // ("txtItem_3" for txtItem[3]), which is how the enabling rules address it.
    auto text = [this](int i) {
        txtItem[i] = textBox(QStringLiteral("txtItem_%1").arg(i), this);
        return txtItem[i];
    };
    auto check = [this](int i, const char* caption) {
        chkItem[i] = checkBox(QStringLiteral("chkItem_%1").arg(i), caption, this);
        return chkItem[i];
    };
    auto tip = [](QWidget* w, const char* t) { w->setToolTip(QString::fromUtf8(t)); };

    // In the filtering box, each check box governs the boxes on its row: deadband with 2 and 3,
    // min-max with 7 and 8, chattering with 14.
    fraFiltering = new QGroupBox(QStringLiteral("Data Filtering#9016"), this);
    fraFiltering->setObjectName(QStringLiteral("fraFiltering"));
    auto* filtering = new QGridLayout(fraFiltering);
    filtering->addWidget(check(3, "Deadband : #9024"), 0, 0);
    filtering->addWidget(text(2), 0, 1);
    filtering->addWidget(text(3), 0, 2);
    tip(txtItem[2], "Min. (VT_R4)#9021");
    tip(txtItem[3], "Max. (VT_R4)#9020");
    filtering->addWidget(check(4, "Min-Max : #9023"), 1, 0);
    filtering->addWidget(text(7), 1, 1);
    filtering->addWidget(text(8), 1, 2);
    tip(txtItem[7], "Min. (VT_R4)#9018");
    tip(txtItem[8], "Max. (VT_R4)#9019");
    filtering->addWidget(check(5, "Chattering : #9022"), 2, 0);
    filtering->addWidget(text(14), 2, 1);
    tip(txtItem[14], "Max (VT_I4)#9017");
    // The empty row below the last one takes the spare height, so the rows stay packed at the top.
    filtering->setRowStretch(3, 1);

    fraConversion = new QGroupBox(QStringLiteral("Data Conversion#9025"), this);
    fraConversion->setObjectName(QStringLiteral("fraConversion"));
    auto* conversion = new QGridLayout(fraConversion);
    // The two calculation stages sit on rows 2 and 3, each list followed by its operand box (1 for
    // the first stage, 15 for the second).
    conversion->addWidget(check(0, "Masking : #9030"), 0, 0);
    conversion->addWidget(text(0), 0, 1);
    tip(txtItem[0], "Mask Data (VT_I4)#9026");
    conversion->addWidget(check(1, "BCD : #9031"), 1, 0);
    cmbCalc = dropDown(QStringLiteral("cmbCalc"), this);
    conversion->addWidget(labelFor(cmbCalc, "Calculation : #9032"), 2, 0);
    conversion->addWidget(cmbCalc, 2, 1);
    conversion->addWidget(text(1), 2, 2);
    tip(txtItem[1], "[<Controller Name>\\]<Item Name> | #<Numeric>#9027");
    cmbCalc2 = dropDown(QStringLiteral("cmbCalc2"), this);
    conversion->addWidget(cmbCalc2, 3, 1);
    conversion->addWidget(text(15), 3, 2);
    tip(txtItem[15], "[<Controller Name>\\]<Item Name> | #<Numeric>#9027");
    conversion->addWidget(check(2, "Request Type (R) : #9029"), 4, 0);
    cmbRequestType = dropDown(QStringLiteral("cmbRequestType"), this);
    conversion->addWidget(cmbRequestType, 4, 1);
    conversion->addWidget(check(6, "Request Type (W) : #9028"), 5, 0);
    cmbRequestTypeW = dropDown(QStringLiteral("cmbRequestTypeW"), this);
    conversion->addWidget(cmbRequestTypeW, 5, 1);
    conversion->setColumnStretch(2, 1);
    // The operands name an item: room for a controller and an item name.
    for (int i : {1, 15})
        txtItem[i]->setMinimumWidth(txtItem[i]->fontMetrics().averageCharWidth() * 18);

    fraItemInof = new QGroupBox(QStringLiteral("Misc.#9008"), this);
    fraItemInof->setObjectName(QStringLiteral("fraItemInof"));
    auto* misc = new QGridLayout(fraItemInof);
    cmbDataType = dropDown(QStringLiteral("cmbDataType"), this);
    misc->addWidget(labelFor(cmbDataType, "Data Type : #9015"), 0, 0);
    misc->addWidget(cmbDataType, 0, 1, 1, 2);
    // The box is created first so the label can be tied to it before it is placed.
    text(4);
    misc->addWidget(labelFor(txtItem[4], "BLOB : #9014"), 1, 0);
    misc->addWidget(txtItem[4], 1, 1);
    misc->addWidget(text(5), 1, 2);
    tip(txtItem[4], "BLOB Size (VT_I4)#9010");
    tip(txtItem[5], "BLOB#9009");
    text(6);
    misc->addWidget(labelFor(txtItem[6], "EU Unit : #9013"), 2, 0);
    misc->addWidget(txtItem[6], 2, 1, 1, 2);
    misc->addWidget(check(7, "Compare Arrays : #9012"), 3, 0, 1, 3);
    misc->addWidget(check(8, "Extract Linking : #9011"), 4, 0, 1, 3);
    cmbLinkProp = dropDown(QStringLiteral("cmbLinkProp"), this);
    misc->addWidget(labelFor(cmbLinkProp, "Property of Linked item : #9034"), 5, 0);
    misc->addWidget(cmbLinkProp, 5, 1, 1, 2);

    fraAllowed = new QGroupBox(QStringLiteral("Allowed Value#9001"), this);
    fraAllowed->setObjectName(QStringLiteral("fraAllowed"));
    auto* allowed = new QGridLayout(fraAllowed);
    text(9);
    allowed->addWidget(labelFor(txtItem[9], "Min-Max-Step : #9006"), 0, 0);
    allowed->addWidget(txtItem[9], 0, 1);
    allowed->addWidget(text(10), 0, 2);
    allowed->addWidget(text(11), 0, 3);
    tip(txtItem[9], "Min. (VT_R4)#9003");
    tip(txtItem[10], "Max. (VT_R4)#9004");
    tip(txtItem[11], "Step. (VT_R4)#9002");
    text(12);
    allowed->addWidget(labelFor(txtItem[12], "List : #9005"), 1, 0);
    allowed->addWidget(txtItem[12], 1, 1, 1, 3);
    text(13);
    allowed->addWidget(labelFor(txtItem[13], "Default Value : #9007"), 2, 0);
    allowed->addWidget(txtItem[13], 2, 1, 1, 3);
    allowed->addWidget(check(9, "Enable VT_EMPTY : #3033"), 3, 0, 1, 4);
    allowed->setRowStretch(4, 1);

    cmdOK = button(QStringLiteral("cmdOK"), "OK#9033", this);
    cmdOK->setDefault(true);

    auto* frames = new QGridLayout;
    frames->addWidget(fraFiltering, 0, 0);
    frames->addWidget(fraConversion, 0, 1);
    frames->addWidget(fraItemInof, 1, 0);
    frames->addWidget(fraAllowed, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // SetMinimumSize keeps the window at least as large as the layout needs, so the group boxes
    // are never squeezed below their contents.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

void frmItemDetails::fillLists() {
    // Clears the list and adds one locale string per id from first up to first + count - 1;
    // cmbLinkProp, for example, gets ids 430, 431, 432 and 433.
    const auto texts = [this](QComboBox* box, int first, int count) {
        box->clear();
        for (int id = first; id < first + count; ++id)
            box->addItem(m_locale.GetString(id));
    };
    texts(cmbRequestType, kRequestTypeFirst, kTypeCount);
    texts(cmbRequestTypeW, kRequestTypeWFirst, kTypeCount);
    texts(cmbDataType, kDataTypeFirst, kTypeCount);
    texts(cmbCalc, kCalcFirst, 31);
    texts(cmbLinkProp, kLinkPropFirst, 4);
    // The second stage keeps the operators as written: they are not language texts.
    cmbCalc2->clear();
    // cmbCalc2 thus holds these 28 entries against the 31 of cmbCalc.
    for (const char* entry : kCalcEntries)
        cmbCalc2->addItem(QString::fromLatin1(entry));
}

void frmItemDetails::applyStates(const ControlStates& states) {
    // ControlStates maps object names to enabled states, and PageControls applies them to this
    // window.
    PageControls::applyStates(this, states);
}

void frmItemDetails::chkItem_Click(int index) {
    // Indices outside 0 to 9 are ignored, since chkItem has ten entries.
    if (index >= 0 && index < 10)
        applyStates(DetailEnabling::itemCheckDependents(index, chkItem[index]->isChecked()));
}

void frmItemDetails::cmbCalc_Click() {
    // false selects the first-stage rule, and true in cmbCalc2_Click the second; both pass the
    // current index, which is -1 when the list is empty.
    applyStates(DetailEnabling::calcDependents(false, cmbCalc->currentIndex()));
    // The tooltip shows the selected entry's full text.
    cmbCalc->setToolTip(cmbCalc->currentText());
}

void frmItemDetails::cmbCalc2_Click() {
    applyStates(DetailEnabling::calcDependents(true, cmbCalc2->currentIndex()));
    cmbCalc2->setToolTip(cmbCalc2->currentText());
}

void frmItemDetails::PrintWorkingItemDetailsData(const clsPellorItem* item) {
    // A default-constructed item is used when item is null, so every box gets a defined value.
    clsPellorItem fresh;
    const clsPellorItem& it = item ? *item : fresh;
    const auto single = [](float v) { return DetailNumbers::singleText(v); };
    // setChecked emits toggled only when the state changes, so the rule is also called explicitly;
    // for a changed state it therefore runs twice.
    const auto tick = [this](int i, bool on) {
        chkItem[i]->setChecked(on);
        chkItem_Click(i); // also when the state does not change
    };
    // Each filter's limits are written before its check box is ticked, so its enabling rule runs
    // with the values already in place.
    txtItem[2]->setText(single(it.m_fDeadBandMin));
    txtItem[3]->setText(single(it.m_fDeadBandMax));
    tick(3, it.m_bDeadBand);
    txtItem[7]->setText(single(it.m_fMin));
    txtItem[8]->setText(single(it.m_fMax));
    tick(4, it.m_bMinMax);
    txtItem[14]->setText(QString::number(it.m_lChatMax));
    tick(5, it.m_bChatEnabled);
    txtItem[0]->setText(QString::number(it.m_lMask));
    txtItem[1]->setText(it.m_str2ndItem);
    PageControls::selectEntry(cmbCalc, it.m_lCalcIndex);
    txtItem[15]->setText(it.m_str3rdItem);
    PageControls::selectEntry(cmbCalc2, it.m_lCalcIndex2);
    // These four are set without tick: a changed state still fires the rule through toggled, and
    // boxes 0, 2 and 6 get an explicit call below once their lists are selected.
    chkItem[0]->setChecked(it.m_bMaskEnabled);
    chkItem[1]->setChecked(it.m_bBCD);
    chkItem[2]->setChecked(it.m_bChangeType);
    PageControls::selectEntry(cmbRequestType, it.m_lRequestType);
    chkItem[6]->setChecked(it.m_bChangeTypeW);
    PageControls::selectEntry(cmbRequestTypeW, it.m_lRequestTypeW);
    // Replays the masking rule and both request-type rules after the request-type lists hold their
    // values, even where setChecked changed nothing.
    chkItem_Click(0);
    chkItem_Click(2);
    chkItem_Click(6);
    PageControls::selectEntry(cmbDataType, it.m_lDataType);
    txtItem[4]->setText(QString::number(it.m_lBLOBSize));
    txtItem[5]->setText(it.m_strBLOB);
    txtItem[6]->setText(it.m_strEUUnit);
    // Boxes 7, 8 and 9 get no explicit call; their rules run only when setChecked changes their
    // state.
    chkItem[7]->setChecked(it.m_bCompArrays);
    chkItem[8]->setChecked(it.m_bExtrLink);
    PageControls::selectEntry(cmbLinkProp, it.m_lLinkProp);
    txtItem[9]->setText(single(it.m_fAllowedMin));
    txtItem[10]->setText(single(it.m_fAllowedMax));
    txtItem[11]->setText(single(it.m_fAllowedStep));
    txtItem[12]->setText(it.m_strAllowedList);
    txtItem[13]->setText(it.m_strDefaultValue);
    chkItem[9]->setChecked(it.m_bUseEmpty);
    // selectEntry may leave the index unchanged and so fire no currentIndexChanged; the two
    // calculation rules are therefore applied here, last, after every check box rule.
    cmbCalc_Click();
    cmbCalc2_Click();
    // The baseline is read back from the boxes rather than taken from the item, so a value the
    // boxes show differently, such as a trimmed operand, does not count as an edit later.
    m_printed = values();
}

std::vector<SetObjectFields::Value> frmItemDetails::values() const {
    // Numeric boxes are converted by DetailNumbers, check boxes give a bool, lists give their
    // qint32 current index (-1 when none is selected) and text boxes give their text as written.
    const auto single = [this](int i) { return Variant(DetailNumbers::singleFieldValue(txtItem[i]->text())); };
    const auto number = [this](int i) { return Variant(DetailNumbers::longFieldValue(txtItem[i]->text())); };
    const auto ticked = [this](int i) { return Variant(chkItem[i]->isChecked()); };
    const auto index = [](const QComboBox* box) { return Variant(qint32(box->currentIndex())); };
    const auto text = [this](int i) { return Variant(txtItem[i]->text()); };
    // Only the two operands are trimmed; the BLOB, unit, list and default texts keep any
    // surrounding spaces.
    return {
        {"m_bDeadBand", ticked(3)},
        {"m_fDeadBandMin", single(2)},
        {"m_fDeadBandMax", single(3)},
        {"m_bMinMax", ticked(4)},
        {"m_fMin", single(7)},
        {"m_fMax", single(8)},
        {"m_bChatEnabled", ticked(5)},
        {"m_lChatMax", number(14)},
        {"m_bMaskEnabled", ticked(0)},
        {"m_lMask", number(0)},
        {"m_bBCD", ticked(1)},
        {"m_lCalcIndex", index(cmbCalc)},
        {"m_str2ndItem", Variant(txtItem[1]->text().trimmed())},
        {"m_lCalcIndex2", index(cmbCalc2)},
        {"m_str3rdItem", Variant(txtItem[15]->text().trimmed())},
        {"m_bChangeType", ticked(2)},
        {"m_lRequestType", index(cmbRequestType)},
        {"m_bChangeTypeW", ticked(6)},
        {"m_lRequestTypeW", index(cmbRequestTypeW)},
        {"m_lDataType", index(cmbDataType)},
        {"m_lBLOBSize", number(4)},
        {"m_strBLOB", text(5)},
        {"m_strEUUnit", text(6)},
        {"m_bCompArrays", ticked(7)},
        {"m_bExtrLink", ticked(8)},
        {"m_lLinkProp", index(cmbLinkProp)},
        {"m_fAllowedMin", single(9)},
        {"m_fAllowedMax", single(10)},
        {"m_fAllowedStep", single(11)},
        {"m_strAllowedList", text(12)},
        {"m_strDefaultValue", text(13)},
        {"m_bUseEmpty", ticked(9)},
    };
}

std::vector<SetObjectFields::Value> frmItemDetails::SetWorkingItemDetailsData() const {
    // Hands the current values and the baseline of the last print to DetailValues::edited, which
    // picks the changed members.
    return DetailValues::edited(values(), m_printed);
}

void frmItemDetails::SetModeEnableItemDetails(qint32 lItemType, qint32 attribute) {
    // Besides the type and attribute, the mode rule gets the current state of six filter and
    // conversion boxes and whether the first operand box is enabled, which the last calculation
    // rule decided.
    DetailEnabling::ItemDetailsBoxes boxes;
    boxes.masking = chkItem[0]->isChecked();
    boxes.changeType = chkItem[2]->isChecked();
    boxes.deadBand = chkItem[3]->isChecked();
    boxes.minMax = chkItem[4]->isChecked();
    boxes.chattering = chkItem[5]->isChecked();
    boxes.changeTypeW = chkItem[6]->isChecked();
    boxes.operandEnabled = txtItem[1]->isEnabled();
    applyStates(DetailEnabling::itemDetailsMode(m_variant, lItemType, attribute, boxes));
}

void frmItemDetails::EnabledControl(bool bSet) {
    ControlStates states;
    // Every control the variant lists gets the same state; all other controls are left as they
    // are.
    for (const QString& name : DetailEnabling::itemDetailsAttributeControls(m_variant))
        states.insert(name, bSet);
    applyStates(states);
}

bool frmItemDetails::leaveField(int index) {
    // An index outside the sixteen boxes refuses nothing.
    if (index < 0 || index >= 16)
        return true;
    return LeaveCheck::runOn(txtItem[index]);
}

bool frmItemDetails::validateForClose() {
    // An empty or blank box passes; anything else must pass the float check, which here is applied
    // to the Long boxes 0, 4 and 14 as well.
    const auto numeric = [this](int i) {
        const QString t = txtItem[i]->text();
        return t.trimmed().isEmpty() || DetailNumbers::leaveSingleField(t).has_value();
    };
    // Boxes under an unticked filter or unticked masking are skipped, while 4, 9, 10 and 11 are
    // always checked; with deadband and masking ticked, for example, the order is 2, 3, 0, 4, 9,
    // 10, 11.
    std::vector<int> order;
    if (chkItem[3]->isChecked())
        order.insert(order.end(), {2, 3});
    if (chkItem[4]->isChecked())
        order.insert(order.end(), {7, 8});
    if (chkItem[5]->isChecked())
        order.push_back(14);
    if (chkItem[0]->isChecked())
        order.push_back(0);
    order.insert(order.end(), {4, 9, 10, 11});
    for (int i : order) {
        if (!numeric(i)) {
            // Only the first bad box in that order gets the focus, with its text selected for
            // retyping.
            txtItem[i]->setFocus(Qt::OtherFocusReason);
            txtItem[i]->selectAll();
            return false;
        }
    }
    return true;
}

void frmItemDetails::accept() {
    // A failed validation keeps the window open with the focus on the bad box.
    if (validateForClose())
        QDialog::accept();
}

bool frmItemDetails::closeRequested() {
    // The close box: the numeric boxes are put right first (a bad one keeps its text).
    for (int i : {2, 3, 7, 8, 14, 9, 10, 11, 4}) {
        // When the leave check returns a text, the box shows that text; when it returns none, the
        // text stays and validateForClose below stops on it.
        if (const auto shown = kindOf(i) == Kind::Long ? DetailNumbers::leaveLongField(txtItem[i]->text())
                                                       : DetailNumbers::leaveSingleField(txtItem[i]->text()))
            txtItem[i]->setText(*shown);
    }
    return validateForClose();
}

// Ending with accept rather than reject gives the dialog an Accepted result for Escape too.
void frmItemDetails::reject() {
    // Escape closes like the close box; the values stay for the page to store.
    if (closeRequested())
        QDialog::accept();
}

void frmItemDetails::closeEvent(QCloseEvent* event) {
    // The window's own close is always refused; it closes only through QDialog::accept once
    // closeRequested passes.
    event->ignore();
    if (closeRequested())
        QDialog::accept();
}

void frmItemDetails::showEvent(QShowEvent* event) {
    // ItemType, ItemAttribute, CtrlName and ItemName must be set before the window is shown,
    // because the enabling and the title are taken from them here on each show.
    SetModeEnableItemDetails(ItemType, ItemAttribute);
    setWindowTitle(m_locale.GetStringArgs(kTitle, {CtrlName, ItemName}));
    QDialog::showEvent(event);
}

} // namespace pellor
