// Data from servers, and the link table of a document.
#include "files/host.h"
#include "links/client/item_data.h"
#include "tests/links/client/client_test.h"
#include "ui/clipboard/cell_block.h"
#include "ui/frame/app_objects.h"

namespace {

using LinkData = ClientTest;

XDATA Number(double value, const char* text) {
    return {CellType::Number, value, text};
}

// A field that is present but empty is Text(""), which is not the same as {}, the value of a field
// that is missing.
XDATA Text(const std::string& text) {
    return {CellType::Text, 0, text};
}

TEST_F(LinkData, TextIsSplitIntoFields) {
    // A lone CR, a lone LF or both end a row, and a tab at the end of a row adds no column when no
    // row is wider. In "a\t\r\nb\n" the first row has two fields, so the second is filled up with
    // {}. Blanks before a number are allowed, but one after it makes the field text. A NUL ends
    // the data, and a field is cut at 255 characters.
    const std::pair<std::string, ItemData> cases[] = {
        {"", {}},
        {"    1.5\r\n", {1, 1, {Number(1.5, "    1.5")}}},
        {"1.5 ", {1, 1, {Text("1.5 ")}}},
        {"a\t\r\nb\n", {2, 2, {Text("a"), Text(""), Text("b"), {}}}},
        {std::string("a\tb\t\0c", 6), {1, 2, {Text("a"), Text("b")}}},
        {"1\r2\t", {2, 1, {Number(1, "1"), Number(2, "2")}}},
        {std::string(300, 'x'), {1, 1, {Text(std::string(255, 'x'))}}},
    };
    for (const auto& [text, data] : cases) EXPECT_EQ(ExtractExtData(AsBytes(text), CF_TEXT), data) << text;
    // Each CR makes a row of one field, so 3855 values are taken and one more has the whole text
    // refused.
    EXPECT_TRUE(ExtractExtData(AsBytes(std::string(3855, '\r')), CF_TEXT));
    EXPECT_FALSE(ExtractExtData(AsBytes(std::string(3856, '\r')), CF_TEXT));
}

TEST_F(LinkData, CellRecordsGiveTheirResultsOrAreRefusedWhole) {
    Enter("A1", "word");
    Enter("B1", R"(="a"&"b")");
    Enter("C1", "=FzTriangle(1,2,3)");
    Enter("D1", "4");
    // Writes four records whatever the shape claims, so that a header can disagree with the data
    // behind it.
    const auto extract = [](BRANGEHDR shape) {
        ByteWriter block;
        WriteRangeHeader(block, shape);
        for (const char* cell : {"A1", "B1", "C1", "D1"}) block.Put(*CellToBlock(CellAt(cell), 0, 0));
        return ExtractExtData(block.Data(), CF_QKCell);
    };
    const std::vector<XDATA> values = extract({2, 2}).value().values;
    EXPECT_EQ(values[0].hTx, "word");
    EXPECT_EQ(values[1].hTx, "ab");
    EXPECT_EQ(values[2].hFz, (std::vector<MShipPt>{{0, 1}, {1, 2}, {0, 3}}));
    // D1 holds a plain 4, but a cell record gives it as a formula's result, unlike a number read
    // from text.
    EXPECT_EQ(values[3], (XDATA{CellType::FormulaNumber, 4}));
    // The first shape needs five records where there are four. The second multiplies to 4, the
    // right count, so the signs must be checked as well as the product. The third asks for 40000.
    for (const BRANGEHDR shape : {BRANGEHDR{1, 5}, {-2, -2}, {200, 200}})
        EXPECT_FALSE(extract(shape)) << shape.rows;
}

TEST_F(LinkData, TheSavedTableHasItsLayoutAndADamagedOneIsDropped) {
    const XDATA fuzzy{CellType::FormulaFuzzy, 2, std::nullopt, {{0, 1}, {1, 2}, {0, 3}}};
    const std::vector<tagXLSAVE> table{{"S", "T", "I", {1, 2, {Text("ab"), fuzzy}}},
                                       {"N", "U", "J", {1, 1, {{}}}}};
    ByteWriter out;
    out.Zeros(100);
    EXPECT_EQ(SaveXLinkSave(out, table), 100);
    ByteReader record = ByteReader(out.Data()).At(100);
    // The entry at 100 is five 32-bit words long: three name offsets, the shape and the offset of
    // the values. The names therefore start at 120, take 4 bytes each and end at 132, where the
    // values begin.
    for (const int nameAt : {120, 124, 128}) EXPECT_EQ(record.I32(), nameAt);
    EXPECT_EQ(record.I32(), MAKELONG(1, 2));
    EXPECT_EQ(record.I32(), 132);
    // The first entry ends with two 17-byte values, 5 bytes for "ab" and 94 for the fuzzy points.
    // The second adds 20 for its words, 12 for its names and 17 for its one value, 314 bytes in
    // all.
    EXPECT_EQ(out.Size(), 132 + 2 * 17 + 5 + 94 + 20 + 12 + 17);
    EXPECT_EQ(LoadXLinkSave(ByteReader(out.Data()), 100, 2), table);
    // Asking for three entries where two were written gives none at all, not the two that are
    // sound.
    EXPECT_TRUE(LoadXLinkSave(ByteReader(out.Data()), 100, 3).empty());

    // Offsets 100, 112 and 116 hit the first name's offset, the row count and the values' offset.
    // 141 lies in the first value, which starts at 132, and 162 in the second, at 149; 9999 is
    // past the end of the data.
    const std::pair<int, int> damage[] = {{100, 0}, {112, 0xFFFF}, {112, 4000},
                                          {116, 0}, {141, 9999},   {162, 9999}};
    for (const auto& [offset, word] : damage) {
        ByteWriter damaged = out;
        damaged.Seek(offset);
        damaged.U16(word);
        EXPECT_TRUE(LoadXLinkSave(ByteReader(damaged.Data()), 100, 2).empty()) << offset;
    }
}

TEST_F(LinkData, OnlyLinksWithValuesAreSavedAndUnusedOnesAreKept) {
    items["empty"] = "";
    ActiveDocument().ExtLSave = {{"S", "T", "I", {1, 1, {Text("old")}}},
                                 {"X", "T", "I", {1, 1, {Text("kept")}}}};
    Enter("A1", "='S'|'T'!'I'");
    Enter("A2", "='S'|'T'!'refused'");
    Enter("A3", "='S'|'T'!'empty'");
    TakeBoxes();
    // The new 7 replaces "old". The refused and the empty item have no values and get no entry,
    // while "X" stays although no cell refers to it.
    EXPECT_EQ(MakeXLinkSave(hwndActive), (std::vector<tagXLSAVE>{{"S", "T", "I", {1, 1, {Number(7, "7")}}},
                                                                 {"X", "T", "I", {1, 1, {Text("kept")}}}}));
    Command(kCmdCalculateNow);
    TakeBoxes();
    EXPECT_EQ(MakeXLinkSave(hwndActive).size(), 1);
}

TEST_F(LinkData, ASavedNameOf63CharactersMayHaveBeenCut) {
    const std::string cut(63, 't'), uncut(62, 'u');
    // With updates off the values come from the saved table; the server would have answered 7 for
    // each of these topics.
    ActiveDocument().flags.Clear(SheetFlag::UpdateExtRefs);
    ActiveDocument().ExtLSave = {{"S", cut, "I", {1, 1, {Number(1, "1")}}},
                                 {"S", cut + "whole", "I", {1, 1, {Number(2, "2")}}},
                                 {"S", uncut, "I", {1, 1, {Number(3, "3")}}}};
    int row = 0;
    // The second topic matches the first entry by its 63 characters alone. The third has an exact
    // entry, which wins although the shorter one stands before it. A name of 62 characters was not
    // cut, so the fourth finds nothing.
    for (const std::string& topic : {cut, cut + "rest", cut + "whole", uncut + "rest"})
        Enter(CellAddr(row++, 0), "='S'|'" + topic + "'!'I'");
    EXPECT_EQ(ShownIn("A1", "A4"), "1 1 2 !N/A ");
}

}  // namespace
