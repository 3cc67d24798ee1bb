#pragma once

#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Building blocks of the property pages, the dialogs and the wizards: controls named as the pages name them, captions
// written "English text#id" for the localisation, labels that are the controls' buddies.
namespace pellor::PageControls {

QLineEdit* textBox(const QString& name, QWidget* parent);
QCheckBox* checkBox(const QString& name, const char* caption, QWidget* parent);
QComboBox* dropDown(const QString& name, QWidget* parent, bool editable = false);
QPushButton* button(const QString& name, const char* caption, QWidget* parent);
// A sunken label that shows a value (selectable, not editable).
QLabel* valueLabel(const QString& name, QWidget* parent);
// A caption label with its own name, naming buddy.
QLabel* captionLabel(const QString& caption, const QString& name, QWidget* buddy, QWidget* parent);
// A caption that wraps over several lines and is no control's buddy (a wizard step's
// explanation).
QLabel* noteLabel(const QString& caption, const QString& name, QWidget* parent);
// A label in front of a control; names it "lbl_" + the control's name.
QLabel* labelFor(QWidget* control, const char* caption);
// A row of a form: the label and the field (a control, or a row of controls).
void addRow(QFormLayout* form, QWidget* buddy, const char* caption, QWidget* field = nullptr);
// A label and its field in a grid at (row, column); the field spans span columns.
void addCell(QGridLayout* grid, int row, int column, QWidget* buddy, const char* caption,
             QWidget* field = nullptr, int span = 1);
// Gives the labels of the page's first label column one width, so that fields line up
// across its frames. Call it once the captions are in their language.
void alignLabels(QWidget* page);
// Several controls side by side as one field of a form; stretch goes to the one given.
QWidget* rowOf(QWidget* parent, std::initializer_list<QWidget*> controls, QWidget* stretch = nullptr);

// Enables or disables the named controls below root (root itself included) through the
// shared enabling routine.
void applyStates(QWidget* root, const ControlStates& states);
// Selects the entry of that index; an index outside the list leaves the selection.
void selectEntry(QComboBox* box, qint32 index);
// Fills a list with the texts of the ids, in order.
void fill(QComboBox* box, std::initializer_list<int> ids, const std::function<QString(int)>& text);
// Lets a list shrink no further than its longest entry, so a short choice is never shown
// cut off in a language with wider texts. Measured in the list's present font.
void keepEntriesWhole(QComboBox* box);

// The same members with the same values, in the same order.
bool sameValues(const std::vector<SetObjectFields::Value>& a,
                const std::vector<SetObjectFields::Value>& b);

} // namespace pellor::PageControls
