/*
 * Decodes documents built in memory and checks the sheet that results. Fixtures exist for file
 * versions 3 to 19; the parameterized test reads each of them and compares fields that older files
 * lack with their defaults. The other tests damage a fixture at known offsets, cut it short or
 * make allocations fail, and expect a mended sheet, a refusal or at least no leaked blocks. Read
 * owns the result: it frees the previous document before it decodes the next, so pointers into a
 * sheet are good until the following Read.
 */
#include "files/document_reader.h"

#include <random>

#include "engine/store.h"
#include "fuzzy/gmem_hooks.h"
#include "graphs/objects/fuzzy_graph.h"
#include "platform/log_font.h"
#include "platform/metafile.h"
#include "tests/files/fixture_document.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "ui/prefs/general_prefs.h"

namespace {

class DocumentReaderTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The settings are globals that the tests need in a known state, whatever the user's
        // system says.
        CurrSym = "$", DecSep = ".", ThouSep = ",", CurrSymPos = 0, CurrSymNeg = 1;
    }

    void TearDown() override {
        // The sheet must go before the base class tears down the program. It may be null here,
        // when the last read failed or a test read nothing.
        KillSheet(document.sheet);
        ProgramTest::TearDown();
    }

    ReadResult Read(ByteView bytes) {
        // The exchange empties the member before the old sheet is freed, so decoding starts from a
        // fresh document and no pointer to a dead sheet stays behind.
        KillSheet(std::exchange(document, {}).sheet);
        Progress progress("Load Sheet");
        const ReadResult result = DecodeDocument(bytes, hwndActive, progress, document);
        sheet = document.sheet;
        return result;
    }

    Document document;
    const SHEET* sheet = nullptr;
};

// Runs the same checks for each file version. Expected values branch on the version: a field that
// came in with a later one has its default in older files and its stored value from then on.
class EveryVersionTest : public DocumentReaderTest, public testing::WithParamInterface<int> {
protected:
    const int version = GetParam();

    void CheckCells() {
        // The version in memory is 19 whichever version was read, because the sheet is converted
        // while loading.
        EXPECT_EQ(std::tie(sheet->QKSheetVer, sheet->Rows, sheet->Cols), std::tuple(19, 3, 2));
        EXPECT_EQ(std::tie(sheet->hRHt[1], sheet->hCWd[0]), std::tuple(30, -70));
        EXPECT_EQ(sheet->StdColWd, version <= 4 ? OldStdColWd : 71);
        const CELL *a1 = GetCellPointer(sheet, 0, 0), *b2 = GetCellPointer(sheet, 1, 1);
        ASSERT_TRUE(a1 && a1->FzH && b2);
        EXPECT_EQ(a1->FzH->MV[1], (MShipPt{1, 10}));
        EXPECT_STREQ(b2->TxH, "=A1*2");
        // The stored result is kept as it is: decoding doesn't recalculate the formula, which
        // would have replaced this text.
        EXPECT_STREQ(b2->RsH, "stale");
        // The format of a cell, a row and a column go through the same conversion, so one sample
        // of each is compared.
        for (const QKATTR& format : {a1->attrib, sheet->hRA[2], sheet->hCA[1]}) {
            EXPECT_EQ(format.font, version == 3 ? kInheritFont : 0);
        }
    }

