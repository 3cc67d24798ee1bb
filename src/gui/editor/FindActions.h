#pragma once

#include "core/check/ItemMatch.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QMainWindow;

namespace pellor {

class ConfigDocument;
class ConfigTreeView;
class FindBar;
class Prompter;
class ReferencesDock;
class TreeNode;
class modLocale;

// Finding in the configuration: the filter box above the tree (Edit > Find..., Ctrl+F), the
// next and previous match (F3, Shift+F3), Find References of the selected item (Edit menu
// and the tree's pop-up, listed in a dock below the tree) and Edit > Replace... (Ctrl+H),
// which replaces a text in one field of every item the filter finds (every item when no
// filter is on) as one undoable step. The menu entries are the main window's (its command
// table); this class does what they run.
class FindActions : public QObject {
    Q_OBJECT

public:
    // Runs a command as the window runs its menu commands (the pages written back first, and
    // nothing in link mode); none: at once. The filter box's Return key runs Find Next so.
    using Runner = std::function<void(const std::function<void()>&)>;

    FindActions(ConfigDocument& document, ConfigTreeView& view, Prompter& prompter,
                const modLocale& locale, QMainWindow* window, Runner run = {});

    // Takes the texts of the current language.
    void retranslate();

    // Puts the focus in the filter box.
    void Find();
    // Selects the next (previous) matching item in tree order, wrapping around.
    void FindNext();
    void FindPrevious();
    // Lists what refers to the selected item; false when no item is selected.
    bool FindReferences();
    // Asks for the text to replace, its replacement and the field.
    void Replace();

    // Replaces find by with in the field of every item in scope: false (with a message) when a
    // new value is refused or nothing would change.
    bool replaceInItems(const QString& find, const QString& with, ItemMatch::Field field);
    // What replaceInItems would do, as the Replace window previews it.
    QString replacePreview(const QString& find, const QString& with, ItemMatch::Field field) const;

    FindBar* bar() const { return m_bar; }
    ReferencesDock* dock() const { return m_dock; }

private:
    void step(bool forward);
    void showCount(const QString& note = QString());
    // The items a replace works on: those the filter finds, in tree order (all items without
    // a filter).
    std::vector<TreeNode*> itemsInScope() const;
    QString text(int id) const;
    QString textArgs(int id, const QStringList& args) const;
    void run(const std::function<void()>& command);

    ConfigDocument& m_document;
    ConfigTreeView& m_view;
    Prompter& m_prompter;
    const modLocale& m_locale;
    QMainWindow* m_window;
    Runner m_run;
    FindBar* m_bar;
    ReferencesDock* m_dock;
};

} // namespace pellor
