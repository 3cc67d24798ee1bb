#pragma once

#include "core/document/commands/SetObjectFields.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pellor {

class Prompter;
class clsPellorWorkspace;
class modLocale;

// The UPnP device description of the Kelvo workspace: a grid of eleven names and values,
// edited in place through a text box laid over the current cell.
class frmDescription : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRows = 12;

    frmDescription(const modLocale& locale, Prompter& prompter, QWidget* parent = nullptr);

    // Rebuilds the grid and shows the workspace's eleven values (defaults for nullptr); the
    // current cell is the manufacturer's value.
    void PrintWorkingUPnPDescriptionData(const clsPellorWorkspace* clsWS);
    // The values the user edited since the last print; empty when nothing was edited.
    std::vector<SetObjectFields::Value> SetWorkingUPnPDescriptionData() const;
    // All eleven values as the grid holds them.
    std::vector<SetObjectFields::Value> values() const;

    // The editing box over the current cell, with the cell's text and the caret at its end.
    void BeginCellEdit();
    // Writes the editing box back into the cell and hides it; false (message 197, the box
    // keeps the focus) when the text is longer than a cell takes. Nothing to do: true.
    bool EndCellEdit(bool refocusGrid);
    bool isEditing() const;
    QString cellText(int row) const;

    QTableWidget* gridDesc;
    QLineEdit* txtInput;
    QPushButton* OKButton;

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResetDescriptionGrid();
    bool StoreCellText();
    // Makes the cell being edited the grid's current cell again (no signals).
    void keepEditedCellCurrent();

    const modLocale& m_locale;
    Prompter& m_prompter;
    std::vector<SetObjectFields::Value> m_printed;
    bool m_ending = false;
    int m_editRow = 2;       // the row whose value the editing box holds
};

} // namespace pellor
