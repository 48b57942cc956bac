// The small records that documents, the gallery and the saved link table have in common.
#pragma once

#include <string_view>

#include "engine/codec/field_codec.h"

// Every document, and the gallery, ends with this text and its NUL.
constexpr std::string_view kFileTrailer = "Tarvo";

// Each writes its record and returns where it begins; for null it writes nothing and returns 0.
BlockOffset SaveFuzNum(ByteWriter& out, const FuzNum* FzNmP);
BlockOffset SaveCString(ByteWriter& out, const char* text);

// Each reads the record at `where`, and leaves the reader just after it. The caller owns the result. Null for
// a record without points or characters, when memory is short, and for a damaged record; only that fails the
// reader.
FuzNum* LoadFuzNum(ByteReader& in, BlockOffset where);
char* LoadCString(ByteReader& in, BlockOffset where);
