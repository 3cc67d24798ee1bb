#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellor {

class clsKestrinCtrl;
class clsPellorController;
class modLocale;

// The robot controller page (KESTRIN variant): name, enabled state, connection parameter and
// sampling rate of a robot controller, with an Edit button that runs the connection page of
// the add-controller wizard. The page only shows and collects values; the main window copies
// them into the general controller page (ControllerName, ControllerEnabled, ConnectParameter,
// SamplingRate) when the pages are applied, for a robot controller only.
class RobotControllerPage : public QWidget {
    Q_OBJECT

public:
    // robot runs the wizard for Edit; without it the Edit button does nothing.
    RobotControllerPage(const modLocale& locale, clsKestrinCtrl* robot, QWidget* parent = nullptr);

    // Shows a controller node: nodeText is the node's text, controller its object (nullptr
    // for a node without one). A controller whose provider is no robot provider shows the
    // notice (text 351) and the page's controls are disabled.
    void print(const clsPellorController* controller, const QString& nodeText);

    // True when the shown controller is a robot controller.
    bool isRobotController() const { return m_robot; }

    // The values the page holds, as the main window copies them into the controller page.
    QString ControllerName() const;
    bool ControllerEnabled() const;
    QString ConnectParameter() const;
    QString SamplingRate() const;

    QLabel* nameValue() const { return lblCtrl_16; }
    QCheckBox* enabledBox() const { return chkKestrinCtrl; }
    QLabel* parameterValue() const { return lblKestrinParam; }
    QLineEdit* samplingBox() const { return txtKestrinSampling; }
    QPushButton* editButton() const { return cmdKestrinParamEdit; }
    QLabel* notice() const { return lblInfo_0; }

signals:
    // Edit changed the connection parameter the page shows.
    void parameterEdited();

private:
    void clearValues();
    void cmdKestrinParamEdit_Click();

    const modLocale& m_locale;
    clsKestrinCtrl* m_kestrinCtrl;
    bool m_hasObject = false;
    bool m_robot = false;
    QString m_provider;

    QLabel* lblItem_17 = nullptr;
    QLabel* lblCtrl_16 = nullptr;
    QCheckBox* chkKestrinCtrl = nullptr;
    QLabel* lblCtrl_1 = nullptr;
    QLabel* lblKestrinParam = nullptr;
    QPushButton* cmdKestrinParamEdit = nullptr;
    QLabel* lblCtrl_23 = nullptr;
    QLineEdit* txtKestrinSampling = nullptr;
    QLabel* lblInfo_0 = nullptr;
};

} // namespace pellor
