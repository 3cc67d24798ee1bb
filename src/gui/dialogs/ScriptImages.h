#pragma once

#include <QIcon>
#include <QImage>

namespace pellor {

// The image list imgLstScript of the script editor's tool bar: "COMMENT" and "COMMENT_IN",
// 16 x 16 pixels drawn in code in the manner of the tree's images (ImageList): a sheet of
// script lines with a round-cornered mark in its lower right corner, a green comment mark with
// a plus to insert comments, a red one with a minus to remove them.
class ScriptImages {
public:
    enum Picture { Comment, CommentIn };
    static constexpr int Size = 16;

    // Draws the picture at Size * scale pixels square (ARGB32); a null image for a scale
    // below 1.
    static QImage render(Picture picture, int scale = 1);
    // The picture as an icon, with a sharp double-size rendering for high-density screens.
    static QIcon icon(Picture picture);
};

} // namespace pellor
