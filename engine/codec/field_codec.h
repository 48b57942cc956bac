// The bytes of the small records that files, the clipboard and DDE blocks have in common. A decoder that runs
// out of bytes fails its reader; none of these checks what it reads.
#pragma once

#include "engine/sheet.h"
#include "platform/bytes.h"
#include "platform/log_font.h"

// A pointer in a record: the offset of a block, 0 for none, or a field without meaning.
using BlockOffset = std::int32_t;
constexpr size_t kPointerSize = 4;
constexpr size_t kWordSize = 2;

constexpr size_t kAttrSize = 14;
constexpr size_t kFontEntrySize = 58;

// The offset of whatever is written next.
inline BlockOffset NextOffset(const ByteWriter& out) {
    return static_cast<BlockOffset>(out.Tell());
}

// A set of flags, or an enumeration, takes the width of its word.
template <typename Enum>
void EncodeFlags(ByteWriter& out, Flags<Enum> flags) {
    sizeof flags == 1 ? out.U8(flags.Bits()) : out.U16(flags.Bits());
}

template <typename Enum>
Flags<Enum> DecodeFlags(ByteReader& in) {
    return Flags<Enum>::FromBits(sizeof(Enum) == 1 ? in.U8() : in.U16());
}

template <typename Enum>
void EncodeEnum(ByteWriter& out, Enum value) {
    sizeof value == 1 ? out.U8(static_cast<BYTE>(value)) : out.U16(static_cast<WORD>(value));
}

template <typename Enum>
Enum DecodeEnum(ByteReader& in) {
    return static_cast<Enum>(sizeof(Enum) == 1 ? in.U8() : in.U16());
}

void EncodeCoord(ByteWriter& out, COORD position);
COORD DecodeCoord(ByteReader& in);

void EncodeRect(ByteWriter& out, const RECT& rect);
RECT DecodeRect(ByteReader& in);

void EncodeAttr(ByteWriter& out, const QKATTR& attr);
QKATTR DecodeAttr(ByteReader& in);

// A stored fuzzy number without points counts as none: this passes over it, and leaves any other alone.
bool SkipEmptyFuzNum(ByteReader& in);

// An entry of a font list. Its four handles mean nothing outside the program, so only the face comes back.
void EncodeFontEntry(ByteWriter& out, const FONTLST& entry);
LOGFONT DecodeFontEntry(ByteReader& in);
