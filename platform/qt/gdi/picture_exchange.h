// Between CF_METAFILEPICT blocks and the forms in which the desktop exchanges pictures.
#pragma once

#include <QImage>

#include "platform/metafile.h"

namespace platform {

// A metafile as a file holds it: behind the placeable header, which gives its bounds and its size.
Bytes ToPlaceableWmf(const METAFILEPICT& picture);
// The header may be missing. Nothing when no metafile follows.
std::optional<Bytes> BlockFromWmf(ByteView file);

// On white, at twice its size on the screen.
QImage RenderPicture(const METAFILEPICT& picture);
// A picture that holds the image, on white. Nothing for a null one.
std::optional<Bytes> BlockFromImage(const QImage& image);

}  // namespace platform
