// Lines and areas, in logical units. Nothing is antialiased, a line leaves out its end point, and a
// rectangle its right and bottom edge.
#pragma once

#include <span>

#include "platform/types.h"

// With the selected pen, from the current position, which both calls move.
void MoveTo(HDC dc, int x, int y);
void LineTo(HDC dc, int x, int y);

// With the selected pen. The current position plays no part.
void Polyline(HDC dc, std::span<const POINT> points);

// Filled with the selected brush and outlined with the selected pen. A polygon closes itself, and
// is empty where it overlaps itself.
void Polygon(HDC dc, std::span<const POINT> points);
void Rectangle(HDC dc, const RECT& rect);

void FillRect(HDC dc, const RECT& rect, HBRUSH brush);
// A border of one unit, inside the rectangle.
void FrameRect(HDC dc, const RECT& rect, HBRUSH brush);
// A second call restores every pixel.
void InvertRect(HDC dc, const RECT& rect);

// Copies the whole bitmap with its top-left corner at (x, y): its black pixels in the text colour,
// its white ones in the background colour.
void BitBlt(HDC dc, int x, int y, HBITMAP bitmap);
