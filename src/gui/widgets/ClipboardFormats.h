#pragma once

#include <QMimeData>
#include <QString>

namespace pellor::ClipboardFormats {

// Formats of the subtrees the editor puts on the clipboard (serializer XML of one node).
inline const QString Controller = QStringLiteral("PellorCnf_INodesCtrl1.0");
inline const QString Item = QStringLiteral("PellorCnf_INodesItem1.0");
// Several items copied at once: their XML inside one ItemList element.
inline const QString Items = QStringLiteral("PellorCnf_INodesItems1.0");

// Whether the clipboard holds a controller or items the editor can paste.
inline bool holdsSubtree(const QMimeData* clip) {
    return clip && (clip->hasFormat(Controller) || clip->hasFormat(Item) || clip->hasFormat(Items));
}

} // namespace pellor::ClipboardFormats
