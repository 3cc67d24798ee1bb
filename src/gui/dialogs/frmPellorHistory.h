#pragma once

#include "core/document/commands/SetObjectFields.h"
#include "core/rules/ConnectionString.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;

namespace pellor {

class Prompter;
class clsPellorWorkspace;
class modLocale;

// The history database window: the primary and the secondary database of the workspace (a
// connection string split into its parameters, a table name and a maximum record count) and
// four switches. It keeps a working copy of both records; the controls show the record of the
// selected tab.
class frmPellorHistory : public QDialog {
    Q_OBJECT

public:
    struct Record {
        QString conn;
        QString table;
        qint32 max = 0; // 0: no limit
        bool operator==(const Record&) const = default;
    };

    frmPellorHistory(const modLocale& locale, Prompter& prompter, QWidget* parent = nullptr);

    // The workspace edited; the window reprints it whenever it is shown and resets the table
    // boxes from it on Escape.
    void setWorkspace(const std::shared_ptr<const clsPellorWorkspace>& workspace);
    // Loads both records and the switches from the workspace and shows the first record.
    void PrintWorkingDatabase();
    // The members the user edited since the last print (the controls are stored into the
    // selected record first); empty when nothing was edited.
    std::vector<SetObjectFields::Value> SetWorkingDatabase();
    // All ten members as the window would store them.
    std::vector<SetObjectFields::Value> values() const;

    // The working copy; record 0 is the primary database.
    const Record& record(int tab) const { return m_records[size_t(tab)]; }
    // Controls to record and back. A connection string whose parameters were not edited is
    // kept as it stands, so what the boxes cannot show is never lost.
    void StoreTabRecord(int tab);
    void ShowTabRecord(int tab);
    int selectedTab() const;
    // As the user selects a tab.
    void selectTab(int tab);

    // The copy menu: 0 primary to secondary, 1 secondary to primary, 2 the selected record's
    // connection string to the clipboard.
    void mnuPopupItem_Click(int index);
    // The "..." button: a database file for the Data Source box.
    void cmdRefer_Click();
    // The check run when the focus leaves the Data Source box.
    bool leaveDataSource();

    QTabBar* TabParam;
    QGroupBox* frameADO;
    QComboBox* cmbADOProv;
    QLineEdit* txtADOConn[6];
    QPushButton* cmdRefer;
    QLineEdit* txtHistory[2];
    QCheckBox* chkMaxRecord;
    QCheckBox* chkAuto;
    QCheckBox* chkMeta;
    QCheckBox* chkNoConvToBstr;
    QCheckBox* chkBlobToFile;
    QPushButton* cmdCopyto;
    QMenu* mnuPopup;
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
    void chkMaxRecord_Click();
    Record recordFromControls(int tab) const;
    void resetFromWorkspace(int box);
    void switchTab(int tab);

    const modLocale& m_locale;
    Prompter& m_prompter;
    std::weak_ptr<const clsPellorWorkspace> m_clsWorkspace;
    std::array<Record, 2> m_records;
    int m_shownTab = 0;
    bool m_settingTab = false;
    std::vector<SetObjectFields::Value> m_printed;
};

} // namespace pellor