    void CheckGraph() {
        const int slot = version <= 5 ? 0 : 1;
        const GRAPHIC* object = GetGraphic(sheet, slot);
        ASSERT_TRUE(FuzzyGraphOf(object));
        const FZGRAPH& graph = *object->pGraph;
        // A1 must list the graph among its dependents, or a change in the cell would not redraw
        // the line that shows it.
        EXPECT_TRUE(HasPosition(GetCellPointer(sheet, 0, 0)->DpOnMeH, GraphicPosition(slot)));
        EXPECT_EQ(graph.attr.Bits(), 0x7C);
        EXPECT_EQ(std::tie(graph.MinX, graph.MaxX, graph.numsig), std::tuple(5, 15, 6));
        EXPECT_STREQ(graph.hTitle, "Cost");
        EXPECT_STREQ(graph.hLines[0]->hName, "A1");
        EXPECT_EQ(graph.bkgndCol, version <= 6 ? RGB(255, 255, 255) : RGB(255, 0, 0));
        if (version <= 5) {
            // Up to version 5 the size is derived from the cells covered: widths 70 and 100 with a
            // one-pixel grid line between them make 171, and heights 20, 30 and 20 with two lines
            // make 72.
            EXPECT_EQ(std::tie(object->width, object->height, graph.lTitle),
                      std::tuple(70 + 1 + 100, 20 + 1 + 30 + 1 + 20, 4));
            return;
        }
        EXPECT_EQ(std::tie(object->cell, object->yOff, object->width), std::tuple(COORD{1, 2}, 4, 120));
        EXPECT_EQ(std::tie(graph.lTitle, graph.floorCol, graph.persp, graph.zSep),
                  std::tuple(-4, RGB(0, 255, 0), 33, 2));
        EXPECT_EQ(std::tuple(graph.penWidth[0], graph.lattr[0].Bits(), graph.sep[0]), std::tuple(5, 3, 9));
        EXPECT_EQ(graph.thick[7], version <= 8 ? 7 : 0);
        // The picture has 65540 bytes, just over 64 KB, so a size or offset held in 16 bits would
        // show up here.
        EXPECT_EQ(GetMetaFileBits(GetGraphic(sheet, 2)->hGraph).size(), 0x10004u);
    }

    void CheckDrawingOrder() {
        std::vector<int> order;
        for (const tagGRFDRW& entry : ArraySpan(sheet->GrfDrH, sheet->nGrfDr)) order.push_back(entry.draw);
        // Versions 6 and 7 get an order made from the slots, 0 to 2. From version 8 on, the order
        // stored in the file is used, in which slot 2 comes before slot 1.
        EXPECT_EQ(order, version <= 5   ? std::vector{0}
                         : version <= 7 ? (std::vector{0, 1, 2})
                                        : (std::vector{2, 1}));
        EXPECT_EQ(sheet->GrfDrH[sheet->nGrfDr - 1].r2, version <= 15 ? 0 : 6);
    }

    void CheckNamesAndPreferences() {
        EXPECT_EQ(sheet->DspPref->status, version <= 10 ? 3 : 5);
        ASSERT_EQ(sheet->nNames, version <= 9 ? 0 : 1);
        // Names and the sheet's own preferences start with version 10. Before that the list is
        // empty and the preferences equal DfPref; the two fields checked last came in with
        // versions 12 and 13.
        if (version <= 9) {
            EXPECT_EQ(*sheet->Prefs, DfPref);
            return;
        }
        EXPECT_STREQ(sheet->NamesP[0].name, "total");
        EXPECT_EQ(std::tie(sheet->NamesP[0].r2, sheet->NamesP[0].c2), std::tuple(1, 1));
        EXPECT_EQ(std::tie(sheet->Prefs->term, sheet->Prefs->dt_hi), std::tuple(LogicalWords::YesNo, 2.5));
        EXPECT_EQ(sheet->Prefs->SecPerTick, version <= 11 ? -1 : 7);
        EXPECT_EQ(static_cast<int>(sheet->Prefs->fz_shape), version <= 12 ? 126 : 121);
    }

    void CheckFontsAndSettings() {
        ASSERT_EQ(sheet->nFonts, 2);
        // Up to version 17 the first font isn't taken from the file but set to a standard one; the
        // second is read in both cases.
        EXPECT_EQ(FaceName(sheet->FontLst[0].base), version <= 17 ? "Helv" : "First");
        EXPECT_EQ(FaceName(sheet->FontLst[1].base), "Second");
        EXPECT_EQ(document.settings.Bits(), version <= 10 ? 0x0040 : 0x1040);
        EXPECT_EQ(document.pagination,
                  version <= 16 ? std::nullopt : std::optional(Flags(Pagination::Automatic)));
        EXPECT_EQ(sheet->PrtParam.format.Bits(), version <= 16 ? 0x0604 : 0x0206);
        // The print setup may be null, so -1 stands in for a missing one.
        EXPECT_EQ(sheet->PrintSU ? sheet->PrintSU->RowBrk[1] : -1, version <= 16 ? -1 : 2);
        EXPECT_EQ(document.needsReformat, version <= 18);
    }
};

