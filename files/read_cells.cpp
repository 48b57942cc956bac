// Reading a document's grid: the sizes and formats of its rows and columns, and its cells.
#include "engine/codec/cell_codec.h"
#include "engine/host.h"
#include "files/graphic_records.h"
#include "files/reading.h"
#include "fuzzy/chk_array.h"
#include "fuzzy/fuznum_codec.h"
#include "graphs/objects/graphic_list.h"

namespace {

// At first a format without a style was the only way to inherit the face.
void UpgradeFormat(QKATTR& format, int version) {
    if (version < kSinceFontInheritance && format.fattr.Empty()) format.font = kInheritFont;
}

bool ReadSizes(Reading& reading, BlockOffset offset, int count, int*& sizes) {
    if (!SeekBlock(reading, offset, count, kWordSize)) return false;
    // `sizes` is the sheet's own pointer, so the array belongs to the sheet even if a later step
    // fails.
    sizes = NewArray<int>(count, "LoadFile \t sizes");
    DecodeWords(reading.in, ArraySpan(sizes, count));
    return sizes != nullptr;
}

bool ReadFormats(Reading& reading, BlockOffset offset, int count, QKATTR*& formats) {
    if (!SeekBlock(reading, offset, count, kAttrSize)) return false;
    formats = NewArray<QKATTR>(count, "LoadFile \t formats");
    for (QKATTR& format : ArraySpan(formats, count)) {
        format = DecodeAttr(reading.in);
        UpgradeFormat(format, reading.version);
    }
    return formats != nullptr;
}

// Makes a row of cell pointers for the whole grid, not just for the used area, so that any cell
// within the sheet's size can be looked up.
bool MakeEmptyRows(SHEET& sheet) {
    sheet.Cells = NewArray<CELL**>(sheet.Rows, "LoadFile \t SheetP->Cells");
    for (CELL**& row : ArraySpan(sheet.Cells, sheet.Rows)) {
        row = NewArray<CELL*>(sheet.Cols, "LoadFile \t SheetP->Cells[i]");
        if (!row) return false;
    }
    return sheet.Cells != nullptr;
}

bool ConvertCellGraph(Reading& reading, BlockOffset FzGH, COORD position) {
    reading.in.Seek(FzGH);
    // The count of graphics is kept within 16 bits: at the limit nothing is loaded, and the
    // document is refused.
    GRAPHIC* graphic =
        reading.sheet->nGrf < INT16_MAX ? LoadCellGraph(reading.in, reading.sheet, position) : nullptr;
    if (!Require(reading, graphic != nullptr)) return false;
    // Once appended, the graphic is the sheet's, so a failing charge must not destroy it. Only one
    // that the list did not take is killed here.
    if (AppendGraph(reading.sheet, graphic) >= 0) return Charge(reading, graphic->pGraph->lTitle);
    KillGraphic(graphic);
    return false;
}

bool ReadCell(Reading& reading, BlockOffset record, int row, int col) {
    BlockOffset FzGH = 0;
    reading.in.Seek(record);
    // The cell goes into the grid before any check, so on failure it is released with the sheet
    // and not lost. `DecodeCell` also hands back the offset of the cell's graph.
    CELL* cell = reading.sheet->Cells[row][col] = DecodeCell(reading.in, &FzGH);
    if (!cell) return false;

    UpgradeFormat(cell->attrib, reading.version);
    if (IsCellExtLink(cell)) reading.document.hasLinkedCells = true;
    // Charged for each cell, with its texts and its fuzzy number, so table entries that share one
    // record are each counted.
    if (!Charge(reading,
                kCellRecordSize + cell->TxL + cell->RsL + (cell->FzH ? EncodedFuzNumSize(*cell->FzH) : 0))) {
        return false;
    }
    // Documents with a graphic table get their graphs from `ReadGraphics`. In older ones the graph
    // hangs on its cell, and an offset of zero means that there is none.
    return reading.version >= kSinceGraphicTable || FzGH == 0 || ConvertCellGraph(reading, FzGH, {col, row});
}

}  // namespace

bool ReadGrid(Reading& reading) {
    SHEET& sheet = *reading.sheet;
    const SheetBlocks& blocks = reading.blocks;
    // The sizes and formats are read for all rows and columns, and the first failure stops the
    // chain.
    return ReadSizes(reading, blocks.hRHt, sheet.Rows, sheet.hRHt) &&
           ReadSizes(reading, blocks.hCWd, sheet.Cols, sheet.hCWd) &&
           ReadFormats(reading, blocks.hRA, sheet.Rows, sheet.hRA) &&
           ReadFormats(reading, blocks.hCA, sheet.Cols, sheet.hCA);
}

bool ReadCells(Reading& reading) {
    SHEET& sheet = *reading.sheet;
    const int entries = sheet.Rows * sheet.Cols;
    if (!SeekBlock(reading, reading.blocks.Cells, entries, kPointerSize) || !MakeEmptyRows(sheet))
        return false;

    // The table gets a reader of its own, because `ReadCell` moves `reading.in` to each record.
    ByteReader table(reading.in.Take(entries * kPointerSize));
    for (int row = 0; row <= sheet.BotRight.row; ++row) {
        reading.progress.Step(reading.in.Tell(), reading.in.Size());
        // The table covers full rows, but only the columns up to `BotRight` are read, so each row
        // has to seek to its start. In a sheet of 10 columns row 2 begins at entry 20.
        table.Seek(row * sheet.Cols * kPointerSize);
        for (int col = 0; col <= sheet.BotRight.col; ++col) {
            const BlockOffset record = table.I32();
            // An offset of zero means an empty cell.
            if (record != 0 && !ReadCell(reading, record, row, col)) return false;
        }
    }
    return true;
}
