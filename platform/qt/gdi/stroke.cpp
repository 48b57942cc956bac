// Lines. The thin ones of a raster device are set pixel by pixel here, because Qt's depend on the
// device-pixel ratio and on the clip region, and an inverted line must come out the same every time.
#include <QtMath>
#include <numeric>

#include "platform/qt/convert.h"
#include "platform/qt/gdi/paint.h"

namespace platform {
namespace {

// The lengths of dashes and gaps in turn, in screen pixels; empty for a solid line.
std::span<const int> DashPattern(const Pen& pen) {
    static constexpr int kDash[] = {8, 4}, kDot[] = {3, 3}, kDashDot[] = {7, 3, 2, 3};
    static constexpr int kDashDotDot[] = {7, 2, 2, 2, 2, 2};
    if (pen.width > 1) return {};
    switch (pen.style) {
        case PS_DASH: return kDash;
        case PS_DOT: return kDot;
        case PS_DASHDOT: return kDashDot;
        case PS_DASHDOTDOT: return kDashDotDot;
        default: return {};
    }
}

int Period(std::span<const int> pattern) {
    return std::max(1, std::accumulate(pattern.begin(), pattern.end(), 0));
}

bool IsInGap(std::span<const int> pattern, int distance) {
    if (pattern.empty()) return false;
    int rest = distance % Period(pattern);
    size_t index = 0;
    while (rest >= pattern[index]) rest -= pattern[index++];
    return index % 2 != 0;
}

int StepCount(QPoint from, QPoint to) {
    return std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
}

// The pixels of a line, one for each step along its longer axis.
class PixelLine {
public:
    PixelLine(QPoint from, QPoint to) : from_(from), delta_(to - from), steps_(StepCount(from, to)) {}

    QPoint At(int step) const {
        return from_ + QPoint(MulDiv(delta_.x(), step, steps_), MulDiv(delta_.y(), step, steps_));
    }

    // The first step that can lie inside the box, and the one after the last. The end point is no step.
    std::pair<int, int> StepsWithin(const QRect& box) const {
        const bool across = std::abs(delta_.x()) == steps_;
        const int low = across ? box.left() - from_.x() : box.top() - from_.y();
        const int high = across ? box.right() - from_.x() : box.bottom() - from_.y();
        const bool forward = (across ? delta_.x() : delta_.y()) > 0;
        return {std::max(0, forward ? low : -high), std::min(steps_, (forward ? high : -low) + 1)};
    }

private:
    QPoint from_, delta_;
    int steps_;
};

void PlotLine(QPainter& painter, const Context& context, const PixelLine& line) {
    const Tools& tools = context.tools;
    const std::span<const int> pattern = DashPattern(*tools.pen.object);
    const auto isGap = [&](int step) { return IsInGap(pattern, tools.dashPhase + step); };
    const auto [first, end] = line.StepsWithin(context.clip.boundingRect());
    for (int step = first; step < end;) {
        // Pixels of one colour in one row or column are filled at once.
        const QPoint start = line.At(step);
        const bool gap = isGap(step);
        QPoint last = start;
        while (++step < end && isGap(step) == gap) {
            const QPoint next = line.At(step);
            if (next.x() != start.x() && next.y() != start.y()) break;
            last = next;
        }
        if (gap && (!tools.opaque || tools.inverting)) continue;
        painter.fillRect(QRect::span(start, last), ToQColor(gap ? tools.backColour : tools.pen->colour));
    }
}

// A raster device's line covers the pixels right of and below its path, as far as its width allows. A
// printer's covers the dots right of and below it, of which one of the sheet's pixels spans several: a
// printed line stays on the side of its path where the screen shows it, and off the margin at a page's edge.
void DrawLine(QPainter& painter, const Context& context, QLineF line, int width) {
    const Tools& tools = context.tools;
    const bool printer = !context.device->IsRaster();
    const double shift = printer ? width / 2.0 : width % 2 != 0 ? 0.5 : 0;
    line.translate(shift, shift);
    QPen pen(ToQColor(tools.pen->colour), width, Qt::SolidLine, Qt::RoundCap);
    if (const auto pattern = DashPattern(*tools.pen.object); !pattern.empty()) {
        pen.setCapStyle(Qt::FlatCap);
        if (tools.opaque) {
            painter.setPen({ToQColor(tools.backColour), pen.widthF(), Qt::SolidLine, Qt::FlatCap});
            painter.drawLine(line);
        }
        const double unit = DotSize(context) / width;
        QList<qreal> dashes;
        for (const int length : pattern) dashes.append(length * unit);
        pen.setDashPattern(dashes);
        pen.setDashOffset(static_cast<double>(tools.dashPhase) / width);
    }
    painter.setPen(pen);
    painter.drawLine(line);
}

// A line keeps one weight wherever it falls on a page only when it is a whole number of the pixels that
// the page is drawn in, and a printed page is drawn at whatever the printer or the reader has. So a printer's
// line that is wider than its hairline is a whole number of 1/150 inches, no wider than it was asked to be.
// Pages drawn at 150, 300, 600 or 1200 to the inch give it whole pixels. On coarser ones a line of one such
// step, as the sheet's one-pixel pens make, comes out as the finest line there, as the hairline does.
int PrintedLineStep(const Context& context) {
    constexpr int kCoarsestPageResolution = 150;
    if (!context.device || context.device->IsRaster()) return 1;
    return std::max(1, context.device->PixelsPerInch() / kCoarsestPageResolution);
}

}  // namespace

int PenWidth(const Context& context) {
    // A single pixel of a printer would hardly show.
    constexpr double kHairlineDots = 1.0 / 3;
    constexpr double kWidest = 4096;
    const double width = std::clamp(context.tools.pen->width * std::abs(context.mapping.Scale().x()),
                                    std::max(1.0, kHairlineDots * DotSize(context)), kWidest);
    const int step = PrintedLineStep(context);
    return width < step ? qRound(width) : static_cast<int>(width / step) * step;
}

void StrokeLines(Context& context, std::span<const QPoint> points) {
    Tools& tools = context.tools;
    if (tools.pen->style == PS_NULL || context.clip.isEmpty()) return;
    const int width = PenWidth(context);
    const bool plotted = width == 1 && context.device->IsRaster();
    const int period = qRound(Period(DashPattern(*tools.pen.object)) * DotSize(context));
    for (size_t index = 1; index < points.size(); ++index) {
        const QPoint from = points[index - 1], to = points[index];
        const QRect bounds = QRect::span(from, to).adjusted(-width, -width, width, width);
        if (const Ink ink(context, bounds, tools.inverting); ink) {
            if (plotted)
                PlotLine(*ink, context, {from, to});
            else
                DrawLine(*ink, context, QLine(from, to), width);
        }
        tools.dashPhase = (tools.dashPhase + StepCount(from, to)) % period;
    }
}

void StrokeShape(Context& context, const QPainterPath& shape) {
    for (const QPolygonF& outline : shape.toSubpathPolygons()) {
        std::vector<QPoint> points;
        for (const QPointF& point : outline)
            points.emplace_back(ToCoordinate(point.x()), ToCoordinate(point.y()));
        context.tools.dashPhase = 0;
        StrokeLines(context, points);
    }
}

}  // namespace platform
