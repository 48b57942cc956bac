// The small records that documents, the gallery and the saved link table have in common.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/codec/field_codec.h"

// Writes zeros in the place of a record whose contents are not known yet, and returns where they begin.
BlockOffset KeepRoom(ByteWriter& out, size_t size);

// While it lives, the writer fills in such a place. Whatever is not written stays zero.
class [[nodiscard]] Patch : NonCopyable {
public:
    Patch(ByteWriter& out, BlockOffset place) : out_(out) { out_.Seek(place); }
    ~Patch() { out_.SeekEnd(); }

private:
    ByteWriter& out_;
};

// Runs of signed words.
void EncodeWords(ByteWriter& out, std::span<const int> words);
void EncodeWords(ByteWriter& out, std::initializer_list<int> words);
void DecodeWords(ByteReader& in, std::span<int> words);
void DecodeWords(ByteReader& in, std::initializer_list<int*> words);

// How a record points to a text or an array.
struct BlockField {
    BlockOffset offset;  // 0 for none
    int length;
};

void EncodeBlockField(ByteWriter& out, const BlockField& field);
BlockField DecodeBlockField(ByteReader& in);

// Each writes its record and returns where it begins; for null it writes nothing and returns 0.
BlockOffset SaveFuzNum(ByteWriter& out, const FuzNum* FzNmP);
BlockOffset SaveCString(ByteWriter& out, const char* text);

// Each reads the record at `where`, and leaves the reader just after it. The caller owns the result. Null for
// a record without points or characters, when memory is short, and for a damaged record; only that fails the
// reader.
FuzNum* LoadFuzNum(ByteReader& in, BlockOffset where);
char* LoadCString(ByteReader& in, BlockOffset where);
