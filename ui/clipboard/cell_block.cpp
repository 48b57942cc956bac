// Writing and reading the block of one cell.
#include "ui/clipboard/cell_block.h"

#include "engine/codec/cell_codec.h"
#include "engine/selection.h"
#include "fuzzy/gmem.h"

namespace {

// The header ends with room for a resolved format, a font handle and a face, which nobody fills.
constexpr size_t kReservedSize = 66;
constexpr size_t kHeaderSize = 74;

struct BCELLHDR {
    COORD From;
    size_t size;  // of the whole block
};

void WriteHeader(ByteWriter& out, const BCELLHDR& header) {
    EncodeCoord(out, header.From);
    out.U32(static_cast<DWORD>(header.size));
    out.Zeros(kReservedSize);
}

BCELLHDR ReadHeader(ByteReader in) {
    return {DecodeCoord(in), in.U32()};
}

Bytes BlockOf(const CELL& cell, COORD from) {
    ByteWriter out;
    out.Zeros(kHeaderSize);
    EncodeCell(out, cell, CellTexts::Terminated);
    out.Seek(0);
    WriteHeader(out, {from, out.Size()});
    return out.Release();
}

}  // namespace

std::optional<Bytes> CellToBlock(const CELL* cell, int row, int col) {
    Bytes block = BlockOf(*cell, {col, row});
    if (block.size() >= kMaxBlockSize) return std::nullopt;
    return block;
}

Bytes NullCellToBlock(int row, int col) {
    return BlockOf(CELL{}, {col, row});
}

std::optional<Bytes> SheetToBCell(const SHEET* sheet) {
    const CELL* cell = GetOnlySeleCell(sheet);
    return cell ? CellToBlock(cell, sheet->BRSele.row, sheet->BRSele.col) : std::nullopt;
}

ScopedCell ReadCellBlock(ByteReader& reader) {
    // Its offsets count from its own start, and may not lead out of it.
    ByteReader block(reader.Take(ReadHeader(reader).size));
    block.Skip(kHeaderSize);
    ScopedCell cell(DecodeCell(block, nullptr, CellTexts::Terminated));
    if (!cell) reader.Fail();
    return cell;
}

void WriteRangeHeader(ByteWriter& writer, const BRANGEHDR& header) {
    writer.I16(static_cast<std::int16_t>(header.rows));
    writer.I16(static_cast<std::int16_t>(header.cols));
}

BRANGEHDR ReadRangeHeader(ByteReader& reader) {
    return {reader.I16(), reader.I16()};
}
