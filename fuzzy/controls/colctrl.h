// The swatches: small controls that show a colour, a line style or a fill style, and open a picker for it on
// a double click.
#pragma once

#include "platform/types.h"
#include "resources/ids/fill_styles.h"

bool InitColCtrl();
void KillColCtrl();

// The patterns of the fill styles; they exist from InitColCtrl to KillColCtrl.
extern HBITMAP Ck1BM, Ck2BM, Ck3BM, Ck4BM, Ck5BM;

// The caller deletes the brush. A pattern ignores the colour; an unknown style is solid black.
HBRUSH CreateStyleBrush(int BrushStyle, COLORREF FillColor);

// Each makes control `itmNew` over the dialog's placeholder `itmFrame`, or gives null. `itmStatic` is for the
// cells of the pickers.
HWND NewColCtrl(HWND hDlg, int itmFrame, int itmNew, COLORREF itmColor);
HWND NewBshCtrl(HWND hDlg, int itmFrame, int itmNew, int itmBrush, bool itmStatic = false);
HWND NewPenCtrl(HWND hDlg, int itmFrame, int itmNew, int itmStyle, int itmWidth, bool itmStatic = false);

// What a parent sends a swatch as the wParam of WM_COMMAND. A value is a COLORREF, MAKELONG(pen style, width)
// or a signed fill style.
constexpr WPARAM kSwatchSet = 100;    // lParam is the value
constexpr WPARAM kSwatchGet = 101;    // the result is the value last set, also while "?" shows
constexpr WPARAM kSwatchMixed = 103;  // shows "?" until a value is set or picked

// A swatch whose picker was confirmed sends its parent WM_COMMAND with its id, and this in the high word of
// lParam.
constexpr int kSwatchChanged = 200;
