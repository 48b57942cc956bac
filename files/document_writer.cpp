/*
 * Turns the sheet of a window into the bytes of a document, in one buffer that grows at its end.
 * Room for the header is kept first, then each block is appended and its offset noted in `blocks`,
 * and SaveHeader fills in the header once the offsets are known. The tables of cells, objects and
 * names work the same way on a smaller scale: room for the table, then the records, with each
 * entry patched in afterwards. An offset of 0 tells the reader that an optional block is absent.
 */
#include "files/document_writer.h"

#include <algorithm>

#include "engine/codec/cell_codec.h"
#include "engine/codec/sheet_codec.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "files/graphic_records.h"
#include "files/host.h"
#include "files/number_style.h"
#include "fuzzy/chk_array.h"
#include "platform/text.h"

namespace {

// The cells' share of the progress.
constexpr int kCellsFrom = 15, kCellsTo = 85;

// Room for the three block fields that SavePrintSetup patches in, 6 bytes for each.
constexpr size_t kPrintSetupSize = 18;

BlockOffset SaveSizes(ByteWriter& out, std::span<const int> sizes) {
    // Asked for before anything is written, as it would otherwise give the end of the block and
    // not its start.
    const BlockOffset block = NextOffset(out);
    EncodeWords(out, sizes);
    return block;
}

BlockOffset SaveFormats(ByteWriter& out, std::span<const QKATTR> formats) {
    const BlockOffset block = NextOffset(out);
    for (const QKATTR& format : formats) EncodeAttr(out, format);
    return block;
}

BlockOffset SaveCells(ByteWriter& out, const SHEET& sheet, Progress& progress) {
    // The table has an entry for every position of the grid, used or not. Those without a cell
    // keep what KeepRoom put there.
    const BlockOffset table = KeepRoom(out, kPointerSize * sheet.Rows * sheet.Cols);
    ForEachCell(&sheet, UsedArea(&sheet), [&](const CELL* cell, int row, int col) {
        progress.Step(row, sheet.BotRight.row + 1, kCellsFrom, kCellsTo);
        const BlockOffset record = NextOffset(out);
        EncodeCell(out, *cell, CellTexts::Bare);
        // Entries run row by row: with 256 columns, row 2 and column 3 make entry 2 * 256 + 3 =
        // 515. The record has to be complete before the patch begins, and the patch ends with this
        // scope, so the next record goes to the end again.
        const Patch entry(out, table + kPointerSize * (row * sheet.Cols + col));
        out.I32(record);
    });
    return table;
}

std::optional<BlockOffset> SaveGraphics(ByteWriter& out, const SHEET& sheet) {
    // A result of 0 means that there are no objects, while an empty optional means that one could
    // not be written and the whole save is given up.
    if (sheet.nGrf == 0) return 0;
    const BlockOffset table = KeepRoom(out, kPointerSize * sheet.nGrf);
    for (int slot = 0; slot < sheet.nGrf; ++slot) {
        const GRAPHIC* graphic = GetGraphic(&sheet, slot);
        // An empty slot still takes up its entry, so the objects after it keep their slot numbers.
        if (!graphic) continue;
        const BlockOffset record = NextOffset(out);
        if (!SaveGraphic(out, *graphic)) return std::nullopt;
        const Patch entry(out, table + kPointerSize * slot);
        out.I32(record);
    }
    return table;
}

BlockOffset SaveDrawingOrder(ByteWriter& out, const SHEET& sheet) {
    if (sheet.nGrfDr == 0) return 0;
    const BlockOffset block = NextOffset(out);
    for (const tagGRFDRW& entry : ArraySpan(sheet.GrfDrH, sheet.nGrfDr)) {
        EncodeWords(out, {entry.draw, entry.r1, entry.c1, entry.r2, entry.c2});
    }
    return block;
}

BlockOffset SaveNames(ByteWriter& out, const SHEET& sheet) {
    if (sheet.nNames == 0) return 0;
    const BlockOffset table = KeepRoom(out, kNameRecordSize * sheet.nNames);
    for (int index = 0; index < sheet.nNames; ++index) {
        const tagQKNAME& entry = sheet.NamesP[index];
        // Cut one short of kMaxCellText to leave room for the ending zero.
        const std::string_view text = TextOf(entry.name).substr(0, kMaxCellText - 1);
        // The stored length includes the ending zero, so a name of 4 characters is saved with 5.
        // The offset is taken here, ahead of the text itself.
        const NameRecord record{NextOffset(out), static_cast<int>(text.size()) + 1, entry};
        out.Text(text);
        const Patch patch(out, table + kNameRecordSize * index);
        EncodeName(out, record);
    }
    return table;
}

void SavePreferencesAndFonts(ByteWriter& out, const SHEET& sheet, SheetBlocks& blocks) {
    blocks.Prefs = NextOffset(out);
    EncodePrefs(out, PrefsOf(&sheet));
    blocks.DspPref = NextOffset(out);
    // A sheet without display preferences of its own is saved with the defaults, so this block is
    // written in either case.
    EncodeDisplayPrefs(out, sheet.DspPref ? *sheet.DspPref : kNewDisplayPrefs);
    blocks.FontLst = NextOffset(out);
    for (const FONTLST& face : ArraySpan(sheet.FontLst, sheet.nFonts)) EncodeLogFont(out, face.base);
}

// Flags first, then pagination, as ReadSettings expects. All flags are written; it is the reader
// that keeps only the calculation settings and drops Pagination::Running.
BlockOffset SaveStatus(ByteWriter& out, const SheetWindow& window) {
    const BlockOffset block = NextOffset(out);
    EncodeFlags(out, window.flags);
    EncodeFlags(out, window.pagination);
    return block;
}

// A list of page starts has one entry more than its count.
BlockField SaveBreaks(ByteWriter& out, const int* breaks, int count) {
    return breaks && count > 0 ? BlockField{SaveSizes(out, ArraySpan(breaks, count + 1)), count}
                               : BlockField{};
}

BlockOffset SavePrintSetup(ByteWriter& out, const tagPRINTSU* setup) {
    if (!setup) return 0;
    const BlockOffset record = KeepRoom(out, kPrintSetupSize);
    const ByteView device = ArraySpan(setup->PrtSetup, setup->nPrtSetup);
    // The offset must be taken before the bytes are put, and an empty device block gets an empty
    // field, which IsPresent turns down on reading.
    const BlockField deviceField =
        device.empty() ? BlockField{} : BlockField{NextOffset(out), setup->nPrtSetup};
    out.Put(device);
    const BlockField rows = SaveBreaks(out, setup->RowBrk, setup->nRBrk);
    const BlockField cols = SaveBreaks(out, setup->ColBrk, setup->nCBrk);

    // The record is patched only now because SaveBreaks appends to the end of the buffer. The
    // order of device, rows and columns is the one that ReadPrintSetup reads.
    const Patch patch(out, record);
    for (const BlockField& field : {deviceField, rows, cols}) EncodeBlockField(out, field);
    return record;
}

// In a document the fields of the locked ranges stand for the saved links.
void SaveHeader(ByteWriter& out, SHEET header, const SheetBlocks& blocks, int nLinks) {
    header.QKSheetVer = kSheetVersion;
    header.Owner = {};
    header.nXRange = nLinks;
    const Patch patch(out, 0);
    EncodeSheetHeader(out, header, blocks);
}

}  // namespace

