/*
 * Keeps a window's pixels in an image, with one painter left open on it between primitives. Paint
 * opens the painter when needed; Image and Resize close it before the pixels are read or replaced.
 */
#include "platform/qt/surface.h"

#include <QtMath>

namespace platform {

bool Surface::Resize(QSize size, qreal displayRatio) {
    size = size.expandedTo({0, 0});
    const int ratio = std::max(1, qCeil(displayRatio));
    if (size == size_ && ratio == image_.devicePixelRatio() && !image_.isNull()) return false;

    EndPainting();
    // At least one pixel, as an empty QImage is null; size_ still records the true size. A ratio
    // of 1.25 gives 2 image pixels each way.
    QImage resized(size.expandedTo({1, 1}) * ratio, QImage::Format_RGB32);
    if (resized.isNull()) return false;
    resized.setDevicePixelRatio(ratio);
    resized.fill(Qt::white);
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = std::move(resized);
    size_ = size;
    return true;
}

const QImage& Surface::Image() {
    EndPainting();
    return image_;
}

void Surface::Scroll(const QRect& area, QPoint by) {
    const QRect inside = area & QRect({0, 0}, size_);
    const QRect target = inside & inside.translated(by);
    if (target.isEmpty()) return;

    const int ratio = qRound(image_.devicePixelRatio());
    // Copied first, since source and target may overlap. Moving 100 rows by -10 fills rows 0 to 89
    // from row 10 on.
    const QImage moved = Image().copy({(target.topLeft() - by) * ratio, target.size() * ratio});
    Paint(target, target).drawImage(target.topLeft(), moved);
}

void Surface::SetChangeHandler(std::function<void(const QRect&)> handler) {
    onChange_ = std::move(handler);
}

QPainter& Surface::Paint(const QRegion& clip, const QRect& bounds) {
    const bool fresh = !painter_.isActive();
    if (fresh) painter_.begin(&image_);
    if (fresh || clip != clip_) {
        clip_ = clip;
        painter_.setClipRegion(clip);
    }
    if (onChange_) onChange_(bounds);
    return painter_;
}

void Surface::EndPainting() {
    if (painter_.isActive()) painter_.end();
}

}  // namespace platform
