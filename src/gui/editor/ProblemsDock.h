#pragma once

#include "core/check/Problem.h"

#include "gui/editor/NodeListDock.h"

#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;

namespace pellor {

// The dock under the tree that lists the configuration's problems: severity, node and what
// is wrong, one row each. Double-clicking a row asks for its node (by key) to be shown.
class ProblemsDock : public NodeListDock {
    Q_OBJECT

public:
    using TextSource = std::function<QString(int id)>;
    using MessageSource = std::function<QString(const Problem&)>;
    ProblemsDock(TextSource text, MessageSource message, QWidget* parent = nullptr);

    void showProblems(const std::vector<Problem>& problems);
    // Takes the texts of the current language (chosen after the window is made).
    void retranslate();

private:
    TextSource m_text;
    MessageSource m_message;
};

} // namespace pellor
