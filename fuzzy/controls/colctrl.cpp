// The swatch controls.
#include "fuzzy/controls/colctrl.h"

HBITMAP Ck1BM, Ck2BM, Ck3BM, Ck4BM, Ck5BM;
