/*
 * Turns blocks of bytes into values and back, with a reader and a writer that each keep a
 * position. Reads go through Take, which either advances or fails the reader; writes go through
 * Claim, which moves the position and grows the buffer. Views from the reader point into the
 * caller's bytes, which must outlive them.
 */
#include "platform/bytes.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ByteReader ByteReader::At(std::int64_t offset) const {
    ByteReader reader(bytes_);
    reader.Seek(offset);
    return reader;
}

void ByteReader::Seek(std::int64_t offset) {
    if (offset < 0 || static_cast<size_t>(offset) > bytes_.size()) {
        Fail();
    } else {
        position_ = offset;
    }
}

ByteView ByteReader::Take(size_t count) {
    if (count > Remaining()) Fail();
    if (!ok_) return {};
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

std::string_view ByteReader::FixedText(size_t size) {
    const std::string_view field = AsText(Take(size));
    return field.substr(0, field.find('\0'));
}

std::string_view ByteReader::Text() {
    const size_t length = AsText(bytes_.subspan(position_)).find('\0');
    if (length == std::string_view::npos) Fail();
    // Without a NUL, length + 1 wraps round to 0, and the failed reader gives an empty text.
    return FixedText(length + 1);
}

void ByteWriter::Put(ByteView bytes) {
    std::ranges::copy(bytes, Claim(bytes.size()));
}

void ByteWriter::Zeros(size_t count) {
    std::fill_n(Claim(count), count, 0);
}

void ByteWriter::FixedText(std::string_view text, size_t size) {
    text = text.substr(0, size - 1);
    Put(AsBytes(text));
    Zeros(size - text.size());
}

void ByteWriter::Text(std::string_view text) {
    FixedText(text, text.size() + 1);
}

BYTE* ByteWriter::Claim(size_t count) {
    // With 10 bytes and the position at 8, claiming 4 grows the buffer to 12 and returns the
    // address of byte 8. The next claim may move the buffer, so the pointer must be used at once.
    position_ += count;
    if (position_ > bytes_.size()) bytes_.resize(position_);
    return bytes_.data() + position_ - count;
}
