// An installed font at one size, with the glyph and width of every code of code page 1252.
//
// The widths are the design's own, not fitted to pixels. Text therefore scales evenly: it takes the same
// room on paper and in a stretched picture as it does on the screen.
#pragma once

#include <QRawFont>
#include <array>
#include <memory>
#include <string_view>

#include "platform/draw_text.h"

namespace platform {

struct Typeface {
    static constexpr int kCodes = 256;

    QRawFont font;
    std::array<quint32, kCodes> glyphs{};
    std::array<double, kCodes> widths{};
    TEXTMETRIC metrics;

    quint32 Glyph(char code) const { return glyphs[static_cast<BYTE>(code)]; }
    double Width(char code) const { return widths[static_cast<BYTE>(code)]; }
    double Width(std::string_view text) const;
};

// The nearest to the logical font. Never null.
std::shared_ptr<const Typeface> FindTypeface(const LOGFONT& font);

}  // namespace platform
