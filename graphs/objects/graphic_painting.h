// Playing the pictures of objects. The calls that the sheet makes are declared in ui/host.h.
#pragma once

#include "platform/types.h"

// Stretches a picture over `Dr` and clips it there. A picture that gives no extent of its own is taken to
// have the size `natural`.
void PlayStretched(HDC hDC, const RECT& Dr, HMETAFILE picture, SIZE natural = {});
