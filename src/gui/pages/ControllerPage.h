#pragma once

#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellor {

class clsPellorController;

// The controller page (tab 1): connection, description, sampling and the behaviour boxes of
// one controller.
class ControllerPage : public QWidget {
    Q_OBJECT

public:
    explicit ControllerPage(PageEnabling::Variant variant, QWidget* parent = nullptr);

    void fillLists(const std::function<QString(int)>& text);
    // Replaces the provider names (kept sorted); the first is chosen.
    void setProviders(const QStringList& names);
    // Shows the controller's fields; the stored controller is what Escape in the boxes brings
    // back.
    void print(const clsPellorController& ctrl);
    // Every field of the page when any differs from the controller (texts compared as typed,
    // stored trimmed); nothing when all are equal or the sampling rate is not acceptable.
    std::vector<SetObjectFields::Value> changes(const clsPellorController& ctrl) const;
    bool samplingRateAcceptable() const;
    // Puts the focus into the sampling rate box with its text selected.
    void focusSamplingRate();
    // The dependent-control rules; the first two reach into the item page (itemPage).
    ControlStates dependentStates() const;
    // Every field as the page would store it.
    std::vector<SetObjectFields::Value> values() const;
    // Until the next print the page holds nothing of a document: a write-back stores nothing.
    void forgetPrinted() { m_printed.reset(); }
    bool printed() const { return m_printed.has_value(); }
    // The page's values were just stored into c: they count as printed, and Escape in a box
    // goes back to what c now holds.
    void keepShown(const clsPellorController& c);

    // ---- What the property pages read and set ----
    // Empties the name label and the lists (the boxes are emptied with the other pages').
    void clearShown();
    bool enabledChecked() const; // chkCtrl(0)
    bool scriptChecked() const;  // chkCtrl(5)
    // A robot controller's fields, which are edited on its own page.
    void takeRobotController(const QString& name, bool enabled, const QString& parameter,
                             const QString& samplingRate);

    // The controls are reached by their object names ("chkCtrl_0".."chkCtrl_6",
    // "txtCtrl_1".."txtCtrl_5", "cmbProvider", "cmbCtrlPriority", "cmbTimeStamp",
    // "cmdScriptEdit", "cmdCtrlDetails", "lblCtrl_0").

signals:
    // A box whose state other controls follow was clicked or set.
    void dependentsChanged();
    // chkCtrl(0) lost the focus: the controller's image follows the box.
    void enabledBoxLeft();
    // The script edit button, the details button was clicked.
    void scriptRequested();
    void detailsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblCtrl0;
    QCheckBox* chkCtrl[7];
    QLineEdit* txtCtrl[6]; // 1..5
    QComboBox* cmbProvider;
    QComboBox* cmbCtrlPriority;
    QComboBox* cmbTimeStamp;
    QPushButton* cmdScriptEdit;
    QPushButton* cmdCtrlDetails;

    PageEnabling::Variant m_variant;
    // values() right after printing: a page nobody changed since is not written back, even
    // where it cannot show what the object holds.
    std::optional<std::vector<SetObjectFields::Value>> m_printed;
    // The stored values Escape brings back: machine, name, option, sampling rate.
    QString m_stored[5];
};

} // namespace pellor
