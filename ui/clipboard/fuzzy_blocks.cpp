// Writing the selected fuzzy numbers for other programs.
#include "ui/clipboard/fuzzy_blocks.h"

#include "engine/progress.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "fuzzy/fuznum_codec.h"

namespace {

// Packs the selected fuzzy numbers behind a text signature and a version. A single number follows
// its signature directly. A block has its shape, the offset of its data, a table of fixed-size
// elements and then the numbers, which vary in length. One sweep over the cells fills table and
// numbers in separate writers, and the numbers are appended at the end.
constexpr size_t kCheckTextSize = 16;
constexpr int kVersion = 1;
// 16 bytes of text, 2 of version, 2 each for rows and columns, and 4 for the data offset.
constexpr size_t kArrayHeaderSize = 26;
// One byte of type, 8 of value and 4 of offset.
constexpr size_t kElementSize = 13;

enum class ElementType : BYTE { Missing = 0, Crisp = 1, Fuzzy = 2 };

void WriteSignature(ByteWriter& out, std::string_view chkstr) {
    out.FixedText(chkstr, kCheckTextSize);
    out.I16(kVersion);
}

// `where` is the offset of the next fuzzy number, whether or not it is this cell's.
void WriteElement(ByteWriter& out, const CELL* cell, size_t where) {
    const ElementType type = !cell       ? ElementType::Missing
                             : cell->FzH ? ElementType::Fuzzy
                                         : ElementType::Crisp;
    out.U8(static_cast<BYTE>(type));
    out.F64(cell ? cell->value : 0);
    out.U32(static_cast<DWORD>(where));
}

}  // namespace

std::optional<Bytes> ToFzNum(const SHEET* sheet) {
    const CELL* cell = GetOnlySeleCell(sheet);
    if (!cell || !cell->FzH) return std::nullopt;
    ByteWriter out;
    WriteSignature(out, "Sorvalen FzNum");
    EncodeFuzNum(out, *cell->FzH);
    return out.Release();
}

std::optional<Bytes> ToFzNumBlock(const SHEET* sheet) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits || !limits->IsBlock()) return std::nullopt;
    // The numbers start right after the table: for 2 rows of 3 cells at 26 + 13 * 6 = 104.
    const size_t data = kArrayHeaderSize + kElementSize * limits->RowCount() * limits->ColCount();

    Progress progress("FzBlk");
    ByteWriter out, numbers;
    WriteSignature(out, "Sorvalen FzNBlk");
    out.I16(static_cast<std::int16_t>(limits->RowCount()));
    out.I16(static_cast<std::int16_t>(limits->ColCount()));
    out.U32(static_cast<DWORD>(data));
    for (int row = limits->row1; row <= limits->row2; ++row) {
        progress.Step(row - limits->row1, limits->RowCount());
        for (int col = limits->col1; col <= limits->col2; ++col) {
            const CELL* cell = GetCellPointer(sheet, row, col);
            // The element must be written before its number is encoded, while the size of
            // `numbers` is still the place where that number will start.
            WriteElement(out, cell, data + numbers.Size());
            if (cell && cell->FzH) EncodeFuzNum(numbers, *cell->FzH);
        }
    }
    out.Put(numbers.Data());
    return out.Release();
}
