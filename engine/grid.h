// For those who build a sheet record from nothing.
#pragma once

#include "engine/sheet.h"

class Progress;

// Gives the grid exactly this size, which is no less than it has; a sheet without a grid has 0 by 0. What is
// added is empty, of the standard size, and inherits its format. After a failure the sheet keeps its size.
bool EnlargeGrid(SHEET* sheet, int rows, int cols, Progress* progress = nullptr);
