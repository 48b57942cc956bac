// Reading a document's list of faces. Some old documents have it out of step by two bytes, or garbled.
#include "engine/font_list.h"
#include "files/reading.h"
#include "fuzzy/chk_array.h"
#include "ui/prefs/general_prefs.h"

namespace {

constexpr int kOutOfStepHeight = 16000;

// What face 0 was before documents stored it.
constexpr std::string_view kOldFirstFace = "Helv";
constexpr int kOldFirstHeight = 10;

// `realigned` records that the one step of two bytes has been taken.
LOGFONT ReadLogFont(Reading& reading, bool& realigned) {
    ByteReader& in = reading.in;
    const size_t start = in.Tell();
    LOGFONT font = DecodeLogFont(in);
    if (font.lfHeight > kOutOfStepHeight && font.lfWidth < 0 && !std::exchange(realigned, true)) {
        in.Seek(start + kWordSize);
        font = DecodeLogFont(in);
    }
    if (font.lfHeight <= kTallestFont) return font;

    reading.document.hasGarbledFont = true;
    return reading.sheet->nFonts > 0 ? reading.sheet->FontLst[0].base : DfLogFont;
}

std::optional<FONTLST> FaceFor(const LOGFONT& font) {
    return font == DfLogFont ? DefaultFace() : MakeFace(PlainFace(font));
}

}  // namespace

bool ReadFonts(Reading& reading) {
    const int count = reading.header.nFonts;
    if (reading.version >= kSinceFontOffset) reading.in.Seek(reading.blocks.FontLst);
    if (!Require(reading, count >= 1)) return false;

    SHEET& sheet = *reading.sheet;
    sheet.FontLst = NewArray<FONTLST>(count, "LoadFile \t SheetP->FontLst");
    if (!sheet.FontLst) return false;

    bool realigned = false;
    while (sheet.nFonts < count) {
        const bool stored = sheet.nFonts > 0 || reading.version >= kSinceFirstFont;
        const LOGFONT font =
            stored ? ReadLogFont(reading, realigned) : MakeLogFont(kOldFirstFace, kOldFirstHeight);
        if (!reading.in.Ok()) return false;

        // The list ends before a face that cannot be made, and cells in the faces that it lacks show in face
        // 0.
        const std::optional<FONTLST> face = FaceFor(font);
        if (face || sheet.nFonts == 0) sheet.FontLst[sheet.nFonts++] = face ? *face : DefaultFace();
        if (!face) break;
    }
    return true;
}
