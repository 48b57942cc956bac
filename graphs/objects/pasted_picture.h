// The size of a picture from the clipboard. MakeMFileGraphic is declared in ui/host.h.
#pragma once

#include "platform/metafile.h"

// No side of an object is longer, since documents store them in 16 bits.
constexpr int kMaxObjectSide = 32767;

struct ScreenSize {
    SIZE pixels, millimetres;
};

// In pixels, each side from 1 to kMaxObjectSide.
SIZE NaturalPictureSize(const METAFILEPICT& picture, const ScreenSize& screen);
