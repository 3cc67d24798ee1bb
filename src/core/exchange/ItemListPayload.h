#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pellor {

// Several copied items as one clipboard payload: the serializer's XML of each item (without
// its XML declaration), one after the other inside one ItemList element.
class ItemListPayload {
public:
    static QString join(const QStringList& items);
    // The XML text of each item of a payload, in order; std::nullopt when the text is not
    // such a list (not well-formed, another root, something else than INode elements in it,
    // or no item at all).
    static std::optional<QStringList> split(const QString& payload);
};

} // namespace pellor
