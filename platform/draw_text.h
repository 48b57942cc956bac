// Text in the selected font. Positions and sizes are in logical units, and a text measures the
// same on every device and under every mapping.
#pragma once

#include <string_view>

#include "platform/types.h"

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

TEXTMETRIC GetTextMetrics(HDC dc);
SIZE GetTextExtent(HDC dc, std::string_view text);

// One line with its top-left corner at (x, y), about which the font's escapement turns it.
void TextOut(HDC dc, int x, int y, std::string_view text);
// The same, after filling `opaque` with the background colour.
void ExtTextOut(HDC dc, int x, int y, const RECT& opaque, std::string_view text);

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;  // only with DT_SINGLELINE
constexpr UINT DT_BOTTOM = 0x0008;   // only with DT_SINGLELINE
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;  // always in force: "&" is an ordinary character

// Draws the text inside `rect` and gives its height. With DT_CALCRECT nothing is drawn: the right
// and bottom edges move to fit the text, while left and top stay whatever the alignment.
int DrawText(HDC dc, std::string_view text, RECT& rect, UINT format);
