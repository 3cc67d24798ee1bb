#pragma once

#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace pellor {

class clsPellorItem;
class modLocale;

// The item details window: data filtering, conversion, miscellaneous data and allowed values
// of one item. It keeps a working copy that the item page prints into
// (PrintWorkingItemDetailsData) and takes the values to store from
// (SetWorkingItemDetailsData). OK and the close box hide it after the numeric boxes pass.
class frmItemDetails : public QDialog {
    Q_OBJECT

public:
    frmItemDetails(const modLocale& locale, PageEnabling::Variant variant,
                   QWidget* parent = nullptr);

    // Shows the item's fields (a default item's for nullptr), with the click and change rules
    // firing as the values arrive.
    void PrintWorkingItemDetailsData(const clsPellorItem* item);
    // The members the user edited since the last print, with the values to store (the
    // operands trimmed, numbers as the boxes read); empty when nothing was edited.
    std::vector<SetObjectFields::Value> SetWorkingItemDetailsData() const;
    // Every field as the window would store it, in the order of the item's fields.
    std::vector<SetObjectFields::Value> values() const;

    // The enabling for an item of that type (0 plain, 1 alias, 2 array) with the attribute the
    // item page has selected (0 read and write, 1 read only, 2 write only).
    void SetModeEnableItemDetails(qint32 lItemType, qint32 attribute);
    // Pellor and KESTRIN: enables or disables the calculation and request-type controls.
    void EnabledControl(bool bSet);
    // The click rule of chkItem(index) and the change rules of the calculation lists, as the
    // item page re-applies them when its attribute changes.
    void chkItem_Click(int index);
    void cmbCalc_Click();
    void cmbCalc2_Click();

    // The check run when the focus leaves txtItem(index); false when the text was refused.
    bool leaveField(int index);
    // The closing validation; false moves the focus into the first bad box.
    bool validateForClose();

    QString CtrlName;
    QString ItemName;
    qint32 ItemType = 0;
    qint32 ItemAttribute = 0; // the item page's attribute, used when the window is shown

    // The controls are reached by their object names ("chkItem_0".."chkItem_9",
    // "txtItem_0".."txtItem_15", "cmbCalc", "cmbCalc2", "cmbRequestType", "cmbRequestTypeW",
    // "cmbDataType", "cmbLinkProp", "cmdOK"): the names the enabling rules use.

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* fraFiltering;
    QGroupBox* fraConversion;
    QGroupBox* fraItemInof;
    QGroupBox* fraAllowed;
    QCheckBox* chkItem[10];
    QLineEdit* txtItem[16];
    QComboBox* cmbCalc;
    QComboBox* cmbCalc2;
    QComboBox* cmbRequestType;
    QComboBox* cmbRequestTypeW;
    QComboBox* cmbDataType;
    QComboBox* cmbLinkProp;
    QPushButton* cmdOK;

    void build();
    void fillLists();
    void applyStates(const ControlStates& states);
    bool closeRequested();

    const modLocale& m_locale;
    PageEnabling::Variant m_variant;
    std::vector<SetObjectFields::Value> m_printed;
};

} // namespace pellor
