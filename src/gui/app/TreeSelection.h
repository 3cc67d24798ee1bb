#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

namespace pellor {

class ConfigDocument;
class ConfigTreeModel;
class ConfigTreeView;
class ProgramState;
class PropertyPages;
class TreeNode;
class modLocale;

// The pages follow the tree, and the tree follows requests to show a node. A node made
// current is shown as clicked (a mouse press on release, unless a drag starts; in link mode
// only the mouse feeds the pop-up), several items selected are shown together, a collapsed
// node becomes the selected one, and the tree shows nodes as far as they were expanded.
class TreeSelection : public QObject {
    Q_OBJECT

public:
    // Everything given must outlive this object.
    TreeSelection(ConfigTreeView& view, ConfigTreeModel& model, ConfigDocument& document,
                  PropertyPages& pages, const ProgramState& state, const modLocale& locale,
                  QObject* parent = nullptr);

    // Nothing follows the tree until the window is ready (a document shown).
    void setReady(bool ready) { m_ready = ready; }

    // Shows a node as clicked (tvList_NodeClick): the pages written back, then the node's.
    void NodeClick(TreeNode* node);
    // Makes the node current in the view and shows it as clicked.
    void showSelectedNode(TreeNode* node);
    // Several items selected: the item page shows them all; one node: as clicked.
    void showSelection();
    // The document's first node, current and shown as clicked.
    void selectFirstNode();
    // Expands what the tree stores as expanded, from one node down (the whole tree for none).
    void showTreeState(TreeNode* from = nullptr);

signals:
    // The selection changed what the commands may do.
    void availabilityChanged();
    // The message pane's hint and picture while an item is dragged (-1: no picture).
    void paneTextChanged(int panel, const QString& text);
    void statusPictureChanged(int panel, int imageIndex);

private:
    void connectView();
    void connectModel();

    ConfigTreeView& m_view;
    ConfigTreeModel& m_model;
    ConfigDocument& m_document;
    PropertyPages& m_pages;
    const ProgramState& m_state;
    const modLocale& m_locale;
    bool m_ready = false;
    QPersistentModelIndex m_pressedNode; // made current by a mouse press not yet released
};

} // namespace pellor
