// The one drawing path behind the public calls and the metafile player. Everything here is in device
// pixels, and records nothing.
#pragma once

#include <QPainterPath>
#include <span>

#include "platform/qt/gdi/context.h"

namespace platform {

// A device's painter, inverting for as long as this lives when that is asked for.
class Ink : NonCopyable {
public:
    Ink(Context& context, const QRect& bounds, bool inverting);
    ~Ink();

    explicit operator bool() const { return painter_; }
    QPainter* operator->() const { return painter_; }
    QPainter& operator*() const { return *painter_; }

private:
    QPainter* painter_;
    bool inverting_;
};

// How many of the device's pixels are as large as one of the screen's; patterns and dashes go by it.
double DotSize(const Context& context);

// The selected pen's width in pixels.
int PenWidth(const Context& context);

// Lines from point to point with the selected pen.
void StrokeLines(Context& context, std::span<const QPoint> points);

void FillArea(Context& context, const QRect& area, const Brush& brush, bool inverting = false);

// With the selected brush and pen.
void PaintRectangle(Context& context, const QRect& area);
void PaintShape(Context& context, const QPainterPath& shape);
// With the selected pen only.
void StrokeShape(Context& context, const QPainterPath& shape);

// Stretched over `area`.
void PaintImage(Context& context, const QRect& area, const QImage& image);

struct TextLine {
    POINT origin;  // in logical units; which point of the text it is depends on the context's alignment
    std::string_view text;
    std::span<const int> advances;  // when not empty, in place of the characters' own widths
    std::optional<QRect> clip;
};

// Gives the line's width in logical units.
double PaintText(Context& context, const TextLine& line);

}  // namespace platform
