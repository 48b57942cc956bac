// The colours of the program's furniture. They are fixed, and light whatever the desktop's theme.
#pragma once

#include "platform/types.h"

enum SystemColor {
    COLOR_WINDOW,
    COLOR_WINDOWTEXT,
    COLOR_APPWORKSPACE,
    COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHTTEXT,
    COLOR_BTNFACE,
    COLOR_BTNSHADOW,
    COLOR_BTNTEXT,
};

COLORREF GetSysColor(SystemColor which);

// A stock brush of that colour, as for the background of a window class.
HBRUSH GetSysColorBrush(SystemColor which);
