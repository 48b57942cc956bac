// Undo snapshots. A snapshot is a SHEET that no window shows, and shares nothing with the live one.
#pragma once

#include "engine/sheet.h"

// A snapshot's `Origin` tells its kind: the corner of a region, or else (kind, kind).
enum class SnapshotKind {
    Region = 0,    // the selected cells, from grid position (0, 0), their rows and columns, and as Header
    Full = -1,     // everything; it can take the place of the live sheet
    Graphic = -2,  // the selected object, in slot 0, and the drawing order
    Header = -3,   // the objects, names, locked ranges and preferences
    Sizes = -4,    // the row heights and column widths
};

constexpr SnapshotKind KindOf(const SHEET* snapshot) {
    return snapshot->Origin.row >= 0 ? SnapshotKind::Region : static_cast<SnapshotKind>(snapshot->Origin.row);
}

// The kind that a command records: by its flags, or else by what is selected.
SnapshotKind SnapshotKindFor(const SHEET* sheet, bool Full, bool HtWdOnly);

// A new snapshot, or null. The grid grows first when a region reaches beyond it.
SHEET* CopySheet(SHEET* sheet, SnapshotKind kind);

// Puts back a snapshot of any kind but Full; a region's must be selected. The objects, names and locked
// ranges are taken out of the snapshot. After a failure it is still whole, and part of its cells may be back.
bool PasteSheet(HWND hwnd, SHEET* sheet, SHEET* snapshot);

// Gives a cell without precedents everything of another but its dependents and advise loops.
bool CopyCellWithPrecedents(CELL* to, const CELL* from);

// The clients of an object go on following whatever takes its slot. Either may be null.
void HandOverAdviseLoops(GRAPHIC* from, GRAPHIC* to);
