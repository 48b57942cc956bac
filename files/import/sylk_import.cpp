// SYLK files: the run through the records, and those that hold the extent, the cells and the names.
#include <map>

#include "engine/host.h"
#include "engine/names.h"
#include "engine/store.h"
#include "files/import/import.h"
#include "files/import/r1c1.h"
#include "files/import/sylk_formats.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "ui/frame/progress_dialog.h"

namespace {

constexpr std::string_view kSignature = "ID;P";

// The fields of a cell record that are known, and mean nothing here.
constexpr std::string_view kIgnoredCellFields = "PAN ";

// Often enough for Cancel to answer at once, and seldom enough to cost nothing.
constexpr int kRecordsPerPause = 512;

struct SylkImport {
    ImportTarget target;
    SylkStyles styles;
    COORD position{};
    COORD master = kNoCell;                                 // where the formula of an I field stands
    // The views own no characters, so what they point into must outlive the reading of the
    // records.
    std::map<std::pair<int, int>, std::string_view> RFmla;  // the master formulas, by row and column
};

// The file's numbers always have a point, but entry reads the user's separator.
std::string EntryOfValue(std::string_view data) {
    // The closing quote is dropped only if it is there: `ends_with` counts as 1 or 0 in the
    // subtraction.
    if (TakeChar(data, '"')) return std::string(data.substr(0, data.size() - data.ends_with('"')));
    std::string entry(data);
    const size_t point = entry.find('.');
    // The number is tested while it still has its point. With a comma as separator 1.5 becomes
    // 1,5, while data that is no number keeps its point.
    if (point != entry.npos && ParseDouble(entry)) entry.replace(point, 1, DecSep);
    return entry;
}

// A value beside a formula is only its last result.
bool SDataToCell(SylkImport& sylk, std::string_view Data) {
    // A `COORD` holds its column first, and the binding goes by order and not by name.
    const auto [col, row] = sylk.position;
    const CELL* cell = GetCellPointer(sylk.target.Sheet(), row, col);
    // A formula that is already in the cell stays, and that counts as success.
    return (cell && TextOf(cell->TxH).starts_with('=')) ||
           sylk.target.TextToCell(row, col, EntryOfValue(Data));
}

bool SFmlaToCell(SylkImport& sylk, std::string_view Data) {
    const auto [col, row] = sylk.position;
    // The formula is converted for the cell that receives it, so its relative references move
    // along: RC[-1] becomes A2 in B2 and A3 in B3. Empty data enters an empty text and not a lone
    // equals sign.
    return sylk.target.TextToCell(row, col, Data.empty() ? "" : "=" + RCtoA1(row, col, Data));
}

bool CopyFmlaToCell(SylkImport& sylk) {
    const auto master = sylk.RFmla.find({sylk.master.row, sylk.master.col});
    // Without a known master the cell keeps what the record's other fields gave it, and the load
    // goes on.
    return master == sylk.RFmla.end() || SFmlaToCell(sylk, master->second);
}

bool ReadCellField(SylkImport& sylk, const SylkField& field) {
    switch (field.letter) {
        case 'K': return SDataToCell(sylk, field.value);
        // The formula is filed under the current position, so X and Y must come before it in the
        // record. It is kept unconverted, for each copy to convert afresh, and then entered here
        // like an E field.
        case 'M': sylk.RFmla[{sylk.position.row, sylk.position.col}] = field.value; [[fallthrough]];
        case 'E': return SFmlaToCell(sylk, field.value);
        case 'R': sylk.master.row = IndexOf(field); return true;
        case 'C': sylk.master.col = IndexOf(field); return true;
    }
    // The position is tried first because the call also does the moving. A letter that is still
    // unknown only beeps and does not end the load.
    if (!MovePosition(field, sylk.position) &&
        kIgnoredCellFields.find(field.letter) == std::string_view::npos) {
        MessageBeep();
    }
    return true;
}

bool ReadCellRecord(SylkImport& sylk, const SylkRecord& record) {
    bool isCopy = false;
    for (const SylkField& field : record.fields) {
        isCopy |= field.letter == 'I';
        if (field.letter != 'I' && !ReadCellField(sylk, field)) return false;
    }
    return !isCopy || CopyFmlaToCell(sylk);
}

// The grid gets a row and a column to spare, but for the largest sheet, which has none.
bool ReadExtentRecord(SHEET* sheet, const SylkRecord& record) {
    COORD last = kNoCell;
    for (const SylkField& field : record.fields) MovePosition(field, last);
    // A last index of 9 becomes 10, while the last index that the limit allows stays as it is.
    const auto withSpare = [](int index, int limit) { return index == limit - 1 ? index : index + 1; };
    return GrowSheet(sheet, withSpare(last.row, kMaxRows), withSpare(last.col, kMaxCols));
}

void ReadNameRecord(SHEET* sheet, const SylkRecord& record) {
    std::string_view name;
    for (const SylkField& field : record.fields) {
        if (field.letter == 'N') name = field.value;
        // An expression before its name is skipped, so N must come first.
        if (field.letter != 'E' || name.empty()) continue;
        // Relative references are resolved from the top left cell, as a name has no position of
        // its own.
        if (const std::optional<RECT> cells = RCtoLoc(0, 0, field.value)) {
            const bool isCell = cells->left == cells->right && cells->top == cells->bottom;
            AddName(sheet, name, isCell ? RefType::Cell : RefType::Range, *cells);
        }
    }
}

bool ReadRecord(SylkImport& sylk, const SylkRecord& record) {
    if (record.type == "C") return ReadCellRecord(sylk, record);
    if (record.type == "B") return ReadExtentRecord(sylk.target.Sheet(), record);
    if (record.type == "P") return ReadFontRecord(sylk.target, sylk.styles, record);
    if (record.type == "F") ReadFormatRecord(sylk.target, sylk.styles, record, sylk.position);
    if (record.type == "NN") ReadNameRecord(sylk.target.Sheet(), record);
    // Record types that are not listed are skipped, and format and name records cannot stop the
    // load.
    return true;
}

// Moves the bar and lets the user at the Cancel button.
void Pause(size_t bytesLeft) {
    SCur = SMax - bytesLeft;
    RepaintStatus();
    // The message is looked at before it is removed, so that WM_QUIT stays in the queue for the
    // outer message loop.
    for (MSG msg; !SCancel && PeekMessage(msg, PM_NOREMOVE) && msg.message != WM_QUIT;) {
        if (!PeekMessage(msg, PM_REMOVE) || IsDialogMessage(StsWnd, msg)) continue;
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
}

bool ReadRecords(SylkImport& sylk, std::string_view text) {
    // Taken before the loop, which shortens `text` with every record; the progress is the
    // difference.
    SMax = text.size();
    SCur = 0;
    ShowStatus(sylk.target.Window(), "Loading '" + sylk.target.FileName() + "'", true);
    EnableWindow(hwndFrame, false);
    // Runs on every way out. The frame is enabled before the dialog goes, or Windows could
    // activate another program's window.
    const ScopeExit endDialog([] {
        EnableWindow(hwndFrame, true);
        DestroyWindow(StsWnd);
    });

    for (int count = 0; const std::optional<std::string_view> line = GetSYLKRecord(text); ++count) {
        // The count starts at zero, so the first record already updates the bar.
        if (count % kRecordsPerPause == 0) Pause(text.size());
        if (SCancel) return false;
        const SylkRecord record = SplitRecord(*line);
        // Whatever follows the end record is ignored, and a file without one ends with its text.
        if (record.type == "E") break;
        if (!ReadRecord(sylk, record)) return false;
    }
    return true;
}

bool IsSylk(const ImportTarget& target, std::string_view text) {
    if (text.starts_with(kSignature)) return true;
    // An empty file is reported as unreadable rather than as one of the wrong format.
    if (text.empty()) {
        target.ReportUnreadable();
    } else {
        const std::string message = "File '" + target.FileName() + "' is not SYLK format!";
        MessageBox(target.Window(), message, kSylkErrorCaption, MB_ICONHAND);
    }
    return false;
}

}  // namespace

bool LoadSYLK(HWND hwnd, const NativePath& pName, bool Quiet) {
    if (!GetSheet(hwnd)) return false;
    SylkImport sylk{{hwnd, pName, Quiet}};
    const std::optional<std::string> text = sylk.target.Read();
    if (!text || !IsSylk(sylk.target, *text)) return false;
    // Set only after the file has been accepted, so a refused file does not touch the calculation
    // mode.
    sylk.target.SetManualCalculation();
    if (!ReadRecords(sylk, *text)) return false;
    sylk.target.Finish();
    return true;
}
