// Putting new general preferences into force.
#include "engine/cell_text.h"
#include "engine/font_list.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "platform/gdi_objects.h"
#include "platform/paint.h"
#include "ui/frame/frame.h"
#include "ui/prefs/general_dialog.h"
#include "ui/prefs/general_prefs.h"
#include "ui/sheet/draw_tools.h"

namespace {

// Gives a sheet, which may be null, fonts of its own in place of the shared default ones.
bool UnshareFonts(SHEET* sheet) {
    if (!sheet) return true;
    for (FONTLST& face : ArraySpan(sheet->FontLst, sheet->nFonts)) {
        // The plain font alone tells whether a face is shared; one with another plain font is left
        // as it is.
        if (face.plain != DfFont) continue;
        const std::optional<FONTLST> own = MakeFace(face.base);
        // Faces already replaced keep their new fonts. The others still use the default ones,
        // which the caller then does not delete.
        if (!own) return false;
        face = *own;
    }
    return true;
}

// Open sheets keep their look. When fonts run short, the default stays as it was.
void ReplaceDefaultFont(const LOGFONT& font) {
    for (const HWND hwnd : SheetWindows()) {
        // The undo sheet counts too, because its faces may also hold the default handles that are
        // deleted below.
        const SheetWindow* window = GetSheetWindow(hwnd);
        if (!UnshareFonts(window->sheet) || !UnshareFonts(window->undo)) return;
    }
    const std::optional<FONTLST> face = MakeFace(font);
    if (!face) return;
    // From here nothing can fail: the sheets have let go of the old fonts and the new face is
    // complete. Each exchange stores the new handle before the old one is deleted.
    DeleteObject(std::exchange(DfFont, face->plain));
    DeleteObject(std::exchange(DfFontBold, face->bold));
    DeleteObject(std::exchange(DfFontItal, face->ital));
    DeleteObject(std::exchange(DfFontBoldItal, face->boldital));
    DfLogFont = font;
    MeasureStandardSizes();
}

void RebuildDisplayTexts(SHEET* sheet) {
    if (!sheet) return;
    ForEachCell(sheet, UsedArea(sheet),
                [&](CELL* cell, int row, int col) { ValtoText(sheet, cell, row, col); });
}

}  // namespace

void SetGeneralPrefs(HWND hWnd) {
    // The dialog works on this copy, so cancelling leaves the preferences as they were.
    GeneralChoice choice{CurrSym, CurrSymPos, CurrSymNeg, DecSep, ThouSep, FzVFColor, DfLogFont};
    if (!RunGeneralDialog(hWnd, choice)) return;
    CurrSym = choice.CurrSym;
    CurrSymPos = choice.CurrSymPos;
    CurrSymNeg = choice.CurrSymNeg;
    DecSep = choice.DecSep;
    ThouSep = choice.ThouSep;
    FzVFColor = choice.FzVFColor;
    GenPrefsChanged = true;

    if (choice.DfFontChanged) ReplaceDefaultFont(choice.tmpLogFont);
    DeleteObject(std::exchange(FzVFBr, CreateSolidBrush(FzVFColor)));
    // The texts are rebuilt before the repaint, so that the window shows the new symbol and
    // separators at once.
    for (const HWND hwnd : SheetWindows()) {
        RebuildDisplayTexts(GetSheet(hwnd));
        InvalidateWindow(hwnd, true);
        UpdateWindow(hwnd);
    }
    InvalidateWindow(hwndCellVemo, true);
}
