#pragma once

#include <QString>

namespace pellor {

class PageContext;

// A reference dropped on the item page (an item's name dragged from the tree or another
// program): an alias item takes it as its variable name, any item as one more link; an item
// never refers to itself, and an alias item is no link.
class ReferenceDrops {
public:
    explicit ReferenceDrops(PageContext& context) : m_context(context) {}

    // The text dropped on the variable name box (linkBox false) or the link box.
    void drop(bool linkBox, const QString& text);

private:
    PageContext& m_context;
};

} // namespace pellor
