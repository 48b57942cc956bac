/*
 * Reads and writes a metafile's header and record sizes, and converts the bitmaps kept inside
 * records. The reader checks the header once, on construction, and Next then steps along by each
 * record's stated size. The writer leaves the header blank while records are appended, and Finish
 * goes back to fill in the totals, so it has to be the last call.
 */
#include "platform/qt/gdi/wmf_format.h"

#include <QBuffer>

namespace platform {
namespace {

constexpr WORD kInMemory = 1, kOnDisk = 2;
constexpr WORD kVersion = 0x0300;
constexpr size_t kHeaderWords = 9;
constexpr size_t kRecordHeaderWords = 3;

// Qt would allocate whatever the header claims, and show what the missing rows left in it.
bool HoldsItsPixels(ByteView dib) {
    constexpr DWORD kInfoHeaderSize = 40, kRle8 = 1, kRle4 = 2;
    constexpr std::int64_t kMostPixelsPerRleByte = 128;
    ByteReader in(dib);
    const DWORD headerSize = in.U32();
    // Widened before std::abs, as INT32_MIN has no positive 32-bit counterpart. The product of two
    // such values still fits 64 bits.
    const std::int64_t width = in.I32(), height = std::abs(std::int64_t{in.I32()});
    in.Skip(sizeof(WORD));  // planes
    const int depth = in.U16();
    const DWORD compression = in.U32();
    if (!in.Ok() || headerSize < kInfoHeaderSize || width <= 0 || depth == 0) return false;
    const bool packed = compression == kRle8 || compression == kRle4;
    // The size includes the headers, so the bound is generous: 100 bytes at 24 bits allow 800 / 24
    // = 33 pixels.
    return width * height <=
           (packed ? std::ssize(dib) * kMostPixelsPerRleByte : std::ssize(dib) * CHAR_BIT / depth);
}

}  // namespace

WmfReader::WmfReader(ByteView bits) : in_(bits) {
    const WORD kind = in_.U16(), headerWords = in_.U16();
    in_.Skip(sizeof(WORD) + sizeof(DWORD));  // the version and the size
    objectCount_ = in_.U16();
    in_.Seek(kHeaderWords * sizeof(WORD));
    hasHeader_ = in_.Ok() && (kind == kInMemory || kind == kOnDisk) && headerWords == kHeaderWords;
}

std::optional<WmfRecord> WmfReader::Next() {
    const size_t words = in_.U32();
    const auto function = static_cast<WmfFunction>(in_.U16());
    // Fewer than three words would make the subtraction below wrap. A record of 5 words has 4
    // bytes of arguments.
    if (!hasHeader_ || function == META_EOF || words < kRecordHeaderWords) return std::nullopt;
    const ByteView arguments = in_.Take((words - kRecordHeaderWords) * sizeof(WORD));
    if (!in_.Ok()) return std::nullopt;
    return WmfRecord{function, ByteReader(arguments)};
}

WmfWriter::WmfWriter() {
    out_.Zeros(kHeaderWords * sizeof(WORD));
}

void WmfWriter::PutWords(ByteWriter& out, std::initializer_list<int> words) {
    for (const int word : words)
        out.I16(static_cast<std::int16_t>(std::clamp<int>(word, INT16_MIN, INT16_MAX)));
}

void WmfWriter::Write(WmfFunction function, ByteView arguments) {
    // Sizes count whole words, so 5 bytes get 1 of padding and make 3 + 3 = 6 words.
    const size_t padding = arguments.size() % sizeof(WORD);
    const size_t words = kRecordHeaderWords + (arguments.size() + padding) / sizeof(WORD);
    out_.U32(words);
    out_.U16(function);
    out_.Put(arguments);
    out_.Zeros(padding);
    longestRecord_ = std::max(longestRecord_, words);
}

void WmfWriter::Write(WmfFunction function, std::initializer_list<int> words) {
    ByteWriter arguments;
    PutWords(arguments, words);
    Write(function, arguments.Data());
}

Bytes WmfWriter::Finish(size_t objectCount) {
    // Comes before the seek, so that the total includes the end record. The header's last word
    // keeps its zero from the constructor.
    Write(META_EOF, ByteView());
    out_.Seek(0);
    PutWords(out_, {kInMemory, kHeaderWords, kVersion});
    out_.U32(out_.Size() / sizeof(WORD));
    out_.U16(objectCount);
    out_.U32(longestRecord_);
    return out_.Release();
}

POINT ReadPoint(ByteReader& in) {
    // A braced list is evaluated left to right, so y needs its own statement to be read first.
    const int y = in.I16();
    return {in.I16(), y};
}

Bytes EncodeDib(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "dib");
    return {buffer.data().begin(), buffer.data().end()};
}

QImage DecodeDib(ByteView dib) {
    return HoldsItsPixels(dib) ? QImage::fromData(QByteArrayView(dib.data(), dib.size()), "dib") : QImage();
}

}  // namespace platform
