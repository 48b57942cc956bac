// A push button that shows a picture or a text.
#pragma once

#include "platform/controls.h"

// The picture's black pixels, and the text, are greyed while the button is disabled.
void DrawCustButton(const DRAWITEMSTRUCT& item, HBITMAP picture);
void DrawTextButton(const DRAWITEMSTRUCT& item, std::string_view text, HFONT font);

// Shades the two pixels inside each edge of a rectangle, so that it looks raised.
void DrawBevel(HDC hDC, const RECT& rect, HBRUSH light, HBRUSH dark);
