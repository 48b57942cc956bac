// What the handles of pens, brushes, fonts and bitmaps stand for. Contexts share these records with the
// handle tables, which is why a selected object survives its deletion.
#pragma once

#include <QBrush>
#include <QImage>
#include <memory>

#include "platform/gdi_objects.h"
#include "platform/handle_table.h"
#include "platform/qt/gdi/typeface.h"

namespace platform {

struct Pen {
    int style;
    int width;
    COLORREF colour;
};

// The values are those of metafiles.
enum class BrushStyle : WORD { Solid = 0, Null = 1, Hatched = 2, Pattern = 3 };

struct Brush {
    BrushStyle style;
    COLORREF colour = 0;
    int hatch = 0;
    QImage pattern;  // one of two colours takes the context's

    // The pattern or hatch in the colours in which it was last used.
    mutable std::pair<QRgb, QRgb> tileColours;
    mutable QBrush tile;
};

class Font {
public:
    explicit Font(const LOGFONT& logical) : logical_(logical) {}

    const LOGFONT& Logical() const { return logical_; }

    // Found at the first use, so that fonts can be made before there is a display.
    const Typeface& Face() const;

private:
    LOGFONT logical_;
    mutable std::shared_ptr<const Typeface> face_;
};

inline auto& Pens() {
    return HandleTable<HPEN, const Pen>::Instance();
}

inline auto& Brushes() {
    return HandleTable<HBRUSH, const Brush>::Instance();
}

inline auto& Fonts() {
    return HandleTable<HFONT, const Font>::Instance();
}

inline auto& Bitmaps() {
    return HandleTable<HBITMAP, const QImage>::Instance();
}

// A monochrome image with its black and its white replaced.
QImage Tinted(QImage image, QRgb black, QRgb white);

// A monochrome tile whose black pixels are the lines.
QImage HatchPattern(int style);

}  // namespace platform
