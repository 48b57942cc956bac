// The codes of the fill styles, as swatches and graphs keep them.
#pragma once

// A fill style is a hatch style, HS_HORIZONTAL to HS_DIAGCROSS, or one of these.
constexpr int kFillSolid = -1;
constexpr int kFillChk1 = -2;
constexpr int kFillChk2 = -3;
constexpr int kFillChk3 = -4;
constexpr int kFillChk4 = -5;
constexpr int kFillChk5 = -6;
