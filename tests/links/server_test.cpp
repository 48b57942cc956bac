/*
 * Talks to the program's DDE server as a client in the same process. Ask sends one transaction
 * over the conversation that SetUp opens on a saved document, and Text and Poke build on it for
 * plain text. What the server sends unasked goes through NoteAdvise into one shared list, which
 * TakeAdvises hands over and empties, so each check sees what has come since the last. Dependent
 * cells follow a change only after Settle, which is why many tests call it before they look.
 */
#include "links/server/server.h"

#include <gmock/gmock.h>

#include "engine/names.h"
#include "files/documents.h"
#include "links/server/addresses.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/metafile.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"
#include "ui/clipboard/cell_block.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/frame.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What the client has been told, as item=text without the text's padding and NUL.
std::vector<std::string> advises;

void NoteAdvise(HCONV, std::string_view item, UINT format, ByteView data) {
    advises.push_back(std::string(item) + "=" +
                      std::string(format == CF_TEXT ? Trim(ByteReader(data).Text()) : "data"));
}

std::vector<std::string> TakeAdvises() {
    // Advises arrive as messages, so they must be pumped before the list is taken.
    Pump();
    return std::exchange(advises, {});
}

// The client talks to a saved document with 1 and 2 in its first row, and 3 in A2.
class Server : public ProgramTest {
protected:
    void SetUp() override {
        // A fatal failure in the base returns only from the base, so it has to be passed on here.
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        Enter("A1", "1");
        Enter("B1", "=A1*2");
        Enter("A2", "3");
        // The topic is the path of the file, so the document must be saved before a client can
        // connect to it.
        SaveAs("Source.fzs");
        DdeInitializeClient(NoteAdvise);
        conversation = DdeConnect(kOwnService, ProgramPath("Source.fzs"));
        ASSERT_TRUE(conversation);
    }

    static void SaveAs(std::string_view name) {
        AnswerFileDialog(ProgramPath(name));
        Command(kCmdSaveAs);
    }

    static void CloseSource() {
        // Found by its path, since another document may be the active one.
        SendMessage(AlreadyOpen(ProgramPath("Source.fzs")), WM_CLOSE);
        Pump();
    }

    DdeAnswer Ask(DdeType type, std::string_view item, UINT format = CF_TEXT, ByteView data = {}) const {
        return DdeClientTransaction(conversation, item, format, type, 0, data);
    }

    std::optional<std::string> Text(std::string_view item) const {
        const DdeAnswer answer = Ask(XTYP_REQUEST, item);
        // A refusal stays nullopt, apart from an empty text. The NUL that ends the answer is kept,
        // and the tests compare it.
        return answer ? std::optional(std::string(AsText(*answer))) : std::nullopt;
    }

    bool Poke(std::string_view item, std::string_view text) const {
        return Ask(XTYP_POKE, item, CF_TEXT, AsBytes(text)).has_value();
    }

    HCONV conversation{};
};

TEST(ItemAddress, ConvertsBetweenItsTwoForms) {
    // Corners are put in order and dollar signs dropped. Column 28 is AB, 26 + 2. Text after the
    // address, a missing corner, the wrong form for the direction and a number too long to hold
    // all give nothing.
    const struct {
        const char* old;
        bool toRC;
        std::optional<std::string> converted;
    } cases[] = {
        {"B7", true, "R7C2"},  {"$C$3:$a$1", true, "R1C1:R3C3"},
        {"r7c2", false, "B7"}, {"R1C1:R3C28", false, "A1:AB3"},
        {"B7x", true, {}},     {"R7C2", true, {}},
        {"R1C1:", false, {}},  {"R99999999999999999999C1", false, {}},
    };
    for (const auto& [old, toRC, converted] : cases) EXPECT_EQ(ConvertAddr(old, toRC), converted) << old;
}

