// Storing what a client pokes into a document.
#include "links/server/pokes.h"

#include "engine/cell_text.h"
#include "engine/changes.h"
#include "engine/codec/cell_codec.h"
#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "fuzzy/gmem.h"
#include "links/clean_text.h"
#include "platform/dde.h"
#include "platform/message_box.h"
#include "ui/clipboard/cell_block.h"
#include "ui/clipboard/text_block.h"

namespace {

// A client may send more bytes than the text needs, and what follows the first NUL is dropped.
// Without a NUL, find returns npos and the whole block is the text.
std::string_view TextUpToNul(ByteView data) {
    const std::string_view text = AsText(data);
    return text.substr(0, text.find('\0'));
}

// The client does not wait for the user, and one that keeps trying does not pile up boxes.
void ReportDifferentShapes() {
    static bool showing = false;
    // The flag goes up when the box is queued, not when it appears, and comes down after the user
    // closes it. Mismatches in between are refused without a box.
    if (std::exchange(showing, true)) return;
    DdeAfterAnswer([] {
        MessageBox(hwndActive, "Ranges are different shapes", "PokeRangeText", MB_OK | MB_ICONEXCLAMATION);
        showing = false;
    });
}

// Takes the text or the number out of the record.
void TakeResult(CELL& cell, CELL& record) {
    // The old result is released before the new one moves in. Strings and fuzzy numbers are taken
    // over by std::exchange, which leaves null in the record, so only the cell owns them
    // afterwards. A record that is neither text nor a valid fuzzy number leaves the plain number
    // set here.
    cell.FzH = KillFuzNum(cell.FzH);
    cell.RsH = ChkFree(cell.RsH, "PokeCellData \t CellP->RsH");
    cell.value = record.value;
    cell.dType = CellType::FormulaNumber;
    // A typed text keeps its string in TxH, a formula's text result in RsH. Either one becomes the
    // cell's RsH.
    if (record.dType == CellType::Text || (record.dType == CellType::FormulaText && record.RsH)) {
        cell.dType = CellType::FormulaText;
        cell.RsH = std::exchange(record.dType == CellType::Text ? record.TxH : record.RsH, nullptr);
    } else if (IsCellFuzzy(&record) && IsValidFuzNum(record.FzH)) {
        cell.dType = CellType::FormulaFuzzy;
        cell.FzH = std::exchange(record.FzH, nullptr);
    }
    // The length has to follow RsH, and is 0 when the result is no text.
    cell.RsL = cell.RsH ? static_cast<int>(std::string_view(cell.RsH).size()) : 0;
}

}  // namespace

bool PokeCellText(ByteView data, HWND hwndTopic, COORD position) {
    const auto [col, row] = position;
    const std::string_view text = CleanText(TextUpToNul(data));
    // Measured after cleaning, since the cleaned text is what gets entered. A refusal here leaves
    // the cell untouched.
    if (text.size() > kMaxCellText) return false;  // a document could not store it
    SHEET* sheet = GetSheet(hwndTopic);
    InvalidateCell(hwndTopic, sheet, row, col);
    if (!EnterCellText(hwndTopic, sheet, row, col, text)) return false;
    InvalidateCell(hwndTopic, sheet, row, col);
    return true;
}

bool PokeRangeText(ByteView data, HWND hwndTopic, const CellItem& item) {
    const std::string_view text = TextUpToNul(data);
    const TextShape shape = GetBlockRange(text);
    // The test for an empty shape also guards the remainders below against division by zero.
    if (shape.rows == 0 || shape.cols == 0 || item.Count() > kMaxServedCells) return false;
    // A block of 2 rows by 3 columns fills a range of 4 by 6 four times over. A range of 5 rows is
    // refused, as 5 % 2 leaves 1.
    if (item.Rows() % shape.rows != 0 || item.Cols() % shape.cols != 0) {
        ReportDifferentShapes();
        return false;
    }
    return StuffTextB(hwndTopic, GetSheet(hwndTopic), text, item.cells, true);
}

bool PokeCellData(ByteView data, HWND hwndTopic, COORD position) {
    const auto [col, row] = position;
    SHEET* sheet = GetSheet(hwndTopic);
    ByteReader in(data);
    const ScopedCell record = ReadCellBlock(in);
    // The cell is created only once the record has been read, so unreadable data adds nothing to
    // the sheet.
    CELL* cell = record ? CreateCell(sheet, row, col) : nullptr;
    if (!cell) return false;

    // Left to CellChanged, this would evaluate the cell's own formula over what was poked.
    if (GetSheetWindow(hwndTopic)->dependenciesMissing) BuildDependencies(hwndTopic);
    // Invalidated once with the old result and again below with the new one, as the two may not
    // cover the same area.
    InvalidateCell(hwndTopic, sheet, row, col);
    TakeResult(*cell, *record);
    ValtoText(sheet, cell, row, col);
    InvalidateCell(hwndTopic, sheet, row, col);
    // Told last, when the result and its displayed text are both in place, so that whatever
    // follows the cell sees the poked value.
    CellChanged(hwndTopic, sheet, cell, row, col, true);
    return true;
}
