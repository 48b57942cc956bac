// Keeping the precedents of formulas and the dependents of cells in step.
#include "engine/dependencies.h"

#include <algorithm>

#include "engine/circular.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"

namespace {

// Registering makes a record for every cell referred to. One formula over the whole grid would take
// gigabytes.
constexpr std::int64_t kMaxListedCells = 1 << 18;

// Clips to the sheet: rows 4090 to 4100 become 4090 to 4095. Nothing is left of a range with
// reversed corners or one wholly outside, so callers must expect an empty result.
std::optional<RECT> CellsOnGrid(const DEPEND& precedent) {
    return MyIntersectRect(PrecedentCells(precedent), kAllCells);
}

// Cells under two precedents count twice. The limit itself is still allowed: 64 full columns are
// 64 * 4096 = 262144 cells and get listed one by one, while 65 columns are huge.
bool CoversHugeArea(const CELL* formula) {
    std::int64_t count = 0;
    for (const DEPEND& precedent : Precedents(formula)) {
        const std::optional<RECT> cells = CellsOnGrid(precedent);
        if (cells) count += (cells->right - cells->left + 1) * (cells->bottom - cells->top + 1);
    }
    return count > kMaxListedCells;
}

// Asks visit(row, col) for every position that the formula refers to, until it answers false.
template <typename Visitor>
bool AllPrecedentPositions(const CELL* formula, Visitor visit) {
    for (const DEPEND& precedent : Precedents(formula)) {
        const std::optional<RECT> cells = CellsOnGrid(precedent);
        if (!cells) continue;
        for (int row = cells->top; row <= cells->bottom; ++row) {
            for (int col = cells->left; col <= cells->right; ++col) {
                if (!visit(row, col)) return false;
            }
        }
    }
    return true;
}

}  // namespace

std::span<const DEPEND> Precedents(const CELL* cell) {
    return ArraySpan(cell->IDpOnH, cell->nIDpOn);
}

bool InIDpOnList(std::span<const DEPEND> precedents, int row, int col) {
    return std::ranges::any_of(precedents, [=](const DEPEND& precedent) {
        return IsCellInRect(PrecedentCells(precedent), row, col);
    });
}

// Call RemoveDpCrefs first when the formula is registered: it finds the cells to visit through
// this very list.
void KillPrecedents(CELL* cell) {
    KillArray(cell->IDpOnH, cell->nIDpOn, "KillPrecedents \t CellP->IDpOnH");
}

bool AddDpOnMe(CELL* cell, int row, int col) {
    // Callers give the row first, but a COORD holds the column first.
    return AddPosition(cell->DpOnMeH, {col, row}, "AddDpOnMe \t CellP->DpOnMeH");
}

bool RemoveDpOnMe(CELL* cell, int row, int col) {
    return RemovePosition(cell->DpOnMeH, {col, row}, "RemoveDpOnMe \t CellP->DpOnMeH");
}

bool AddDpOnTick(SHEET* sheet, int row, int col) {
    return AddPosition(sheet->DpOnTickH, {col, row}, "AddDpOnTick \t SheetP->DpOnTickH");
}

bool RemoveDpOnTick(SHEET* sheet, int row, int col) {
    return RemovePosition(sheet->DpOnTickH, {col, row}, "RemoveDpOnTick \t SheetP->DpOnTickH");
}

// The result tells of circles only: when a cell can't be made or a list can't grow, the listing
// ends early and the answer is still true. The clock list gets the formula even if it proves
// circular.
bool UpdateDpCrefs(SHEET* sheet, CELL* cell, int row, int col, bool Check) {
    if (cell->state.Any(CellState::ClockDependent)) AddDpOnTick(sheet, row, col);
    const bool circular = IsCircular(sheet, cell, row, col, Check);
    if (CoversHugeArea(cell)) {
        if (!circular) AddPosition(sheet->DpOnAreaH, {col, row}, "UpdateDpCrefs \t SheetP->DpOnAreaH");
        return !circular;
    }
    // After one failure, which the user has seen, each further cell would only repeat it.
    AllPrecedentPositions(cell, [&](int r, int c) {
        CELL* precedent = CreateCell(sheet, r, c);
        // The precedent that closes the circle does not list the formula, but those before it
        // already do. If A1 is =B1+C1 and C1 depends on A1, B1 lists A1 and C1 does not.
        if (!precedent || (circular && CircularRef(sheet, precedent, row, col))) return false;
        return AddDpOnMe(precedent, row, col);
    });
    return !circular;
}

// The lists are copied, so a caller may change registrations while going through the result. The
// position needs no cell of its own, because a formula over a huge area creates none there.
std::vector<COORD> DependentsOf(const SHEET* sheet, int row, int col) {
    std::vector<COORD> dependents;
    if (const CELL* cell = GetCellPointer(sheet, row, col)) {
        const std::span<const COORD> listed = Positions(cell->DpOnMeH);
        dependents.assign(listed.begin(), listed.end());
    }
    for (const COORD position : Positions(sheet->DpOnAreaH)) {
        const CELL* formula = GetCellPointer(sheet, position.row, position.col);
        if (formula && InIDpOnList(Precedents(formula), row, col)) dependents.push_back(position);
    }
    return dependents;
}

void RemoveDpCrefs(SHEET* sheet, const CELL* cell, int row, int col) {
    RemoveDpOnTick(sheet, row, col);
    // A formula listed here is in no cell's list, so the walk over its huge area is spared.
    // Otherwise each precedent is tried; after a registration that stopped halfway, some simply
    // have no entry to remove.
    if (RemovePosition(sheet->DpOnAreaH, {col, row}, "RemoveDpCrefs \t SheetP->DpOnAreaH")) return;
    for (const DEPEND& precedent : Precedents(cell)) {
        ForEachCell(sheet, PrecedentCells(precedent),
                    [=](CELL* other, int, int) { RemoveDpOnMe(other, row, col); });
    }
}

// A precedent without a cell counts as a failure, since registering would have created it. The
// clock list is not looked at.
bool CheckDpCrefs(const SHEET* sheet, const CELL* cell, int row, int col) {
    if (CoversHugeArea(cell)) return HasPosition(sheet->DpOnAreaH, {col, row});
    return AllPrecedentPositions(cell, [=](int r, int c) {
        const CELL* precedent = GetCellPointer(sheet, r, c);
        return precedent && HasPosition(precedent->DpOnMeH, {col, row});
    });
}

void FixDependencies(SHEET* sheet) {
    KillPositions(sheet->DpOnTickH, "FixDependencies \t SheetP->DpOnTickH");
    KillPositions(sheet->DpOnAreaH, "FixDependencies \t SheetP->DpOnAreaH");
    // Every list must be empty before the first formula registers. Clearing and registering in one
    // pass would wipe entries that earlier formulas had just put into later cells.
    ForEachCell(sheet, kAllCells, [](CELL* cell, int, int) {
        KillPositions(cell->DpOnMeH, "FixDependencies \t CellP->DpOnMeH");
    });

    // The other members of a cycle were accepted, and must go on following all their precedents.
    const RowOrderSweep sweep(sheet);
    ForEachCell(sheet, kAllCells, [=](CELL* cell, int row, int col) {
        // Only a cell that already shows the error is checked. With A1 =B1 and B1 =A1, and the
        // error in B1, B1 lists A1 but A1 does not list B1.
        UpdateDpCrefs(sheet, cell, row, col, cell->dType == CellType::RefError);
    });
}
