// Putting the cells of a sheet block into a sheet.
#include "ui/clipboard/paste_block.h"

#include <map>

#include "engine/cell_text.h"
#include "engine/changes.h"
#include "engine/circular.h"
#include "engine/clear.h"
#include "engine/font_list.h"
#include "engine/formula/evaluator.h"
#include "engine/lifted_links.h"
#include "engine/progress.h"
#include "engine/recalc.h"
#include "engine/row_height.h"
#include "engine/structure.h"
#include "fuzzy/gmem.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "resources/ids/commands.h"
#include "ui/clipboard/commands.h"
#include "ui/clipboard/paste_region.h"
#include "ui/sheet/marquee.h"

namespace {

// Fills a region of the active window's sheet from a block, and completes a move if a cut is
// pending. PasteBlock finds the region and gathers the run's state in a Paste, which the helpers
// share. RunPaste first makes sure that the sheet can take the region, then vacates source and
// target of a move, and then writes sizes and cells. SettlePaste comes last, because it adjusts
// references and recalculates over the finished cells. A failure while cells are written ends the
// run before that step.
constexpr Flags<PasteMode> kContents = PasteMode::Values | PasteMode::Formulas;

struct Paste {
    HWND hwnd;
    SHEET* dest;
    const SheetBlock& block;
    Flags<PasteMode> mode;
    SeleLimits region;
    HWND moveSrc;              // the window that gives the cells up, if any
    std::map<int, int> faces;  // from the block's faces to the sheet's, as far as they have been met
};

bool IsBlank(const CELL* cell) {
    // A cell that carries only a format counts as blank too, so with SkipBlanks its format is not
    // pasted either.
    return !cell || (!cell->TxH && !cell->FzH && !cell->RsH);
}

// What is about to be overwritten is cut, so that references to it become "!REF"; but not the part that the
// block itself is leaving, whose references follow the block.
void CutAround(HWND hwnd, SHEET* dest, const RECT& target, const RECT& spared) {
    // The strips above, below, left and right of the spared part, with inclusive edges. If rows
    // and columns 0-3 move to 1-4, the spared part is 1-3 both ways: what is cut is row 4 across
    // columns 1-4, and column 4 in rows 1-3. The strips above and to the left come out inverted
    // and are passed over below.
    const RECT parts[] = {
        {target.left, target.top, target.right, spared.top - 1},
        {target.left, spared.bottom + 1, target.right, target.bottom},
        {target.left, spared.top, spared.left - 1, spared.bottom},
        {spared.right + 1, spared.top, target.right, spared.bottom},
    };
    for (const RECT& part : parts) {
        if (part.left <= part.right && part.top <= part.bottom) DoCutRegion(hwnd, dest, part);
    }
}

void VacateForMove(const Paste& paste) {
    const RECT source = paste.block.header.source.Cells();
    const RECT target = paste.region.Cells();
    const bool sameWindow = paste.moveSrc == paste.hwnd;
    // SendMessage returns only when the window has handled the command, so a pointer to the local
    // `source` will do. The contents to paste are already in the block and do not depend on these
    // cells any more.
    SendMessage(paste.moveSrc, WM_COMMAND, sameWindow ? kCmdClearRegion : kCmdCutRegion,
                PointerParam(&source));
    // An overlap means something only within one window; in two windows equal coordinates are
    // different cells.
    if (const std::optional<RECT> overlap = MyIntersectRect(source, target); overlap && sameWindow) {
        CutAround(paste.hwnd, paste.dest, target, *overlap);
    } else {
        DoCutRegion(paste.hwnd, paste.dest, target);
    }
}

// The default face is the destination's own, and stands in for one that cannot be added.
std::int8_t MappedFace(Paste& paste, int face) {
    // The index comes from the clipboard, so one outside the block's list falls back to the
    // default face.
    if (face <= 0 || face >= std::ssize(paste.block.faces)) return 0;
    // The sheet's font list is searched once for a face of the block. Later cells reuse the
    // answer, also when it was the fallback 0.
    const auto [entry, isNew] = paste.faces.try_emplace(face);
    if (isNew) entry->second = FindOrAddFace(paste.dest, PlainFace(paste.block.faces[face])).value_or(0);
    return static_cast<std::int8_t>(entry->second);
}

// Whether a cell is linked is no part of its format.
void TakeFormat(Paste& paste, CELL* cell, const CELL* source) {
    const Flags<LinkMark> links = cell->attrib.links;
    cell->attrib = source->attrib;
    cell->attrib.links = links;
    cell->attrib.font = MappedFace(paste, source->attrib.font);
}

// Expects a formula cell. A fuzzy result stays in FzH, so dropping the formula text is enough.
// Otherwise the result text moves into the place of the formula, and RsH is nulled so that the
// text has one owner. A numeric formula showing "5" becomes a number with the text "5" and keeps
// its value; other kinds become text with value 0.
void KeepOnlyResult(CELL* cell) {
    cell->TxH = ChkFree(cell->TxH, "PasteBlock \t CellDP->TxH");
    if (cell->dType == CellType::FormulaFuzzy) {
        cell->dType = CellType::Fuzzy;
        return;
    }
    cell->TxH = std::exchange(cell->RsH, nullptr);
    cell->TxL = std::exchange(cell->RsL, 0);
    cell->dType = cell->dType == CellType::FormulaNumber ? CellType::Number : CellType::Text;
    if (cell->dType == CellType::Text) cell->value = 0;
}

// A block that moves within its sheet keeps its references until DoShift fixes them with all the others.
void MoveReferences(const Paste& paste, CELL* cell, COORD from, COORD to) {
    const bool stays = paste.moveSrc == paste.hwnd;
    FormulaRewrite rewrite{
        .shift = {stays ? 0 : to.row - from.row, stays ? 0 : to.col - from.col, true, &kAllCells, nullptr},
        .Paste = true};
    DoFormula(paste.hwnd, paste.dest, cell, to.row, to.col,
              {.UpdDpd = true, .Check = ChecksCircularRefs(paste.hwnd), .rewrite = &rewrite});
    SetFormulaText(cell, rewrite.ShftText);
}

bool TakeContents(const Paste& paste, CELL* cell, const CELL* source, COORD from, COORD to) {
    // The old contents must go before the copy writes over the cell's fields.
    ClearCell(paste.hwnd, paste.dest, cell, to.row, to.col);
    if (!CopyCellContents(cell, source)) return false;
    if (!IsCellFormula(cell)) return true;
    paste.mode.Any(PasteMode::Formulas) ? MoveReferences(paste, cell, from, to) : KeepOnlyResult(cell);
    return true;
}

// `from` is where the source lay on its own sheet.
bool PasteCell(Paste& paste, const CELL* source, COORD from, COORD to) {
    if (IsBlank(source) && paste.mode.Any(PasteMode::SkipBlanks)) return true;
    // A missing source cell only looks up its target, so that gaps in the block do not create
    // cells.
    CELL* cell = source ? CreateCell(paste.dest, to.row, to.col) : GetCellPointer(paste.dest, to.row, to.col);
    // No target is fine if there was nothing to put there; otherwise the cell could not be
    // created.
    if (!cell) return !source;

    bool pasted = true;
    if (source && paste.mode.Any(PasteMode::Formats)) TakeFormat(paste, cell, source);
    if (!paste.mode.Any(kContents)) {
        // The contents stay, but the new format can change how the value is shown.
        if (source) ValtoText(paste.dest, cell, to.row, to.col);
    } else if (source) {
        pasted = TakeContents(paste, cell, source, from, to);
    } else {
        // Without SkipBlanks a gap in the block empties the target cell, but leaves its format.
        ClearCell(paste.hwnd, paste.dest, cell, to.row, to.col);
    }
    BulkCellChanged(paste.hwnd, paste.dest, cell, to.row, to.col);
    return pasted;
}

bool PasteCells(Paste& paste, Progress& progress) {
    const SeleLimits &source = paste.block.header.source, &region = paste.region;
    const RowOrderSweep sweep(paste.dest);
    for (int row = region.row1; row <= region.row2; ++row) {
        progress.Step(row - region.row1, region.RowCount());
        // The remainder repeats the block. With 2 source rows over region rows 10-15, row 13 takes
        // source row (13 - 10) % 2 = 1; with 3 columns, column 2 of it is cell 1 * 3 + 2 = 5.
        const int r = (row - region.row1) % source.RowCount();
        for (int col = region.col1; col <= region.col2; ++col) {
            const int c = (col - region.col1) % source.ColCount();
            const CELL* cell = paste.block.cells[r * source.ColCount() + c].get();
            if (!PasteCell(paste, cell, {source.col1 + c, source.row1 + r}, {col, row})) return false;
        }
    }
    return true;
}

void RepeatSizes(int* sizes, int first, int last, const std::vector<int>& from) {
    // Heights 20 and 30 over rows 4-7 give 20, 30, 20, 30. The sheet must already have grown to
    // `last`, and `from` must not be empty.
    for (int index = first; index <= last; ++index) sizes[index] = from[(index - first) % from.size()];
}

void PasteSizes(const Paste& paste) {
    const SeleLimits& region = paste.region;
    if (region.FullRows) RepeatSizes(paste.dest->hRHt, region.row1, region.row2, paste.block.heights);
    if (region.FullCols) RepeatSizes(paste.dest->hCWd, region.col1, region.col2, paste.block.widths);
}

void SettlePaste(const Paste& paste) {
    const SeleLimits &source = paste.block.header.source, &region = paste.region;
    // The shift comes before CalcRect, so that formulas are calculated with their final
    // references. Row heights follow, once the results are there.
    if (paste.moveSrc == paste.hwnd) {
        DoShift(paste.hwnd, paste.dest, region.row1 - source.row1, region.col1 - source.col1,
                source.RowCount(), source.ColCount());
    }
    ExtendUsedArea(paste.dest, region.row2, region.col2);
    CalcRect(paste.hwnd, paste.dest, region.Cells());
    UpdateRowHeights(paste.hwnd, paste.dest, region.row1, region.row2);
}

// Whatever can refuse the paste comes before the source of a move is given up.
bool RunPaste(Paste& paste) {
    Progress progress("Paste");
    const HeldExtValues values(paste.hwnd);
    // Formats alone overwrite no contents, so they need only a large enough grid and leave locked
    // ranges as they are.
    const bool ready = paste.mode.Any(kContents)
                           ? PrepareForContents(paste.hwnd, paste.dest, paste.region.Cells())
                           : GrowSheet(paste.dest, paste.region.row2, paste.region.col2);
    if (!ready) return false;
    if (paste.moveSrc) VacateForMove(paste);
    if (paste.mode.Any(PasteMode::Formats)) PasteSizes(paste);
    if (!PasteCells(paste, progress)) return false;
    SettlePaste(paste);
    return true;
}

}  // namespace

