// Turning cells into fuzzy constants and back.
#include "graphs/views/fuzzify.h"

#include "engine/cell_format.h"
#include "engine/cell_text.h"
#include "engine/changes.h"
#include "engine/clear.h"
#include "engine/entry.h"
#include "engine/fuzzy_display.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/fuzstats.h"
#include "fuzzy/gmem.h"
#include "graphs/views/editor.h"
#include "graphs/views/fuzzy_entry.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "resources/ids/views.h"

namespace {

// Turns cells into fuzzy numbers, by asking the user or from defaults, and turns them back into
// plain numbers. For one cell, GetFzNum has AskForNumber fill a FuzzyEntry through the dialogs and
// then stores it; for a larger selection, MakeDefFuzzy builds each number without asking. Both end
// in StoreFuzzy, which updates value, type, text and display together. Windows opened on the way
// serve messages, so the sheet is looked up again after them.
bool IsBlank(const CELL* cell) {
    return !cell || (cell->dType == CellType::Text && TextOf(cell->TxH).empty());
}

// Shows enough digits, or the whole date and time, to tell the values of a narrow number apart.
NMATTR EntryFormat(const SHEET* sheet, int row, int col) {
    NMATTR format = UnroundedFormat(GetCellNumFmt(sheet, row, col));
    format.datfmt =
        DateFmt::Show | DateFmt::Slashes | DateFmt::Year | DateFmt::Month | DateFmt::Day | DateFmt::ShortYear;
    format.timfmt = TimeFmt::Show | TimeFmt::Hours | TimeFmt::Minutes | TimeFmt::Seconds | TimeFmt::Clock24;
    return format;
}

// The entered text and the format stay as they are.
void StoreFuzzy(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col, ScopedFuzNum& number) {
    // The number goes into the cell first, because Crisp reads it from there; the text is made
    // once type and value are set.
    number.MoveTo(&cell->FzH);
    cell->dType = CellType::Fuzzy;
    cell->value = Crisp(cell->FzH);
    ValtoText(sheet, cell, row, col);
    CellChanged(hwnd, sheet, cell, row, col, true);
    RefreshFuzzyDisplay(hwnd, sheet, row, col);
}

void StoreCrisp(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col) {
    constexpr const char* kTag = "MakeCrisp \t CellP->TxH";
    // Read before KillFuzNum takes the fuzzy number away.
    cell->value = Crisp(cell->FzH);
    cell->dType = CellType::Number;
    cell->FzH = KillFuzNum(cell->FzH);
    ValtoText(sheet, cell, row, col);
    ChkFree(cell->TxH, kTag);
    // The text in TxH is replaced by a copy of RsH, taken after ValtoText has been given the new
    // value.
    cell->TxH = ChkCopyText(TextOf(cell->RsH), kTag);
    cell->TxL = static_cast<int>(TextOf(cell->TxH).size());
    CellChanged(hwnd, sheet, cell, row, col, true);
    if (sheet->Hot == COORD{col, row}) HCelltoEC(hwnd, sheet);
}

// From the limits, by way of the gallery and the editor if the user asks for them.
bool FormNumber(HWND hwnd, FuzzyEntry& entry) {
    // The first dialog can lead to the gallery, and either can lead to the editor, whose answer
    // then decides. Without the editor, only IDOK counts as acceptance.
    int button = RunFuzzifyDialog(hwnd, entry);
    if (button == kGalleryButton) button = RunGalleryDialog(hwnd, entry);
    return button == kAdjustButton ? RunFzAdjust(entry.gFzCre.Get(), entry.format, true) : button == IDOK;
}

// Returns the label of the undo step once the user has accepted a number, and null otherwise. The cell is
// read before any window opens, since links go on changing the sheet meanwhile.
const char* AskForNumber(HWND hwnd, const CELL* cell, const QKPREF& prefs, FuzzyEntry& entry) {
    // Also covers a null cell, so the lines below may read the cell.
    if (IsBlank(cell)) {
        entry.Blank = true;
        return FormNumber(hwnd, entry) ? "New Fuzzy Number" : nullptr;
    }
    if (cell->dType == CellType::Number) {
        entry.limits = DefaultLimits(cell->value, entry.format, prefs);
        return FormNumber(hwnd, entry) ? "Fuzzify" : nullptr;
    }
    // The editor changes its number in place, so it gets a copy; cancelling leaves the cell's own
    // number alone.
    if (!IsCellFuzzy(cell) || Failed(FuzMov(cell->FzH, entry.gFzCre.Place()))) {
        MessageBeep();
        return nullptr;
    }
    // A cell that is fuzzy without being of type Fuzzy is only shown: the editor then returns
    // false, and no label results.
    const bool Alterable = cell->dType == CellType::Fuzzy;
    return RunFzAdjust(entry.gFzCre.Get(), entry.format, Alterable) ? "Fuzzy Adjust" : nullptr;
}

void RepaintSheet(HWND hwnd) {
    InvalidateWindow(hwnd, true);
    UpdateWindow(hwnd);
}

}  // namespace

