// A drag in a worksheet window, from the press of the button to its release. There is one at a time.
#pragma once

#include "ui/sheet/hit_test.h"

enum class DragKind { Cells, Rows, Columns, RowHeight, ColumnWidth, Object };

// Extends the selection, which the caller has begun.
void BeginSelectionDrag(HWND hwnd, DragKind kind);

// Drags the outline of row, column or object `index`.
void BeginOutlineDrag(HWND hwnd, DragKind kind, int index, const RECT& outline, const Grab& grab,
                      POINT point);

bool IsDragging(HWND hwnd);

// While the point rests at an edge of the window, the auto-scroll timer moves the sheet under it.
void ContinueDrag(HWND hwnd, SHEET* sheet, POINT point);
void AutoScroll(HWND hwnd, SHEET* sheet);

// The release carries the drag out; a lost capture ends it with no change.
void FinishDrag(HWND hwnd, SHEET* sheet);
void CancelDrag(HWND hwnd);

// For a context that has just painted over the outline.
void RedrawDragOutline(HWND hwnd, HDC hDC);
