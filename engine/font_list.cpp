// Making, finding and deleting the faces of a font list.
#include "engine/font_list.h"

#include "engine/host.h"
#include "fuzzy/chk_array.h"
#include "platform/gdi_objects.h"
#include "platform/message_box.h"
#include "resources/ids/strings.h"

namespace {

// The font is passed by value, so the caller's base stays unchanged. Only weight and slant are
// replaced; underline and strikeout carry over from the base into all four styles.
HFONT MakeStyle(LOGFONT font, int weight, bool italic) {
    font.lfWeight = static_cast<std::int16_t>(weight);
    font.lfItalic = italic;
    return CreateFontIndirect(font);
}

// The handle is cleared even when the font is shared and so not deleted. A second call then finds
// null and does nothing.
void KillUnlessShared(HFONT& font, HFONT shared) {
    if (font && font != shared) DeleteObject(font);
    font = {};
}

std::nullopt_t ReportFontShortage() {
    MPError({}, MB_ICONHAND, kStrNoFonts);
    return std::nullopt;
}

}  // namespace

LOGFONT PlainFace(LOGFONT font) {
    font.lfWeight = FW_NORMAL;
    font.lfItalic = font.lfUnderline = font.lfStrikeOut = false;
    return font;
}

std::optional<FONTLST> MakeFace(const LOGFONT& base) {
    FONTLST face{.plain = MakeStyle(base, FW_NORMAL, false),
                 .bold = MakeStyle(base, FW_BOLD, false),
                 .ital = MakeStyle(base, FW_NORMAL, true),
                 .boldital = MakeStyle(base, FW_BOLD, true),
                 .base = base};
    if (face.plain && face.bold && face.ital && face.boldital) return face;
    // Some of the four may have been made. KillFace skips the null ones and deletes the rest.
    KillFace(face);
    return ReportFontShortage();
}

FONTLST DefaultFace() {
    return {DfFont, DfFontBold, DfFontItal, DfFontBoldItal, PlainFace(GetObject(DfFont).value_or(LOGFONT{}))};
}

void KillFace(FONTLST& face) {
    // Each font is compared only with the default of its own style, so a shared font must sit in
    // its own slot to be spared.
    KillUnlessShared(face.plain, DfFont);
    KillUnlessShared(face.bold, DfFontBold);
    KillUnlessShared(face.ital, DfFontItal);
    KillUnlessShared(face.boldital, DfFontBoldItal);
}

void KillSheetFonts(SHEET* sheet) {
    if (!sheet) return;
    for (FONTLST& face : ArraySpan(sheet->FontLst, sheet->nFonts)) KillFace(face);
}

std::optional<int> FindOrAddFace(SHEET* sheet, const LOGFONT& base) {
    for (int index = 0; index < sheet->nFonts; ++index) {
        if (sheet->FontLst[index].base == base) return index;
    }
    // The search comes first, so a full list still finds the faces it has. With 127 faces the
    // indices run from 0 to 126, and a further new base is refused.
    if (sheet->nFonts >= kMaxFaces) return ReportFontShortage();

    std::optional<FONTLST> face = MakeFace(base);
    if (!face) return std::nullopt;
    // On success the list holds the handles, and the new face is the last entry. On failure they
    // are still owned here and must be deleted.
    if (AppendToArray(sheet->FontLst, sheet->nFonts, *face, "FindOrAddFace \t SheetP->FontLst")) {
        return sheet->nFonts - 1;
    }
    KillFace(*face);
    return std::nullopt;
}

HFONT StyledFont(const FONTLST& face, Flags<FontAttr> fattr) {
    constexpr auto kUnknownStyles = Flags<FontAttr>::FromBits(0x0C);
    // Either of bits 2 and 3 makes the style plain, even when the bold or italic bit is set too.
    if (fattr.Any(kUnknownStyles)) return face.plain;
    if (fattr.Any(FontAttr::Bold)) return fattr.Any(FontAttr::Italic) ? face.boldital : face.bold;
    return fattr.Any(FontAttr::Italic) ? face.ital : face.plain;
}
