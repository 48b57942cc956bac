// What the flat and the three-dimensional form of a graph draw alike.
#include "graphs/render/graph_canvas.h"

#include "engine/text/number_text.h"
#include "graphs/views/ticks.h"
#include "platform/text.h"

namespace {

// Gives no font when the description of `font` cannot be read; TurnedFont then falls back on the
// upright one.
HFONT CreateTurnedFont(HFONT font, double degrees) {
    std::optional<LOGFONT> turned = GetObject(font);
    if (!turned) return {};
    // GDI takes the angle in tenths of a degree, so 90 degrees is stored as 900. Both fields get
    // the same value, since the default graphics mode expects escapement and orientation to agree.
    turned->lfEscapement = turned->lfOrientation = static_cast<std::int16_t>(degrees * 10);
    return CreateFontIndirect(*turned);
}

// A narrow axis has more labels than room for them; every label that is kept can be read.
void DropCrowdedLabels(std::vector<ValueTick>& ticks, const GraphLayout& layout, double spread) {
    // Right end of the last label that was kept. It is empty until then, so the first label always
    // stays.
    std::optional<double> end;
    for (ValueTick& tick : ticks) {
        if (tick.label.empty()) continue;
        const double half = TickLabelWidth(layout, tick.label) / 2.0;
        // Only the text is cleared; the tick remains. At a spread of 0.5, labels 30 wide at x 0,
        // 40 and 80 have their centres at 0, 20 and 40. The second would start at 5, before the
        // first ends at 15, and is dropped. The third starts at 25 and is still compared with 15.
        if (end && tick.x * spread - half < *end + kLabelGap) {
            tick.label.clear();
            continue;
        }
        end = tick.x * spread + half;
    }
}

}  // namespace

std::vector<ValueTick> GetValueTicks(const GraphLayout& layout, FZGRAPH& graph, double spread) {
    const ChartTransform& chart = layout.chart;
    const bool dates = graph.numfmt.Any(NumFmt::DateTime);
    const AxisTicks axis = ValueAxisTicks(chart.XMin, chart.XMax, dates);
    if (dates && graph.datfmt.Empty() && graph.timfmt.Empty()) {
        graph.datfmt = axis.datfmt;
        graph.timfmt = axis.timfmt;
    }

    // Must follow the block above, so that formats just taken from the axis already apply to these
    // labels.
    const NMATTR format{graph.numfmt, graph.numsig, graph.numdec, graph.timfmt, graph.datfmt};
    std::vector<ValueTick> ticks;
    for (const AxisTick& tick : axis.ticks) {
        const bool labelled = tick.labelled && graph.attr.Any(GraphAttr::ValueLabels);
        // The length follows the tick's own flag, so turning ValueLabels off does not shorten the
        // long ticks.
        ticks.push_back({layout.plot.left + ToCoordinate((tick.value - chart.XMin) * chart.XScale),
                         tick.labelled ? kLongTick : kShortTick,
                         labelled ? FormatValue(tick.shown, format) : ""});
    }
    DropCrowdedLabels(ticks, layout, spread);
    return ticks;
}

std::vector<ValueTick> GetValueTicks(const GraphCanvas& canvas, double spread) {
    return GetValueTicks(canvas.layout, canvas.graph, spread);
}

std::string GradeLabel(double grade) {
    return Sprintf("%.1f", grade);
}

void DrawSegment(HDC hDC, POINT from, POINT to) {
    MoveTo(hDC, from.x, from.y);
    LineTo(hDC, to.x, to.y);
}

HPEN CreateLinePen(const FZGRAPH& graph, int slot) {
    const bool outline = graph.lattr[slot].Any(LineAttr::Outline);
    return CreatePen(graph.penStyle[slot], graph.penWidth[slot],
                     outline ? graph.lineCol[slot] : graph.fillCol[slot]);
}

// `turned_` is declared before `selected_`, so it is made first and destroyed last: the font
// outlives its selection.
TurnedFont::TurnedFont(HDC hDC, HFONT font, double degrees)
    : turned_(CreateTurnedFont(font, degrees)), selected_(hDC, turned_ != HFONT{} ? turned_ : font) {}

void DrawTitle(const GraphCanvas& canvas, int y) {
    const GraphLayout& layout = canvas.layout;
    if (!layout.title.Shown()) return;
    SelectObject(canvas.hDC, layout.fonts.title);
    SetTextColor(canvas.hDC, canvas.graph.titleCol);
    TextOut(canvas.hDC, (layout.rGraph.left + layout.rGraph.right) / 2 - layout.title.width / 2, y,
            layout.title.text);
}