TEST_P(EveryVersionTest, IsBroughtUpToDate) {
    // An assertion, because the checks that follow dereference the sheet.
    ASSERT_EQ(Read(MakeFixture(version).bytes), ReadResult::Success);
    CheckCells();
    CheckGraph();
    CheckDrawingOrder();
    CheckNamesAndPreferences();
    CheckFontsAndSettings();
}

// The upper bound is exclusive, so the versions run from 3 to 19.
INSTANTIATE_TEST_SUITE_P(, EveryVersionTest, testing::Range(3, 20));

TEST_F(DocumentReaderTest, RefusesValuesThatWouldBecomeSizesOrIndexes) {
    // The field is a byte offset from the start of the named block, and the word replaces the 16
    // bits there.
    const struct {
        const char* block;
        int field, word;
    } cases[] = {{"header", 0, 0x0314}, {"header", 0, 0x0300}, {"header", 1, 0},    {"header", 3, 4097},
                 {"header", 7, -1},     {"header", 71, 0},     {"header", 134, -1}, {"header", 154, -1},
                 {"header", 166, -1},   {"B2", 19, -1},        {"B2", 37, -1},      {"number", 24, 4096},
                 {"object", 0, 3},      {"graph", 96, 0},      {"graph", 96, 9},    {"line", 0, 4096},
                 {"line", 8, -2},       {"picture", 22, 2},    {"order", 0, 3},     {"name", 4, -1}};
    for (const auto& [block, field, word] : cases) {
        // A fresh fixture per case makes sure that the refusal comes from this one word and not
        // from an earlier change.
        Fixture fixture = MakeFixture(19);
        fixture.Words(fixture.at[block] + field, {word});
        EXPECT_EQ(Read(fixture.bytes), ReadResult::Damaged) << block << " + " << field;
    }
}

TEST_F(DocumentReaderTest, MendsWhatItCan) {
    Fixture fixture = MakeFixture(19);
    fixture.Words(47, {9000, 9000, -5, 9000});         // the used area and the first cell in view
    fixture.Words(59, {-1, -1, -1, -1, -1, -1});       // the object in the free slot is selected
    fixture.Words(fixture.at["number"] + 24, {0});     // a fuzzy number without points
    fixture.Words(fixture.at["line"], {40, 1, 0, 0});  // a nameless line on a cell that is missing
    fixture.Words(fixture.at["graph"] + 88, {5});
    // Fills the whole 32-byte face name and leaves no room for a terminating zero. The reader has
    // to end it itself, which leaves 31 characters.
    std::fill_n(&fixture.bytes[fixture.at["Second"] + 18], 32, 'x');
    ASSERT_EQ(Read(fixture.bytes), ReadResult::Success);

    // The first cell in view is pulled back into the sheet: column -5 becomes 0 and row 9000
    // becomes 4095, the last index.
    EXPECT_EQ(std::tie(sheet->TopLeft, sheet->Hot, sheet->BRSele),
              std::tuple(COORD{0, 4095}, COORD{}, COORD{}));
    EXPECT_EQ(GetCellPointer(sheet, 0, 0)->dType, CellType::Number);
    // The reader creates the missing cell, since the line needs a place to register its graph as a
    // dependent.
    ASSERT_TRUE(GetCellPointer(sheet, 40, 1));
    EXPECT_TRUE(HasPosition(GetCellPointer(sheet, 40, 1)->DpOnMeH, GraphicPosition(1)));
    EXPECT_EQ(GetGraphic(sheet, 1)->pGraph->yRange, 60);
    EXPECT_EQ(FaceName(sheet->FontLst[1].base).size(), 31u);
}

