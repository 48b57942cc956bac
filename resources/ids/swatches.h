// The names and control ids of the dialogs in resources/swatches.cpp.
#pragma once

#include "platform/gdi_objects.h"
#include "resources/ids/fill_styles.h"

// One choice of a picker: its placeholder with its place in dialog units, and the swatch made over that.
struct PickerCell {
    int frameId;
    int x, y;
    int id;
    int style;
};

constexpr const char* kSelectBrushDialog = "SELECT_BRUSH";
constexpr PickerCell kBrushCells[] = {
    {230, 25, 30, 229, HS_VERTICAL},   {218, 50, 30, 216, HS_HORIZONTAL}, {220, 75, 30, 219, HS_BDIAGONAL},
    {222, 100, 30, 221, HS_FDIAGONAL}, {224, 125, 30, 223, HS_CROSS},     {226, 150, 30, 225, HS_DIAGCROSS},
    {217, 25, 55, 215, kFillSolid},    {228, 50, 55, 227, kFillChk1},     {298, 75, 55, 328, kFillChk2},
    {327, 100, 55, 381, kFillChk5},    {299, 125, 55, 329, kFillChk3},    {300, 150, 55, 380, kFillChk4},
};

constexpr const char* kSelectPenDialog = "SELECT_PEN";
constexpr int kPenWidthEdit = 208;
constexpr int kPenWidthLabel = 209;
constexpr PickerCell kPenCells[] = {
    {210, 27, 26, 120, PS_SOLID},    {211, 51, 26, 121, PS_DASH},        {212, 75, 26, 124, PS_DOT},
    {213, 100, 26, 122, PS_DASHDOT}, {214, 124, 26, 123, PS_DASHDOTDOT},
};
