// What start-up makes for the whole program, beyond what engine/host.h declares: fonts, the screen's
// resolution and the clipboard formats.
#pragma once

#include "engine/host.h"

extern int logpx, logpy;  // the screen's pixels per inch

extern HFONT SmFont;   // the display pane and the gallery's thumbnails
extern HFONT FzGFont;  // the default font of fuzzy graphs
extern HFONT TxFont;   // the edit control and the menu help line
extern HFONT sTxFont;  // the status texts and the address box
extern HFONT PBtnFont, BBtnFont, IBtnFont;

extern UINT CF_QKSheet, CF_FzNum, CF_FzArray, CF_QKCell, CF_FzGraph, CF_Link;

// Makes DfFont and its three variants from DfLogFont, which is left plain. The old handles are not deleted.
// False when one of the four could not be made.
bool MakeDefaultFonts();

// Makes the formats, the defaults and the fonts. False after a failure, which is reported for the fonts.
bool MakeAppObjects();
void KillAppObjects();
