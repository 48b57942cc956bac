/*
 * Carries out drawing calls: finds the context, records the call or maps its logical coordinates
 * to device pixels, and passes the result to the shared painting functions. Polyline and Polygon
 * return once they have recorded; LineTo, Rectangle and FillRect record and go on, since the empty
 * clip of a recording context lets nothing show. MoveTo and LineTo share the pen's position and
 * dash phase, which are kept in the context's tools.
 */
#include "platform/draw.h"

#include "platform/qt/convert.h"
#include "platform/qt/gdi/paint.h"
#include "platform/rect.h"

namespace {

using namespace platform;

// Needs at least one point, as front() is read unchecked; both callers insist on two.
QPainterPath ToDevicePath(const Mapping& mapping, std::span<const POINT> points) {
    QPainterPath path(mapping.ToDevice(points.front()));
    for (const POINT point : points.subspan(1)) path.lineTo(mapping.ToDevice(point));
    return path;
}

}  // namespace

void MoveTo(HDC dc, int x, int y) {
    const auto context = Contexts().Find(dc);
    if (!context) return;
    context->Record(META_MOVETO, {y, x});
    context->tools.position = {x, y};
    // Putting the pen down starts its pattern afresh. LineTo does not reset the phase, so dashes
    // can run on through joined lines.
    context->tools.dashPhase = 0;
}

void LineTo(HDC dc, int x, int y) {
    const auto context = Contexts().Find(dc);
    if (!context) return;
    context->Record(META_LINETO, {y, x});
    // The position moves on even if nothing shows. It is kept in logical units, so a mapping
    // changed between two calls applies to the old end point as well.
    const POINT from = std::exchange(context->tools.position, {x, y});
    const QPoint ends[] = {context->mapping.ToDevice(from), context->mapping.ToDevice(POINT{x, y})};
    StrokeLines(*context, ends);
}

void Polyline(HDC dc, std::span<const POINT> points) {
    const auto context = Contexts().Find(dc);
    if (!context || points.size() < 2) return;
    if (context->recorder) return context->recorder->WritePoints(META_POLYLINE, points);
    StrokeShape(*context, ToDevicePath(context->mapping, points));
}

void Polygon(HDC dc, std::span<const POINT> points) {
    const auto context = Contexts().Find(dc);
    if (!context || points.size() < 2) return;
    if (context->recorder) return context->recorder->WritePoints(META_POLYGON, points);
    QPainterPath path = ToDevicePath(context->mapping, points);
    // Joins the last point to the first, so callers need not repeat it.
    path.closeSubpath();
    PaintShape(*context, path);
}

void Rectangle(HDC dc, const RECT& rect) {
    const auto context = Contexts().Find(dc);
    if (!context) return;
    context->Record(META_RECTANGLE, {rect.bottom, rect.right, rect.top, rect.left});
    PaintRectangle(*context, context->mapping.ToDevice(rect));
}

void FillRect(HDC dc, const RECT& rect, HBRUSH brush) {
    const auto context = Contexts().Find(dc);
    const auto paint = Brushes().Find(brush);
    if (!context || !paint || IsRectEmpty(rect)) return;
    if (context->recorder) {
        // The record paints with whatever brush the picture has selected, so the given brush is
        // selected for it and the context's own put back after it. The context's tools are not
        // touched.
        context->recorder->Select(paint);
        context->Record(META_PATBLT, {SignedLow(PATCOPY), SignedHigh(PATCOPY), RectHeight(rect),
                                      RectWidth(rect), rect.top, rect.left});
        context->recorder->Select(context->tools.brush.object);
    }
    FillArea(*context, context->mapping.ToDevice(rect), *paint);
}

void FrameRect(HDC dc, const RECT& rect, HBRUSH brush) {
    if (IsRectEmpty(rect)) return;
    // Four strips, one logical unit thick. For 0, 0, 10, 5 they are rows 0 and 4 and columns 0 and
    // 9. The corners are filled twice, which does no harm since FillRect copies and does not
    // invert.
    FillRect(dc, {rect.left, rect.top, rect.right, rect.top + 1}, brush);
    FillRect(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, brush);
    FillRect(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, brush);
    FillRect(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, brush);
}

void InvertRect(HDC dc, const RECT& rect) {
    const auto context = Contexts().Find(dc);
    if (!context || IsRectEmpty(rect)) return;
    // The brush's colour plays no part, as inverting looks at the destination alone. A second call
    // restores the pixels.
    FillArea(*context, context->mapping.ToDevice(rect), {BrushStyle::Solid}, true);
}

void BitBlt(HDC dc, int x, int y, HBITMAP bitmap) {
    const auto context = Contexts().Find(dc);
    const auto image = Bitmaps().Find(bitmap);
    if (!context || !image) return;
    const Tools& tools = context->tools;
    // The bitmap's size counts as logical units, so the mapping can stretch it. Dark pixels take
    // the text colour and light ones the background colour.
    PaintImage(*context, context->mapping.ToDevice(RECT{x, y, x + image->width(), y + image->height()}),
               Tinted(*image, ToQColor(tools.textColour).rgb(), ToQColor(tools.backColour).rgb()));
}
