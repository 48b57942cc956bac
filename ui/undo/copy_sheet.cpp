// Taking a snapshot. Advise loops are never copied: they stay with the live sheet.
#include "engine/font_list.h"
#include "engine/grid.h"
#include "engine/names.h"
#include "engine/progress.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "engine/text/copy_string.h"
#include "fuzzy/chk_array.h"
#include "ui/host.h"
#include "ui/print/pagination.h"
#include "ui/undo/snapshot.h"

namespace {

// Marks on the progress display: copying the cells moves it from the first to the second, in step
// with the rows.
constexpr int kGridDone = 10;
constexpr int kCellsDone = 80;

// The plain fields of a sheet, with no grid and nothing to own.
SHEET HeaderOf(const SHEET* sheet, COORD origin) {
    // Fields not named here, such as the arrays and their counts, start out empty. The copying
    // steps rely on that when they count up from 0, and so does KillSheet when a snapshot is given
    // up halfway.
    return {.QKSheetVer = sheet->QKSheetVer,
            .Attr = sheet->Attr,
            .StdRowHt = sheet->StdRowHt,
            .StdColWd = sheet->StdColWd,
            .Origin = origin,
            .BotRight = sheet->BotRight,
            .RowLblWd = sheet->RowLblWd,
            .ColLblHt = sheet->ColLblHt,
            .TopLeft = sheet->TopLeft,
            .DRows = sheet->DRows,
            .DCols = sheet->DCols,
            .Hot = sheet->Hot,
            .TLSele = sheet->TLSele,
            .BRSele = sheet->BRSele,
            .PrtParam = sheet->PrtParam,
            .Owner = sheet->Owner};
}

template <typename T>
bool CopyList(const T* items, int count, T*& copy, int& copyCount, const char* strg) {
    // The count is set only once the array is there, so a failed copy never leaves a count without
    // items. It is 0 when CopyArray succeeds but gives no array.
    if (!CopyArray(items, count, copy, strg)) return false;
    copyCount = copy ? count : 0;
    return true;
}

template <typename T>
bool CopyRecord(const T* record, T*& copy, const char* strg) {
    return CopyArray(record, 1, copy, strg);
}

// Only a full snapshot needs the dependents; a region's are registered again when it is put back.
ScopedCell CopyCell(const CELL* cell, bool withDependents) {
    ScopedCell copy(ChkNew<CELL>("CopySheet \t CellDP"));
    // On failure the ScopedCell frees what was copied so far.
    if (!copy || !CopyCellWithPrecedents(copy.get(), cell)) return nullptr;
    if (withDependents && !CopyPositions(cell->DpOnMeH, copy->DpOnMeH, "CopySheet \t CellDP->DpOnMeH")) {
        return nullptr;
    }
    return copy;
}

// Gives the snapshot a grid of the rectangle's size, with its cells, rows and columns.
bool CopyGrid(SHEET* snapshot, const SHEET* sheet, const RECT& cells, Progress& progress) {
    // The rectangle is inclusive: rows 2 to 5 make 5 - 2 + 1 = 4.
    const int rows = cells.bottom - cells.top + 1, cols = cells.right - cells.left + 1;
    if (!EnlargeGrid(snapshot, rows, cols)) return false;
    std::copy_n(sheet->hRHt + cells.top, rows, snapshot->hRHt);
    std::copy_n(sheet->hRA + cells.top, rows, snapshot->hRA);
    std::copy_n(sheet->hCWd + cells.left, cols, snapshot->hCWd);
    std::copy_n(sheet->hCA + cells.left, cols, snapshot->hCA);

    bool copied = true;
    ForEachCell(sheet, cells, [&](const CELL* cell, int row, int col) {
        // The walk is not broken off after a failure; the remaining cells are just passed over.
        if (!copied) return;
        progress.Step(row - cells.top, rows, kGridDone, kCellsDone);
        // Positions are relative to the rectangle: with its corner at row 5 and column 2, the cell
        // in row 7 and column 3 goes to Cells[2][1].
        CELL*& slot = snapshot->Cells[row - cells.top][col - cells.left];
        // The grid takes ownership of the copy. After a failure the slot is null, so no half-made
        // cell stays in the grid.
        slot = CopyCell(cell, KindOf(snapshot) == SnapshotKind::Full).release();
        copied = slot != nullptr;
    });
    progress.Show(kCellsDone);
    return copied;
}

// An object that cannot be copied leaves its slot free.
bool CopyGraphics(SHEET* snapshot, const SHEET* sheet, int first, int count) {
    // With no objects GrfLH stays null and nothing counts as a failure.
    if (count > 0 && !ReserveArray(snapshot->GrfLH, count, "CopySheet \t SheetDP->GrfLH")) return false;
    for (int gIndx = first; gIndx < first + count; ++gIndx) {
        const GRAPHIC* graphic = GetGraphic(sheet, gIndx);
        // Free slots are copied as null, so in a copy from slot 0 every object keeps its number,
        // by which GrfDrH refers to it. A single object is different: object 4 lands in slot 0.
        snapshot->GrfLH[snapshot->nGrf++] = graphic ? CopyGraphic(graphic) : nullptr;
    }
    return CopyList(sheet->GrfDrH, sheet->nGrfDr, snapshot->GrfDrH, snapshot->nGrfDr,
                    "CopySheet \t SheetDP->GrfDrH");
}

bool CopyNames(SHEET* snapshot, const SHEET* sheet) {
    if (!CopyArray(sheet->NamesP, sheet->nNames, snapshot->NamesP, "CopySheet \t SheetDP->NamesP"))
        return false;
    for (tagQKNAME& entry : ArraySpan(snapshot->NamesP, sheet->nNames)) {
        // CopyArray copied the entries with their pointers, so each name still belongs to the live
        // sheet until it is replaced here. nNames goes up only afterwards, so that after a failure
        // it covers just the entries that own their text.
        if (entry.name && !(entry.name = CopyString(entry.name))) return false;
        ++snapshot->nNames;
    }
    return true;
}

// The part that region, header and full snapshots share. The chain stops at the first failure, and
// CopySheet then gives up the whole snapshot.
bool CopyHeaderPart(SHEET* snapshot, const SHEET* sheet) {
    return CopyGraphics(snapshot, sheet, 0, sheet->nGrf) && CopyNames(snapshot, sheet) &&
           CopyList(sheet->XRangeP, sheet->nXRange, snapshot->XRangeP, snapshot->nXRange,
                    "CopySheet \t SheetDP->XRangeP") &&
           CopyRecord(sheet->Prefs, snapshot->Prefs, "CopySheet \t SheetDP->Prefs");
}

// The list ends before a face whose fonts cannot be made.
bool CopyFonts(SHEET* snapshot, const SHEET* sheet) {
    if (!ReserveArray(snapshot->FontLst, sheet->nFonts, "CopySheet \t SheetDP->FontLst")) return false;
    const FONTLST shared = DefaultFace();
    for (const FONTLST& face : ArraySpan(sheet->FontLst, sheet->nFonts)) {
        // A face with the default base uses the default's fonts; another base gets newly made
        // ones, so that the snapshot does not hold the live sheet's.
        const std::optional<FONTLST> copy = face.base == shared.base ? shared : MakeFace(face.base);
        if (!copy) break;
        snapshot->FontLst[snapshot->nFonts++] = *copy;
    }
    return true;
}

// What a snapshot needs beyond that to become a live sheet.
bool CopyTheRest(SHEET* snapshot, const SHEET* sheet) {
    // A sheet without a PrintSU is no failure; the snapshot then has none either.
    if (sheet->PrintSU && !(snapshot->PrintSU = CopyPrintSU(sheet->PrintSU))) return false;
    return CopyFonts(snapshot, sheet) &&
           CopyPositions(sheet->DpOnTickH, snapshot->DpOnTickH, "CopySheet \t SheetDP->DpOnTickH") &&
           CopyPositions(sheet->DpOnAreaH, snapshot->DpOnAreaH, "CopySheet \t SheetDP->DpOnAreaH") &&
           CopyRecord(sheet->DspPref, snapshot->DspPref, "CopySheet \t SheetDP->DspPref");
}

// Sets Rows and Cols along with the sizes but makes no cells, so such a snapshot must not be
// walked as a grid.
bool CopySizes(SHEET* snapshot, const SHEET* sheet) {
    return CopyList(sheet->hRHt, sheet->Rows, snapshot->hRHt, snapshot->Rows, "CopySheet \t SheetDP->hRHt") &&
           CopyList(sheet->hCWd, sheet->Cols, snapshot->hCWd, snapshot->Cols, "CopySheet \t SheetDP->hCWd");
}

bool CopyRegion(SHEET* snapshot, SHEET* sheet, Progress& progress) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    // The selection may reach beyond the allocated grid. The live sheet is grown first, because
    // CopyGrid reads its row and column arrays up to the selection's end.
    if (!limits || !GrowSheet(sheet, limits->row2, limits->col2)) return false;
    // Until now Origin held the snapshot's kind; for a region it becomes the block's corner.
    // CopyGrid asks KindOf again after this, so a corner must not read as SnapshotKind::Full. For
    // columns 2 to 4 and rows 5 to 9, Origin is {2, 5} and BotRight {2, 4}.
    snapshot->Origin = {limits->col1, limits->row1};
    snapshot->BotRight = {limits->ColCount() - 1, limits->RowCount() - 1};
    return CopyGrid(snapshot, sheet, limits->Cells(), progress) && CopyHeaderPart(snapshot, sheet);
}

