// Writing and reading a sheet block. After the header come the heights, the widths, the row and the column
// formats, the fonts, a table with the offset of each cell's record, and the records.
#include "ui/clipboard/sheet_block.h"

#include "engine/cell_format.h"
#include "engine/codec/cell_codec.h"
#include "engine/codec/sheet_codec.h"
#include "engine/progress.h"
#include "fuzzy/chk_array.h"
#include "fuzzy/fuznum_codec.h"

namespace {

constexpr int kTableDone = 10;

SHEET BlockHeader(const SHEET* sheet, const SeleLimits& limits) {
    SHEET header = *sheet;
    header.Rows = limits.RowCount();
    header.Cols = limits.ColCount();
    header.Origin = {limits.col1, limits.row1};
    header.BotRight = {limits.col2, limits.row2};
    return header;
}

// The selection may reach beyond the grid, where rows and columns are standard and inherit their formats.
void WriteLines(ByteWriter& out, const SHEET* sheet, const SeleLimits& limits) {
    for (int row = limits.row1; row <= limits.row2; ++row) {
        out.I16(static_cast<std::int16_t>(row < sheet->Rows ? sheet->hRHt[row] : -sheet->StdRowHt));
    }
    for (int col = limits.col1; col <= limits.col2; ++col) {
        out.I16(static_cast<std::int16_t>(col < sheet->Cols ? sheet->hCWd[col] : -sheet->StdColWd));
    }
    for (int row = limits.row1; row <= limits.row2; ++row) {
        EncodeAttr(out, row < sheet->Rows ? sheet->hRA[row] : kInheritedAttr);
    }
    for (int col = limits.col1; col <= limits.col2; ++col) {
        EncodeAttr(out, col < sheet->Cols ? sheet->hCA[col] : kInheritedAttr);
    }
}

// A cell travels with the format in force, since it leaves its row and column behind.
void WriteCell(ByteWriter& out, const SHEET* sheet, CELL cell, int row, int col) {
    cell.attrib.align = GetCellAlign(sheet, row, col);
    SetNumberGroup(cell.attrib, GetCellNumFmt(sheet, row, col));
    cell.attrib.font = GetCellFont(sheet, row, col);
    cell.attrib.fattr = GetCellFAttr(sheet, row, col);
    cell.attrib.border = GetCellBdrFmt(sheet, row, col);
    EncodeCell(out, cell, CellTexts::Terminated);
}

void WriteCells(ByteWriter& out, const SHEET* sheet, const SeleLimits& limits, Progress& progress) {
    const size_t table = out.Tell();
    out.Zeros(kPointerSize * limits.RowCount() * limits.ColCount());
    ForEachCell(sheet, limits.Cells(), [&](const CELL* cell, int row, int col) {
        progress.Step(row - limits.row1, limits.RowCount(), kTableDone);
        out.Seek(table + kPointerSize * ((row - limits.row1) * limits.ColCount() + col - limits.col1));
        out.U32(static_cast<DWORD>(out.Size()));
        out.SeekEnd();
        WriteCell(out, sheet, *cell, row, col);
    });
}

std::vector<int> ReadSizes(ByteReader& in, int count) {
    std::vector<int> sizes(count);
    for (int& size : sizes) size = std::max<int>(in.I16(), -INT16_MAX);
    return sizes;
}

// The least that the cell takes in a block.
size_t RecordSize(const CELL& cell) {
    return kCellRecordSize + cell.TxL + cell.RsL + (cell.FzH ? EncodedFuzNumSize(*cell.FzH) : 0);
}

// Records that shared their bytes could make a small block fill the memory, so together they must fit it.
bool ReadCells(ByteReader& in, SheetBlock& block) {
    const size_t count = block.heights.size() * block.widths.size();
    ByteReader table(in.Take(count * kPointerSize));
    if (!in.Ok()) return false;

    block.cells.resize(count);
    size_t used = 0;
    for (ScopedCell& cell : block.cells) {
        const DWORD offset = table.U32();
        if (offset == 0) continue;
        ByteReader record = in.At(offset);
        cell.reset(DecodeCell(record, nullptr, CellTexts::Terminated));
        if (!cell || offset < in.Tell() || (used += RecordSize(*cell)) > in.Remaining()) return false;
    }
    return true;
}

}  // namespace

std::optional<Bytes> SheetToBlock(const SHEET* sheet) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits) return std::nullopt;
    Progress progress("Copy");
    ByteWriter out;
    EncodeSheetHeader(out, BlockHeader(sheet, *limits));
    WriteLines(out, sheet, *limits);
    for (const FONTLST& face : ArraySpan(sheet->FontLst, sheet->nFonts))
        EncodeFontEntry(out, {.base = face.base});
    WriteCells(out, sheet, *limits, progress);
    return out.Release();
}

std::optional<SheetBlockHeader> ReadSheetBlockHeader(ByteView bytes) {
    ByteReader in(bytes);
    const SHEET header = DecodeSheetHeader(in);
    const std::optional<SeleLimits> source = GetSeleLimits(&header);
    if (!in.Ok() || !source || header.Rows < 1 || header.Cols < 1 || header.nFonts < 0) return std::nullopt;

    const auto [col, row] = header.Origin;
    const RECT cells{col, row, col + header.Cols - 1, row + header.Rows - 1};
    if (source->Cells() != cells || !ContainsCells(kAllCells, cells)) return std::nullopt;
    return SheetBlockHeader{header.Owner, *source, header.nFonts};
}

std::optional<SheetBlock> ReadSheetBlock(ByteView bytes) {
    const std::optional<SheetBlockHeader> header = ReadSheetBlockHeader(bytes);
    if (!header) return std::nullopt;
    const int rows = header->source.RowCount(), cols = header->source.ColCount();

    ByteReader in(bytes);
    in.Skip(kSheetHeaderSize);
    SheetBlock block{.header = *header, .heights = ReadSizes(in, rows), .widths = ReadSizes(in, cols)};
    in.Skip(kAttrSize * (rows + cols));  // the formats of rows and columns are never pasted
    for (int face = 0; face < header->nFonts; ++face) block.faces.push_back(DecodeFontEntry(in));
    if (!ReadCells(in, block)) return std::nullopt;
    return block;
}
