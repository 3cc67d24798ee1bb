#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace pellor {

// The check a text box runs when the focus leaves it: the rule gives the text the box shows
// from now on, or std::nullopt to refuse the text, which is then selected whole while the
// focus goes back into the box. Leaving for a pop-up or another window runs no check.
class LeaveCheck : public QObject {
    Q_OBJECT

public:
    using Rule = std::function<std::optional<QString>(const QString&)>;

    // Watches box (and is owned by it).
    LeaveCheck(QLineEdit* box, Rule rule);

    // Runs the rule now, as leaving the box does; false when the text was refused.
    bool run();
    // Runs the rule of box when one is installed; true when there is none.
    static bool runOn(QLineEdit* box);

    // Called after a refusal, before the focus returns (a message, say).
    std::function<void()> onRefused;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
    Rule m_rule;
};

} // namespace pellor
