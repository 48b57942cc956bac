// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "engine/progress.h"
[[gnu::weak]] Progress::Progress(const char* label) {}
[[gnu::weak]] Progress::~Progress() {}
[[gnu::weak]] void Progress::Write(int percent) {}
#include "engine/circular.h"
[[gnu::weak]] RowOrderSweep::RowOrderSweep(const SHEET* sheet) {}
[[gnu::weak]] RowOrderSweep::~RowOrderSweep() {}
int OldStdRowHt, OldStdColWd, gEditIniLen;
HWND hActiveEdit, MoveSrc;
bool HCLocked, MoveShift;

#include "engine/cell.h"
[[gnu::weak]] bool IsCellFormula(const CELL* cell) {
    return {};
}

#include "engine/position_list.h"
[[gnu::weak]] bool HasPosition(const PositionList& list, COORD position) {
    return {};
}
[[gnu::weak]] bool AddPosition(PositionList& list, COORD position, const char* strg) {
    return {};
}
[[gnu::weak]] bool RemovePosition(PositionList& list, COORD position, const char* strg) {
    return {};
}
[[gnu::weak]] void KillPositions(PositionList& list, const char* strg) {}
[[gnu::weak]] bool CopyPositions(const PositionList& list, PositionList& copy, const char* strg) {
    return {};
}

#include "engine/store.h"
[[gnu::weak]] void MeasureStandardSizes() {}
[[gnu::weak]] SHEET* NewSheet() {
    return {};
}
[[gnu::weak]] SHEET* KillSheet(SHEET* sheet) {
    return {};
}
[[gnu::weak]] bool GrowSheet(SHEET* sheet, int row, int col) {
    return {};
}
[[gnu::weak]] void ReportGridLimit() {}
[[gnu::weak]] CELL* CreateCell(SHEET* sheet, int row, int col) {
    return {};
}
[[gnu::weak]] CELL* KillCell(CELL* cell) {
    return {};
}
[[gnu::weak]] void KillCellContents(CELL* cell) {}
[[gnu::weak]] void ExtendUsedArea(SHEET* sheet, int row, int col) {}
[[gnu::weak]] void SheetChanged(HWND hwnd) {}

#include "engine/selection.h"
[[gnu::weak]] std::optional<SeleLimits> GetSeleLimits(const SHEET* sheet) {
    return {};
}
[[gnu::weak]] std::optional<int> GetSeleGraphic(const SHEET* sheet) {
    return {};
}
[[gnu::weak]] void SetSeleCells(SHEET* sheet, const RECT& cells) {}

#include "engine/cell_format.h"
[[gnu::weak]] Flags<Align> GetCellAlign(const SHEET* sheet, int row, int col, bool Dflt) {
    return {};
}
[[gnu::weak]] NMATTR GetCellNumFmt(const SHEET* sheet, int row, int col, bool Dflt) {
    return {};
}
[[gnu::weak]] std::int8_t GetCellFont(const SHEET* sheet, int row, int col, bool Dflt) {
    return {};
}
[[gnu::weak]] Flags<FontAttr> GetCellFAttr(const SHEET* sheet, int row, int col, bool Dflt) {
    return {};
}
[[gnu::weak]] Flags<Border> GetCellBdrFmt(const SHEET* sheet, int row, int col, bool Dflt) {
    return {};
}
[[gnu::weak]] UINT GetCellDrawFlags(const SHEET* sheet, int row, int col) {
    return {};
}
[[gnu::weak]] HFONT CellFont(const SHEET* sheet, int row, int col) {
    return {};
}

#include "engine/row_height.h"
[[gnu::weak]] int ScanRowHeight(HWND hwnd, const SHEET* sheet, int row) {
    return {};
}
[[gnu::weak]] bool UpdateRowHeights(HWND hwnd, SHEET* sheet, int row1, int row2) {
    return {};
}

#include "engine/font_list.h"
[[gnu::weak]] LOGFONT PlainFace(LOGFONT font) {
    return {};
}
[[gnu::weak]] std::optional<FONTLST> MakeFace(const LOGFONT& base) {
    return {};
}
[[gnu::weak]] FONTLST DefaultFace() {
    return {};
}
[[gnu::weak]] void KillFace(FONTLST& face) {}
[[gnu::weak]] void KillSheetFonts(SHEET* sheet) {}
[[gnu::weak]] std::optional<int> FindOrAddFace(SHEET* sheet, const LOGFONT& base) {
    return {};
}
[[gnu::weak]] HFONT StyledFont(const FONTLST& face, Flags<FontAttr> fattr) {
    return {};
}

