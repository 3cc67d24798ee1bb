#pragma once

#include "gui/editor/CustomClipboard.h"

#include <QObject>
#include <vector>

namespace pellor {

class ConfigDocument;
class ConfigTreeView;
class Prompter;
class TreeNode;
class modLocale;

// Subtrees in and out of the tree: copy and paste of a controller or an item through the
// clipboard (also between two running editors), and export and import of a controller as
// a file. A paste and an import are one undoable step each.
class TransferActions : public QObject {
    Q_OBJECT

public:
    TransferActions(ConfigDocument& document, Prompter& prompter, const modLocale& locale,
                    QObject* parent = nullptr);

    // The tree whose selection Copy follows: several items selected go to the clipboard
    // together, as one payload, and paste as one step.
    void setTreeView(ConfigTreeView* view) { m_view = view; }

    // The node given, else the items selected when several are, else the selected node.
    void TreeCopy(TreeNode* node = nullptr);
    void TreePaste(TreeNode* target = nullptr);
    void ExportSubtree();
    bool ImportSubtree();
    // Imports the controller exported to path, as ImportSubtree does with a chosen file.
    bool ImportSubtreeFile(const QString& path);

    // The copied type: m_lType of the controller or item copied last (0 when none).
    qint32 copiedType() const { return m_copiedType; }

signals:
    // A paste or an import brought nodes in (the window expands the root and shows them).
    void subtreeInserted(pellor::TreeNode* node);

private:
    void warn(int id, const QStringList& args = {});
    void copyItems(const std::vector<TreeNode*>& nodes);
    // Puts the text on the clipboard as its only content; the copied type follows it.
    void store(long format, const QString& text, qint32 type);
    void pasteItems(TreeNode* destination);

    ConfigDocument& m_document;
    Prompter& m_prompter;
    const modLocale& m_locale;
    CustomClipboard m_clipboard;
    long m_controllerFormat;
    long m_itemFormat;
    long m_itemsFormat;
    ConfigTreeView* m_view = nullptr;
    qint32 m_copiedType = 0;
};

} // namespace pellor
