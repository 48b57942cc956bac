// SYLK's references: R2C3 is absolute, R[-1]C[+2] relative, and a bare R or C the formula's own row or
// column. A reference to a cell that no sheet has is not one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

// The formula of the cell at (row, col) with A1 addresses. Texts in double quotes and longer words are left
// alone.
std::string RCtoA1(int row, int col, std::string_view In);

// The cells of a text that is wholly one cell or range. The corners are not put in order.
std::optional<RECT> RCtoLoc(int row, int col, std::string_view In);
