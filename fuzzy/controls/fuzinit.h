// The start and end of the library's share of the user interface.
#pragma once

#include "platform/types.h"

// The font of the fuzzy-number editor.
extern HFONT gFont;

// Also gives the memory manager its message boxes. Call it after InitGMem and before InitColCtrl.
bool InitQuenlide();
void CloseQuenlide();
