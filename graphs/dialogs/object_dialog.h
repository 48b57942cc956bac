// Printing, size and border of an object: the picture dialog, and the same controls in the graph dialog.
#pragma once

#include "engine/graphic.h"

void ShowObjectControls(HWND hDlg, const GRAPHIC& graphic);

// To be called when the border's check box is clicked.
void EnableBorderFields(HWND hDlg);

// False after refusing a field.
bool ReadObjectControls(HWND hDlg, GRAPHIC& graphic);

// Runs the picture dialog on a working copy; true when the user confirms it.
bool EditPicture(HWND owner, GRAPHIC& graphic);
