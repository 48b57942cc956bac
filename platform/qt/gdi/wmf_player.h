// Plays metafile bytes from anywhere on a context.
#pragma once

#include "platform/qt/gdi/context.h"

namespace platform {

// As PlayMetaFile.
bool PlayWmf(HDC dc, ByteView bits);

// Plays a record that draws. Any other is passed over, and so is one that is too short.
void PlayDrawing(HDC dc, Context& context, WmfRecord record);

// Four arguments: bottom, right, top and left.
RECT ReadRect(ByteReader& in);

}  // namespace platform
