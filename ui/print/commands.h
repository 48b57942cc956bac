// The commands of page layout and printing. Each takes the worksheet window.
#pragma once

#include "platform/types.h"

// True when the dialog ran, however it ended; the caller then repaginates.
bool PageSetup(HWND hwnd);

// Sets or removes the break before the selection. `command` is Set Horizontal or Set Vertical Page Break.
void TogglePageBreak(HWND hwnd, int command);

// Makes the selection the print area; a single cell removes it.
void PrintArea(HWND hwnd);

// The Pagination preferences.
void SetRepage(HWND hwnd);

void PrintSheet(HWND hwnd);

// Prints the selected object alone, enlarged to the margins.
void PrintGraphic(HWND hwnd);
