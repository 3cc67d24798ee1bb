#pragma once

#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace pellor {

class Prompter;
class SerialObject;
class TreeNode;
class clsPellorController;
class clsPellorItem;
class frmCtrlDetails;
class frmDescription;
class frmItemDetails;
class frmPellorHistory;
class frmScript;
class modLocale;

// The detail dialogs behind the property pages' buttons. Each keeps a working copy of its
// part of a node: printed with its page, and its edits stored with the page's write-back in
// the page's one undoable step.
class PageDialogs {
public:
    PageDialogs(const modLocale& locale, Prompter& prompter, PageEnabling::Variant variant,
                QWidget* window);

    frmItemDetails* itemDetails() const { return m_itemDetails; }
    frmCtrlDetails* controllerDetails() const { return m_ctrlDetails; }
    frmPellorHistory* history() const { return m_history; }
    frmDescription* description() const { return m_description; }
    frmScript* script() const { return m_script; }

    // ---- With the pages' print, write-back and enabling ----
    void printWorkspace(const std::shared_ptr<SerialObject>& workspace);
    void printController(const clsPellorController* ctrl);
    void printItem(const clsPellorItem* item);
    std::vector<SetObjectFields::Value> workspaceValues();
    std::vector<SetObjectFields::Value> controllerValues(const clsPellorController& ctrl) const;
    std::vector<SetObjectFields::Value> itemValues() const;
    // A step that stores the trigger keys the trigger item by its name.
    void prepareControllerStep(SetObjectFields& command, const clsPellorController& ctrl) const;
    void enableController(qint32 type);
    void enableItem(qint32 type, qint32 attribute);
    // The attribute list was chosen from: the item details enable and apply their rules again.
    void attributeChosen();
    // The names of the controller's items for its trigger; none when the list is empty.
    void setItemNames(const QStringList& names);

    // ---- The buttons: each shows its window modally ----
    void showHistory();
    void showDescription();
    void showScript(const TreeNode& ctrlNode, const clsPellorController& ctrl, bool notSafe);
    void showControllerDetails(const TreeNode& ctrlNode, const clsPellorController& ctrl);
    void showItemDetails(const TreeNode& itemNode, const clsPellorItem& item,
                         const QString& ctrlName, qint32 attribute);

private:
    frmItemDetails* m_itemDetails;
    frmCtrlDetails* m_ctrlDetails;
    frmPellorHistory* m_history;
    frmDescription* m_description;
    frmScript* m_script;
};

} // namespace pellor
