#include "gui/wizards/ControlValue.h"

#include "core/robot/ControlValueRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace pellor {

Variant GetControlValue(const QWidget* objControl) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(objControl))
        return Variant(edit->text());
    if (const auto* check = qobject_cast<const QCheckBox*>(objControl))
        return Variant(check->isChecked());
    if (const auto* label = qobject_cast<const QLabel*>(objControl))
        return Variant(label->text());
    return Variant();
}

void showLabelValue(QLabel* label, const QString& value) {
    label->setText(value);
    // A screen reader names the label by its caption (the label in front of it) and reads
    // the value shown as its description.
    label->setAccessibleDescription(value);
}

void SetControlValue(QWidget* objControl, const Variant& vntValue) {
    if (auto* edit = qobject_cast<QLineEdit*>(objControl))
        edit->setText(ControlValueRules::textOf(vntValue));
    else if (auto* check = qobject_cast<QCheckBox*>(objControl))
        check->setChecked(ControlValueRules::ticks(vntValue));
    else if (auto* label = qobject_cast<QLabel*>(objControl))
        showLabelValue(label, ControlValueRules::textOf(vntValue));
}

} // namespace pellor
