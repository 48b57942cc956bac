// Draws one page on the printer's context. `Marg` is the printable rectangle, in the printer's pixels.
#pragma once

#include "ui/sheet/painting.h"

// The cells of one page, with their headings and the objects over them.
void PrintPage(const SheetCanvas& canvas, const RECT& Marg, const RECT& pageCells);

// One object alone, centred and as large as fits.
void PrintGrfPage(const SheetCanvas& canvas, const RECT& Marg, int gIndx);
