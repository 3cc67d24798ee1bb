#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace pellor {

class clsPellorWorkspace;

// The workspace page (tab 0): the engine connection, the UPnP friendly name, the history
// switch and table type, and the default controller of the root's workspace.
class WorkspacePage : public QWidget {
    Q_OBJECT

public:
    explicit WorkspacePage(QWidget* parent = nullptr);

    void fillLists(const std::function<QString(int)>& text);
    // Shows the workspace's fields. The default-controller list holds the controller names
    // already; the stored one is chosen when it is there (compared without regard to case).
    void print(const clsPellorWorkspace& workspace);
    // What a write-back stores: every field of the page when any differs from the workspace,
    // nothing when all are equal or nothing was changed since the page was printed. The
    // friendly name is stored whenever it differs.
    std::vector<SetObjectFields::Value> changes(const clsPellorWorkspace& workspace) const;
    // Every field as the page would store it.
    std::vector<SetObjectFields::Value> values() const;
    // Until the next print the page holds nothing of a document: a write-back stores nothing.
    void forgetPrinted() { m_printed.reset(); }
    bool printed() const { return m_printed.has_value(); }
    // The page's values were just stored into w: they count as printed.
    void keepShown(const clsPellorWorkspace& w);
    // The dependent-control rules of the retry and history boxes.
    void applyRetryRule(const clsPellorWorkspace* workspace);
    void applyHistoryRule();

    bool historyChecked() const;
    bool retryUnlimited() const;

    // The main window fills the default-controller list from the document and follows its
    // choice.
    QComboBox* cmbDefaultController;
    // The other controls are reached by their object names ("txtQuarnEngine", "txtRetry_0",
    // "txtRetry_1", "chkRetryCnt", "txtFriendly", "cmdUPnP", "chkHistory", "cmbTableType",
    // "cmdDatabase", "cmbDefaultController").

signals:
    // The UPnP button, the database button was clicked.
    void descriptionRequested();
    void historySettingsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtQuarnEngine;
    QLineEdit* txtRetry[2];
    QCheckBox* chkRetryCnt;
    QLineEdit* txtFriendly;
    QPushButton* cmdUPnP;
    QCheckBox* chkHistory;
    QComboBox* cmbTableType;
    QPushButton* cmdDatabase;

    qint32 m_retryRemembered = 0; // the retry box's value while it is empty
    qint32 m_storedRetryCount = 0;
    // values() right after printing: a page nobody changed since is not written back, even
    // where it cannot show what the workspace holds.
    std::optional<std::vector<SetObjectFields::Value>> m_printed;
};

} // namespace pellor