TEST_F(Server, SystemTopicDescribesTheService) {
    conversation = DdeConnect("TARVENIX", "system");
    EXPECT_EQ(Text("Topics"), "System\0"s);
    EXPECT_EQ(Text("formats"), "TEXT\0"s);
    EXPECT_EQ(Text("SysItems"), "Help\tTopics\tSysItems\tFormats\tTopicItemList\0"s);
    EXPECT_EQ(Text("TopicItemList"), Text("SysItems"));
    EXPECT_EQ(Text("Help").value().size(), 322u);
    EXPECT_TRUE(Ask(XTYP_ADVSTART, "Help"));
    // The system topic has no cells, offers its items as text only and takes no pokes.
    EXPECT_FALSE(Text("A1") || Ask(XTYP_REQUEST, "Topics", CF_QKCell) || Poke("Help", "x"));
}

TEST_F(Server, ItemsAreAddressesInEitherFormOrNames) {
    // The rectangle is left, top, right, bottom from 0, so this is A2 and the next is A1:B2.
    AddName(ActiveSheet(), "Third", RefType::Cell, {0, 1, 0, 1});
    AddName(ActiveSheet(), "Block", RefType::Range, {0, 0, 1, 1});
    for (const char* item : {"A2", "$a$2", "R2C1", "r2c1", "THIRD"})
        EXPECT_EQ(Text(item), "       3\0"s) << item;
    for (const char* item : {"A1:B2", "B2:A1", "R1C1:R2C2", "R2C2:R1C1", "Block"})
        EXPECT_EQ(Text(item), "       1\t       2\r\n       3\t0\0"s) << item;
    // Rows and columns count from 1 and end at 4096. 65537 would become 1 if it were cut to 16
    // bits, and must not be served as row 1.
    for (const char* item :
         {"", "R0C2", "R7C", "A2 ", "A1:", "A4097", "A65537", "R1C4097", "Nameless", "graphic_0"})
        EXPECT_EQ(Text(item), std::nullopt) << item;
}

TEST_F(Server, EachKindOfCellHasItsText) {
    // A number is set to a width of 8 and keeps six digits. Text goes out unpadded, an error as
    // "?", and a fuzzy number as its middle value.
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "1.23457e+06"},        {"words", "words"}, {"=\"a\"&\"b\"", "ab"}, {"=1/0", "?"},
        {"=FzGallery(1,3,1)", "       2"},
    };
    for (const auto& [entered, served] : cases) {
        Enter("C3", entered);
        EXPECT_EQ(Text("C3"), served + "\0"s);
    }
    Enter("A1", "");
    // The cell is blank but exists, so it is served as a blank, not as the 0 that a range gives
    // for cells without a record.
    EXPECT_EQ(Text("A1"), " \0"s) << "its record stays, for B1 depends on it";
}

TEST_F(Server, RangeComesAsRecordsBeyondTheSizeOfOneBlock) {
    Enter("B2", "=FzGallery(1,3,1)");
    // 300 rows of 2 cells are 600 records. At 155 bytes for a plain one, that is more than 64 KB.
    const Bytes answer = Ask(XTYP_REQUEST, "B1:C300", CF_QKCell).value();
    ByteReader in(answer);
    EXPECT_EQ(in.I16(), 300);
    EXPECT_EQ(in.I16(), 2);
    EXPECT_EQ(ReadCellBlock(in)->value, 2);
    // Records run row by row: B1, then C1, which is skipped as one plain record, then B2 with its
    // fuzzy number. Three of the 600 are read, so 597 remain.
    in.Skip(155);
    EXPECT_EQ(ReadCellBlock(in)->FzH->LimHigh, 3);
    EXPECT_EQ(in.Remaining(), 597u * 155);
}

TEST_F(Server, CellComesAsARangeOfOne) {
    EXPECT_EQ(Ask(XTYP_REQUEST, "B1", CF_QKCell).value(), Ask(XTYP_REQUEST, "B1:B1", CF_QKCell));
    // C9 has no record in the sheet, and still both forms must answer alike.
    EXPECT_EQ(Ask(XTYP_REQUEST, "C9", CF_QKCell).value(), Ask(XTYP_REQUEST, "C9:C9", CF_QKCell));
}

