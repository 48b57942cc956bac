// The bytes of a sheet's header and of the records that hang on it. A decoder that runs out of bytes fails
// its reader; none of these checks what it reads.
#pragma once

#include "engine/codec/field_codec.h"

constexpr size_t kSheetHeaderSize = 204;
constexpr size_t kNameRecordSize = 15;

// Where a document has the blocks that a sheet points to. The clipboard has no use for them.
struct SheetBlocks {
    BlockOffset Cells, hRHt, hCWd, hRA, hCA;
    BlockOffset FontLst, GrfLH, Prefs, GrfDrH, XRangeP, NamesP, DpOnTickH, DspPref, PrintSU;
    BlockOffset SavedStatus, SavedGPrefs;
};

// Follows none of the sheet's pointers. The change list and the clock list are written as empty.
void EncodeSheetHeader(ByteWriter& out, const SHEET& sheet, const SheetBlocks& blocks = {});

// The result owns nothing: it has the sizes and counts as stored, but every pointer is null.
SHEET DecodeSheetHeader(ByteReader& in, SheetBlocks* blocks = nullptr);

void EncodePrefs(ByteWriter& out, const QKPREF& prefs);
QKPREF DecodePrefs(ByteReader& in);

// The fields up to `dt_hi`, which are all that old documents have. The others are left zero.
QKPREF DecodeShortPrefs(ByteReader& in);

void EncodeDisplayPrefs(ByteWriter& out, const tagDPREF& prefs);
tagDPREF DecodeDisplayPrefs(ByteReader& in);

// A defined name, whose text lies elsewhere.
struct NameRecord {
    BlockOffset text;
    int nlen;         // counts the NUL
    tagQKNAME entry;  // its `name` is neither written nor read
};

void EncodeName(ByteWriter& out, const NameRecord& record);
NameRecord DecodeName(ByteReader& in);
