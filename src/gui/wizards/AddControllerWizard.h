#pragma once

#include "core/robot/ControllerWizard.h"
#include "gui/wizards/SerialPortList.h"

#include <QPointer>

class QWidget;

namespace pellor {

class modLocale;
class Prompter;

// Runs frmAddController for clsKestrinCtrl::InputShow: a new wizard for every run, shown
// modally over the parent window and discarded afterwards.
class AddControllerWizard : public ControllerWizard {
public:
    // ports lists the serial ports; empty means openableSerialPorts().
    AddControllerWizard(const modLocale& locale, Prompter& prompter, QWidget* parent = nullptr,
                        SerialPortSource ports = SerialPortSource());

    std::optional<Result> run(const Request& request) override;

private:
    const modLocale& m_locale;
    Prompter& m_prompter;
    QPointer<QWidget> m_parent;
    SerialPortSource m_ports;
};

} // namespace pellor
