/*
 * Writes and reads the small pieces that larger records share: runs of words, fuzzy numbers, texts
 * and the fields that point to them. Savers append at the writer's next offset and return it for
 * the caller to store; loaders seek to such an offset. A decoder takes its values in the order in
 * which its encoder writes them.
 */
#include "files/file_records.h"

#include "engine/codec/cell_codec.h"
#include "fuzzy/fuznum_codec.h"
#include "fuzzy/gmem.h"
#include "platform/text.h"

BlockOffset KeepRoom(ByteWriter& out, size_t size) {
    const BlockOffset where = NextOffset(out);
    out.Zeros(size);
    return where;
}

void EncodeWords(ByteWriter& out, std::span<const int> words) {
    for (const int word : words) out.I16(word);
}

void EncodeWords(ByteWriter& out, std::initializer_list<int> words) {
    EncodeWords(out, std::span(words));
}

void DecodeWords(ByteReader& in, std::span<int> words) {
    for (int& word : words) word = in.I16();
}

void DecodeWords(ByteReader& in, std::initializer_list<int*> words) {
    for (int* word : words) *word = in.I16();
}

void EncodeBlockField(ByteWriter& out, const BlockField& field) {
    out.I32(field.offset);
    out.I16(field.length);
}

BlockField DecodeBlockField(ByteReader& in) {
    return {.offset = in.I32(), .length = in.I16()};
}

BlockOffset SaveFuzNum(ByteWriter& out, const FuzNum* FzNmP) {
    if (!FzNmP) return 0;
    const BlockOffset where = NextOffset(out);
    EncodeFuzNum(out, *FzNmP);
    return where;
}

BlockOffset SaveCString(ByteWriter& out, const char* text) {
    if (!text) return 0;
    const BlockOffset where = NextOffset(out);
    // One place is kept for the closing byte, which the stored size counts: "abc" is stored with
    // size 4, and LoadCString takes 3 characters back.
    const std::string_view stored = TextOf(text).substr(0, kMaxCellText - 1);
    out.I16(stored.size() + 1);
    out.Text(stored);
    return where;
}

FuzNum* LoadFuzNum(ByteReader& in, BlockOffset where) {
    in.Seek(where);
    return SkipEmptyFuzNum(in) ? nullptr : DecodeFuzNum(in);
}

char* LoadCString(ByteReader& in, BlockOffset where) {
    in.Seek(where);
    const int size = in.I16();
    // Size 1 is an empty text and still gives a copy; only 0 or less gives null here.
    if (size <= 0) return nullptr;
    const std::string_view text = in.FixedText(size).substr(0, size - 1);
    return in.Ok() ? ChkCopyText(text, "LoadCString \t strg") : nullptr;
}