#include "engine/clear.h"
[[gnu::weak]] void ClearCell(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col) {}
[[gnu::weak]] bool ClearSheet(HWND hwnd, SHEET* sheet) {
    return {};
}
[[gnu::weak]] void ClearSheetRegion(HWND hwnd, SHEET* sheet) {}
[[gnu::weak]] bool DoClearRegion(HWND hwnd, SHEET* sheet, const RECT& cells) {
    return {};
}

#include "engine/range_checks.h"
[[gnu::weak]] bool CutsLockedRange(const SHEET* sheet, const RECT& cells) {
    return {};
}
[[gnu::weak]] void UnlockRangesIn(HWND hwnd, SHEET* sheet, const RECT& cells) {}
[[gnu::weak]] void WarnOfPartialClear() {}

#include "engine/dependencies.h"
[[gnu::weak]] bool InIDpOnList(std::span<const DEPEND> precedents, int row, int col) {
    return {};
}
[[gnu::weak]] void KillPrecedents(CELL* cell) {}
[[gnu::weak]] bool AddDpOnMe(CELL* cell, int row, int col) {
    return {};
}
[[gnu::weak]] bool RemoveDpOnMe(CELL* cell, int row, int col) {
    return {};
}
[[gnu::weak]] bool AddDpOnTick(SHEET* sheet, int row, int col) {
    return {};
}
[[gnu::weak]] bool RemoveDpOnTick(SHEET* sheet, int row, int col) {
    return {};
}
[[gnu::weak]] bool UpdateDpCrefs(SHEET* sheet, CELL* cell, int row, int col, bool Check) {
    return {};
}
[[gnu::weak]] void RemoveDpCrefs(SHEET* sheet, const CELL* cell, int row, int col) {}
[[gnu::weak]] bool CheckDpCrefs(const SHEET* sheet, const CELL* cell, int row, int col) {
    return {};
}
[[gnu::weak]] void FixDependencies(SHEET* sheet) {}

#include "engine/circular.h"
[[gnu::weak]] bool CircularRef(const SHEET* sheet, CELL* cell, int row, int col) {
    return {};
}
[[gnu::weak]] void SweepFormula(const SHEET* sheet, CELL* cell, int row, int col) {}

#include "engine/changes.h"
[[gnu::weak]] void CellChanged(HWND hwnd, SHEET* sheet, const CELL* cell, int row, int col, bool Ripple) {}
[[gnu::weak]] void GraphicChanged(HWND hwnd, SHEET* sheet, int gIndx, GRAPHIC* theGraph, bool redraw) {}
[[gnu::weak]] void StartCalcTimer(HWND hwnd) {}
[[gnu::weak]] SavedValue SetValSame(const CELL* cell) {
    return {};
}
[[gnu::weak]] bool ValSame(const CELL* cell, const SavedValue& saved) {
    return {};
}

#include "engine/recalc.h"
[[gnu::weak]] void CalcTick(HWND hwnd) {}
[[gnu::weak]] void ClockTick(HWND hwnd) {}
[[gnu::weak]] void CalcSome(HWND hwnd, SHEET* sheet, bool Show) {}
[[gnu::weak]] void DrainChanges(HWND hwnd) {}
[[gnu::weak]] bool CalcAll(HWND hwnd, bool UpdDpd, bool Lock) {
    return {};
}
[[gnu::weak]] bool CalcExtRefs(HWND hwnd, bool UpdDpd) {
    return {};
}
[[gnu::weak]] bool CalcRect(HWND hwnd, SHEET* sheet, const RECT& cells) {
    return {};
}
[[gnu::weak]] void BuildDependencies(HWND hwnd) {}
[[gnu::weak]] void QuickCalcCell(HWND hwnd, SHEET* sheet, int row, int col) {}
[[gnu::weak]] void RecalculateCell(HWND hwnd, SHEET* sheet, int row, int col) {}
[[gnu::weak]] void SetAutocalc(HWND hwnd) {}

#include "engine/cell_text.h"
[[gnu::weak]] CellType CheckText(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col) {
    return {};
}
[[gnu::weak]] void ValtoText(const SHEET* sheet, CELL* cell, int row, int col) {}
[[gnu::weak]] CELL* EnterCellText(HWND hwnd, SHEET* sheet, int row, int col, std::string_view text) {
    return {};
}

#include "engine/entry.h"
[[gnu::weak]] bool ECtoHCell(HWND hwnd, SHEET* sheet) {
    return {};
}
[[gnu::weak]] void HCelltoEC(HWND hwnd, SHEET* sheet) {}
[[gnu::weak]] void SetHotCell(HWND hwnd, SHEET* sheet, int row, int col) {}
[[gnu::weak]] void SetNoHotCell(HWND hwnd, SHEET* sheet) {}
[[gnu::weak]] void SetFuzzyButtons(const CELL* cell) {}
[[gnu::weak]] void toVemoEdit() {}
[[gnu::weak]] void toTextEdit() {}
[[gnu::weak]] void SizeEditCtrl() {}
[[gnu::weak]] void InsertIntoFormula(std::string_view text) {}

