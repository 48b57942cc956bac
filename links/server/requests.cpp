// The data of a document's items.
#include "links/server/requests.h"

#include "engine/progress.h"
#include "fuzzy/gmem.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "ui/clipboard/cell_block.h"
#include "ui/host.h"

namespace {

// A missing cell reads as "0" and an error as "?". A text cell gives RsH, or else TxH, or else a
// single blank, so its text is never taken from a null pointer. A number is padded on the left to
// eight characters: 2.5 becomes five blanks and "2.5".
std::string CellText(const CELL* cell) {
    if (!cell) return "0";
    if (cell->dType == CellType::Text || cell->dType == CellType::FormulaText)
        return cell->RsH ? cell->RsH : cell->TxH ? cell->TxH : " ";
    return IsCellError(cell) ? "?" : Sprintf("%8g", cell->value);
}

// False when the record cannot be made.
bool WriteRecord(ByteWriter& out, const CELL* cell, int row, int col) {
    // An empty position still gets a record, so that the records stay in step with the shape in
    // the header.
    const std::optional<Bytes> block = cell ? CellToBlock(cell, row, col) : NullCellToBlock(row, col);
    if (block) out.Put(*block);
    return block.has_value();
}

// Calls visit(cell, row, col) for every position, row by row, until one answers false.
template <typename Visitor>
bool VisitPositions(const SHEET* sheet, const CellItem& item, Visitor visit) {
    Progress progress("Blk");
    for (int done = 0; done < item.Count(); ++done) {
        progress.Step(done, item.Count());
        // In an item three columns wide, done = 4 gives row top + 1 and column left + 1.
        const int row = item.cells.top + done / item.Cols(), col = item.cells.left + done % item.Cols();
        if (!visit(GetCellPointer(sheet, row, col), row, col)) return false;
    }
    return true;
}

}  // namespace

Bytes TextAnswer(std::string_view text) {
    ByteWriter out;
    out.Text(text);
    return out.Release();
}

Bytes RequestCellText(const SHEET* sheet, COORD position) {
    return TextAnswer(CellText(GetCellPointer(sheet, position.row, position.col)));
}

Bytes RequestRangeText(const SHEET* sheet, const CellItem& item) {
    std::string text;
    const bool fits = VisitPositions(sheet, item, [&](const CELL* cell, int row, int col) {
        text += col > item.cells.left ? "\t" : row > item.cells.top ? "\r\n" : "";
        text += CellText(cell);
        // Stops the walk as soon as the text is too long. The comparison is strict because
        // TextAnswer still adds a NUL.
        return text.size() < kMaxBlockSize;
    });
    return TextAnswer(fits ? text : "?");
}

DdeAnswer RequestCellData(const SHEET* sheet, COORD position) {
    // A COORD holds its column first, so the two names must stand in this order.
    const auto [col, row] = position;
    ByteWriter out;
    WriteRangeHeader(out, {1, 1});
    if (!WriteRecord(out, GetCellPointer(sheet, row, col), row, col)) return std::nullopt;
    return out.Release();
}

DdeAnswer RequestRangeData(const SHEET* sheet, const CellItem& item) {
    // Tested before anything is built: a range that is too large is refused whole, not cut short.
    if (item.Count() > kMaxServedCells) return std::nullopt;
    ByteWriter out;
    WriteRangeHeader(out, {item.Rows(), item.Cols()});
    const bool whole = VisitPositions(
        sheet, item, [&](const CELL* cell, int row, int col) { return WriteRecord(out, cell, row, col); });
    return whole ? DdeAnswer(out.Release()) : std::nullopt;
}

DdeAnswer RequestGraphic(HWND hwndTopic, SHEET* sheet, int gIndx) {
    // An empty block has to become a refusal here, because an answer that holds no bytes would
    // still count as success.
    Bytes block = GraphToMFBlock(WindowDC(hwndTopic), sheet, gIndx);
    return block.empty() ? std::nullopt : DdeAnswer(std::move(block));
}
