// The bytes that Copy offers, and what the readers make of damaged ones.
#include <gmock/gmock.h>

#include "platform/clipboard.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/ui/sheet_state.h"
#include "ui/clipboard/cell_block.h"
#include "ui/clipboard/sheet_block.h"
#include "ui/clipboard/text_block.h"
#include "ui/frame/app_objects.h"

namespace {

using testing::ElementsAre;
using namespace std::string_view_literals;

// Copies small selections from a live sheet and checks the offered bytes at fixed offsets, then
// hands shortened or altered blocks back to the readers. Cells are filled through Enter; Copied
// selects, runs Copy and fetches one format, giving empty bytes when that format is not on offer,
// so a missing offer fails at the size check. Damaged sheet blocks go through the clipboard and
// Paste, where the sheet and its undo step must come out unchanged.
class FormatsTest : public ProgramTest {
protected:
    static Bytes Copied(const char* selection, UINT format) {
        Select(selection);
        Command(kCmdCopy);
        return GetClipboardData(format).value_or(Bytes{});
    }
};

TEST_F(FormatsTest, TextIsAsShownWithTabsAndLineEnds) {
    Enter("A1", "1");
    Enter("B1", "=A1*2");
    Enter("A2", "x");
    // The sv suffix keeps the final zero in the expected text, where a plain C string would end
    // before it. The empty B2 still gets its tab.
    EXPECT_EQ(AsText(Copied("A1:B2", CF_TEXT)), "1\t2\r\nx\t\r\n\0"sv);
    EXPECT_THAT(EnumClipboardFormats(), ElementsAre(CF_QKSheet, CF_FzArray, CF_TEXT));
    Copied("A:A", CF_TEXT);
    EXPECT_THAT(EnumClipboardFormats(), ElementsAre(CF_QKSheet, CF_TEXT));
}

TEST(TextShapeTest, EveryRowWithAFieldCounts) {
    // Shapes are rows, then columns. A final line end adds no row, but a final tab adds a column,
    // and a zero ends the text.
    const std::pair<std::string_view, TextShape> cases[] = {
        {"", {0, 0}},       {"a\tb\r\nc\r\n", {2, 2}}, {"a\tb", {1, 2}},     {"a\t", {1, 2}},
        {"a\rb\r", {2, 1}}, {"1\t2\r\n3\t", {2, 2}},   {"\r\n\r\n", {2, 1}}, {"a\r\0\nb\tc"sv, {1, 1}},
    };
    for (const auto& [text, shape] : cases) EXPECT_EQ(GetBlockRange(text), shape) << text;
}

TEST_F(FormatsTest, ACellBlockPointsToItsTexts) {
    Enter("C2", "abc");
    const Bytes block = Copied("C2", CF_QKCell);
    // 155 fixed bytes, then "abc" with its zero twice: 155 + 4 + 4 = 163, hence the offsets 155
    // and 159 below.
    ASSERT_EQ(block.size(), 163u);
    ByteReader in(block);
    EXPECT_EQ(in.At(0).I16(), 2);
    EXPECT_EQ(in.At(2).I16(), 1);
    EXPECT_EQ(in.At(4).U32(), 163u);
    EXPECT_EQ(in.At(74 + 15).U32(), 155u);
    EXPECT_EQ(in.At(74 + 33).U32(), 159u);
    EXPECT_STREQ(ReadCellBlock(in)->RsH, "abc");
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(NullCellToBlock(0, 0).size(), 155u);

    Bytes unterminated = block;
    // The last byte was the zero that ends the second text, which now runs to the end of the block
    // without one.
    unterminated.back() = 'd';
    ByteReader damaged(unterminated);
    EXPECT_FALSE(ReadCellBlock(damaged));
}

TEST_F(FormatsTest, FuzzyBlocksHoldTheNumbersAfterTheirTable) {
    Enter("B1", "7");
    Enter("A2", "=FzTriangle(1,2,3)");
    const Bytes array = Copied("A1:C2", CF_FzArray);
    ASSERT_EQ(array.size(), 198u);
    const ByteReader in(array);
    EXPECT_EQ(in.At(0).Text(), "Sorvalen FzNBlk");
    EXPECT_EQ(in.At(22).U32(), 104u);
    // Entries take 13 bytes each, row by row from 26: B1 is at 39, A2 at 65, B2 at 78, and the six
    // end at 104. The last field is where data would start: A2's fill 104 to 198, so the empty B2
    // after it has 198.
    const auto element = [&](int at) {
        return std::tuple(in.At(at).U8(), in.At(at + 1).F64(), in.At(at + 9).U32());
    };
    EXPECT_EQ(element(39), std::tuple(1, 7.0, 104u));
    EXPECT_THAT(element(65), testing::FieldsAre(2, testing::DoubleNear(2, 1e-9), 104u));
    EXPECT_EQ(element(78), std::tuple(0, 0.0, 198u));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_FzNum));

    const Bytes number = Copied("A2", CF_FzNum);
    ASSERT_EQ(number.size(), 64u + 3 * 16);
    EXPECT_EQ(ByteReader(number).Text(), "Sorvalen FzNum");
    EXPECT_EQ(ByteReader(number).At(64 + 2 * 16 + 8).F64(), 3);
}