bool GetFzNum(HWND hwnd, SHEET* sheet, int row, int col) {
    FuzzyEntry entry{EntryFormat(sheet, row, col), PrefsOf(sheet).fz_shape};
    const char* label = AskForNumber(hwnd, GetCellPointer(sheet, row, col), PrefsOf(sheet), entry);
    // Without a sheet or an accepted number, nothing is stored and no undo step is made.
    sheet = GetSheet(hwnd);
    if (!label || !sheet) return false;

    // The undo step is set before the first change to the sheet.
    SetUndo(hwnd, label, false, false);
    // Fetched afresh, as the cell read earlier may have been null or have changed since.
    CELL* cell = CreateCell(sheet, row, col);
    if (!cell) return false;
    if (IsCellFormula(cell)) ClearCell(hwnd, sheet, cell, row, col);  // one that was poked meanwhile
    ExtendUsedArea(sheet, row, col);
    StoreFuzzy(hwnd, sheet, cell, row, col, entry.gFzCre);
    return true;
}

bool MakeDefFuzzy(HWND hwnd, SHEET* sheet, int row, int col) {
    CELL* cell = GetCellPointer(sheet, row, col);
    if (!cell || cell->dType != CellType::Number) return false;
    const QKPREF& prefs = PrefsOf(sheet);
    const FuzzyLimits limits = DefaultLimits(cell->value, GetCellNumFmt(sheet, row, col), prefs);
    ScopedFuzNum number;
    // The cell is untouched until its number has been built.
    if (!BuildFuzzy(number.Place(), limits, prefs.fz_shape)) return false;
    StoreFuzzy(hwnd, sheet, cell, row, col, number);
    return true;
}

void MakeFuzzy() {
    const HWND hwnd = hwndActive;
    SHEET* sheet = GetSheet(hwnd);
    const std::optional<SeleLimits> selection = GetSeleLimits(sheet);
    if (!selection) return;
    // GetFzNum makes its own undo step once a number is accepted, whereas the cells of a larger
    // selection share one.
    if (selection->IsOneCell()) {
        GetFzNum(hwnd, sheet, selection->row1, selection->col1);
    } else {
        SetUndo(hwnd, "Fuzzify", false, false);
        ForEachCell(sheet, selection->Cells(),
                    [&](CELL*, int row, int col) { MakeDefFuzzy(hwnd, sheet, row, col); });
    }
    RepaintSheet(hwnd);
    if (SHEET* current = GetSheet(hwnd)) HCelltoEC(hwnd, current);
}

void MakeCrisp() {
    const HWND hwnd = hwndActive;
    SHEET* sheet = GetSheet(hwnd);
    const std::optional<SeleLimits> selection = GetSeleLimits(sheet);
    if (!selection) return;
    SetUndo(hwnd, "Crisp", false, false);
    ForEachCell(sheet, selection->Cells(), [&](CELL* cell, int row, int col) {
        // Cells that are fuzzy under another type are passed over.
        if (cell->dType == CellType::Fuzzy) StoreCrisp(hwnd, sheet, cell, row, col);
    });
    SetFuzzyButtons(nullptr);
    RepaintSheet(hwnd);
}
