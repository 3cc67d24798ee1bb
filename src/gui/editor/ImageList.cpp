/*
 * Paints the image-list pictures at 16 px times a scale, greys the disabled ones and keeps every
 * pixel off the mask colour. A pixmap and an icon for each index are then kept in one process-wide
 * cache. Indices run from 1 to Count, and slot 0 of the arrays stays unused so an index can
 * address its slot directly. A post routine empties the cache when the application object goes. It
 * is registered at the first fill and again after a release.
 */
#include "gui/editor/ImageList.h"

#include "gui/editor/ImagePictures.h"

#include <QCoreApplication>
#include <QPainter>

#include <array>
#include <utility>

namespace pellor {

namespace {
// Disabled pictures: grey, lighter and with less contrast, the shapes unchanged.
void greyOut(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // qGray from 0 to 255 maps onto 88 to 238: black gives 88 and white gives 88 + 150 =
            // 238. Alpha is kept.
            const int grey = 88 + qGray(line[x]) * 150 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
}

// Moves any pixel of exactly the mask colour off it, so that the picture stays whole wherever
// the mask colour is taken as transparent.
void keepOffMaskColour(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Fully transparent pixels are left alone. RGB_MASK drops alpha so that only the
            // colour is compared.
            if (qAlpha(line[x]) != 0 && (line[x] & RGB_MASK) == ImageList::MaskColour)
                line[x] = qRgba(0xc1, 0xc1, 0xc1, qAlpha(line[x]));
        }
    }
}

struct Cache {
    std::array<QPixmap, ImageList::Count + 1> pixmaps;
    std::array<QIcon, ImageList::Count + 1> icons;
    bool cleanupRegistered = false;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// Pixmaps belong to the application object: drop them when it goes.
void releaseCache() {
    Cache& c = cache();
    c.pixmaps.fill(QPixmap());
    c.icons.fill(QIcon());
    c.cleanupRegistered = false;
}

void registerCleanup(Cache& c) {
    if (c.cleanupRegistered)
        return;
    qAddPostRoutine(releaseCache);
    c.cleanupRegistered = true;
}

} // namespace

QImage ImageList::render(int index, int scale) {
    if (index < 1 || index > Count || scale < 1)
        return {};
    QImage image(Size * scale, Size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bool greyed = false;
    {
        // The painter lives in its own scope so that it has finished before the image is
        // converted.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        greyed = ImagePictures::draw(p, index);
    }
    // The pixel passes below read straight colour values, not premultiplied ones, which would be
    // darker wherever alpha is partial.
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (greyed)
        greyOut(image);
    keepOffMaskColour(image);
    return image;
}

const QPixmap& ImageList::pixmap(int index) {
    static const QPixmap none;
    if (index < 1 || index > Count)
        return none;
    Cache& c = cache();
    QPixmap& slot = c.pixmaps[size_t(index)];
    if (slot.isNull()) {
        registerCleanup(c);
        slot = QPixmap::fromImage(render(index));
    }
    return slot;
}

QIcon ImageList::icon(int index) {
    if (index < 1 || index > Count)
        return {};
    Cache& c = cache();
    QIcon& slot = c.icons[size_t(index)];
    if (slot.isNull()) {
        registerCleanup(c);
        QPixmap sharp = QPixmap::fromImage(render(index, 2));
        // A ratio of 2 makes the 32 px picture count as 16 logical pixels, so the icon uses it on
        // high-density screens.
        sharp.setDevicePixelRatio(2.0);
        slot.addPixmap(pixmap(index));
        slot.addPixmap(sharp);
    }
    return slot;
}

} // namespace pellor
