#pragma once

class QPainter;

namespace pellor {

// The pictures of the image list, drawn in code on a 16 x 16 painter: controllers, groups,
// items, roots and the tool bar's buttons by their image list index.
namespace ImagePictures {

// Draws the picture of the index; true when it is to be shown greyed (disabled).
bool draw(QPainter& p, int index);

} // namespace ImagePictures
} // namespace pellor
