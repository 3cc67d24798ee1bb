/*
 * Builds and runs the item editing page: check boxes, text boxes and lists laid out in a variable
 * group and a grid, each control also reachable by its object name. print() fills the controls
 * from one item, and printSeveral() does the same for several items, marking the fields where they
 * differ as mixed. Both then take a snapshot of values() into m_printed. changes() later compares
 * the controls with that snapshot and with the item to decide whether the page is written back.
 * values() is the single list of member names and control contents used by both the snapshot and
 * the write-back. Signals pass control changes, dropped references, button clicks and focus loss
 * on some boxes on to the owner.
 */
#include "gui/pages/ItemPage.h"

#include "core/bulk/ItemPageFields.h"
#include "core/model/clsPellorItem.h"
#include "core/rules/LinkReferences.h"
#include "gui/pages/ReferenceDropBox.h"
#include "gui/widgets/PageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

using namespace PageControls;

ItemPage::ItemPage(PageEnabling::Variant variant, QWidget* parent)
    : QWidget(parent), m_variant(variant) {
    setObjectName(QStringLiteral("picFrame_2"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    // Each helper stores the new control in its array slot and names it "chkItem_<i>" or
    // "txtItem_<i>". printSeveral and leftMixed find the controls through these names with
    // findChild.
    const auto check = [this](int i, const char* caption, QWidget* parent) {
        chkItem[i] = checkBox(QStringLiteral("chkItem_%1").arg(i), caption, parent);
        return chkItem[i];
    };
    const auto text = [this](int i, QWidget* parent) {
        txtItem[i] = textBox(QStringLiteral("txtItem_%1").arg(i), parent);
        return txtItem[i];
    };
    // txtItem[0] has no control. It is set to null so that endSeveral's loop over txtItem can skip
    // it.
    txtItem[0] = nullptr;

    lblItem0 = new QLabel(this);
    lblItem0->setObjectName(QStringLiteral("lblItem_0"));
    lblItem0->setFrameShape(QFrame::StyledPanel);
    lblItem0->setFrameShadow(QFrame::Sunken);
    lblItem0->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblItem0->setFocusPolicy(Qt::NoFocus); // shown only
    page->addWidget(
        rowOf(this, {lblItem0, check(0, "Enabled#3023", this), check(5, "Deactivate#3065", this)},
              lblItem0));

    // Laid out in two columns so that the page fits the window's default size.
    fraVariable = new QGroupBox(this);
    fraVariable->setObjectName(QStringLiteral("fraVariable"));
    auto* variable = new QGridLayout(fraVariable);
    check(1, "QuarnVariable#3020", fraVariable);
    chkItem[1]->setToolTip(
        QStringLiteral("ON - Using a QUARN variable | OFF - Using a cache only#3021"));
    variable->addWidget(chkItem[1], 0, 0, 1, 4);
    // Both reference boxes are created directly rather than through text(). They are then stored
    // in txtItem[1] and txtItem[3] and named by hand, so indexed code and name lookup reach them
    // like the other boxes.
    txtVariableName = new ReferenceDropBox(fraVariable);
    txtVariableName->setObjectName(QStringLiteral("txtItem_1"));
    txtItem[1] = txtVariableName;
    addCell(variable, 1, 0, txtItem[1], "Variable Name : #3026");
    addCell(variable, 1, 2, text(6, fraVariable), "Option : #3027");
    cmbItem = dropDown(QStringLiteral("cmbItem"), fraVariable);
    addCell(variable, 2, 0, cmbItem, "Class : #3025");
    text(2, fraVariable);
    cmdReferObjOpt = button(QStringLiteral("cmdReferObjOpt"), "...", fraVariable);
    cmdReferObjOpt->setToolTip(QStringLiteral("Object Option :#12500"));
    addCell(variable, 2, 2, txtItem[2], "Object Name : #3024",
            rowOf(fraVariable, {txtItem[2], cmdReferObjOpt}, txtItem[2]));
    // Only columns 1 and 3 stretch, so the extra width goes to them and not to columns 0 and 2.
    variable->setColumnStretch(1, 1);
    variable->setColumnStretch(3, 1);
    page->addWidget(fraVariable);

    auto* grid = new QGridLayout;
    check(6, nullptr, this);
    text(4, this);
    addCell(grid, 0, 0, chkItem[6], "Description : #3035",
            rowOf(this, {chkItem[6], txtItem[4]}, txtItem[4]), 3);
    txtLinkItem = new ReferenceDropBox(this);
    txtLinkItem->setObjectName(QStringLiteral("txtItem_3"));
    txtLinkItem->setToolTip(QStringLiteral("[<Controller Name>\\]<Item Name> [, ...]#3028"));
    txtItem[3] = txtLinkItem;
    cmdReferLink = button(QStringLiteral("cmdReferLink"), "...", this);
    cmdReferLink->setToolTip(QStringLiteral("Link String :#12000"));
    addCell(grid, 1, 0, txtItem[3], "Link Item : #3036",
            rowOf(this, {txtItem[3], cmdReferLink}, txtItem[3]), 3);
    cmbAttr = dropDown(QStringLiteral("cmbAttr"), this);
    addCell(grid, 2, 0, cmbAttr, "Attribute : #3030");
    cmbForce = dropDown(QStringLiteral("cmbForce"), this);
    addCell(grid, 2, 2, cmbForce, "Force to change  : #3032");
    check(2, nullptr, this);
    text(5, this);
    cmbInitType = dropDown(QStringLiteral("cmbInitType"), this);
    addCell(grid, 3, 0, chkItem[2], "Initialize : #3031",
            rowOf(this, {chkItem[2], txtItem[5], cmbInitType}, txtItem[5]), 3);
    addCell(grid, 4, 0, check(3, nullptr, this), "Auto History : #3034");
    addCell(grid, 4, 2, check(4, nullptr, this), "OnChange event : #3029");
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    page->addLayout(grid);

    cmdDetails = button(QStringLiteral("cmdDetails"), "&Details...#3022", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdDetails);
    page->addLayout(buttons);
    // The trailing stretch keeps the rows at the top when the page is taller than its contents.
    page->addStretch(1);

    // The "..." buttons are as narrow as their caption.
    for (QPushButton* b : {cmdReferObjOpt, cmdReferLink})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    // These four controls (variable, initialize and description boxes, plus the class list) are
    // the inputs of dependentStates(). A change in any of them therefore asks the owner to apply
    // the rules again.
    for (int i : {1, 2, 6})
        connect(chkItem[i], &QCheckBox::toggled, this, &ItemPage::dependentsChanged);
    connect(cmbItem, &QComboBox::currentIndexChanged, this, &ItemPage::dependentsChanged);
    // Choosing the first class drops the object name and options. Only the user's choice
    // does: showing an item never changes it.
    connect(cmbItem, &QComboBox::activated, this, [this](int index) {
        // The object name is cleared only while the variable box is checked; with the box
        // unchecked, choosing the first class leaves the name as it is.
        if (index == 0 && chkItem[1]->isChecked()) {
            txtItem[2]->clear();
            emit objectOptionCleared();
        }
    });
    // Connected to activated rather than currentIndexChanged, so the selectEntry calls in print()
    // do not emit attributeChosen.
    connect(cmbAttr, &QComboBox::activated, this, &ItemPage::attributeChosen);
    connect(txtVariableName, &ReferenceDropBox::referenceDropped, this,
            &ItemPage::variableNameDropped);
    connect(txtLinkItem, &ReferenceDropBox::referenceDropped, this, &ItemPage::linkDropped);
    connect(cmdReferObjOpt, &QPushButton::clicked, this, &ItemPage::objectOptionsRequested);
    connect(cmdReferLink, &QPushButton::clicked, this, &ItemPage::linkRequested);
    connect(cmdDetails, &QPushButton::clicked, this, &ItemPage::detailsRequested);
    // The tooltip repeats the chosen entry's text; with no entry chosen (index -1) the text, and
    // so the tooltip, is empty.
    connect(cmbInitType, &QComboBox::currentIndexChanged, this,
            [this] { cmbInitType->setToolTip(cmbInitType->currentText()); });
    // eventFilter reports focus loss on the link box as linkBoxLeft, and on the enabled box or the
    // attribute list as imageBoxLeft.
    for (QWidget* w : {static_cast<QWidget*>(chkItem[0]), static_cast<QWidget*>(cmbAttr),
                       static_cast<QWidget*>(txtItem[3])})
        w->installEventFilter(this);
}

// changes() compares each list's currentIndex directly with the stored number, so an entry's
// position is its stored value. For example, the third cmbAttr entry stands for attribute 2.
void ItemPage::fillLists(const std::function<QString(int)>& text) {
    // text ids: 236-257, 313
    fill(cmbItem, {236, 237, 238, 239, 313}, text);
    fill(cmbAttr, {240, 241, 242}, text);
    fill(cmbInitType, {243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254}, text);
    fill(cmbForce, {255, 256, 257}, text);
    for (QComboBox* box : {cmbItem, cmbAttr})
        keepEntriesWhole(box);
}

void ItemPage::print(const clsPellorItem& item) {
    // Leaves the several-items mode first, so that no placeholder or third check state from
    // printSeveral stays on the page.
    endSeveral();
    QString group, bare;
    qint32 sep = 0;
    // Only the bare item name is shown; the group and the separator position are not used.
    item.GetGroupAndItemName(group, bare, sep);
    lblItem0->setText(bare);
    txtItem[1]->setText(item.m_strVarName);
    txtItem[6]->setText(item.m_strOption);
    selectEntry(cmbItem, item.m_lSystemType);
    // Shown as stored even for the first class (whose box is disabled): showing an item and
    // writing the page back must not change it.
    txtItem[2]->setText(item.m_strSysObjName);
    txtItem[3]->setText(item.LinkItem);
    chkItem[6]->setChecked(item.m_bDescription);
    txtItem[4]->setText(item.m_strDescription);
    chkItem[0]->setChecked(item.m_bEnabled);
    chkItem[1]->setChecked(item.m_bVariableEnabled);
    chkItem[2]->setChecked(item.m_bInitialize);
    txtItem[5]->setText(item.m_strInitData);
    selectEntry(cmbInitType, item.m_lInitDataType);
    selectEntry(cmbAttr, item.m_lAttribute);
    selectEntry(cmbForce, item.m_lForceChange);
    chkItem[3]->setChecked(item.m_bUseHistory);
    chkItem[4]->setChecked(item.m_bOnChangeEvent);
    chkItem[5]->setChecked(item.m_bDeactivate);
    // Emitted explicitly because toggled only fires for boxes whose state actually changed. This
    // way the owner applies the rules again even when printing changed no box.
    emit dependentsChanged();
    // The snapshot is taken last, after every control has been set, so changes() returns nothing
    // until a control is edited.
    m_printed = values();
}

void ItemPage::printSeveral(const std::vector<MixedFields::Field>& fields, const QString& mixedText,
                            const QString& caption) {
    // m_mixed is rebuilt on each call and holds only the members shown mixed this time.
    m_several = true;
    m_mixed.clear();
    lblItem0->setText(caption);
    for (const MixedFields::Field& f : fields) {
        // A field with no ItemPageFields entry, or with no control of that name, is skipped and
        // shows whatever it held before.
        const ItemPageFields::Field* field = ItemPageFields::ofMember(f.member);
        QWidget* control = field ? findChild<QWidget*>(QLatin1String(field->control)) : nullptr;
        if (!control)
            continue;
        if (f.mixed)
            m_mixed.push_back(field->member);
        switch (field->kind) {
        case ItemPageFields::Kind::Text:
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                // A common value that has no string form shows as an empty box with no
                // placeholder.
                box->setText(f.mixed ? QString() : f.common.toString().value_or(QString()));
                box->setPlaceholderText(f.mixed ? mixedText : QString());
            }
            break;
        case ItemPageFields::Kind::Check:
            if (auto* box = qobject_cast<QCheckBox*>(control)) {
                // Only a mixed box becomes tristate; a box whose items agree stays two-state.
                box->setTristate(f.mixed);
                box->setCheckState(f.mixed                             ? Qt::PartiallyChecked
                                   : f.common.toBool().value_or(false) ? Qt::Checked
                                                                       : Qt::Unchecked);
            }
            break;
        case ItemPageFields::Kind::Choice:
            if (auto* box = qobject_cast<QComboBox*>(control)) {
                // Index -1 shows no entry, and values() then stores -1 for that member unless the
                // user picks one.
                if (f.mixed)
                    box->setCurrentIndex(-1);
                else
                    selectEntry(box, f.common.toLong().value_or(-1));
            }
            break;
        }
    }
    emit dependentsChanged();
    // The same snapshot as in print(): changes() stays empty until a control differs from what was
    // shown here.
    m_printed = values();
}

std::vector<std::string_view> ItemPage::leftMixed() const {
    std::vector<std::string_view> left;
    if (!m_several)
        return left;
    for (std::string_view member : m_mixed) {
        const ItemPageFields::Field* field = ItemPageFields::ofMember(member);
        QWidget* control = findChild<QWidget*>(QLatin1String(field->control));
        bool still = false;
        // An emptied mixed text box counts as still mixed even after typing and deleting, whereas
        // a list leaves the mixed state once any entry is chosen.
        if (auto* box = qobject_cast<QLineEdit*>(control))
            still = box->text().isEmpty();
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            still = check->checkState() == Qt::PartiallyChecked;
        else if (auto* list = qobject_cast<QComboBox*>(control))
            still = list->currentIndex() < 0;
        if (still)
            left.push_back(member);
    }
    return left;
}

void ItemPage::endSeveral() {
    if (!m_several)
        return;
    m_several = false;
    m_mixed.clear();
    // Removes only the mixed-state marks; the texts and check states are left for print() to
    // overwrite.
    for (QLineEdit* box : txtItem)
        if (box)
            box->setPlaceholderText(QString());
    for (QCheckBox* box : chkItem)
        box->setTristate(false);
}

std::vector<SetObjectFields::Value> ItemPage::changes(const clsPellorItem& item) const {
    std::vector<SetObjectFields::Value> all = values();
    // First gate: with nothing printed since forgetPrinted(), or with every control as printed,
    // nothing is returned, even where the controls differ from the item.
    if (!m_printed || PageControls::sameValues(all, *m_printed))
        return {};
    // Second gate, against the item itself, with texts compared untrimmed. For example, " abc"
    // shown against a stored "abc" counts as different, and values() then stores "abc" again.
    const bool differs =
        chkItem[0]->isChecked() != item.m_bEnabled ||
        chkItem[1]->isChecked() != item.m_bVariableEnabled ||
        chkItem[2]->isChecked() != item.m_bInitialize ||
        chkItem[3]->isChecked() != item.m_bUseHistory ||
        chkItem[4]->isChecked() != item.m_bOnChangeEvent ||
        chkItem[5]->isChecked() != item.m_bDeactivate ||
        chkItem[6]->isChecked() != item.m_bDescription || txtItem[1]->text() != item.m_strVarName ||
        txtItem[6]->text() != item.m_strOption || txtItem[2]->text() != item.m_strSysObjName ||
        txtItem[4]->text() != item.m_strDescription || txtItem[3]->text() != item.LinkItem ||
        txtItem[5]->text() != item.m_strInitData || cmbItem->currentIndex() != item.m_lSystemType ||
        cmbInitType->currentIndex() != item.m_lInitDataType ||
        cmbAttr->currentIndex() != item.m_lAttribute ||
        cmbForce->currentIndex() != item.m_lForceChange;
    if (!differs)
        return {};
    // When any field differs, all 17 values are returned, not only the changed ones.
    return all;
}

std::vector<SetObjectFields::Value> ItemPage::values() const {
    // Texts are stored trimmed except m_strInitData, which keeps leading and trailing spaces; list
    // entries are stored as their indexes, -1 when none is chosen.
    return {{"m_bVariableEnabled", chkItem[1]->isChecked()},
            {"m_bDescription", chkItem[6]->isChecked()},
            {"m_bEnabled", chkItem[0]->isChecked()},
            {"m_bInitialize", chkItem[2]->isChecked()},
            {"m_bUseHistory", chkItem[3]->isChecked()},
            {"m_bOnChangeEvent", chkItem[4]->isChecked()},
            {"m_bDeactivate", chkItem[5]->isChecked()},
            {"m_strVarName", txtItem[1]->text().trimmed()},
            {"m_strOption", txtItem[6]->text().trimmed()},
            {"m_strSysObjName", txtItem[2]->text().trimmed()},
            {"m_strDescription", txtItem[4]->text().trimmed()},
            {"LinkItem", txtItem[3]->text().trimmed()},
            {"m_strInitData", txtItem[5]->text()},
            {"m_lSystemType", qint32(cmbItem->currentIndex())},
            {"m_lInitDataType", qint32(cmbInitType->currentIndex())},
            {"m_lAttribute", qint32(cmbAttr->currentIndex())},
            {"m_lForceChange", qint32(cmbForce->currentIndex())}};
}

ControlStates ItemPage::dependentStates() const {
    // The same four controls whose signals were connected to dependentsChanged in the constructor.
    return PageEnabling::itemDependents(m_variant, chkItem[1]->isChecked(), cmbItem->currentIndex(),
                                        chkItem[2]->isChecked(), chkItem[6]->isChecked());
}

ControlStates ItemPage::pageStates(qint32 itemType) const {
    // Unlike dependentStates, this also depends on the attribute entry and on the item type passed
    // in by the caller.
    return PageEnabling::itemPage(m_variant, itemType, cmbAttr->currentIndex(),
                                  chkItem[1]->isChecked(), cmbItem->currentIndex(),
                                  chkItem[2]->isChecked());
}

void ItemPage::clearShown() {
    lblItem0->clear();
    // On an empty list the index is -1 rather than 0. A change of index also emits
    // dependentsChanged through the constructor's connection.
    cmbItem->setCurrentIndex(cmbItem->count() > 0 ? 0 : -1);
}

qint32 ItemPage::attribute() const {
    // This is the list's index, -1 when no entry is chosen.
    return cmbAttr->currentIndex();
}

bool ItemPage::enabledChecked() const {
    return chkItem[0]->isChecked();
}

QString ItemPage::linkText() const {
    return txtLinkItem->text();
}

void ItemPage::setLinkText(const QString& link) {
    txtLinkItem->setText(link);
}

void ItemPage::takeVariableName(const QString& reference) {
    txtVariableName->setText(reference);
    txtVariableName->setFocus();
}

void ItemPage::appendLink(const QString& reference) {
    // The existing box text is passed along with the new reference, so earlier links are kept.
    txtLinkItem->setText(LinkReferences::append(txtLinkItem->text(), reference));
    txtLinkItem->setFocus();
}

QPoint ItemPage::objectOptionsPlace(int gap) const {
    // Maps a frame-local point to the screen. For example, a frame 120 pixels high with a gap of 1
    // gives the local point (0, 121).
    return fraVariable->mapToGlobal(QPoint(0, fraVariable->height() + gap));
}

QWidget* ItemPage::linkButton() const {
    return cmdReferLink;
}

void ItemPage::takeRobotVariable(bool enabled, const QString& name, qint32 classIndex,
                                 const QString& objectName) {
    // Does not touch m_printed. setCurrentIndex does not emit activated, so the object name set
    // below is not cleared by the class change.
    chkItem[0]->setChecked(enabled);
    txtItem[1]->setText(name);
    cmbItem->setCurrentIndex(classIndex);
    txtItem[2]->setText(objectName);
}

bool ItemPage::eventFilter(QObject* watched, QEvent* event) {
    // Focus loss from any of the three watched controls is reported. The event is then passed to
    // the base filter, which does not consume it.
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtItem[3])
            emit linkBoxLeft();
        else
            emit imageBoxLeft();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pellor
