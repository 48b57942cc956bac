// Pens, brushes, fonts and bitmaps. An object never changes once it is made. Deleting one that is
// still selected is harmless: the context goes on using it until another is selected.
#pragma once

#include <optional>
#include <string_view>

#include "platform/log_font.h"
#include "platform/types.h"

// Pen styles. Only a pen that comes out one pixel wide shows its dashes.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;  // solid, and kept inside a rectangle's bounds

// Hatch styles.
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;  // runs down to the right
constexpr int HS_BDIAGONAL = 3;  // runs up to the right
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

enum StockBrush { WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH };
enum StockPen { WHITE_PEN, BLACK_PEN, NULL_PEN };
enum StockFont { SYSTEM_FONT };

// Stock objects live as long as the program; deleting one does nothing.
HBRUSH GetStockObject(StockBrush which);
HPEN GetStockObject(StockPen which);
HFONT GetStockObject(StockFont which);

// The caller deletes what these make. They give the null handle when no handle is left.

// The width is in logical units; 0 is the thinnest line under any mapping.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
// The gaps take the context's background colour, unless its background is transparent.
HBRUSH CreateHatchBrush(int style, COLORREF colour);
// Black pixels take the context's text colour, white ones its background colour. The brush does
// not need the bitmap afterwards.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// A positive height is that of a line, a negative one that of the em square. A face that is not
// installed is substituted.
HFONT CreateFontIndirect(const LOGFONT& font);
// The monochrome bitmap resource of that name, or null.
HBITMAP LoadBitmap(std::string_view name);

void DeleteObject(HPEN pen);
void DeleteObject(HBRUSH brush);
void DeleteObject(HFONT font);
void DeleteObject(HBITMAP bitmap);

// What the font was made from, whatever face stands in for it. Nothing for a dead handle.
std::optional<LOGFONT> GetObject(HFONT font);
// The bitmap's size; 0 by 0 for a dead handle.
SIZE GetObject(HBITMAP bitmap);
