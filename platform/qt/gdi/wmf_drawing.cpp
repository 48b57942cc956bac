// The metafile records that draw. Other programs' pictures use more of them than ours do.
#include "platform/gdi.h"
#include "platform/qt/gdi/paint.h"
#include "platform/qt/gdi/wmf_player.h"

namespace platform {
namespace {

// The point is read before the check, so a record that is cut short draws nothing.
void PlayLine(HDC dc, ByteReader& in, void (*draw)(HDC, int, int)) {
    const POINT point = ReadPoint(in);
    if (in.Ok()) draw(dc, point.x, point.y);
}

// Empty unless the record holds them all.
std::vector<POINT> ReadPoints(ByteReader& in, size_t count) {
    ByteReader words(in.Take(count * 2 * sizeof(WORD)));
    // In lists of points x comes before y, unlike the single points that ReadPoint takes.
    std::vector<POINT> points;
    while (words.Remaining() > 0) points.push_back({words.I16(), words.I16()});
    return points;
}

void PlayPolygons(Context& context, ByteReader& in) {
    // All the counts stand together in front of the points, so one reader walks the counts while
    // `in` moves on through the outlines.
    ByteReader counts(in.Take(in.U16() * sizeof(WORD)));
    QPainterPath shape;
    // Bounds the work that one record can ask for. The test falls between outlines, so the last
    // one may go past the limit.
    while (counts.Remaining() > 0 && shape.elementCount() <= UINT16_MAX) {
        QPolygonF outline;
        for (const POINT point : ReadPoints(in, counts.U16()))
            outline.append(context.mapping.ToDevice(point));
        shape.addPolygon(outline);
        shape.closeSubpath();
    }
    // The outlines are painted as one path, so that overlaps between them are subject to the fill
    // rule instead of being painted over each other.
    PaintShape(context, shape);
}

void PlayRectangle(HDC dc, ByteReader& in) {
    const RECT rect = ReadRect(in);
    if (in.Ok()) Rectangle(dc, rect);
}

// Corners may come in either order and are sorted here. A short record gives an empty box, which
// ReadArc tests for.
QRectF ReadBox(ByteReader& in) {
    const RECT rect = ReadRect(in);
    return in.Ok() ? QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).normalized()
                   : QRectF();
}

QPainterPath ReadEllipse(ByteReader& in) {
    QPainterPath shape;
    shape.addEllipse(ReadBox(in));
    return shape;
}

QPainterPath ReadRoundRect(ByteReader& in) {
    // The corner's size precedes the box. It is the full width and height of the corner ellipse,
    // while Qt wants radii: 20 becomes 10.
    const POINT corner = ReadPoint(in);
    QPainterPath shape;
    shape.addRoundedRect(ReadBox(in), corner.x / 2.0, corner.y / 2.0);
    return shape;
}

// An arc runs anticlockwise between the rays through two points.
QPainterPath ReadArc(ByteReader& in, WmfFunction kind) {
    constexpr double kFullTurn = 360;
    // The end is stored before the start.
    const POINT end = ReadPoint(in), start = ReadPoint(in);
    const QRectF box = ReadBox(in);
    // An empty box would also make the divisions below fail.
    if (box.isEmpty()) return {};
    // Dividing by the box's sides turns the ellipse into a circle, which is how Qt counts the
    // angles of an arc. In a box of 200 by 100 the ray through the lower right corner is thus at
    // 315 degrees, not at about 333.
    const auto angleOf = [&](POINT point) {
        return QLineF(0, 0, (point.x - box.center().x()) / box.width(),
                      (point.y - box.center().y()) / box.height())
            .angle();
    };
    const double from = angleOf(start), sweep = angleOf(end) - from;
    // A pie keeps the centre as its current point, so arcTo first draws the edge from there to the
    // arc. The other kinds move to the arc's start and have no such edge.
    QPainterPath shape(box.center());
    if (kind != META_PIE) shape.arcMoveTo(box, from);
    // A start at 90 and an end at 0 give -90, hence a sweep of 270. Equal angles give the full
    // turn.
    shape.arcTo(box, from, sweep > 0 ? sweep : sweep + kFullTurn);
    if (kind != META_ARC) shape.closeSubpath();
    return shape;
}

QPainterPath ToDevice(const Context& context, const QPainterPath& shape) {
    QPainterPath mapped = context.mapping.Transform().map(shape);
    // Elements include the control points of curves, so these go through the same conversion as
    // the end points.
    for (int index = 0; index < mapped.elementCount(); ++index) {
        const QPainterPath::Element point = mapped.elementAt(index);
        mapped.setElementPositionAt(index, ToCoordinate(point.x), ToCoordinate(point.y));
    }
    return mapped;
}

std::string_view ReadPaddedText(ByteReader& in, size_t length) {
    const std::string_view text = AsText(in.Take(length));
    // Text fills whole words: five characters take six bytes, and the odd one must be skipped for
    // the next field to be read correctly.
    in.Skip(length % sizeof(WORD));
    return text;
}

void PlayText(Context& context, TextLine line) {
    Tools& tools = context.tools;
    const bool atPosition = tools.textAlign & TA_UPDATECP;
    // The current position replaces the record's origin, and moves on by the width afterwards.
    // PaintText returns the width even when it paints nothing, so clipped text still advances it.
    if (atPosition) line.origin = tools.position;
    const double width = PaintText(context, line);
    if (atPosition) tools.position.x = ToCoordinate(tools.position.x + width);
}

void PlayTextOut(Context& context, ByteReader& in) {
    const std::string_view text = ReadPaddedText(in, in.U16());
    const POINT origin = ReadPoint(in);
    if (in.Ok()) PlayText(context, {origin, text});
}

void PlayExtTextOut(Context& context, ByteReader& in) {
    constexpr WORD kOpaque = 0x02, kClipped = 0x04;
    const POINT origin = ReadPoint(in);
    const WORD length = in.U16(), options = in.U16();
    QRect area;
    // The rectangle is in the record only when one of these options is set; reading it regardless
    // would take the text for coordinates.
    if (options & (kOpaque | kClipped))
        area = context.mapping.ToDevice(RECT{in.I16(), in.I16(), in.I16(), in.I16()});
    const std::string_view text = ReadPaddedText(in, length);
    if (!in.Ok()) return;

    // The advances are optional and are used only when there is one for each character. With an
    // empty list PaintText falls back on the typeface's widths.
    std::vector<int> advances(in.Remaining() >= length * sizeof(WORD) ? length : 0);
    for (int& advance : advances) advance = in.I16();
    // The background goes first, or it would cover the text. It is filled even when the text is
    // empty.
    if (options & kOpaque) FillArea(context, area, {BrushStyle::Solid, context.tools.backColour});
    PlayText(context, {origin, text, advances, options & kClipped ? std::optional(area) : std::nullopt});
}

// Four arguments: height, width, top and left. The first two can be negative.
RECT ReadExtent(ByteReader& in) {
    const POINT size = ReadPoint(in), at = ReadPoint(in);
    return {at.x, at.y, at.x + size.x, at.y + size.y};
}

void PlayPatBlt(Context& context, ByteReader& in) {
    const DWORD operation = in.U32();
    const QRect area = context.mapping.ToDevice(ReadExtent(in));
    // Other raster operations are passed over and leave the picture as it is.
    if (in.Ok() && operation == PATCOPY) FillArea(context, area, *context.tools.brush.object);
}

struct Blit {
    RECT source, target;
    bool fromBottom = false;  // whether the source's rows count upwards
};

Blit ReadBlit(ByteReader& in, WmfFunction kind) {
    in.Skip(sizeof(DWORD));  // every operation is taken for a copy
    if (kind == META_STRETCHDIB) in.Skip(sizeof(WORD));
    // The source's extent precedes the target's, and the braces guarantee that order of reading.
    if (kind != META_DIBBITBLT) return {ReadExtent(in), ReadExtent(in), kind == META_STRETCHDIB};
    // This kind has one size for both, so the source is the target moved to `at`: a target from
    // (100, 100) to (120, 110) with `at` (5, 5) gives a source from (5, 5) to (25, 15).
    const POINT at = ReadPoint(in);
    const RECT target = ReadExtent(in);
    return {OffsetRect(target, at.x - target.left, at.y - target.top), target};
}

void PlayBitmap(Context& context, ByteReader& in, WmfFunction kind) {
    const auto [source, target, fromBottom] = ReadBlit(in, kind);
    const QImage image = DecodeDib(in.Take(in.Remaining()));
    // The source is in the bitmap's own pixels, so the context's mapping must not be applied to
    // it.
    QRect part = Mapping().ToDevice(source);
    // In an image 100 rows high, 20 rows starting 10 from the bottom begin at row 70 from the top.
    if (fromBottom) part.moveTop(image.height() - part.height() - part.top());
    part &= image.rect();
    // Also catches a null image, whose rectangle is empty.
    if (part.isEmpty()) return;

    const QPointF scale = context.mapping.Scale();
    // Each negative factor mirrors once and two cancel out: a negative scale with a negative
    // target width needs no flip.
    const bool flipX = scale.x() * RectWidth(target) * RectWidth(source) < 0;
    const bool flipY = scale.y() * RectHeight(target) * RectHeight(source) < 0;
    PaintImage(context, context.mapping.ToDevice(target), image.copy(part).mirrored(flipX, flipY));
}

}  // namespace

