#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace pellor {

class Prompter;
class TreeNode;
class modLocale;

// The column chooser of CSV exchange: the 53 item columns with a check box each (the first
// two, "Item Name" and "IsGroupMember", always ticked), Select All and Clear, and OK, which
// runs the import or export the owner supplies. The window only moves values: the owner sets
// the mode and the target node, has the file chosen, and decides in its run function whether
// the chooser may close (true) or stays open for another try (false). It serves the import as
// much as the export and keeps the name frmExport the system gives it, like every other form,
// so that its controls and messages are found under the names the system uses for them.
class frmExport : public QDialog {
    Q_OBJECT

public:
    enum Mode { Import = 0, Export = 1 };
    // Runs the import or export when OK is pressed; true closes the chooser.
    using Run = std::function<bool(frmExport&)>;

    explicit frmExport(const modLocale& locale, QWidget* parent = nullptr);

    void SetMode(qint32 lType);
    qint32 GetMode() const { return m_mode; }
    void SetControllerNode(TreeNode* ndCtrl);
    TreeNode* controllerNode() const { return m_target; }
    void setRun(Run run) { m_run = std::move(run); }

    // File dialogs (texts 211 to 214); true when a file was chosen, whose path FilePath()
    // then gives.
    bool OpenDlgImportFile(Prompter& prompter);
    bool SaveDlgExportFile(Prompter& prompter);
    QString FilePath() const { return m_path; }

    // The indexes of the ticked columns, in list order.
    std::vector<int> chosenColumns() const;
    QListWidget* columnList() const { return lstPropertyData; }

    // Shows how far a run is and lets the window answer now and then (the chooser's own
    // buttons are disabled while it runs).
    void showProgress(qsizetype done, qsizetype total);
    bool isRunning() const { return m_running; }

public slots:
    void cmdOK_Click();
    void cmdSelect_Click();
    void cmdClear_Click();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setRunning(bool running);
    void keepFirstTwoTicked(QListWidgetItem* item);

    const modLocale& m_locale;
    qint32 m_mode = Export;
    TreeNode* m_target = nullptr;
    QString m_path;
    Run m_run;
    bool m_running = false;
    QElapsedTimer m_sinceEvents;
    QLabel* lblCaption;
    QListWidget* lstPropertyData;
    QPushButton* cmdSelect;
    QPushButton* cmdClear;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QProgressBar* prgRows;
};

} // namespace pellor
