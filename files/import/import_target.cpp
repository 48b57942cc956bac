/*
 * Gives an importer the text of its file and fills the sheet from it. Read turns the file into one
 * string; the importer then sends cells through CellAt or TextToCell, and Finish brings the window
 * up to date. A position off the sheet does not stop the import: CellAt notes it and Finish
 * reports it.
 */
#include "files/import/import_target.h"

#include "engine/cell_text.h"
#include "engine/clear.h"
#include "engine/entry.h"
#include "engine/store.h"
#include "fuzzy/gmem.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "ui/sheet/address.h"

namespace {

// A document keeps a text's length in a signed word.
constexpr size_t kLongestCellText = INT16_MAX;

}  // namespace

ImportTarget::ImportTarget(HWND hwnd, const NativePath& path, bool quiet)
    : hwnd_(hwnd), sheet_(GetSheet(hwnd)), path_(path), fileName_(FromUtf8(path)), quiet_(quiet) {}

std::optional<std::string> ImportTarget::Read() const {
    const HFILE file = OpenFile(path_, OF_READ | OF_SHARE_DENY_NONE).handle;
    if (!file) {
        if (!quiet_) MPError(hwnd_, MB_ICONHAND, kStrCantOpen, fileName_.c_str());
        return std::nullopt;
    }
    const std::optional<Bytes> bytes = ReadWholeFile(file);
    // Closed before the result is looked at, so that a failed read leaves no handle open.
    CloseFile(file);
    if (!bytes) {
        ReportUnreadable();
        return std::nullopt;
    }
    std::string text(AsText(*bytes));
    std::erase(text, '\0');
    return text;
}

void ImportTarget::ReportUnreadable() const {
    if (!quiet_) MPError(hwnd_, MB_ICONHAND, kStrCantRead, fileName_.c_str());
}

void ImportTarget::SetManualCalculation(Flags<SheetFlag> alsoOff) {
    Flags<SheetFlag>& flags = GetSheetWindow(hwnd_)->flags;
    flags.Clear(SheetFlag::AutoCalc | SheetFlag::CalcBeforeSave | alsoOff);
    flags.Set(SheetFlag::NoCircularCheck);
}

CELL* ImportTarget::CellAt(int row, int col) {
    // A RECT holds left, top, right and bottom, so the columns come first.
    const bool fits = IsCellInRect({0, 0, kMaxCols - 1, kMaxRows - 1}, row, col);
    skippedCells_ |= !fits;
    return fits ? CreateCell(sheet_, row, col) : nullptr;
}

bool ImportTarget::TextToCell(int row, int col, std::string_view text) {
    if (text.size() > kLongestCellText) {
        ReportUnreadable();
        return false;
    }
    // A text without a cell still counts as success, so the import goes on to the next one.
    if (CELL* cell = CellAt(row, col)) {
        ClearCell(hwnd_, sheet_, cell, row, col);
        cell->TxH = ChkCopyText(text, "TextToCell \t CellP->TxH");
        CheckText(hwnd_, sheet_, cell, row, col);
    }
    return true;
}

void ImportTarget::Finish() {
    SheetChanged(hwnd_);
    HCelltoEC(hwnd_, sheet_);
    FixPageBreaks(hwnd_);
    ShowHotAddress(sheet_);
    InvalidateWindow(hwnd_, true);
    ChkCleanHeap();
    // One report at the end, however many cells were skipped.
    if (skippedCells_) ReportGridLimit();
}