// Simple figures go through the public calls on the handle; the rest are built here and painted
// straight on the context. The record is a copy, so reading its arguments does not use up the
// caller's.
void PlayDrawing(HDC dc, Context& context, WmfRecord record) {
    ByteReader& in = record.arguments;
    switch (record.function) {
        case META_MOVETO: return PlayLine(dc, in, MoveTo);
        case META_LINETO: return PlayLine(dc, in, LineTo);
        // The count is read while the arguments are evaluated, before ReadPoints takes the points
        // behind it.
        case META_POLYLINE: return Polyline(dc, ReadPoints(in, in.U16()));
        case META_POLYGON: return Polygon(dc, ReadPoints(in, in.U16()));
        case META_POLYPOLYGON: return PlayPolygons(context, in);
        case META_RECTANGLE: return PlayRectangle(dc, in);
        case META_ROUNDRECT: return PaintShape(context, ToDevice(context, ReadRoundRect(in)));
        case META_ELLIPSE: return PaintShape(context, ToDevice(context, ReadEllipse(in)));
        case META_ARC: return StrokeShape(context, ToDevice(context, ReadArc(in, META_ARC)));
        case META_PIE:
        case META_CHORD: return PaintShape(context, ToDevice(context, ReadArc(in, record.function)));
        case META_TEXTOUT: return PlayTextOut(context, in);
        case META_EXTTEXTOUT: return PlayExtTextOut(context, in);
        case META_PATBLT: return PlayPatBlt(context, in);
        case META_DIBBITBLT:
        case META_DIBSTRETCHBLT:
        case META_STRETCHDIB: return PlayBitmap(context, in, record.function);
        // Functions that draw nothing known here are ignored, so playing can go on.
        default: return;
    }
}

}  // namespace platform