TEST_F(FormatsTest, ASheetBlockMayReachBeyondTheGrid) {
    Enter("B1", "ab");
    const Bytes block = Copied("A1:J20", CF_QKSheet);
    // 16 bytes for each of 20 rows and 10 columns, then a 4-byte offset for each of 200 cells: the
    // table is at 742, the records at 1542.
    constexpr int kTable = 204 + 16 * 20 + 16 * 10 + 58, kRecords = kTable + 4 * 200;
    ASSERT_EQ(block.size(), kRecords + 81u + 3 + 3);
    const ByteReader in(block);
    EXPECT_EQ(in.At(204 + 2 * 19).I16(), -ActiveSheet()->StdRowHt);
    EXPECT_EQ(in.At(kTable).I32(), 0);
    EXPECT_EQ(in.At(kTable + 4).I32(), kRecords);
    EXPECT_EQ(in.At(kRecords + 1).U16(), 0x1080);  // the alignment in force
}

TEST_F(FormatsTest, ADamagedSheetBlockChangesNothing) {
    Enter("A1", "=FzTriangle(1,2,3)");
    Enter("B1", "x");
    const Bytes sound = Copied("A1:B1", CF_QKSheet);
    for (size_t size = 0; size < sound.size(); ++size)
        ASSERT_FALSE(ReadSheetBlock({sound.data(), size})) << size;

    // The 19 is the length of the formula in A1, 18 characters and its zero.
    constexpr int kTable = 204 + 16 + 32 + 58, kFirst = kTable + 8, kPointCount = kFirst + 81 + 19 + 24;
    const std::pair<int, int> damages[] = {{1, 0},           {3, 5000},          {43, -1},
                                           {71, 100},        {kTable, 30000},    {kTable + 4, kFirst},
                                           {kFirst + 19, 5}, {kPointCount, 4000}};
    // Differs from what the block holds, so that even a partial paste would show in the sheet's
    // state.
    Enter("A1", "kept");
    const std::vector<std::string> before = SheetState();
    for (const auto& [offset, word] : damages) {
        ByteWriter out;
        out.Put(sound);
        out.Seek(offset);
        out.I16(static_cast<std::int16_t>(word));
        {
            const OpenClipboard clipboard(hwndFrame);
            EmptyClipboard();
            SetClipboardData(CF_QKSheet, out.Release());
        }
        Command(kCmdPaste);
        EXPECT_THAT(TakeBoxTexts(), ElementsAre(testing::HasSubstr("damaged"))) << offset;
        EXPECT_EQ(SheetState(), before);
        // Still the step of entering "kept": a refused paste must not replace it.
        EXPECT_EQ(ActiveDocument().undoLabel, "Entry");
    }
}

}  // namespace
