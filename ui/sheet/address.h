// A1 addresses, and what the address box says of a selection. CellAddr is declared in engine/host.h.
#pragma once

#include "engine/host.h"

std::string ColAddr(int col);
std::string RowAddr(int row);

// Such as "4R x 3C", "5R" or "Graphic 2"; empty when nothing is selected.
std::string GetSeleDesc(const SHEET* sheet);

// What stands in for the address while there is no current cell.
inline std::string GetHotDesc(const SHEET* sheet) {
    return GetSeleDesc(sheet);
}

// Puts a text into the address box.
void ShowAddressText(std::string text);

// Shows the current cell's address or, when there is none, the selection's description.
void ShowHotAddress(const SHEET* sheet);
