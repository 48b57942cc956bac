// What the swatches, their painting and their pickers share.
#pragma once

#include <optional>

#include "platform/types.h"

enum class SwatchKind { Colour, Pen, Brush };

// A swatch's window data.
struct Swatch {
    SwatchKind kind;
    LPARAM value;  // as kSwatchGet gives it
    bool pickerCell = false;
    bool selected = false;  // among the cells of its picker
    bool mixed = false;
};

// Room around a pen's or a brush's sample for the focus frame.
constexpr int kSampleMargin = 3;

void PaintSwatch(HWND hwnd, const Swatch& swatch);

// Runs the picker for a swatch's kind, starting at its value. None when it is cancelled.
std::optional<LPARAM> PickSwatchValue(HWND hwnd, const Swatch& swatch);
