#pragma once

// The controls of a page, dialog or pop-up, found by their object names ("txtItem_4",
// "chkItem_5", "cmbAttr", "cmdOK"): the names the enabling rules and the accessibility names
// use. The tests drive the windows through them as a user would, not through their members.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace fixtures {

class FormControls {
public:
    explicit FormControls(const QWidget& form) : m_form(&form) {}
    explicit FormControls(const QWidget* form) : m_form(form) {}

    // The control of that name and kind; a test that names a control the window does not
    // have stops there.
    template <class Control = QWidget>
    Control* find(const QString& name) const {
        auto* control = m_form->findChild<Control*>(name);
        if (!control)
            qFatal("%s has no %s named %s", qPrintable(m_form->objectName()),
                   Control::staticMetaObject.className(), qPrintable(name));
        return control;
    }
    // "txtItem", 4 names "txtItem_4", as the windows number their control arrays.
    template <class Control = QWidget>
    Control* find(const char* array, int index) const {
        return find<Control>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index));
    }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    QLineEdit* box(const char* array, int index) const { return find<QLineEdit>(array, index); }
    QPlainTextEdit* textArea(const QString& name) const { return find<QPlainTextEdit>(name); }
    QCheckBox* check(const QString& name) const { return find<QCheckBox>(name); }
    QCheckBox* check(const char* array, int index) const { return find<QCheckBox>(array, index); }
    QComboBox* list(const QString& name) const { return find<QComboBox>(name); }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }

    // As the user does it: types a text into the box (replacing it), ticks or clears the
    // box, chooses the list's entry, clicks the button.
    void type(const QString& name, const QString& text) const { box(name)->setText(text); }
    void setChecked(const QString& name, bool on) const { check(name)->setChecked(on); }
    void choose(const QString& name, int index) const { list(name)->setCurrentIndex(index); }
    void click(const QString& name) const { button(name)->click(); }

private:
    const QWidget* m_form;
};

} // namespace fixtures
