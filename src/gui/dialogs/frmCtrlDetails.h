#pragma once

#include "core/document/TriggerFields.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QStringListModel;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellor {

class Prompter;
class clsPellorController;
class clsPellorTriggerItem;
class modLocale;

// The controller details window: watchdog, the first trigger of the controller and automatic
// reconnection. The controller page prints the controller into it
// (PrintWorkingCtrlDetailsData) and takes the values to store from it
// (SetWorkingCtrlDetailsData); OK and the close box hide it once the settings are complete.
class frmCtrlDetails : public QDialog {
    Q_OBJECT

public:
    frmCtrlDetails(const modLocale& locale, Prompter& prompter, PageEnabling::Variant variant,
                   QWidget* parent = nullptr);

    // The names of the controller's items offered for the trigger; without an argument (or
    // with an empty list) there are none and the trigger is not shown.
    void ItemNames(const QStringList& aryItemName);
    void ItemNames();
    bool hasItemNames() const { return m_namesGiven; }

    // Shows the watchdog, the trigger and the reconnection settings (a new controller's for
    // nullptr).
    void PrintWorkingCtrlDetailsData(const clsPellorController* ctrl);
    // The members the user edited since the last print, for ctrl (the controller printed):
    // its own members, and those of its first trigger item and that item's two entries
    // (SetObjectFields::Value::object). m_bUseTrigger is compared with the controller itself,
    // so a controller shown without items gets its trigger switched off.
    std::vector<SetObjectFields::Value> SetWorkingCtrlDetailsData(const clsPellorController& ctrl) const;
    // When the values store the trigger and its name is not empty, the command also keys the
    // trigger item by that name in m_mapTrigger.
    void renewTriggerKey(SetObjectFields& command, const clsPellorController& ctrl) const;

    void SetModeEnableCtrlDetails(qint32 lCtrlType);

    // The checks run when the focus leaves txtCount (which 0) or txtReconn(0 or 1) (which 1,
    // 2); false when the text was refused.
    bool leaveField(int which);
    // The closing validation: message 182 and false when the settings are not complete.
    bool validateForClose();
    // The "..." button of branch 0 (Then) or 1 (Else).
    void cmdTrigger_Click(int branch);

    QString CtrlName;
    qint32 CtrlType = 0;

    QCheckBox* chkWatch;
    QFrame* frameWatch;
    QLineEdit* txtCount;
    QComboBox* cmbAction;
    QCheckBox* chkTrigger;
    QFrame* frameTrigger;
    QLabel* lblTrigger[4];
    QComboBox* cmbTrigger[4];
    QLineEdit* txtTrigger[5];
    QPushButton* cmdTrigger[2];
    QCheckBox* chkReconn;
    QFrame* framReconn;
    QLineEdit* txtReconn[2];
    QPushButton* cmdOK;

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void applyStates(const ControlStates& states);
    void applyTriggerRule();
    TriggerFields shownTrigger() const;
    std::vector<SetObjectFields::Value> ownValues() const;

    const modLocale& m_locale;
    Prompter& m_prompter;
    PageEnabling::Variant m_variant;
    QStringList m_itemNames;
    QStringListModel* m_triggerNames = nullptr; // the entries of cmbTrigger[0]
    bool m_namesGiven = false;
    std::vector<SetObjectFields::Value> m_printed;
    TriggerFields m_printedTrigger;
};

} // namespace pellor