#include "engine/fuzzy_display.h"
[[gnu::weak]] void LoadFuzzyDisplay(const SHEET* sheet, int row, int col) {}
[[gnu::weak]] void RefreshFuzzyDisplay(HWND hwnd, const SHEET* sheet, int row, int col) {}
[[gnu::weak]] void DropFuzzyDisplay() {}

#include "engine/names.h"
[[gnu::weak]] bool AddName(SHEET* sheet, std::string_view name, RefType type, const RECT& cells) {
    return {};
}
[[gnu::weak]] bool RemoveName(SHEET* sheet, std::string_view name) {
    return {};
}
[[gnu::weak]] const tagQKNAME* FindName(const SHEET* sheet, std::string_view name) {
    return {};
}
[[gnu::weak]] const char* FindCellName(const SHEET* sheet, int row, int col) {
    return {};
}
[[gnu::weak]] void KillSheetNames(SHEET* sheet) {}
[[gnu::weak]] std::optional<RECT> ShiftedBlock(RECT cells, const RegionShift& shift) {
    return {};
}
[[gnu::weak]] void FixNameList(SHEET* sheet, const RegionShift& shift) {}
[[gnu::weak]] void DefineNames(HWND hwnd) {}
[[gnu::weak]] int PasteName(HWND hwnd) {
    return {};
}

#include "engine/structure.h"
[[gnu::weak]] bool DoInsert(SHEET* sheet) {
    return {};
}
[[gnu::weak]] bool DoDelete(SHEET* sheet) {
    return {};
}
[[gnu::weak]] bool DoShift(HWND hwnd, SHEET* sheet, int rd, int cd, int rows, int cols) {
    return {};
}
[[gnu::weak]] bool DoCutRegion(HWND hwnd, SHEET* sheet, const RECT& cells) {
    return {};
}

#include "ui/undo/undo.h"
[[gnu::weak]] bool UndoSheet(HWND hwnd) {
    return {};
}
[[gnu::weak]] void SetAllNoUndo() {}

#include "ui/clipboard/commands.h"
[[gnu::weak]] void CopySelection(HWND hwnd) {}
[[gnu::weak]] void CutSelection(HWND hwnd) {}
[[gnu::weak]] void PasteClipboard(HWND hwnd, bool special) {}
[[gnu::weak]] void ForgetMove(HWND hwnd) {}

#include "ui/clipboard/text_block.h"
[[gnu::weak]] TextShape GetBlockRange(std::string_view text) {
    return {};
}
[[gnu::weak]] std::optional<std::string> SheetToTextB(const SHEET* sheet) {
    return {};
}
[[gnu::weak]] bool StuffTextB(HWND hwnd, SHEET* dest, std::string_view text, const RECT& region,
                              bool Update) {
    return {};
}
[[gnu::weak]] std::optional<RECT> SizePasteTextRegion(SHEET* dest, std::string_view text, bool SeleDst) {
    return {};
}
[[gnu::weak]] bool PasteTextB(SHEET* dest, std::string_view text) {
    return {};
}

#include "ui/clipboard/cell_block.h"
[[gnu::weak]] FuzNum* NewRecordFuzNum(const CellRecord& record) {
    return {};
}
[[gnu::weak]] std::optional<Bytes> CellToBlock(const CELL* cell, int row, int col) {
    return {};
}
[[gnu::weak]] Bytes NullCellToBlock(int row, int col) {
    return {};
}
[[gnu::weak]] std::optional<Bytes> SheetToBCell(const SHEET* sheet) {
    return {};
}
[[gnu::weak]] std::optional<CellRecord> ReadCellBlock(ByteReader& reader) {
    return {};
}
[[gnu::weak]] void WriteRangeHeader(ByteWriter& writer, const BRANGEHDR& header) {}
[[gnu::weak]] BRANGEHDR ReadRangeHeader(ByteReader& reader) {
    return {};
}

#include "ui/clipboard/sheet_block.h"
[[gnu::weak]] std::optional<Bytes> SheetToBlock(const SHEET* sheet) {
    return {};
}
[[gnu::weak]] std::optional<SheetBlockHeader> ReadSheetBlockHeader(ByteView bytes) {
    return {};
}
[[gnu::weak]] std::optional<SheetBlock> ReadSheetBlock(ByteView bytes) {
    return {};
}
[[gnu::weak]] std::optional<CellRecord> BlockCell(const SheetBlock& block, int row, int col) {
    return {};
}
