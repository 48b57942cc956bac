// The commands that format the selection of a worksheet window. Without a selection of cells they do nothing,
// but that SetNumberFmt then formats the labels of a selected fuzzy graph.
#pragma once

#include "engine/sheet.h"

void SetNumberFmt(HWND hwnd);
void SetAlignment(HWND hwnd);
void SetFont(HWND hwnd);
void SetBorderFmt(HWND hwnd);
void SetColWidth(HWND hwnd);
void SetRowHeight(HWND hwnd);

// FontAttr::Styled alone makes the selection plain; with Bold or Italic it adds that style.
void SetFontAttr(HWND hwnd, Flags<FontAttr> style);

// Runs the number and date dialogs on the format of a graph's labels. True when the user confirmed a format,
// which the graph then has. Records no undo step, so it is meant for a working copy.
bool EditGraphNumberFmt(HWND owner, FZGRAPH* graph);

// Lets the user choose a graph's font, which joins the font list of the window's sheet. Records an undo step
// and stores the choice, unless the user cancels.
void SetGraphFont(HWND hwnd, std::int8_t* gFndx, Flags<FontAttr>* gFattr);

// The font to draw a graph's text in: FzGFont unless `font` is in the sheet's list.
HFONT GetGraphFont(const SHEET* sheet, int font, Flags<FontAttr> fattr);