TEST_F(DocumentReaderTest, RealignsTheFontsOnceAndReplacesGarbledOnes) {
    Fixture fixture = MakeFixture(17);
    fixture.bytes[71] = 3;
    // Room for two font records of 50 bytes with two stray bytes in front. The first font of this
    // version isn't stored, so the records belong to fonts 1 and 2.
    const int fonts = fixture.Block("fonts", 2 + 50 + 50, 72);
    // Read from the start of the block, the height is 20000, which can't be right; two bytes
    // further on it is -18. The reader moves on by two bytes and takes font 1 from there.
    fixture.Words(fonts, {20000, -18});
    // After that step the second record starts at 2 + 50 = 52 and again shows 20000. The shift
    // isn't repeated, so font 2 is garbled and becomes a copy of font 0.
    fixture.Words(fonts + 52, {20000, -18});
    ASSERT_EQ(Read(fixture.bytes), ReadResult::Success);
    EXPECT_EQ(sheet->FontLst[1].base.lfHeight, -18);
    EXPECT_EQ(sheet->FontLst[2].base, sheet->FontLst[0].base);
    EXPECT_TRUE(document.hasGarbledFont);

    fixture = MakeFixture(19);
    // A height of 1001 counts as garbled too. Font 0 can't be replaced by itself, so it falls back
    // to DfFont.
    fixture.Words(fixture.at["First"], {1001});
    ASSERT_EQ(Read(fixture.bytes), ReadResult::Success);
    EXPECT_EQ(sheet->FontLst[0].plain, DfFont);
}

TEST_F(DocumentReaderTest, RefusesAFileWhoseOffsetsAllPointToOneLargeBlock) {
    Fixture fixture = MakeFixture(19);
    fixture.Words(134, {5000});
    const int table = fixture.Block("graphics", 5000 * 4, 136);
    // 5000 slots share one picture of about 64 KB. Loading a copy for each would take some 328
    // million bytes from a small file, so the reader has to refuse it.
    for (int slot = 0; slot < 5000; ++slot)
        fixture.Put<std::int32_t>(table + slot * 4, fixture.at["picture"]);
    EXPECT_EQ(Read(fixture.bytes), ReadResult::Damaged);
}

TEST_F(DocumentReaderTest, ACutOrScrambledFileLeavesNothingBehind) {
    const long blocks = LiveBlockCount();
    // The fixed seed gives the same changes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const int version : {5, 8, 19}) {
        Fixture fixture = MakeFixture(version);
        if (version > 5) fixture.Words(fixture.at["picture"] + 22, {0});
        const size_t skipFrom = fixture.at["metafile"], skipped = version > 5 ? 0x10000 : 0;
        // Maps a running number to a file position and jumps over 0x10000 bytes of picture data,
        // where cuts and changes would cost much time and show little. Version 5 has nothing to
        // skip, so there the position is unchanged.
        const auto outsidePicture = [&](size_t position) {
            return position > skipFrom ? position + skipped : position;
        };

        // Tries lengths from zero up to one byte short of the full file. Each must be refused, so
        // the reader may not accept a file that lacks even its last byte.
        for (size_t size = 0; outsidePicture(size) < fixture.bytes.size(); ++size) {
            ASSERT_EQ(Read(ByteView(fixture.bytes).first(outsidePicture(size))), ReadResult::Damaged) << size;
        }
        for (int round = 0; round < 1500; ++round) {
            Bytes bytes = fixture.bytes;
            for (int count = 0; count < 4; ++count)
                bytes[outsidePicture(random() % (bytes.size() - skipped))] = random();
            // The result is ignored: four changed bytes may still leave a valid file. What counts
            // is that the read returns and leaks nothing.
            Read(bytes);
        }
    }
    // Frees the document of the last round, which would otherwise be counted as a leak.
    Read({});
    EXPECT_EQ(LiveBlockCount(), blocks);
}

TEST_F(DocumentReaderTest, RunningOutOfMemoryLeavesNothingBehind) {
    const long blocks = LiveBlockCount();
    for (const int version : {5, 19}) {
        const Bytes bytes = MakeFixture(version).bytes;
        // Allows one more allocation per round until a read finishes with the failure still
        // pending, which means that each allocation in it has failed once.
        for (int successes = 0; !IsAllocationFailurePending(); ++successes) {
            FailAllocationAfter(successes);
            Read(bytes);
        }
        // Disarms the failure. If it stayed pending, the loop for the next version would end
        // before its first round.
        FailAllocationAfter(-1);
    }
    Read({});
    EXPECT_EQ(LiveBlockCount(), blocks);
    EXPECT_FALSE(TakeBoxes().empty());
}

}  // namespace
