#pragma once

#include "core/rules/Command.h"

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

namespace pellor {

class ConfigDocument;
class ConfigTreeView;
class SerialObject;
class Prompter;
class RobotPages;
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
    TreeActions(ConfigDocument& document, Prompter& prompter, const modLocale& locale,
                QObject* parent = nullptr);

    // Robot-controller mode: the robot wizards ask instead of the name box and fill in the new
    // object what they asked. Null: the name box asks.
    void setRobotPages(RobotPages* robot) { m_robot = robot; }
    // The tree whose keys (Delete, Ctrl+C, Ctrl+V) and selection the commands follow.
    void setTreeView(ConfigTreeView* view);

    // The add commands: AddController, AddItem, AddArrayItem, AddAliasController,
    // AddAliasItem and AddGroup (Edit menu entries 0, 1, 2, 4, 5 and 7).
    void AddNewNode(Command command);
    void RenameSelectedNode();
    // Removes the selected node, or every item selected when several are, as one step.
    void DeleteSelectedNode();
    // Removes the node of that key with its subtree and selects the node next to it.
    bool DeleteNode(const QString& key);
    void SortSelectedNode();
    void CopyDdeString();

    // Undo and redo of the document's history, with the pages written back first.
    void undo();
    void redo();

signals:
    // A command is about to change the tree: what the pages hold is stored first.
    void aboutToEdit();
    // The node the controller and item pages show changes or goes: they are emptied.
    void pagesToClear();
    // A delete changed what the menus and the tool bar offer.
    void availabilityChanged();
    // Ctrl+C and Ctrl+V in the tree.
    void copyRequested();
    void pasteRequested();

protected:
    // Delete (with any modifier), Ctrl+C and Ctrl+V in the tree it watches.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addController(const QString& name, qint32 type, Command command);
    void addItem(const QString& name, Command command);
    void addGroup(const QString& name);
    // The controller owning the selected node, and the group when the selection is a group or
    // an item in a group.
    TreeNode* ownerController(TreeNode* selected, TreeNode** group) const;
    bool removeNode(TreeNode* node);
    void removeItems(const std::vector<TreeNode*>& items);
    // Pushes the add command for a new object; shows refusal when the tree rules refuse it.
    // True when the node came in.
    bool pushAdd(const std::shared_ptr<SerialObject>& object, int refusal, int historyText,
                 const QString& name);
    int message(int id, const QStringList& args = {});

    ConfigDocument& m_document;
    Prompter& m_prompter;
    const modLocale& m_locale;
    RobotPages* m_robot = nullptr;
    ConfigTreeView* m_view = nullptr;
};

} // namespace pellor