std::optional<Bytes> EncodeDocument(HWND hwnd, Progress& progress) {
    const SheetWindow& window = *GetSheetWindow(hwnd);
    const SHEET& sheet = *window.sheet;
    const std::vector<tagXLSAVE> links = MakeXLinkSave(hwnd);
    const int nLinks = static_cast<int>(links.size());
    // The limit is that of a signed 16-bit count: 32767 names can be saved, 32768 cannot. It is
    // tested before any encoding is done.
    if (std::max({sheet.nGrf, sheet.nGrfDr, sheet.nNames, nLinks}) > INT16_MAX) return std::nullopt;

    ByteWriter out;
    SheetBlocks blocks{};
    // Must be the first thing in the buffer, since SaveHeader patches at 0. It also keeps every
    // block away from offset 0, which is thus free to mean absent.
    KeepRoom(out, kSheetHeaderSize);
    blocks.hRHt = SaveSizes(out, ArraySpan(sheet.hRHt, sheet.Rows));
    blocks.hCWd = SaveSizes(out, ArraySpan(sheet.hCWd, sheet.Cols));
    blocks.hRA = SaveFormats(out, ArraySpan(sheet.hRA, sheet.Rows));
    blocks.hCA = SaveFormats(out, ArraySpan(sheet.hCA, sheet.Cols));
    blocks.Cells = SaveCells(out, sheet, progress);
    const std::optional<BlockOffset> graphics = SaveGraphics(out, sheet);
    if (!graphics) return std::nullopt;
    blocks.GrfLH = *graphics;
    blocks.GrfDrH = SaveDrawingOrder(out, sheet);
    blocks.NamesP = SaveNames(out, sheet);
    SavePreferencesAndFonts(out, sheet, blocks);
    blocks.XRangeP = SaveXLinkSave(out, links);
    blocks.SavedStatus = SaveStatus(out, window);
    blocks.PrintSU = SavePrintSetup(out, sheet.PrintSU);
    blocks.SavedGPrefs = NextOffset(out);
    EncodeNumberStyle(out);
    out.Text(kFileTrailer);
    SaveHeader(out, sheet, blocks, nLinks);
    // Offsets are written as signed 32-bit numbers. Each lies within the buffer, so one test of
    // the final size covers them all.
    return out.Size() <= INT32_MAX ? std::optional(out.Release()) : std::nullopt;
}