TEST_F(Server, HugeRangesCostNothing) {
    // The whole sheet, 4096 by 4096 or nearly 17 million cells, gets a short "?" at once. The
    // other requests for it are refused.
    EXPECT_EQ(Text("A1:FAN4096"), "?\0"s);
    EXPECT_FALSE(Ask(XTYP_REQUEST, "A1:FAN4096", CF_QKCell) || Ask(XTYP_ADVSTART, "A1:FAN4096"));
    EXPECT_FALSE(Poke("A1:FAN4096", "x") || Poke("A1:H4096", "x"));
    // A refused poke must not have enlarged the sheet on its way.
    EXPECT_EQ(ActiveSheet()->Rows, 8);
}

TEST_F(Server, PokedTextIsEnteredAndRipples) {
    // The line end that a client adds is not part of the entry. A1 becomes 3 * 2 = 6 and B1 twice
    // that.
    EXPECT_TRUE(Poke("A1", "=A2*2\r\n"));
    Settle();
    EXPECT_EQ(Entered("A1"), "=A2*2");
    EXPECT_EQ(Shown("B1"), "12");
    EXPECT_TRUE(ActiveDocument().flags.Any(SheetFlag::Changed));
    // The row is past the end of the sheet, and the text is too long for a cell.
    EXPECT_FALSE(Poke("A5000", "1") || Poke("A1", std::string(32768, 'x')));
}

TEST_F(Server, APokeIntoTheCurrentCellShowsInTheEditPaneButLeavesAnEntryBeingTyped) {
    Enter("A3", "=999");
    EXPECT_TRUE(Poke("A3", "=123"));
    EXPECT_EQ(GetWindowText(hCellTextEdit), "=123");
    EXPECT_TRUE(Poke("A3:B3", "=7\tx"));
    EXPECT_EQ(GetWindowText(hCellTextEdit), "=7");
    // The pane was loaded by the program, so it must not count as an entry that the user has
    // begun.
    EXPECT_FALSE(EditGetModify(hCellTextEdit));

    SetWindowText(hCellTextEdit, "=5");
    // Setting the text does not mark it as typed, so the flag is set by hand. From here a poke
    // changes the cell but must leave the pane alone.
    EditSetModify(hCellTextEdit, true);
    EXPECT_TRUE(Poke("A3", "=8"));
    EXPECT_EQ(GetWindowText(hCellTextEdit), "=5");
    EXPECT_EQ(Shown("A3"), "8");
}

TEST_F(Server, PokedRowsMustTileTheRange) {
    EXPECT_TRUE(Poke("D1:G2", "a\tb\r\n"));
    // One row of two fields fills 2 rows by 4 columns, repeated twice across and twice down.
    // Column H lies outside and is served as 0.
    EXPECT_EQ(Text("D1:H2"), "a\tb\ta\tb\t0\r\na\tb\ta\tb\t0\0"s);

    EXPECT_FALSE(Poke("A1:B1", ""));
    // Two rows do not fit into a range of one row. Nothing is entered, so A2 below keeps its 3.
    EXPECT_FALSE(Poke("A1:B1", "7\t8\r\n9\t9\t\0"s));
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "the answer does not wait for the user";
    // The box is only posted while the poke is answered, and appears once messages are handled.
    Pump();
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Ranges are different shapes"));
    EXPECT_EQ(Shown("A2"), "3");
}

