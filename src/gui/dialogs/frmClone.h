#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace pellor {

class ConfigDocument;
class Prompter;
class TreeNode;
class modLocale;

// Clone: copies of one item right after it, their names and variable names counting on from
// the original's by a step (ClonePlan). The window shows the first and the last of the new
// names and, while the copies cannot be added, why (a name in use already). OK pushes the
// clone onto the document's undo stack as one step ("Clone Temp7 ×20") and closes the
// window; a refused clone is told in a message and the window stays open.
class frmClone : public QDialog {
    Q_OBJECT

public:
    // item: an item node of the document.
    frmClone(ConfigDocument& document, TreeNode& item, const modLocale& locale,
             Prompter& prompter, QWidget* parent = nullptr);

    QSpinBox* spnCount;
    QSpinBox* spnStep;
    QLineEdit* txtNames;
    QLineEdit* txtVariables;
    QLabel* lblStatus;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void accept() override;

private:
    // Why the clone as set up cannot be made; empty when it can.
    QString refusal() const;
    void showPreview();

    ConfigDocument& m_document;
    TreeNode& m_item;
    const modLocale& m_locale;
    Prompter& m_prompter;
};

} // namespace pellor
