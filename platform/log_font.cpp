/*
 * Builds LOGFONT records and converts them to and from a stored form: five 16-bit words, eight
 * single bytes, then the face name in a field of LF_FACESIZE. Decoding and encoding walk the same
 * two tables of members, so the order of those tables is the stored layout.
 */
#include "platform/log_font.h"

#include <cstring>

namespace {

// Cuts a long name to leave room for the terminator, which copy does not write: the callers pass a
// zeroed font.
void SetFaceName(LOGFONT& font, std::string_view face) {
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
}

// The fields before the face name, in their stored order.
constexpr std::int16_t LOGFONT::*kWordFields[] = {&LOGFONT::lfHeight, &LOGFONT::lfWidth,
                                                  &LOGFONT::lfEscapement, &LOGFONT::lfOrientation,
                                                  &LOGFONT::lfWeight};
constexpr BYTE LOGFONT::*kByteFields[] = {
    &LOGFONT::lfItalic,       &LOGFONT::lfUnderline,     &LOGFONT::lfStrikeOut, &LOGFONT::lfCharSet,
    &LOGFONT::lfOutPrecision, &LOGFONT::lfClipPrecision, &LOGFONT::lfQuality,   &LOGFONT::lfPitchAndFamily};

}  // namespace

LOGFONT MakeLogFont(std::string_view face, int height, int weight, BYTE pitchAndFamily) {
    LOGFONT font{};
    font.lfHeight = static_cast<std::int16_t>(height);
    font.lfWeight = static_cast<std::int16_t>(weight);
    font.lfPitchAndFamily = pitchAndFamily;
    SetFaceName(font, face);
    return font;
}

std::string_view FaceName(const LOGFONT& font) {
    // The bounded count stops at the array's end if a name fills it without a terminator.
    return {font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)};
}

LOGFONT DecodeLogFont(ByteReader& in) {
    LOGFONT font{};
    for (const auto field : kWordFields) font.*field = in.I16();
    for (const auto field : kByteFields) font.*field = in.U8();
    SetFaceName(font, in.FixedText(LF_FACESIZE));
    return font;
}

void EncodeLogFont(ByteWriter& out, const LOGFONT& font) {
    for (const auto field : kWordFields) out.I16(font.*field);
    for (const auto field : kByteFields) out.U8(font.*field);
    out.FixedText(FaceName(font), LF_FACESIZE);
}