TEST_F(Server, PokedRecordBecomesTheResultAndLeavesTheEnteredText) {
    const struct {
        const char* entered;
        CellType type;
        const char* shown;
    } cases[] = {{"words", CellType::FormulaText, "words"},
                 {"=\"a\"&\"b\"", CellType::FormulaText, "ab"},
                 {"8", CellType::FormulaNumber, "8"},
                 {"=FzGallery(4,6,1)", CellType::FormulaFuzzy, "5"}};
    Bytes record;
    for (const auto& [entered, type, shown] : cases) {
        Enter("C3", entered);
        record = CellToBlock(CellAt("C3"), 2, 2).value();
        // One record fills both cells of the range.
        EXPECT_TRUE(Ask(XTYP_POKE, "A2:B2", CF_QKCell, record));
        // The cell takes the result, with a formula's type even for plain words or a number, while
        // the text that was entered stays "3".
        EXPECT_EQ(std::tuple(CellAt("A2")->dType, Shown("A2"), Entered("A2")), std::tuple(type, shown, "3"));
    }
    // A record cut short is refused before anything is changed, so A2 keeps the fuzzy number of
    // the last round, which starts at 4.
    for (const size_t size : {size_t{10}, record.size() - 20})
        EXPECT_FALSE(Ask(XTYP_POKE, "A2", CF_QKCell, ByteView(record).first(size)));
    EXPECT_EQ(CellAt("A2")->FzH->LimLow, 4);
}

TEST_F(Server, FollowerHearsOfEveryChangeUntilItStops) {
    // E9 is empty, and can be followed all the same.
    ASSERT_TRUE(Ask(XTYP_ADVSTART, "A1:A1") && Ask(XTYP_ADVSTART, "B1") && Ask(XTYP_ADVSTART, "E9"));
    Enter("A1", "5");
    Enter("A1", "6");
    // Each entry is sent at once, under the item's name as the client wrote it. B1 waits for the
    // calculation and goes out once, with 6 * 2.
    EXPECT_THAT(TakeAdvises(), ElementsAre("A1:A1=5", "A1:A1=6"))
        << "the second comes while A1 is still queued";
    Settle();
    EXPECT_THAT(TakeAdvises(), ElementsAre("B1=12"));
    Command(kCmdUndo);
    Settle();
    EXPECT_THAT(TakeAdvises(), testing::IsSupersetOf({"A1:A1=5", "B1=10"}));

    // The loop was started as "E9", so the item is matched in either case. The cell's count falls
    // to 0 and later entries are not sent.
    EXPECT_TRUE(Ask(XTYP_ADVSTOP, "e9"));
    EXPECT_EQ(CellAt("E9")->nSLk, 0);
    Enter("E9", "1");
    EXPECT_THAT(TakeAdvises(), IsEmpty());
}

TEST_F(Server, PokedRangeIsSentOnceAndWhole) {
    ASSERT_TRUE(Ask(XTYP_ADVSTART, "D1:E1"));
    Poke("D1:E1", "a\tb");
    // Two cells change, but the client gets one message with both values, none with only the
    // first.
    EXPECT_THAT(TakeAdvises(), ElementsAre("D1:E1=a\tb"));
}

TEST_F(Server, LoopStaysOnItsAddressButFollowsItsName) {
    AddName(ActiveSheet(), "Total", RefType::Cell, {0, 1, 0, 1});
    ASSERT_TRUE(Ask(XTYP_ADVSTART, "A2") && Ask(XTYP_ADVSTART, "Total"));
    Select("1:1");
    Command(kCmdInsert);
    // The inserted row moves the old A1 into row 2, so the address now gives 1. The name has moved
    // to A3 with its cell and still gives 3.
    EXPECT_THAT(TakeAdvises(), ElementsAre("A2=1", "Total=3"));
    Enter("A3", "4");
    Enter("A2", "5");
    EXPECT_THAT(TakeAdvises(), ElementsAre("Total=4", "A2=5"));
}

