// One line of text, set glyph by glyph from the typeface's table so that it is drawn as it was measured.
#include <QGlyphRun>
#include <numeric>

#include "platform/qt/convert.h"
#include "platform/qt/gdi/paint.h"

namespace platform {
namespace {

// From the text's own space, whose origin is its top-left corner, to the device. Text is never mirrored.
QTransform Placement(const Context& context, POINT origin, double width) {
    constexpr double kTenthsPerDegree = 10;
    const Font& font = *context.tools.font.object;
    const TEXTMETRIC& metrics = font.Face().metrics;
    const QPoint at = context.mapping.ToDevice(origin);
    const QPointF scale = context.mapping.Scale();
    QTransform placement(std::abs(scale.x()), 0, 0, std::abs(scale.y()), at.x(), at.y());
    placement.rotate(-font.Logical().lfEscapement / kTenthsPerDegree);

    const WORD across = context.tools.textAlign & TA_CENTER, down = context.tools.textAlign & TA_BASELINE;
    const double left = across == TA_CENTER ? width / 2 : across == TA_RIGHT ? width : 0;
    const int top = down == TA_BASELINE ? metrics.tmAscent : down == TA_BOTTOM ? metrics.tmHeight : 0;
    return placement.translate(-left, -top);
}

// Only the glyphs that reach into `visible`: a printed page must not hold text that is clipped away.
QGlyphRun SetGlyphs(const Font& font, const TextLine& line, const QRectF& visible) {
    const Typeface& face = font.Face();
    QList<quint32> glyphs;
    QList<QPointF> positions;
    double x = 0;
    for (size_t index = 0; index < line.text.size() && x < visible.right(); ++index) {
        const char code = line.text[index];
        if (x + face.Width(code) > visible.left()) {
            glyphs.append(face.Glyph(code));
            positions.append({x, static_cast<double>(face.metrics.tmAscent)});
        }
        x += index < line.advances.size() ? line.advances[index] : face.Width(code);
    }
    QGlyphRun run;
    run.setRawFont(face.font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

// `extent` reaches as far as the text does.
void DrawRules(QPainter& painter, const Font& font, const QRectF& extent) {
    const Typeface& face = font.Face();
    const auto rule = [&](double belowBaseline) {
        const QRectF line(extent.left(), face.metrics.tmAscent + belowBaseline, extent.width(),
                          std::max(1.0, face.font.lineThickness()));
        painter.fillRect(line, painter.pen().color());
    };
    if (font.Logical().lfUnderline) rule(face.font.underlinePosition());
    if (font.Logical().lfStrikeOut) rule(-face.metrics.tmAscent / 3.0);
}

// Far beyond any page or screen, and where the font engine gives up.
bool IsAbsurdlyLarge(const Typeface& face, QPointF scale) {
    constexpr double kTallest = 20000;
    return face.metrics.tmHeight * std::max(std::abs(scale.x()), std::abs(scale.y())) > kTallest;
}

}  // namespace

double PaintText(Context& context, const TextLine& line) {
    const Tools& tools = context.tools;
    const Typeface& face = tools.font->Face();
    const double width = line.advances.empty()
                             ? face.Width(line.text)
                             : std::accumulate(line.advances.begin(), line.advances.end(), 0.0);
    if (line.text.empty() || IsAbsurdlyLarge(face, context.mapping.Scale())) return width;

    const QTransform placement = Placement(context, line.origin, width);
    const QRectF box(0, 0, width, face.metrics.tmHeight);
    const double overhang = box.height() / 4;
    const QRegion clip = line.clip ? context.clip & *line.clip : context.clip;
    const QRectF clipBox = clip.boundingRect();
    const QRectF inked = placement.mapRect(box.adjusted(-overhang, -overhang, overhang, overhang)) & clipBox;
    QPainter* painter = context.Paint(inked.toAlignedRect(), clip);
    if (!painter) return width;

    const QRectF visible = placement.inverted().mapRect(clipBox);
    painter->setTransform(placement);
    if (tools.opaque) painter->fillRect(box & visible, ToQColor(tools.backColour));
    painter->setPen(ToQColor(tools.textColour));
    painter->drawGlyphRun({}, SetGlyphs(*tools.font.object, line, visible));
    DrawRules(*painter, *tools.font.object, box & visible);
    painter->setTransform({});
    return width;
}

}  // namespace platform
