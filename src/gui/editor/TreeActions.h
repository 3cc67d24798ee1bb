#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace pellor {

class ConfigDocument;
class SerialObject;
class Prompter;
class TreeNode;
class clsPellorController;
class clsPellorItem;
class modLocale;

// The commands that change the shape of the configuration tree, reached from the Edit menu,
// the tree's pop-up menu, the tool bar and keys in the tree: add, rename, delete, sort and
// copy DDE references. Each asks the user through the Prompter, applies the name rules and
// pushes one undoable command onto the document.
class TreeActions : public QObject {
    Q_OBJECT

public:
    // What the main window does around a command.
    struct Hooks {
        std::function<void()> writeBackPages;      // before a command changes anything
        std::function<void()> clearTabs;           // empty the controller and item pages
        std::function<void()> refreshAvailability; // after a delete
        std::function<void()> copySubtree;         // Copy, Ctrl+C in the tree
        std::function<void()> pasteSubtree;        // Paste, Ctrl+V in the tree
        // Robot-controller mode: a wizard asks instead of the name box (the name, or nothing
        // when cancelled) and fills in the new object what it asked.
        std::function<std::optional<QString>()> askRobotController;
        std::function<std::optional<QString>(const QString& provider)> askRobotVariable;
        std::function<void(clsPellorController&)> fillRobotController;
        std::function<void(clsPellorItem&)> fillRobotItem;
    };

    TreeActions(ConfigDocument& document, Prompter& prompter, const modLocale& locale,
                Hooks hooks, QObject* parent = nullptr);

    // Add commands by menu index: 0 controller, 1 item, 2 array item, 4 alias controller,
    // 5 alias item, 7 group.
    void AddNewNode(int index);
    void RenameSelectedNode();
    void DeleteSelectedNode();
    // Removes the node of that key with its subtree and selects the node next to it.
    bool DeleteNode(const QString& key);
    void SortSelectedNode();
    void CopyDdeString();

    // Undo and redo of the document's history, with the pages written back first.
    void undo();
    void redo();

protected:
    // Delete (with any modifier), Ctrl+C and Ctrl+V in the tree it watches.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addController(const QString& name, qint32 type, int index);
    void addItem(const QString& name, int index);
    void addGroup(const QString& name);
    // The controller owning the selected node, and the group when the selection is a group or
    // an item in a group.
    TreeNode* ownerController(TreeNode* selected, TreeNode** group) const;
    bool removeNode(TreeNode* node);
    // Pushes the add command for a new object; shows refusal when the tree rules refuse it.
    // True when the node came in.
    bool pushAdd(const std::shared_ptr<SerialObject>& object, int refusal, int historyText,
                 const QString& name);
    int message(int id, const QStringList& args = {});
    void writeBackPages();

    ConfigDocument& m_document;
    Prompter& m_prompter;
    const modLocale& m_locale;
    Hooks m_hooks;
};

} // namespace pellor
