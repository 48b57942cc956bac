// Pictures, held as the bytes of a Windows metafile (without the placeable header).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/bytes.h"
#include "platform/types.h"

// A context that records what is drawn in it, with coordinates held to 16 bits. It has no clip box
// to report, and cannot record InvertRect, BitBlt or another metafile.
HDC CreateMetaFile();
// Ends the recording and the context. The caller deletes the picture.
HMETAFILE CloseMetaFile(HDC dc);

// Draws the picture inside the context's viewport and clip region, and leaves the context as it
// was. The bytes may come from anywhere: what is unknown or damaged is passed over, and a picture
// that takes seconds is cut short. False when the bytes are no metafile at all.
bool PlayMetaFile(HDC dc, HMETAFILE picture);

// Null for a dead handle.
HMETAFILE CopyMetaFile(HMETAFILE picture);
void DeleteMetaFile(HMETAFILE picture);

// The picture's bytes, valid until it is deleted; empty for a dead handle.
ByteView GetMetaFileBits(HMETAFILE picture);
// A new picture that holds a copy of the bytes, whatever they are. Null when there are none.
HMETAFILE SetMetaFileBits(ByteView bits);

// A picture as CF_METAFILEPICT data, on the clipboard and over DDE.
struct METAFILEPICT {
    std::int16_t mm = 0;  // the mapping mode
    // In the two scaled modes: hundredths of a millimetre, or when negative only a proportion.
    std::int16_t xExt = 0;
    std::int16_t yExt = 0;
    ByteView bits;  // borrowed from the picture or the block
};

Bytes EncodeMetaFilePict(const METAFILEPICT& picture);
// Nothing unless the block goes on with the header of a metafile.
std::optional<METAFILEPICT> DecodeMetaFilePict(ByteView block);
