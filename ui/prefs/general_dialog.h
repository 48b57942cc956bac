// The General Preferences dialog, and the command that applies it.
#pragma once

#include "platform/types.h"

// What the dialog edits.
struct GeneralChoice {
    std::string CurrSym;
    int CurrSymPos, CurrSymNeg;
    std::string DecSep, ThouSep;
    COLORREF FzVFColor;
    LOGFONT tmpLogFont;
    bool DfFontChanged = false;
};

// False when the user cancels.
bool RunGeneralDialog(HWND owner, GeneralChoice& choice);

// Runs the dialog over the active worksheet window, which may be null, and applies it to every open sheet.
void SetGeneralPrefs(HWND hWnd);
