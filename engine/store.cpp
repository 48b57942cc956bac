// The life of a sheet record.
#include "engine/store.h"

#include "engine/font_list.h"
#include "engine/grid.h"
#include "engine/host.h"
#include "engine/names.h"
#include "engine/progress.h"
#include "engine/sheet_window.h"
#include "fuzzy/chk_array.h"
#include "platform/gdi.h"
#include "platform/paint.h"

// Builds sheet records and takes them apart. Both standard sizes start at 0, which makes NewSheet
// measure them before it copies them into a record. NewSheet then allocates the grid, the
// preferences and the first font, and hands the record to KillSheet if a step fails. KillSheet
// frees the grid first, then the lists and preferences, and the record itself last, because each
// step finds its pointers there.
int OldStdRowHt, OldStdColWd;

namespace {

// A standard column holds this much, and a standard row leaves this much air around it.
constexpr std::string_view kSampleText = "1234567890";
constexpr int kRowPadding = 2;

// For when nothing can be measured: a size of 0 would hide every row and column.
constexpr SIZE kFallbackCell{64, 17};

constexpr PTPARAM kNewPrintParams{
    .left = 1.0,
    .top = 1.0,
    .right = 1.0,
    .bottom = 1.0,
    .scale = 100,
    .format = PrintFormat::PageHeadings | PrintFormat::Gridlines | PrintFormat::RowHeadings |
              PrintFormat::ColumnHeadings,
};

constexpr int kCellsShare = 70;  // of the progress of freeing a sheet

// Stops at the first failure and frees nothing itself; the caller passes the partly filled record
// to KillSheet.
bool MakeSheetRecords(SHEET* sheet) {
    if (!(sheet->Prefs = ChkNew<QKPREF>("NewSheet \t SheetP->Prefs"))) return false;
    *sheet->Prefs = DfPref;
    if (!(sheet->DspPref = ChkNew<tagDPREF>("NewSheet \t SheetP->DspPref"))) return false;
    *sheet->DspPref = kNewDisplayPrefs;
    return AppendToArray(sheet->FontLst, sheet->nFonts, DefaultFace(), "NewSheet \t SheetP->FontLst");
}

void KillGrid(SHEET* sheet, Progress& progress) {
    // Cells is tested along with the row count, so a record without a grid skips the loop. Row
    // arrays go before the array that points to them.
    for (int row = 0; sheet->Cells && row < sheet->Rows; ++row) {
        progress.Step(row, sheet->Rows, 0, kCellsShare);
        for (CELL* cell : ArraySpan(sheet->Cells[row], sheet->Cols)) KillCell(cell);
        ChkFree(sheet->Cells[row], "KillSheet \t SheetP->Cells[row]");
    }
    ChkFree(sheet->Cells, "KillSheet \t SheetP->Cells");
    ChkFree(sheet->hCA, "KillSheet \t SheetP->hCA");
    ChkFree(sheet->hRA, "KillSheet \t SheetP->hRA");
    ChkFree(sheet->hCWd, "KillSheet \t SheetP->hCWd");
    ChkFree(sheet->hRHt, "KillSheet \t SheetP->hRHt");
}

void KillSheetLists(SHEET* sheet) {
    // The fonts are reached through FontLst, so they go before the list.
    KillSheetFonts(sheet);
    ChkFree(sheet->FontLst, "KillSheet \t SheetP->FontLst");
    KillPositions(sheet->ChgLH, "KillSheet \t SheetP->ChgLH");
    KillPositions(sheet->DpOnTickH, "KillSheet \t SheetP->DpOnTickH");
    KillPositions(sheet->DpOnAreaH, "KillSheet \t SheetP->DpOnAreaH");
    KillSheetGraphics(sheet);
    ChkFree(sheet->XRangeP, "KillSheet \t SheetP->XRangeP");
    KillSheetNames(sheet);
}

}  // namespace

void MeasureStandardSizes() {
    const WindowDC dc(hwndActive);
    // Taken before DfFont is selected, so the row height also has room for text in the context's
    // initial font.
    const int labelHeight = GetTextExtent(dc, kSampleText).cy;
    const Selected font(HDC{dc}, DfFont);
    const SIZE sample = GetTextExtent(dc, kSampleText);
    const bool measured = sample.cx > 0 && sample.cy > 0;
    // With a label height of 16 and a sample of 80 by 15, a row gets max(16, 15 + 2) = 17 and a
    // column 80.
    OldStdRowHt = measured ? std::max(labelHeight, sample.cy + kRowPadding) : kFallbackCell.cy;
    OldStdColWd = measured ? sample.cx : kFallbackCell.cx;
}

SHEET* NewSheet() {
    SHEET* sheet = ChkNew<SHEET>("NewSheet \t SheetP");
    if (!sheet) return nullptr;
    if (OldStdRowHt <= 0 || OldStdColWd <= 0) MeasureStandardSizes();

    *sheet = {.QKSheetVer = kSheetVersion,
              .Attr = DfAttr,
              .StdRowHt = OldStdRowHt,
              .StdColWd = OldStdColWd,
              .Origin = kNoCell,
              .BotRight = {kGridStep - 1, kGridStep - 1},
              .PrtParam = kNewPrintParams};
    // The assignment above has zeroed the members it does not name, so after a failure KillSheet
    // meets null pointers and zero counts, not stray memory. Its null result becomes the result
    // here.
    return EnlargeGrid(sheet, kGridStep, kGridStep) && MakeSheetRecords(sheet) ? sheet : KillSheet(sheet);
}

void KillSheetGraphics(SHEET* sheet) {
    // The objects go before the slot array, which holds the pointers to them.
    for (GRAPHIC* graphic : ArraySpan(sheet->GrfLH, sheet->nGrf)) {
        if (graphic) KillGraphic(graphic);
    }
    KillArray(sheet->GrfLH, sheet->nGrf, "KillSheet \t SheetP->GrfLH");
    KillArray(sheet->GrfDrH, sheet->nGrfDr, "KillSheet \t SheetP->GrfDrH");
}

SHEET* KillSheet(SHEET* sheet) {
    if (!sheet) return nullptr;
    Progress progress("Kill Sheet");
    KillGrid(sheet, progress);
    progress.Show(kCellsShare);
    KillSheetLists(sheet);
    ChkFree(sheet->Prefs, "KillSheet \t SheetP->Prefs");
    ChkFree(sheet->DspPref, "KillSheet \t SheetP->DspPref");
    if (sheet->PrintSU) KillPrintSU(sheet->PrintSU);
    ChkFree(sheet, "KillSheet \t SheetP");
    ChkCleanHeap();
    return nullptr;
}

void SheetChanged(HWND hwnd) {
    if (SheetWindow* window = GetSheetWindow(hwnd)) window->flags.Set(SheetFlag::Changed);
}
