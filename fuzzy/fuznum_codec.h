// A fuzzy number in files, on the clipboard and in DDE blocks: a 46-byte image, then its points.
#pragma once

#include "fuzzy/fuznum.h"
#include "platform/bytes.h"

constexpr size_t kFuzNumImageSize = 46;
constexpr size_t kPointImageSize = 16;

// The bytes that EncodeFuzNum writes.
size_t EncodedFuzNumSize(const FuzNum& number);

void EncodeFuzNum(ByteWriter& out, const FuzNum& number);

// A new number with the points as they are stored. Null when the bytes are short or the count is not 1 to
// kMaxPoints, which also fails the reader, and when memory is short, which does not.
FuzNum* DecodeFuzNum(ByteReader& in);
