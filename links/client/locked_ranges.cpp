// Locked ranges: the blocks of cells that one external reference fills, and that are changed only whole.
#include <algorithm>

#include "engine/changes.h"
#include "engine/clear.h"
#include "engine/formula/evaluator.h"
#include "engine/host.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "files/host.h"
#include "fuzzy/chk_array.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "resources/ids/commands.h"

namespace {

constexpr Flags<LinkMark> kAnchorMark = LinkMark::ExtRef | LinkMark::InRange;

RECT CellsOf(const tagXRANGE& range) {
    return {range.c1, range.r1, range.c2, range.r2};
}

// Counts the cells of a range for the status line.
void ShowProgress(Progress& progress, const tagXRANGE& range, int row, int col) {
    const int width = range.c2 - range.c1 + 1;
    progress.Step((row - range.r1) * width + col - range.c1, (range.r2 - range.r1 + 1) * width);
}

// The first range with this anchor, or null. Good until the list changes.
tagXRANGE* FindLkRange(SHEET* sheet, int r1, int c1) {
    for (tagXRANGE& listed : ArraySpan(sheet->XRangeP, sheet->nXRange)) {
        if (listed.r1 == r1 && listed.c1 == c1) return &listed;
    }
    return nullptr;
}

// An anchor has one range: the one that a document stored gives way to the item's present shape.
bool AddLkRange(SHEET* sheet, const tagXRANGE& range) {
    if (tagXRANGE* listed = FindLkRange(sheet, range.r1, range.c1)) {
        *listed = range;
        return true;
    }
    return AppendToArray(sheet->XRangeP, sheet->nXRange, range, "AddLkRange \t SheetP->XRangeP");
}

// Takes an entry off the list, and returns what it held.
tagXRANGE RemoveLkRange(SHEET* sheet, const tagXRANGE* listed) {
    const tagXRANGE range = *listed;
    RemoveFromArray(sheet->XRangeP, sheet->nXRange, static_cast<int>(listed - sheet->XRangeP));
    return range;
}

// Whatever the cell held goes, with its own link, range and precedents.
void MakeMember(HWND hwnd, SHEET* sheet, COORD at, const std::string& formula) {
    const auto [col, row] = at;
    CELL* cell = GetCellPointer(sheet, row, col);
    if (TextOf(cell->TxH) != formula || cell->attrib.links != LinkMark::InRange) {
        UnlockRange(hwnd, sheet, row, col);
        ClearCell(hwnd, sheet, cell, row, col);
        SetFormulaText(cell, formula);
        cell->dType = CellType::SyntaxError;
        cell->attrib.links = LinkMark::InRange;
    }
    SendMessage(hwnd, WM_COMMAND, kCmdEvaluateCell, MAKELONG(row, col));

    // An evaluation that fails, as for a value that the item no longer has, does not know the cell for a
    // member.
    cell->attrib.links = LinkMark::InRange;
}

// The anchor stays, as an ordinary formula with a reference. Calls emptied(cell, row, col) for the others.
template <typename Visitor>
void EmptyMembers(HWND hwnd, SHEET* sheet, const tagXRANGE& range, Visitor emptied) {
    ForEachCell(sheet, CellsOf(range), [&](CELL* cell, int row, int col) {
        if (row == range.r1 && col == range.c1) {
            cell->attrib.links = LinkMark::ExtRef;
        } else if (cell->attrib.links == LinkMark::InRange) {
            ClearCell(hwnd, sheet, cell, row, col);
            emptied(cell, row, col);
        }
    });
    InvalidateWindow(hwnd, true);
}

}  // namespace

bool IsCellExtLink(const CELL* cell) {
    return cell && cell->attrib.links.Any(kAnchorMark);
}

bool LockRange(HWND hwnd, SHEET* sheet, int row, int col, int r2Ext, int c2Ext, std::string_view ExtFmla) {
    const tagXRANGE range{row, col, std::min(row + r2Ext, kMaxRows - 1), std::min(col + c2Ext, kMaxCols - 1)};
    const std::string formula = "=" + std::string(ExtFmla);
    if (range.r2 == row && range.c2 == col) return false;
    if (!GrowSheet(sheet, range.r2, range.c2) || !AddLkRange(sheet, range)) return false;

    Progress progress("XNew");
    for (int r = row; r <= range.r2; ++r) {
        for (int c = col; c <= range.c2; ++c) {
            ShowProgress(progress, range, r, c);
            CELL* cell = CreateCell(sheet, r, c);
            if (!cell) continue;
            cell->RngOwner = {col, row};
            if (r == row && c == col) {
                cell->attrib.links = kAnchorMark;
            } else {
                MakeMember(hwnd, sheet, {c, r}, formula);
            }
        }
    }
    return true;
}

void ListStoredRanges(SHEET* sheet) {
    bool room = true;
    ForEachCell(sheet, UsedArea(sheet), [&](const CELL* anchor, int row, int col) {
        if (!room || anchor->attrib.links != kAnchorMark) return;
        const auto isMember = [&](int r, int c) {
            const CELL* cell = GetCellPointer(sheet, r, c);
            return cell && cell->attrib.links == LinkMark::InRange && cell->RngOwner == COORD{col, row};
        };
        tagXRANGE range{row, col, row, col};
        while (isMember(range.r2 + 1, col)) ++range.r2;
        while (isMember(row, range.c2 + 1)) ++range.c2;
        if (range.r2 > row || range.c2 > col) room = AddLkRange(sheet, range);
    });
}

void UnlockRange(HWND hwnd, SHEET* sheet, int r1, int c1) {
    const tagXRANGE* listed = FindLkRange(sheet, r1, c1);
    if (!listed) return;
    const tagXRANGE range = RemoveLkRange(sheet, listed);
    Progress progress("XDel");
    EmptyMembers(hwnd, sheet, range, [&](const CELL* cell, int row, int col) {
        ShowProgress(progress, range, row, col);
        CellChanged(hwnd, sheet, cell, row, col, true);
    });
}

void KillSheetRanges(HWND hwnd, SHEET* sheet) {
    while (sheet && sheet->nXRange > 0) {
        const tagXRANGE range = sheet->XRangeP[--sheet->nXRange];
        EmptyMembers(hwnd, sheet, range, [](const CELL*, int, int) {});
    }
}

Overlap RangeOverlap(const SHEET* sheet, int rNum, const RECT& cells) {
    if (!sheet || rNum < 0 || rNum >= sheet->nXRange) return Overlap::NoSuchRange;
    const auto [r1, c1, r2, c2] = sheet->XRangeP[rNum];
    if (r2 < cells.top || r1 > cells.bottom || c2 < cells.left || c1 > cells.right) return Overlap::None;
    if (IsCellInRect(cells, r1, c1) && IsCellInRect(cells, r2, c2)) return Overlap::Inside;
    return cells == RECT{c1, r1, c1, r1} ? Overlap::AnchorOnly : Overlap::Partial;
}
