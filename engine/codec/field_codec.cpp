/*
 * Turns coordinates, rectangles, cell attributes and font entries into short runs of bytes and
 * back, field by field. Nothing in the bytes marks a field, so each decoder has to read in the
 * order and widths that its encoder writes. Where a decoder reads inside braces, that order is
 * certain, because a braced list is evaluated from left to right.
 */
#include "engine/codec/field_codec.h"

#include "fuzzy/fuznum_codec.h"

namespace {

constexpr size_t kFontHandlesSize = kFontEntrySize - kLogFontSize;
constexpr size_t kPointCountPosition = 24;  // within the image of a fuzzy number

}  // namespace

void EncodeCoord(ByteWriter& out, COORD position) {
    out.I16(position.col);
    out.I16(position.row);
}

COORD DecodeCoord(ByteReader& in) {
    return {.col = in.I16(), .row = in.I16()};
}

void EncodeRect(ByteWriter& out, const RECT& rect) {
    for (const int side : {rect.left, rect.top, rect.right, rect.bottom}) out.I16(side);
}

RECT DecodeRect(ByteReader& in) {
    return {.left = in.I16(), .top = in.I16(), .right = in.I16(), .bottom = in.I16()};
}

void EncodeAttr(ByteWriter& out, const QKATTR& attr) {
    EncodeFlags(out, attr.align);
    EncodeFlags(out, attr.numfmt);
    out.I8(attr.numsig);
    out.I8(attr.numdec);
    out.I8(attr.font);
    EncodeFlags(out, attr.fattr);
    EncodeFlags(out, attr.border);
    EncodeFlags(out, attr.links);
    EncodeFlags(out, attr.pgbreak);
    EncodeFlags(out, attr.timfmt);
    EncodeFlags(out, attr.datfmt);
}

QKATTR DecodeAttr(ByteReader& in) {
    return {.align = DecodeFlags<Align>(in),
            .numfmt = DecodeFlags<NumFmt>(in),
            .numsig = in.I8(),
            .numdec = in.I8(),
            .font = in.I8(),
            .fattr = DecodeFlags<FontAttr>(in),
            .border = DecodeFlags<Border>(in),
            .links = DecodeFlags<LinkMark>(in),
            .pgbreak = DecodeFlags<PageBreak>(in),
            .timfmt = DecodeFlags<TimeFmt>(in),
            .datfmt = DecodeFlags<DateFmt>(in)};
}

// Looks ahead through a copy of the reader, so that `in` stays where it is when the number has
// points. The answer is also false when skipping the image runs out of bytes; in.Ok() tells the
// two cases apart.
bool SkipEmptyFuzNum(ByteReader& in) {
    ByteReader image = in;
    image.Skip(kPointCountPosition);
    if (image.I16() > 0) return false;
    in.Skip(kFuzNumImageSize);
    return in.Ok();
}

void EncodeFontEntry(ByteWriter& out, const FONTLST& entry) {
    out.Zeros(kFontHandlesSize);
    EncodeLogFont(out, entry.base);
}

LOGFONT DecodeFontEntry(ByteReader& in) {
    in.Skip(kFontHandlesSize);
    return DecodeLogFont(in);
}
