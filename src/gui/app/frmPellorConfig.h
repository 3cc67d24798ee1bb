#pragma once

#include "gui/app/MainWindowContext.h"
#include "gui/app/MainWindowUi.h"

#include <QMainWindow>

#include <QString>
#include <memory>

namespace pellor {

class ActionCommands;
class CompareActions;
class ProblemWatcher;
class ConfigDocument;
class ProcessLauncher;
class ConfigTreeModel;
class CsvActions;
class DocumentFiles;
class MainWindowPlacement;
class FindActions;
class ItemDialogs;
class MainWindowCommands;
class MenuStates;
class PropertyPages;
class ServiceManager;
class Prompter;
class ProgramState;
class RegistryBackend;
class TransferActions;
class TreeActions;
class TreeSelection;
class TreeNode;
class clsPellorData;
class modLocale;

// The main window of the editor: the configuration tree on the left, the property pages on
// the right, the menus, the tree's pop-up menu, the tool bar and the status bar. It holds the
// collaborators (the document's files, the commands, the tree, transfer, find and compare
// actions, the pages) and connects them; it loads the editor and server settings and the last
// document at start, and on closing asks to save and stores its placement.
class frmPellorConfig : public QMainWindow {
    Q_OBJECT

public:
    explicit frmPellorConfig(MainWindowContext context, QWidget* parent = nullptr);
    ~frmPellorConfig() override;

    // Builds and shows the window: language captions, settings, server settings, the last
    // document (or a new one), the provider list. True when the window is ready afterwards.
    bool LoadMain();
    bool isReady() const { return m_ready; }

    // The File menu commands by index (0 New, 1 Open, 3 Save, 4 Save As, 12 Exit, ...).
    void mnuFileItem_Click(int index);

    // Document operations (DocumentFiles).
    bool NewDocument();
    bool OpenDocument(const QString& path);
    void SaveDocument(bool saveAs);

    void WriteMessagePane(int panel, const QString& text);
    void SetStatusPicture(int panel, int imageIndex);
    void RebuildTitle();
    // Empties the controller and item pages (the workspace page and the objects stay).
    void ClearTabs();
    // Shows a node as clicked (tvList_NodeClick): the pages written back, then the node's.
    void NodeClick(TreeNode* node);
    // A menu of the menu bar opens (0 File, 1 Edit, 3 Action): the sampling rate is checked,
    // the pages written back, the entries recomputed. False when the sampling rate refused it.
    bool mnuMain_Click(int menu);
    void UpdateToolbarState();
    // With no placement stored for the user: the size at which every page and the status bar
    // show whole, within the available area given (the screen's), centred on it.
    void fitFirstRunPlacement(const QRect& available);

    ConfigDocument& document() const { return *m_document; }
    TreeActions& treeActions() const { return *m_actions; }
    TransferActions& transferActions() const { return *m_transfer; }
    CsvActions& csvActions() const { return *m_csv; }
    CompareActions& compareActions() const { return *m_compare; }
    ProblemWatcher& problems() const { return *m_problems; }
    FindActions& findActions() const { return *m_find; }
    PropertyPages& pages() const { return *m_pages; }
    MenuStates& menuStates() const { return *m_menuStates; }
    ActionCommands& actionCommands() const { return *m_actionCommands; }
    DocumentFiles& documentFiles() const { return *m_files; }
    MainWindowCommands& commands() const { return *m_commands; }
    ConfigTreeModel& treeModel() const { return *m_model; }
    clsPellorData* settings() const { return m_settings.get(); }
    const MainWindowUi& ui() const { return m_ui; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectSignals();
    void connectCollaborators();
    void setReady(bool ready);
    void createPages();
    void showPopupMenu(const QPoint& at);
    void setToolbarImages();
    void syncDefaultControllerList();
    void writeCounters();
    QString text(int id) const;
    int message(int id, int style);

    MainWindowContext m_ctx;
    MainWindowUi m_ui;
    std::unique_ptr<ConfigDocument> m_document;
    std::unique_ptr<ConfigTreeModel> m_model;
    std::unique_ptr<TransferActions> m_transfer;
    std::unique_ptr<CsvActions> m_csv;
    CompareActions* m_compare = nullptr;  // a child of the window, with its dock
    ProblemWatcher* m_problems = nullptr; // a child of the window, with its dock
    FindActions* m_find = nullptr;        // a child of the window, with its box and dock
    std::unique_ptr<TreeActions> m_actions;
    std::unique_ptr<ServiceManager> m_ownServices; // when the context brings none
    ServiceManager* m_services = nullptr;
    std::unique_ptr<PropertyPages> m_pages;
    std::unique_ptr<ProcessLauncher> m_launcher;
    std::unique_ptr<ActionCommands> m_actionCommands;
    std::unique_ptr<MenuStates> m_menuStates;
    std::unique_ptr<MainWindowPlacement> m_placement;
    std::unique_ptr<clsPellorData> m_settings;
    DocumentFiles* m_files = nullptr; // a child of the window, with its progress window
    std::unique_ptr<ItemDialogs> m_dialogs;
    std::unique_ptr<MainWindowCommands> m_commands;
    TreeSelection* m_selection = nullptr; // a child of the window
    bool m_ready = false;
};

} // namespace pellor
