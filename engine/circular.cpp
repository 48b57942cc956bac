// The search goes breadth first, so that its limit is the length of a chain, and meets each cell once.
#include "engine/circular.h"

#include <algorithm>
#include <vector>

#include "engine/dependencies.h"
#include "engine/store.h"

namespace {

// A formula is found among the precedents of a cell that is at most this many steps away from it.
constexpr int kMaxSteps = 129;

// A cell that carries the sweep's mark leads only to positions before its own, and so to none that the sweep
// has still to reach.
struct Sweep {
    const SHEET* sheet;
    std::uint32_t mark;
    COORD last;  // the formula that is being registered
};

Sweep sweep;

// Every search and every sweep takes a mark that no cell carries yet.
std::uint32_t lastMark;

bool IsBefore(COORD a, COORD b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
}

bool LeadsOnlyBack(const SHEET* sheet, const DEPEND& precedent, COORD from) {
    const RECT cells = PrecedentCells(precedent);
    bool back = IsBefore({cells.right, cells.bottom}, from);
    if (back) {
        ForEachCell(sheet, cells, [&](const CELL* cell, int, int) {
            back &= cell->nIDpOn == 0 || cell->sweepMark == sweep.mark;
        });
    }
    return back;
}

// True when the sweep can vouch for the formula.
bool SweepOver(const SHEET* sheet, CELL* cell, COORD position) {
    if (sweep.sheet != sheet) return false;
    if (!IsBefore(sweep.last, position)) sweep.mark = ++lastMark;
    sweep.last = position;
    const bool back = std::ranges::all_of(
        Precedents(cell), [=](const DEPEND& precedent) { return LeadsOnlyBack(sheet, precedent, position); });
    if (back) cell->sweepMark = sweep.mark;
    return back;
}

bool Reaches(const SHEET* sheet, CELL* start, COORD target, int levels) {
    const bool sweeping = sweep.sheet == sheet && sweep.last == target;
    const std::uint32_t mark = ++lastMark;
    std::vector<const CELL*> level{start}, next;
    start->searchMark = mark;

    const auto follow = [&](CELL* cell, int, int) {
        if (cell->nIDpOn == 0 || (sweeping && cell->sweepMark == sweep.mark)) return;
        if (std::exchange(cell->searchMark, mark) != mark) next.push_back(cell);
    };
    for (; levels > 0 && !level.empty(); --levels) {
        for (const CELL* cell : level) {
            if (InIDpOnList(Precedents(cell), target.row, target.col)) return true;
            for (const DEPEND& precedent : Precedents(cell))
                ForEachCell(sheet, PrecedentCells(precedent), follow);
        }
        level.swap(next);
        next.clear();
    }
    return false;
}

}  // namespace

RowOrderSweep::RowOrderSweep(const SHEET* sheet) {
    sweep = {sheet, ++lastMark, kNoCell};
}

RowOrderSweep::~RowOrderSweep() {
    sweep = {};
}

bool CircularRef(const SHEET* sheet, CELL* cell, int row, int col) {
    return cell->nIDpOn > 0 && Reaches(sheet, cell, {col, row}, kMaxSteps);
}

bool IsCircular(const SHEET* sheet, CELL* cell, int row, int col, bool Check) {
    if (SweepOver(sheet, cell, {col, row})) return false;
    return Check && cell->nIDpOn > 0 && Reaches(sheet, cell, {col, row}, kMaxSteps + 1);
}
