// The little-endian reader and writer under every file, clipboard block and DDE block.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/types.h"

using Bytes = std::vector<BYTE>;
using ByteView = std::span<const BYTE>;

ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

// Reads bytes that it does not own. A read or seek outside them fails the reader for good: that read and
// every later one gives zero or nothing, so a caller may decode a whole record and test Ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    size_t Size() const { return bytes_.size(); }
    size_t Tell() const { return position_; }
    size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

    // A second reader over the same bytes, for a block that an offset points to.
    ByteReader At(std::int64_t offset) const;
    void Seek(std::int64_t offset);
    void Skip(size_t count) { Take(count); }

    std::uint8_t U8() { return Read<std::uint8_t>(); }
    std::int8_t I8() { return Read<std::int8_t>(); }
    std::uint16_t U16() { return Read<std::uint16_t>(); }
    std::int16_t I16() { return Read<std::int16_t>(); }
    std::uint32_t U32() { return Read<std::uint32_t>(); }
    std::int32_t I32() { return Read<std::int32_t>(); }
    double F64() { return Read<double>(); }

    ByteView Take(size_t count);

    // A field of `size` bytes, as far as its first NUL.
    std::string_view FixedText(size_t size);

    // A text and its NUL; fails when there is no NUL.
    std::string_view Text();

private:
    template <typename T>
    T Read() {
        T value{};
        if (const ByteView bytes = Take(sizeof value); ok_)
            __builtin_memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    ByteView bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

// Builds bytes in memory. After a Seek it writes over what is there, which is how a record is rewritten
// once its offsets are known. A value wider than its field is cut to the field.
class ByteWriter {
public:
    const Bytes& Data() const { return bytes_; }
    Bytes Release() { return std::move(bytes_); }
    size_t Size() const { return bytes_.size(); }
    size_t Tell() const { return position_; }
    void Seek(size_t offset) { position_ = offset; }
    void SeekEnd() { position_ = bytes_.size(); }

    void U8(std::uint8_t value) { Write(value); }
    void I8(std::int8_t value) { Write(value); }
    void U16(std::uint16_t value) { Write(value); }
    void I16(std::int16_t value) { Write(value); }
    void U32(std::uint32_t value) { Write(value); }
    void I32(std::int32_t value) { Write(value); }
    void F64(double value) { Write(value); }

    void Put(ByteView bytes);
    void Zeros(size_t count);

    // A field of `size` bytes: as much of the text as leaves room for a NUL, then zeros.
    void FixedText(std::string_view text, size_t size);

    // A text and its NUL.
    void Text(std::string_view text);

private:
    template <typename T>
    void Write(T value) {
        __builtin_memcpy(Claim(sizeof value), &value, sizeof value);
    }

    BYTE* Claim(size_t count);

    Bytes bytes_;
    size_t position_ = 0;
};
