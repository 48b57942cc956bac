// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "engine/host.h"
// Gives these engine calls bodies that change nothing and hand back value-initialised results:
// null, zero, false, or an empty string, list or optional. The definitions are weak, so a strong
// one with the same signature wins at link time, whatever the link order. The parameter types must
// match exactly, because a C++ function that differs in them is another overload and replaces
// nothing.
[[gnu::weak]] int MPError(HWND hwnd, UINT bFlags, int id, ...) { return {}; }
// With this empty address, ReferenceText yields ":" for a range and an empty text for a cell.
[[gnu::weak]] std::string CellAddr(int row, int col, bool arow , bool acol ) { return {}; }
[[gnu::weak]] int GetRowHt(const SHEET* sheet, int row) { return {}; }
[[gnu::weak]] int GetColWd(const SHEET* sheet, int col) { return {}; }
[[gnu::weak]] RECT GetCellRect(HWND hwnd, const SHEET* sheet, int row, int col) { return {}; }
[[gnu::weak]] RECT GetCellDRect(HWND hwnd, const SHEET* sheet, int row, int col) { return {}; }
[[gnu::weak]] void DrawCell(HWND hwnd, SHEET* sheet, int row, int col) {  }
[[gnu::weak]] void DrawSele(HWND hwnd, SHEET* sheet) {  }
[[gnu::weak]] bool SetUndo(HWND hwnd, const char* label, bool Full, bool HtWdOnly) { return {}; }
[[gnu::weak]] void SetNoUndo(HWND hwnd) {  }
// No rectangle at all, unlike GetCellRect above, which returns one with four zero edges.
[[gnu::weak]] std::optional<RECT> GetGraphRect(HWND hwnd, const SHEET* sheet, int gIndx) { return {}; }
[[gnu::weak]] void SizeFuzzyGraph(HDC hDC, GRAPHIC* graphic, SHEET* sheet, int* maxDepth ) {  }
[[gnu::weak]] void FixGraphList(SHEET* sheet, const RegionShift& shift) {  }
[[gnu::weak]] bool RemoveGraph(SHEET* sheet, int gIndx) { return {}; }
[[gnu::weak]] GRAPHIC* KillGraphic(GRAPHIC* graphic) { return {}; }
// An empty list, so LiftedLinks has no loops to hand to RestoreSLinks at its end.
[[gnu::weak]] std::vector<tagSLKHOLD> RemoveSLinks(SHEET* sheet) { return {}; }
[[gnu::weak]] void RestoreSLinks(SHEET* sheet, std::vector<tagSLKHOLD> held) {  }
[[gnu::weak]] std::optional<ExtValue> GetExtValue(HWND hwnd, const ExtRefNames& names, int rdst, int cdst) { return {}; }
[[gnu::weak]] int KillExtRef(HWND hwnd, int row, int col) { return {}; }
[[gnu::weak]] void KillSheetLinks(HWND hwnd, SHEET* sheet) {  }
[[gnu::weak]] bool IsCellExtLink(const CELL* cell) { return {}; }
[[gnu::weak]] void LinkSheetExtLinks(HWND hwnd) {  }
[[gnu::weak]] void DropSheetExtLinks(HWND hwnd) {  }
[[gnu::weak]] bool LockRange(HWND hwnd, SHEET* sheet, int row, int col, int r2Ext, int c2Ext, std::string_view ExtFmla) { return {}; }
[[gnu::weak]] void UnlockRange(HWND hwnd, SHEET* sheet, int r1, int c1) {  }
[[gnu::weak]] void KillSheetRanges(HWND hwnd, SHEET* sheet) {  }
[[gnu::weak]] Overlap RangeOverlap(const SHEET* sheet, int rNum, const RECT& cells) { return {}; }

#include "engine/sheet_window.h"
// Null makes ClockTick return before it counts a tick.
[[gnu::weak]] SheetWindow* GetSheetWindow(HWND hwnd) { return {}; }
// Null stops DefineNames before it drops the undo step, makes PasteName return IDCANCEL, and lets
// both ends of LiftedLinks skip their link work.
[[gnu::weak]] SHEET* GetSheet(HWND hwnd) { return {}; }

#include "engine/host.h"
[[gnu::weak]] void PlaceEditPane() {  }
[[gnu::weak]] void FixPageBreaks(HWND hwnd) {  }
[[gnu::weak]] void FixPrintArea(HWND hwnd, SHEET* sheet, const RegionShift& shift) {  }
[[gnu::weak]] tagPRINTSU* KillPrintSU(tagPRINTSU* setup) { return {}; }
[[gnu::weak]] bool FzGallery(FuzNum** number, double low, double high, FuzzyShape shape) { return {}; }
[[gnu::weak]] void DropGraphPictures(GRAPHIC* graphic) {  }
[[gnu::weak]] void PostAdvises(std::span<const SRVLNK> loops) {  }
// HeldExtValues calls this when it is built and ReleaseExtValues when it is destroyed, so the two
// belong together as a pair.
[[gnu::weak]] void HoldExtValues(HWND hwnd) {  }
[[gnu::weak]] void ReleaseExtValues(HWND hwnd) {  }
