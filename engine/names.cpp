// The list of defined names, and how its entries follow a structure change.
#include "engine/names.h"

#include <algorithm>

#include "fuzzy/chk_array.h"
#include "platform/text.h"

namespace {

// Names live in one array on the sheet, and each entry owns its text. Lookup runs through the
// array in order and ignores case, and AddName looks before it appends, so names that differ only
// in case share an entry. Removal closes the gap, so entry pointers and indexes do not outlast a
// change to the list.
std::span<tagQKNAME> NamesOf(const SHEET* sheet) {
    return ArraySpan(sheet->NamesP, sheet->nNames);
}

tagQKNAME* EntryFor(const SHEET* sheet, std::string_view name) {
    for (tagQKNAME& entry : NamesOf(sheet)) {
        if (EqualsNoCase(TextOf(entry.name), name)) return &entry;
    }
    return nullptr;
}

void SetCorners(tagQKNAME& entry, const RECT& cells) {
    // A cell name keeps equal corners: rows 5 to 9 and columns 2 to 4 become r1 = r2 = 5 and c1 =
    // c2 = 2.
    const bool isRange = entry.type == RefType::Range;
    entry.r1 = cells.top;
    entry.c1 = cells.left;
    entry.r2 = isRange ? cells.bottom : cells.top;
    entry.c2 = isRange ? cells.right : cells.left;
}

void RemoveEntry(SHEET* sheet, int index) {
    // The text goes first, because the pointer to it leaves with the entry.
    ChkFree(sheet->NamesP[index].name, "RemoveName \t SheetP->NamesP[i].name");
    RemoveFromArray(sheet->NamesP, sheet->nNames, index);
}

}  // namespace

bool AddName(SHEET* sheet, std::string_view name, RefType type, const RECT& cells) {
    tagQKNAME* entry = EntryFor(sheet, name);
    if (!entry) {
        char* text = ChkCopyText(name, "AddName \t SheetP->NamesP[i].name");
        // Until the append succeeds no entry owns the copy, so a failure frees it here.
        if (!text || !AppendToArray(sheet->NamesP, sheet->nNames, {text}, "AddName \t SheetP->NamesP")) {
            ChkFree(text, "AddName \t SheetP->NamesP[i].name");
            return false;
        }
        entry = &NamesOf(sheet).back();
    }
    entry->type = type;
    SetCorners(*entry, cells);
    return true;
}

bool RemoveName(SHEET* sheet, std::string_view name) {
    const tagQKNAME* entry = EntryFor(sheet, name);
    if (entry) RemoveEntry(sheet, static_cast<int>(entry - sheet->NamesP));
    return entry != nullptr;
}

const tagQKNAME* FindName(const SHEET* sheet, std::string_view name) {
    return EntryFor(sheet, name);
}

const char* FindCellName(const SHEET* sheet, int row, int col) {
    for (const tagQKNAME& entry : NamesOf(sheet)) {
        // A range name does not count, even when it covers just this one cell.
        if (entry.type == RefType::Cell && entry.r1 == row && entry.c1 == col) return entry.name;
    }
    return nullptr;
}

void KillSheetNames(SHEET* sheet) {
    for (const tagQKNAME& entry : NamesOf(sheet))
        ChkFree(entry.name, "KillSheetNames \t SheetP->NamesP[i].name");
    KillArray(sheet->NamesP, sheet->nNames, "KillSheetNames \t SheetP->NamesP");
}

void FixNameList(SHEET* sheet, const RegionShift& shift, bool MoveShift) {
    // Backwards, since a removal moves the later entries down: with entry 1 of three gone, the old
    // entry 2 sits at 1, already shifted, and 0 comes next.
    for (int index = sheet->nNames - 1; index >= 0; --index) {
        tagQKNAME& entry = sheet->NamesP[index];
        if (const std::optional<RECT> cells = ShiftedBlock(NamedCells(entry), shift, MoveShift)) {
            SetCorners(entry, *cells);
        } else {
            RemoveEntry(sheet, index);
        }
    }
}
