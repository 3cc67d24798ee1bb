#pragma once

class QWidget;

namespace pellor {

class ConfigDocument;
class ConfigTreeView;
class Prompter;
class modLocale;

// The Edit menu's windows for several items at once: Fill Series... on the selected items and
// Clone... on the selected item.
class ItemDialogs {
public:
    // All given must outlive this object; window owns the dialogs while they are open.
    ItemDialogs(ConfigDocument& document, const ConfigTreeView& tree, const modLocale& locale,
                Prompter& prompter, QWidget* window);

    // Two or more items selected: the Fill Series window on them, in tree order.
    void fillSeries();
    // One node selected, an item: the Clone window on it.
    void cloneItem();

private:
    ConfigDocument& m_document;
    const ConfigTreeView& m_tree;
    const modLocale& m_locale;
    Prompter& m_prompter;
    QWidget* m_window;
};

} // namespace pellor
