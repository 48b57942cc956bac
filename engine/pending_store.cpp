// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "platform/types.h"
// Defines the move source and gives the undo and clipboard calls bodies without effect. The
// functions are weak and yield to a strong definition at link time, but MoveSrc is an ordinary
// definition, so a second one would be a link error. As a namespace-scope variable it is zeroed
// before any code runs.
HWND MoveSrc;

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
// No value, which a caller can tell apart from a sheet whose text is empty.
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
[[gnu::weak]] std::optional<Bytes> CellToBlock(const CELL* cell, int row, int col) {
    return {};
}
// Not optional, unlike CellToBlock, so the result is simply a block without bytes.
[[gnu::weak]] Bytes NullCellToBlock(int row, int col) {
    return {};
}
[[gnu::weak]] std::optional<Bytes> SheetToBCell(const SHEET* sheet) {
    return {};
}
// The reader stays where it was, so a loop that waits for it to reach the end would not finish.
[[gnu::weak]] ScopedCell ReadCellBlock(ByteReader& reader) {
    return {};
}
[[gnu::weak]] void WriteRangeHeader(ByteWriter& writer, const BRANGEHDR& header) {}
// Takes nothing from the reader, just as WriteRangeHeader adds nothing to the writer.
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
