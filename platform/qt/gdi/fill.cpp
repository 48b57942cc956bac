// Areas: brushes, shapes and images.
#include "platform/qt/convert.h"
#include "platform/qt/gdi/paint.h"

namespace platform {
namespace {

// Keeps the coloured tile inside the brush and makes it again when the two colours differ from
// those it was made with, as after a change of text colour. The reference is to that stored tile,
// so a later call for the same brush can change what it shows.
const QBrush& Tile(const Tools& tools, const Brush& brush) {
    const bool hatched = brush.style == BrushStyle::Hatched;
    // A hatch draws its lines in its own colour, and its gaps are see-through unless the
    // background is opaque. A pattern takes the context's text and background colours.
    const std::pair colours{ToQColor(hatched ? brush.colour : tools.textColour).rgb(),
                            hatched && !tools.opaque ? qRgba(0, 0, 0, 0) : ToQColor(tools.backColour).rgb()};
    if (colours != brush.tileColours) {
        const QImage pattern = hatched ? HatchPattern(brush.hatch) : brush.pattern;
        // A pattern deeper than one bit keeps its own colours.
        brush.tile = pattern.depth() == 1 ? Tinted(pattern, colours.first, colours.second) : pattern;
        brush.tileColours = colours;
    }
    return brush.tile;
}

// Not for a Null brush, which Tile would treat as a pattern; callers test for that first.
QBrush ToQBrush(const Context& context, const Brush& brush) {
    if (brush.style == BrushStyle::Solid) return ToQColor(brush.colour);
    QBrush tile = Tile(context.tools, brush);
    const double dot = DotSize(context);
    // Enlarges the tile to the size it has on screen and starts it at the brush origin. On a
    // printer with six times the screen's resolution, a tile pixel covers 6 by 6 dots.
    const QTransform placement(dot, 0, 0, dot, context.brushOrigin.x(), context.brushOrigin.y());
    if (!placement.isIdentity()) tile.setTransform(placement);
    return tile;
}

// An inside frame is filled, not stroked, so that its corners are square and its edges exact.
void FillFrame(Context& context, const QRect& area, int width) {
    const Brush ink{BrushStyle::Solid, context.tools.pen->colour};
    // A 10 by 6 area with width 2 leaves a 6 by 2 hole. With width 3 the hole has no height, and
    // the whole area is filled.
    const QRect inner = area.adjusted(width, width, -width, -width);
    for (const QRect& side :
         QRegion(area & context.clip.boundingRect()) - (inner.isEmpty() ? QRect() : inner))
        FillArea(context, side, ink, context.tools.inverting);
}

// A raster device draws the outline on the rectangle's outermost pixels. A printer has many dots to a pixel
// of the sheet, and there the outline runs along the rectangle's edges: two rectangles that share an edge
// then share its line, where one a dot in from it would print beside the other's and make it thicker.
QRect OutlineOf(const Context& context, const QRect& area) {
    const bool printer = context.device && !context.device->IsRaster();
    // QRect's corners are its outermost dots: ten dots from 0 end at 9, so the extra one puts the
    // line on the edge at 10.
    return printer ? area.adjusted(0, 0, 1, 1) : area;
}

}  // namespace

// Borrows the context's painter for as long as the Ink lives, and sets it to invert if asked.
// Without a painter, or when asked to invert on a device that cannot, the Ink is null and callers
// draw nothing.
Ink::Ink(Context& context, const QRect& bounds, bool inverting)
    : painter_(context.Paint(bounds)), inverting_(painter_ && inverting) {
    if (!inverting_) return;
    if (context.device->IsRaster())
        painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
    else
        painter_ = nullptr;
}

Ink::~Ink() {
    // The device's painter must be left in its plain mode, since later drawing relies on it.
    if (painter_ && inverting_) painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

double DotSize(const Context& context) {
    // Device dots to a screen pixel; 1 for a recording context, which has no device.
    return context.device ? static_cast<double>(context.device->PixelsPerInch()) / kScreenPixelsPerInch : 1;
}

void FillArea(Context& context, const QRect& area, const Brush& brush, bool inverting) {
    if (brush.style == BrushStyle::Null) return;
    const Ink ink(context, area, inverting);
    if (!ink) return;
    // Cutting the area down does not shift a pattern, because the tile is placed by the brush
    // origin and not by the rectangle.
    const QRect visible = area & context.clip.boundingRect();
    if (brush.style == BrushStyle::Solid)
        ink->fillRect(visible, ToQColor(brush.colour));
    else
        ink->fillRect(visible, ToQBrush(context, brush));
}

void PaintRectangle(Context& context, const QRect& area) {
    if (area.isEmpty()) return;
    Tools& tools = context.tools;
    // Leaves the outermost pixels to the outline, so inverting does not hit them twice: 10 by 6
    // has an 8 by 4 inside. With no pen the fill is 9 by 5, one short on the right and bottom, as
    // in GDI.
    const QRect inside =
        tools.pen->style == PS_NULL ? area.adjusted(0, 0, -1, -1) : area.adjusted(1, 1, -1, -1);
    FillArea(context, inside, *tools.brush.object, tools.inverting);
    if (tools.pen->style == PS_INSIDEFRAME) return FillFrame(context, area, PenWidth(context));

    const QRect outline = OutlineOf(context, area);
    const QPoint corners[] = {outline.topLeft(), outline.topRight(), outline.bottomRight(),
                              outline.bottomLeft(), outline.topLeft()};
    // The pattern starts afresh at the top left corner and runs round all four sides.
    tools.dashPhase = 0;
    StrokeLines(context, corners);
}

void PaintShape(Context& context, const QPainterPath& shape) {
    const Tools& tools = context.tools;
    // Cut to the clip while still in floating point, so that a huge shape does not overflow the
    // whole-number rectangle.
    const QRect bounds = (shape.controlPointRect() & QRectF(context.clip.boundingRect())).toAlignedRect();
    // The Ink ends with this if statement, so the painter is back in its plain mode before
    // StrokeShape needs it.
    if (const Ink ink(context, bounds, tools.inverting); ink && tools.brush->style != BrushStyle::Null) {
        QPainterPath filled = shape;
        filled.setFillRule(tools.fillRule);
        ink->fillPath(filled, ToQBrush(context, *tools.brush.object));
    }
    // Comes after the fill, so the outline lies on top. It runs without a fill too, as for a Null
    // brush.
    StrokeShape(context, shape);
}

void PaintImage(Context& context, const QRect& area, const QImage& image) {
    QPainter* painter = image.isNull() ? nullptr : context.Paint(area);
    if (!painter) return;
    // Smooths when the image is stretched or shrunk. The painter outlives this call, so the hint
    // is switched off again below.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, area.size() != image.size());
    painter->drawImage(area, image);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace platform
