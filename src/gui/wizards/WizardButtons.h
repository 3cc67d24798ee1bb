#pragma once

class QDialog;
class QPushButton;
class QWidget;

namespace pellor {

// The Back, Next and Cancel buttons of a wizard, named cmdPrev, cmdNext (the default button)
// and cmdCancel.
struct WizardButtons {
    QPushButton* prev;
    QPushButton* next;
    QPushButton* cancel;
};

// Lays out the wizard: its pages above, the button row below them, on the right.
WizardButtons layOutWizard(QDialog* window, QWidget* pages);

} // namespace pellor
