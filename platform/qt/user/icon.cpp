/*
 * Draws the shapes of an icon resource at half, full and twice the standard size, so that Qt can
 * pick the pixmap that fits best.
 */
#include "platform/qt/user/icon.h"

#include <QPainter>

#include "platform/qt/convert.h"
#include "platform/resource.h"

namespace platform {
namespace {

void DrawShape(QPainter& painter, const IconShape& shape) {
    QPolygonF points;
    for (const IconShape::Point point : shape.points) points.append({point.x, point.y});
    const QPen line(ToQColor(shape.line), shape.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(shape.line == kNoColour ? Qt::NoPen : line);
    painter.setBrush(ToQColor(shape.fill));
    // Without a fill the line stays open; drawPolygon would join its last point to its first.
    if (shape.fill == kNoColour)
        painter.drawPolyline(points);
    else
        painter.drawPolygon(points);
}

QPixmap Render(const IconResource& icon, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, kIconSize, kIconSize);
    for (const IconShape& shape : icon.shapes) DrawShape(painter, shape);
    return pixmap;
}

}  // namespace

QIcon LoadQIcon(std::string_view name) {
    QIcon icon;
    if (const IconResource* resource = FindIconResource(name))
        for (const int size : {kIconSize / 2, kIconSize, kIconSize * 2})
            icon.addPixmap(Render(*resource, size));
    return icon;
}

}  // namespace platform
