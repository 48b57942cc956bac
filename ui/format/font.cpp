// The Font command, the style buttons, and the fonts of fuzzy graphs.
#include "engine/font_list.h"
#include "engine/sheet_window.h"
#include "fuzzy/chk_array.h"
#include "platform/common_dialogs.h"
#include "platform/gdi_objects.h"
#include "ui/format/format_change.h"
#include "ui/format/format_commands.h"
#include "ui/frame/app_objects.h"

namespace {

using FaceField = FormatField<&QKATTR::font, GetCellFont>;
using StyleField = FormatField<&QKATTR::fattr, GetCellFAttr>;

// Only the weight that the bold font of a face has counts as bold.
Flags<FontAttr> StyleOf(const LOGFONT& font) {
    // Styled alone describes a font that is neither bold nor italic. A weight of 600 or 900 adds
    // no Bold, as FW_BOLD is 700.
    Flags<FontAttr> style = FontAttr::Styled;
    style.Set(FontAttr::Bold, font.lfWeight == FW_BOLD);
    style.Set(FontAttr::Italic, font.lfItalic);
    return style;
}

LOGFONT Describe(HFONT font) {
    return GetObject(font).value_or(LOGFONT{});
}

// Empty when the cells differ, so that the dialog presets nothing.
LOGFONT CommonFont(const SHEET* sheet, const SeleLimits& limits) {
    // Cells agree only if CellFont gives the same handle for them, so a difference in style alone
    // can also leave the dialog without a preset.
    const HFONT first = CellFont(sheet, limits.row1, limits.col1);
    bool mixed = false;
    ForEachPosition(limits, [&](int row, int col) { mixed = mixed || CellFont(sheet, row, col) != first; });
    return mixed ? LOGFONT{} : Describe(first);
}

// A graph's face index would otherwise come to name whatever face is appended next.
void ForgetGraphFaces(SHEET* sheet) {
    for (GRAPHIC* graphic : ArraySpan(sheet->GrfLH, sheet->nGrf)) {
        if (!graphic || !graphic->pGraph) continue;
        FZGRAPH& graph = *graphic->pGraph;
        for (std::int8_t* font : {&graph.titleFont, &graph.labelFont, &graph.legendFont, &graph.tickFont}) {
            // Index 0 stays, since it names the one face that ReplaceFaces has just put there.
            if (*font > 0) *font = kInheritFont;
        }
        DropGraphPictures(graphic);
    }
}

// Cuts the font list down to one face, and gives its index.
std::optional<int> ReplaceFaces(SHEET* sheet, const LOGFONT& base) {
    // The new face is made before the old ones go, so a failure leaves the font list as it was.
    const std::optional<FONTLST> face = MakeFace(base);
    if (!face) return std::nullopt;
    KillSheetFonts(sheet);
    sheet->FontLst[0] = *face;
    sheet->nFonts = 1;
    ForgetGraphFaces(sheet);
    return 0;
}

}  // namespace

void SetFont(HWND hwnd) {
    const std::optional<SeleLimits> limits = GetSeleLimits(GetSheet(hwnd));
    const std::optional<LOGFONT> font =
        limits ? ChooseFont(hwnd, CommonFont(GetSheet(hwnd), *limits)) : std::nullopt;
    // Each step depends on the one before: without cells no dialog opens, and without a chosen
    // font no undo step is recorded.
    const std::optional<FormatTarget> target = font ? BeginFormatChange(hwnd, "Font") : std::nullopt;
    if (!target) return;
    // The old faces can go only for the whole sheet, because ChangeFormat then rewrites the
    // sheet's own format, each line that does not inherit and the cells, leaving none of them with
    // an old index.
    const std::optional<int> face = target->limits.IsWholeSheet()
                                        ? ReplaceFaces(target->sheet, PlainFace(*font))
                                        : FindOrAddFace(target->sheet, PlainFace(*font));
    if (!face) return;

    constexpr ResetRule kReset{.lines = true};
    // When a cell cannot be made, the style pass is skipped, as it would stop at the same cell
    // with a second failure box. EndFormatChange still runs, because the cells before that one
    // have already changed.
    if (ChangeFormat<FaceField>(*target, kReset,
                                [&](std::int8_t) { return static_cast<std::int8_t>(*face); })) {
        ChangeFormat<StyleField>(*target, kReset, [&](Flags<FontAttr>) { return StyleOf(*font); });
    }
    EndFormatChange(*target, Relayout::RowsAndPages);
}

void SetFontAttr(HWND hwnd, Flags<FontAttr> style) {
    const std::optional<FormatTarget> target = BeginFormatChange(hwnd, "Font");
    if (!target) return;
    const bool plain = style == FontAttr::Styled;
    // A style other than plain is added to the old one: Bold on an italic cell gives bold italic.
    // Applying it twice gives the same result, as ChangeFormat requires.
    ChangeFormat<StyleField>(*target, {}, [&](Flags<FontAttr> old) { return plain ? style : old | style; });
    EndFormatChange(*target, Relayout::Pages);
}

void SetGraphFont(HWND hwnd, std::int8_t* gFndx, Flags<FontAttr>* gFattr) {
    const SHEET* sheet = GetSheet(hwnd);
    if (!sheet) return;
    // An index beyond the font list falls back to face 0. A negative one is passed on, and
    // GetGraphFont answers it with FzGFont.
    const HFONT current = GetGraphFont(sheet, *gFndx < sheet->nFonts ? *gFndx : 0, *gFattr);
    const std::optional<LOGFONT> font = ChooseFont(hwnd, Describe(current), true);
    if (!font) return;
    // The undo step comes before the new face joins the list and before the graph's fields change.
    SetUndo(hwnd, "Graph Font", false, false);
    if (const std::optional<int> face = FindOrAddFace(GetSheet(hwnd), PlainFace(*font))) {
        *gFndx = static_cast<std::int8_t>(*face);
        *gFattr = StyleOf(*font);
    }
}

HFONT GetGraphFont(const SHEET* sheet, int font, Flags<FontAttr> fattr) {
    return sheet && font >= 0 && font < sheet->nFonts ? StyledFont(sheet->FontLst[font], fattr) : FzGFont;
}
