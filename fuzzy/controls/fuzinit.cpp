// The library's drawing objects.
#include "fuzzy/controls/fuzinit.h"

HFONT gFont;