bool FillSnapshot(SHEET* snapshot, SHEET* sheet, Progress& progress) {
    switch (KindOf(snapshot)) {
        case SnapshotKind::Region: return CopyRegion(snapshot, sheet, progress);
        case SnapshotKind::Graphic:
            // SnapshotKindFor chooses this kind only with an object selected; -1 is no valid slot.
            return CopyGraphics(snapshot, sheet, GetSeleGraphic(sheet).value_or(-1), 1);
        case SnapshotKind::Header: return CopyHeaderPart(snapshot, sheet);
        case SnapshotKind::Sizes: return CopySizes(snapshot, sheet);
        case SnapshotKind::Full: break;
    }
    return CopyGrid(snapshot, sheet, {0, 0, sheet->Cols - 1, sheet->Rows - 1}, progress) &&
           CopyHeaderPart(snapshot, sheet) && CopyTheRest(snapshot, sheet);
}

}  // namespace

// Leaves out the dependents, DpOnMeH, which CopyCell adds for a full snapshot. After a false, `to`
// may be partly filled and is still the caller's to free.
bool CopyCellWithPrecedents(CELL* to, const CELL* from) {
    to->attrib = from->attrib;
    to->DspLim = from->DspLim;
    to->RngOwner = from->RngOwner;
    to->state = from->state;
    return CopyCellContents(to, from) &&
           CopyList(from->IDpOnH, from->nIDpOn, to->IDpOnH, to->nIDpOn, "CopySheet \t CellDP->IDpOnH");
}

// The order settles conflicts: HtWdOnly wins over Full, and Full over whatever is selected.
// Without either flag the selection decides, and with nothing selected only the header part is
// taken.
SnapshotKind SnapshotKindFor(const SHEET* sheet, bool Full, bool HtWdOnly) {
    if (HtWdOnly) return SnapshotKind::Sizes;
    if (Full) return SnapshotKind::Full;
    if (GetSeleGraphic(sheet)) return SnapshotKind::Graphic;
    return GetSeleLimits(sheet) ? SnapshotKind::Region : SnapshotKind::Header;
}

// The kind travels inside the snapshot, in both halves of Origin, where KindOf finds it. The
// caller owns the result. A snapshot that could not be filled is handed to KillSheet, which frees
// the parts already copied.
SHEET* CopySheet(SHEET* sheet, SnapshotKind kind) {
    Progress progress("Copy Sheet");
    SHEET* snapshot = ChkNew<SHEET>("CopySheet \t SheetDP");
    if (!snapshot) return nullptr;
    *snapshot = HeaderOf(sheet, {static_cast<int>(kind), static_cast<int>(kind)});
    return FillSnapshot(snapshot, sheet, progress) ? snapshot : KillSheet(snapshot);
}