std::optional<SeleLimits> SizePasteRegion(SHEET* dest, const SheetBlock& block, bool SeleDst) {
    // A cut pending in any window puts the region under the rules for a move.
    const std::optional<SeleLimits> region = FitPasteRegion(dest, block.header.source, MoveSrc);
    if (region && SeleDst) SelectPasteRegion(dest, *region);
    return region;
}

bool PasteBlock(SHEET* dest, const SheetBlock& block, Flags<PasteMode> mode) {
    // If the caller has already selected the region, the same one comes out again: 2 rows repeated
    // over 6 selected rows still give those 6.
    const std::optional<SeleLimits> region = SizePasteRegion(dest, block, false);
    if (!region) return false;
    // A paste of formats alone takes no cells away from the window that was cut.
    Paste paste{hwndActive, dest, block, mode, *region, mode.Any(kContents) ? MoveSrc : HWND{}};
    const bool pasted = RunPaste(paste);
    ChkCleanHeap();

    // What was cut is pasted once.
    if (pasted && std::exchange(MoveSrc, {})) ClearClipboard(paste.hwnd);
    // Needed after a failure too, since some cells may have been written by then.
    RepaintAfterPaste(paste.hwnd, dest);
    // MoveSrc may be null by now, so the window comes from the copy in `paste`.
    if (paste.moveSrc && paste.moveSrc != paste.hwnd) {
        InvalidateWindow(paste.moveSrc, false);
        UpdateWindow(paste.moveSrc);
        FixPageBreaks(paste.moveSrc);
    }
    return pasted;
}
