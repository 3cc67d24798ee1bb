#pragma once

#include "core/check/ProblemTracker.h"

#include <QObject>
#include <QSet>

#include <vector>

class QMainWindow;
class QToolButton;

namespace pellor {

class ConfigDocument;
class ConfigTreeModel;
class NodeTree;
class ProblemsDock;
class modLocale;

// Keeps the Problems dock current: follows the tree through its model's signals (nodes in,
// out, renamed, reset) and the document's field edits, has the tracker check only what each
// change can affect, and shows the result once the change is over. The counts stand in a
// button at the end of the window's status bar, which shows and hides the dock.
class ProblemWatcher : public QObject {
    Q_OBJECT

public:
    ProblemWatcher(ConfigDocument& document, ConfigTreeModel& model, const modLocale& locale,
                   QMainWindow* window);

    ProblemsDock* dock() const { return m_dock; }
    QToolButton* countsButton() const { return m_counts; }
    // Takes the texts of the current language (chosen after the window is made).
    void retranslate();
    // The tracker with every change told so far checked.
    const ProblemTracker& tracker() {
        checkChanged();
        return m_tracker;
    }
    // The list as it is now (the dock is brought up to date at the end of each change, and
    // its list while it is shown, or always when told so).
    void refreshNow();
    void setListAlwaysMade(bool always) { m_listAlways = always; }

signals:
    // The numbers of errors and warnings changed.
    void countsChanged(int errors, int warnings);

private:
    const NodeTree& tree() const;
    void scheduleRefresh();
    // A node's fields or what it shows changed: it is checked with the others that change in
    // the same step (a bulk edit tells of each of its items), once the step is over.
    void nodeTouched(const TreeNode* node);
    // The nodes touched so far checked at once; dropChanged forgets them (a reset checks all).
    void checkChanged();
    void dropChanged();
    void showNode(const QString& key);

    ConfigDocument& m_document;
    ConfigTreeModel& m_model;
    const modLocale& m_locale;
    ProblemTracker m_tracker;
    ProblemsDock* m_dock;
    QToolButton* m_counts;
    std::vector<const TreeNode*> m_changed;
    QSet<const TreeNode*> m_changedSet;
    bool m_refreshPending = false;
    bool m_resetting = false; // between the model's reset signals
    bool m_listAlways = false;
    int m_errors = -1;
    int m_warnings = -1;
};

} // namespace pellor
