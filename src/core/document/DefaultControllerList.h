#pragma once

#include <QStringList>

namespace pellor {

class NodeTree;

// The controller names offered as the workspace's default controller, in tree order, and the
// chosen one. Rebuilding keeps the choice by its text (case-sensitive); when that controller
// is gone the first one is chosen.
class DefaultControllerList {
public:
    const QStringList& entries() const { return m_entries; }
    int index() const { return m_index; }
    // The chosen name; empty when nothing is chosen.
    QString current() const { return m_index >= 0 ? m_entries.value(m_index) : QString(); }

    // An index outside the list chooses nothing. True when the choice changed.
    bool setIndex(int index);
    // Chooses the entry of that text (case-sensitive); the first entry when there is none.
    bool setCurrent(const QString& text);
    void append(const QString& name) { m_entries.append(name); }
    void clear();
    // Rebuilds the entries from the controller nodes under the tree's root.
    void RefreshDefaultCtrlList(const NodeTree& tree);

private:
    QStringList m_entries;
    int m_index = -1;
};

} // namespace pellor