TEST_F(Server, GraphIsServedAsAPictureAndStaysFollowedThroughAnEdit) {
    Select("A1");
    Command(kCmdNewGraph);
    // Case does not matter, and an ending that is not a number counts as 0.
    for (const char* item : {"graphic_0", "GRAPHIC_x"})
        EXPECT_TRUE(DecodeMetaFilePict(Ask(XTYP_REQUEST, item, CF_METAFILEPICT).value())) << item;
    // 4294967296 is 2 to the 32nd and would turn into graph 0 if it were cut to 32 bits. A cell is
    // not offered as a picture.
    for (const char* item : {"graphic_1", "graphic_-1", "graphic_4294967296", "A1"})
        EXPECT_FALSE(Ask(XTYP_REQUEST, item, CF_METAFILEPICT) || Ask(XTYP_ADVSTART, item, CF_METAFILEPICT))
            << item;

    ASSERT_TRUE(Ask(XTYP_ADVSTART, "graphic_0", CF_METAFILEPICT));
    SelectGraphic(0);
    AnswerDialog(IDOK);
    Command(kCmdEditObject);
    Settle();
    // Drops whatever the edit itself has sent, so that the check below sees only the change of A1.
    TakeAdvises();
    Enter("A1", "9");
    Settle();
    EXPECT_THAT(TakeAdvises(), ElementsAre("graphic_0=data"));
}

TEST_F(Server, ClosedDocumentOpensWithoutDisturbingTheUserAndRipplesAfterAPoke) {
    Command(kCmdNew);
    // The user's document, which must stay in front while the server opens the other one.
    const HWND users = hwndActive;
    CloseSource();
    TypeText("half");

    // The request brings the closed file back. The active window, the focus and the half-typed
    // entry must all survive that, and the entry must not land in a cell.
    EXPECT_EQ(Text("B1"), "       2\0"s);
    EXPECT_EQ(SheetWindows().size(), 2u);
    EXPECT_EQ(hwndActive, users);
    EXPECT_EQ(GetFocus(), hCellTextEdit);
    EXPECT_EQ(GetWindowText(hCellTextEdit), "half");
    EXPECT_EQ(Entered("A1"), "");

    Poke("A1", "4");
    Settle();
    EXPECT_EQ(Text("B1"), "       8\0"s);
    // A path that is not a document and an empty topic are both refused when connecting.
    EXPECT_FALSE(DdeConnect(kOwnService, ProgramPath("TARVO.GRY")) || DdeConnect(kOwnService, ""));
}

TEST_F(Server, EndingOrFeedingALoopNeverOpensItsDocument) {
    ASSERT_TRUE(Ask(XTYP_ADVSTART, "A1"));
    // The document no longer has the path that is the topic, so nobody is told of the change.
    // Ending the loop must not load Source.fzs again just to take it off, hence the single window.
    SaveAs("Renamed.fzs");
    Enter("A1", "2");
    EXPECT_THAT(TakeAdvises(), IsEmpty());
    DdeDisconnect(conversation);
    EXPECT_EQ(SheetWindows().size(), 1u);
}

TEST_F(Server, FollowerHearsOfARevertAndOfWhatComesAfter) {
    // Entered before the loop starts, so the first advise is the one from the revert to the saved
    // 3.
    Enter("A2", "8");
    ASSERT_TRUE(Ask(XTYP_ADVSTART, "A2"));
    AnswerDialog(IDOK);
    Command(kCmdRevert);
    EXPECT_THAT(TakeAdvises(), ElementsAre("A2=3"));
    Enter("A2", "9");
    EXPECT_THAT(TakeAdvises(), ElementsAre("A2=9"));
}

TEST_F(Server, GraphStaysFollowedThroughARevertIfTheFileHasIt) {
    Select("A1");
    Command(kCmdNewGraph);
    // Only the first graph is in the file; the second is made after saving and is gone after the
    // revert.
    Command(kCmdSave);
    Select("A2");
    Command(kCmdNewGraph);
    Settle();
    for (const char* item : {"graphic_0", "graphic_1"})
        ASSERT_TRUE(Ask(XTYP_ADVSTART, item, CF_METAFILEPICT));
    AnswerDialog(IDOK);
    Command(kCmdRevert);
    Settle();
    EXPECT_THAT(TakeAdvises(), ElementsAre("graphic_0=data"));
    Enter("A1", "9");
    Settle();
    // The loop on the first graph is attached to the reloaded one, so a change of its data is
    // still sent.
    EXPECT_THAT(TakeAdvises(), ElementsAre("graphic_0=data"));
}

}  // namespace
