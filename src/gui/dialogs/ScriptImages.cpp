#include "gui/dialogs/ScriptImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <initializer_list>

namespace pellor {

namespace {

// The same 16 x 16 space as the tree's images: cell (x, y) is the pixel square [x, x + 1) x [y, y + 1).
QRectF cells(int x0, int y0, int x1, int y1) {
    return QRectF(x0 + 0.5, y0 + 0.5, x1 - x0, y1 - y0);
}

// A sheet of the script: folded corner and text lines, in the colours of the tree's pages.
void scriptSheet(QPainter& p) {
    const QRectF r = cells(1, 1, 11, 14);
    constexpr qreal fold = 3.0;
    p.setPen(QPen(QColor(0x5d6875), 1.0));
    p.setBrush(QColor(0xf4f6f9));
    p.drawPolygon(QPolygonF{r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold},
                            r.bottomRight(), r.bottomLeft()});
    p.setBrush(QColor(0xd6dce4));
    p.drawPolygon(QPolygonF{{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold},
                            {r.right(), r.top() + fold}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7d9cc9));
    for (int y = 5; y <= 12; y += 2)
        p.drawRect(QRectF(3, y, y % 4 == 1 ? 7 : 4, 1)); // indented lines alternate
}

// The comment mark: a round-cornered badge holding a white "'" and a plus or a minus.
void commentBadge(QPainter& p, bool insert) {
    const QRectF r = cells(6, 7, 15, 15);
    // A transparent gap between the sheet and the badge, as the tree's overlays have.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), 2.5, 2.5);
    p.restore();
    const QRgb fill = insert ? 0x22a045 : 0xd02b2b;
    const QRgb light = insert ? 0x8be69d : 0xff8a7e;
    const QRgb edge = insert ? 0x0d5a22 : 0x7a1010;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(light));
    g.setColorAt(0.45, QColor(fill));
    g.setColorAt(1.0, QColor(fill).darker(115));
    p.setPen(QPen(QColor(edge), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, 2.0, 2.0);
    const auto paint = [&p](int x, int y, std::initializer_list<const char*> rows) {
        int row = 0;
        for (const char* line : rows) {
            for (int column = 0; line[column] != '\0'; ++column)
                if (line[column] == '#')
                    p.fillRect(QRectF(x + column, y + row, 1, 1), QColor(0xffffff));
            ++row;
        }
    };
    paint(8, 9, {"##", "##", ".#", "#."}); // the comment mark of VBScript
    if (insert)
        paint(11, 9, {".#.", "###", ".#."});
    else
        paint(11, 10, {"###"});
}

} // namespace

QImage ScriptImages::render(Picture picture, int scale) {
    if (scale < 1)
        return {};
    QImage image(Size * scale, Size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        scriptSheet(p);
        commentBadge(p, picture == Comment);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QIcon ScriptImages::icon(Picture picture) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(render(picture)));
    QPixmap sharp = QPixmap::fromImage(render(picture, 2));
    sharp.setDevicePixelRatio(2.0);
    icon.addPixmap(sharp);
    return icon;
}

} // namespace pellor
