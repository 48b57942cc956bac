// The advise loops that cells and objects carry.
#include "links/server/advise_lists.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/store.h"
#include "files/host.h"
#include "fuzzy/chk_array.h"

namespace {

constexpr const char* kListTag = "AddServerLink \t CellP->SLkH";

// One start of a loop, which holds its two names for as long as it lives.
class LoopEntry : NonCopyable {
public:
    explicit LoopEntry(const DdeTransaction& loop)
        : entry_{1, DdeCreateStringHandle(loop.topic), DdeCreateStringHandle(loop.item), loop.format} {}
    ~LoopEntry() {
        DdeFreeStringHandle(entry_.hTopic);
        DdeFreeStringHandle(entry_.hItem);
    }

    bool IsValid() const { return entry_.hTopic && entry_.hItem; }
    const SRVLNK& Get() const { return entry_; }

private:
    SRVLNK entry_;
};

SRVLNK* FindEntry(std::span<SRVLNK> list, const SRVLNK& wanted) {
    const auto found = std::ranges::find_if(list, [&](const SRVLNK& entry) {
        return entry.hTopic == wanted.hTopic && entry.hItem == wanted.hItem && entry.fmt == wanted.fmt;
    });
    return found == list.end() ? nullptr : &*found;
}

// The owner is a cell, an object or a parked list. Each entry keeps a count on its two names.
template <typename Owner>
bool AddServerLink(Owner& owner, const SRVLNK& loop) {
    if (SRVLNK* entry = FindEntry(ArraySpan(owner.SLkH, owner.nSLk), loop)) {
        entry->nlnk += loop.nlnk;
        return true;
    }
    if (!AppendToArray(owner.SLkH, owner.nSLk, loop, kListTag)) return false;
    DdeKeepStringHandle(loop.hTopic);
    DdeKeepStringHandle(loop.hItem);
    return true;
}

template <typename Owner>
void RemoveServerLink(Owner& owner, const SRVLNK& loop) {
    SRVLNK* entry = FindEntry(ArraySpan(owner.SLkH, owner.nSLk), loop);
    if (!entry || (entry->nlnk -= loop.nlnk) > 0) return;
    DdeFreeStringHandle(entry->hTopic);
    DdeFreeStringHandle(entry->hItem);
    RemoveFromArray(owner.SLkH, owner.nSLk, static_cast<int>(entry - owner.SLkH));
    if (owner.nSLk == 0) KillArray(owner.SLkH, owner.nSLk, kListTag);
}

// Both are false for a slot that holds no object.
bool AddGrfServerLink(GRAPHIC* theGraph, const SRVLNK& loop) {
    return theGraph && AddServerLink(*theGraph, loop);
}

bool RemoveGrfServerLink(GRAPHIC* theGraph, const SRVLNK& loop) {
    if (theGraph) RemoveServerLink(*theGraph, loop);
    return theGraph != nullptr;
}

bool CreateCells(SHEET* sheet, const RECT& cells) {
    // From the far corner, so that the grid grows only once.
    for (int row = cells.bottom; row >= cells.top; --row) {
        for (int col = cells.right; col >= cells.left; --col) {
            if (!CreateCell(sheet, row, col)) return false;
        }
    }
    return true;
}

// The program's own client may have started the loop again while it was parked; that is the same start.
void PutBack(SHEET* sheet, const RECT& cells, const SRVLNK& loop) {
    CreateCells(sheet, cells);
    ForEachCell(sheet, cells, [&](CELL* cell, int, int) {
        if (SRVLNK* again = FindEntry(ArraySpan(cell->SLkH, cell->nSLk), loop))
            again->nlnk = std::max(again->nlnk, loop.nlnk);
        else
            AddServerLink(*cell, loop);
    });
}

// A loop on a name goes where the name is now. One on an address, or on a name that is gone, stays.
std::optional<RECT> CellsOfName(const SHEET* sheet, const SRVLNK& loop) {
    const std::optional<CellItem> item = FindCellItem(sheet, DdeQueryString(loop.hItem));
    if (!item || !item->isName || item->Count() > kMaxServedCells) return std::nullopt;
    return item->cells;
}

}  // namespace

bool LinkCell(const DdeTransaction& loop, bool Link, SHEET* sheet, const CellItem& item) {
    const LoopEntry entry(loop);
    if (!entry.IsValid() || item.Count() > kMaxServedCells || (Link && !CreateCells(sheet, item.cells)))
        return false;
    bool noted = true;
    ForEachCell(sheet, item.cells, [&](CELL* cell, int, int) {
        if (!Link)
            RemoveServerLink(*cell, entry.Get());
        else if (noted)
            noted = AddServerLink(*cell, entry.Get());
    });
    return noted;
}

bool LinkGraphic(const DdeTransaction& loop, bool Link, SHEET* sheet, int gIndx) {
    GRAPHIC* graphic = GetGraphic(sheet, gIndx);
    const LoopEntry entry(loop);
    if (!entry.IsValid()) return false;
    return Link ? AddGrfServerLink(graphic, entry.Get()) : RemoveGrfServerLink(graphic, entry.Get());
}

void PostAdvises(std::span<const SRVLNK> loops) {
    for (const SRVLNK& loop : loops) DdePostAdvise(DdeQueryString(loop.hTopic), DdeQueryString(loop.hItem));
}

std::vector<tagSLKHOLD> RemoveSLinks(SHEET* sheet) {
    std::vector<tagSLKHOLD> held;
    ForEachCell(sheet, UsedArea(sheet), [&](CELL* cell, int row, int col) {
        if (cell->SLkH)
            held.push_back({row, col, std::exchange(cell->nSLk, 0), std::exchange(cell->SLkH, nullptr)});
    });
    return held;
}

void RestoreSLinks(SHEET* sheet, std::vector<tagSLKHOLD> held) {
    std::vector<SRVLNK> movedWithName;
    for (tagSLKHOLD& list : held) {
        PostAdvises(ArraySpan(list.SLkH, list.nSLk));
        while (list.nSLk > 0) {
            const SRVLNK loop = list.SLkH[0];
            if (!FindEntry(movedWithName, loop)) {
                const std::optional<RECT> named = CellsOfName(sheet, loop);
                PutBack(sheet, named.value_or(RECT{list.col, list.row, list.col, list.row}), loop);
                if (named) movedWithName.push_back(loop);
            }
            RemoveServerLink(list, loop);
        }
    }
}

void MoveGrfSLinks(SHEET* from, SHEET* to) {
    for (int gIndx = 0; gIndx < from->nGrf; ++gIndx) {
        GRAPHIC* old = GetGraphic(from, gIndx);
        while (old && old->nSLk > 0) {
            const SRVLNK loop = old->SLkH[0];
            if (AddGrfServerLink(GetGraphic(to, gIndx), loop)) PostAdvises({&loop, 1});
            RemoveGrfServerLink(old, loop);
        }
    }
}
