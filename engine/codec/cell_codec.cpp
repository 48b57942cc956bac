/*
 * Converts one cell to and from a fixed-size record followed by its variable parts: entered text,
 * fuzzy number and display text. The record holds an offset for each part, and offset 0 means that
 * there is none. EncodeCell works out the offsets first, so it can write record and parts in a
 * single forward pass, while DecodeCell seeks to each offset. Precedents, dependents and advise
 * loops are not stored: their fields are written as zeros and skipped on reading. Decoding fills a
 * local cell, and a heap record is made only once every part has been read.
 */
#include "engine/codec/cell_codec.h"

#include "fuzzy/fuznum_codec.h"
#include "fuzzy/gmem.h"
#include "platform/text.h"

namespace {

// A list's count and pointer, and the spare pointer and word that end the record.
constexpr size_t kListFieldSize = kWordSize + kPointerSize;
constexpr size_t kSpareSize = kPointerSize + kWordSize;

// Where a record's contents lie.
struct CellBlocks {
    BlockOffset TxH, FzH, RsH, FzGH;
    int TxL, RsL;
};

// Order and widths must match DecodeRecord field for field, as nothing in the record marks where a
// field begins.
void EncodeRecord(ByteWriter& out, const CELL& cell, const CellBlocks& blocks) {
    EncodeEnum(out, cell.dType);
    EncodeAttr(out, cell.attrib);
    out.I32(blocks.TxH);
    out.I16(blocks.TxL);
    out.F64(cell.value);
    out.I32(blocks.FzH);
    out.I32(blocks.RsH);
    out.I16(blocks.RsL);
    EncodeRect(out, cell.DspLim);
    // These zeros span a list field, the FzGH offset and two more list fields. A cell written here
    // therefore always reads back with FzGH 0.
    out.Zeros(kListFieldSize + kPointerSize + 2 * kListFieldSize);
    EncodeCoord(out, cell.RngOwner);
    EncodeFlags(out, cell.state);
    out.Zeros(kSpareSize);
}

// Both corners are pulled to the nearest cell within the grid, so a stored rectangle cannot send
// later code outside it.
RECT WithinLimits(const RECT& cells) {
    const COORD first = NearestCell({cells.left, cells.top}), last = NearestCell({cells.right, cells.bottom});
    return {first.col, first.row, last.col, last.row};
}

CellBlocks DecodeRecord(ByteReader& in, CELL& cell) {
    CellBlocks blocks;
    cell.dType = DecodeEnum<CellType>(in);
    cell.attrib = DecodeAttr(in);
    blocks.TxH = in.I32();
    blocks.TxL = in.I16();
    cell.value = in.F64();
    blocks.FzH = in.I32();
    blocks.RsH = in.I32();
    blocks.RsL = in.I16();
    cell.DspLim = WithinLimits(DecodeRect(in));
    in.Skip(kListFieldSize);
    blocks.FzGH = in.I32();
    in.Skip(2 * kListFieldSize);
    cell.RngOwner = DecodeCoord(in);
    cell.state = DecodeFlags<CellState>(in);
    in.Skip(kSpareSize);
    return blocks;
}

// An absent text succeeds and leaves `text` null. The length is a signed 16-bit field, so a
// negative one has to be refused, and a terminated text must really end in a zero byte. The length
// kept is that of the text read. The caller owns the copy, even if a later part fails.
bool DecodeText(ByteReader& in, CellTexts texts, BlockOffset offset, int length, char*& text,
                int& textLength) {
    if (offset == 0) return true;
    in.Seek(offset);
    if (length < 0) in.Fail();
    const std::string_view stored = in.FixedText(length);
    if (texts == CellTexts::Terminated && in.U8() != 0) in.Fail();
    if (!in.Ok()) return false;
    text = ChkCopyText(stored, "DecodeCell \t text");
    textLength = static_cast<int>(stored.size());
    return text != nullptr;
}

bool DecodeNumber(ByteReader& in, BlockOffset offset, FuzNum*& number) {
    if (offset == 0) return true;
    in.Seek(offset);
    // A stored number without content is no error: `number` stays null and MatchTypeAndNumber
    // adjusts the type.
    if (SkipEmptyFuzNum(in)) return true;
    number = DecodeFuzNum(in);
    return number != nullptr;
}

// Restores the rule that FzH is set exactly for the two fuzzy types. A Fuzzy cell without a number
// becomes a Number with its crisp value, FormulaFuzzy becomes FormulaNumber, and a number under
// any other type is freed.
void MatchTypeAndNumber(CELL& cell) {
    const bool isFormula = cell.dType == CellType::FormulaFuzzy;
    if (!isFormula && cell.dType != CellType::Fuzzy) {
        cell.FzH = KillFuzNum(cell.FzH);
    } else if (!cell.FzH) {
        cell.dType = isFormula ? CellType::FormulaNumber : CellType::Number;
    }
}

}  // namespace

void EncodeCell(ByteWriter& out, const CELL& cell, CellTexts texts) {
    const std::string_view entered = TextOf(cell.TxH).substr(0, kMaxCellText);
    const std::string_view shown = TextOf(cell.RsH).substr(0, kMaxCellText);
    const size_t terminator = texts == CellTexts::Terminated ? 1 : 0;

    size_t end = out.Tell() + kCellRecordSize;
    // Returns the current end and moves it on: a terminated text of 5 characters gets the old end
    // as its offset, and the next part starts 6 bytes later. The calls to `place` must keep the
    // order in which the parts are written below.
    const auto place = [&end](size_t size) {
        return static_cast<BlockOffset>(std::exchange(end, end + size));
    };
    // Offsets not named here start as 0, which is how a missing part is recorded.
    CellBlocks blocks{.TxL = static_cast<int>(entered.size()), .RsL = static_cast<int>(shown.size())};
    if (cell.TxH) blocks.TxH = place(entered.size() + terminator);
    if (cell.FzH) blocks.FzH = place(EncodedFuzNumSize(*cell.FzH));
    if (cell.RsH) blocks.RsH = place(shown.size() + terminator);

    const auto put = [&](std::string_view text) { terminator ? out.Text(text) : out.Put(AsBytes(text)); };
    EncodeRecord(out, cell, blocks);
    if (cell.TxH) put(entered);
    if (cell.FzH) EncodeFuzNum(out, *cell.FzH);
    if (cell.RsH) put(shown);
}

CELL* DecodeCell(ByteReader& in, BlockOffset* FzGH, CellTexts texts) {
    // Zeroed, so that pointers not yet reached are null if the failure path below has to release a
    // half-read cell.
    CELL read{};
    const CellBlocks blocks = DecodeRecord(in, read);
    if (FzGH) *FzGH = blocks.FzGH;

    // Each part is read only if the one before it succeeded.
    const bool whole = in.Ok() && DecodeText(in, texts, blocks.TxH, blocks.TxL, read.TxH, read.TxL) &&
                       DecodeNumber(in, blocks.FzH, read.FzH) &&
                       DecodeText(in, texts, blocks.RsH, blocks.RsL, read.RsH, read.RsL);
    CELL* cell = whole ? ChkNew<CELL>("DecodeCell \t cell") : nullptr;
    if (!cell) {
        ChkFree(read.TxH, "DecodeCell \t TxH");
        ChkFree(read.RsH, "DecodeCell \t RsH");
        KillFuzNum(read.FzH);
        return nullptr;
    }
    // Type and number are matched before the copy. The assignment then hands the texts and the
    // number to the heap record, so they must not be freed through `read` any more.
    MatchTypeAndNumber(read);
    *cell = read;
    return cell;
}
