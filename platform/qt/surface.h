// The retained pixels of a window, which all its device contexts share.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>

#include "platform/types.h"

namespace platform {

// Sizes, rectangles and regions are in the program's pixels, each a whole number of the image's.
class Surface {
public:
    // Keeps the pixels that still fit; new ones are white. `displayRatio` is rounded up. False when
    // nothing changed.
    bool Resize(QSize size, qreal displayRatio);
    QSize Size() const { return size_; }

    // Carries its device-pixel ratio, so QPainter::drawImage at (0, 0) shows it at its size.
    const QImage& Image();

    // Moves the pixels of `area` within it. What is uncovered keeps its old pixels.
    void Scroll(const QRect& area, QPoint by);

    // Told the bounds of each change just before it is made: it should only schedule a repaint.
    void SetChangeHandler(std::function<void(const QRect&)> handler);

    // For device contexts: the painter with which to change something inside `bounds`.
    QPainter& Paint(const QRegion& clip, const QRect& bounds);

private:
    void EndPainting();

    QSize size_{0, 0};
    QImage image_;
    QPainter painter_;  // stays active between primitives, since starting one is slow
    QRegion clip_;
    std::function<void(const QRect&)> onChange_;
};

// A fresh context that draws on the surface, inside `clip` when one is given. It may outlive the
// surface. Without a surface it can only measure, as a context of the screen or of a Qt control.
HDC OpenDC(std::weak_ptr<Surface> surface, const std::optional<QRegion>& clip = std::nullopt);
void CloseDC(HDC dc);

}  // namespace platform
