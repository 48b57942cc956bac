// Paste Link, and documents that follow each other.
#include "engine/names.h"
#include "engine/recalc.h"
#include "engine/store.h"
#include "files/documents.h"
#include "platform/mdi.h"
#include "platform/window.h"
#include "tests/links/client/client_test.h"
#include "tests/support/desktop.h"
#include "tests/support/fake_clock.h"
#include "tests/support/user_input.h"
#include "ui/frame/app_objects.h"
#include "ui/host.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Adds what links between documents need: a link on the clipboard as three strings that each end
// with a NUL, documents under known paths, and entries in a chosen document. A path serves as the
// name by which other documents refer to a saved one.
class PasteLinks : public ClientTest {
protected:
    static void Offer(const std::string& link) {
        // Lives only as long as this call, so the clipboard is free again when the paste command
        // wants it.
        const OpenClipboard clipboard({});
        EmptyClipboard();
        SetClipboardData(CF_Link, Bytes(link.begin(), link.end()));
    }

    static HWND SaveAs(const char* name) {
        // The answer has to be waiting before the command runs, for the command opens the dialog.
        AnswerFileDialog(ProgramPath(name));
        Command(kCmdSaveAs);
        return hwndActive;
    }

    static void EnterIn(HWND document, const char* address, const std::string& text) {
        MDIActivate(hwndMDIClient, document);
        Enter(address, text);
        // Lets the change travel over the links before the next step looks at either document.
        Settle();
    }
};

TEST_F(PasteLinks, ThePastedBlockIsUndoneWhole) {
    items["Named"] = items["A1:B3"];
    // One item is an address and the other only a name, yet both paste as 3 rows by 2 columns from
    // a single selected cell.
    for (const char* item : {"A1:B3", "Named"}) {
        Enter("B2", "77");
        Select("A1");
        Offer("S\0T\0"s + item + '\0');
        Command(kCmdPasteLink);
        EXPECT_EQ(ShownIn("A1", "B2"), "1 2 3 4 ");
        Command(kCmdUndo);
        // The 77 that the block had covered is back, the other cells are blank again and the loop
        // has ended.
        EXPECT_EQ(ShownIn("A1", "B2"), "   77 ") << item;
        EXPECT_EQ(loops, 0);
    }
}

TEST_F(PasteLinks, UnfitSelectionsAndUnsoundDataChangeNothing) {
    Enter("B2", "='S'|'T'!'A1:B3'");
    Offer("S\0T\0A1:B3\0"s);
    // The link has 3 rows and 2 columns. "E1:G2" has the two swapped and "E:F" only the width
    // right. "A1" alone takes the link's size, but A1:B3 would then cut into the block at B2:C4.
    for (const char* selection : {"E1:G2", "E:F", "A1"}) {
        Select(selection);
        Command(kCmdPasteLink);
    }
    EXPECT_THAT(TakeBoxTexts(),
                ElementsAre("Selection does not match link dimensions.",
                            "Selection does not match link dimensions.", HasSubstr("would overwrite part")));
    // The first link lacks its last NUL. The second has quotes in its topic, which would end the
    // quoted name early and turn "+1+" into part of the formula.
    for (const std::string& link : {"S\0T\0I"s, "S\0T'+1+'\0I\0"s}) {
        Offer(link);
        Command(kCmdPasteLink);
    }
    EXPECT_EQ(Entered("A1") + Entered("E1"), "");
}

TEST_F(PasteLinks, ASavedDocumentOffersItsSelectionByNameOrAddress) {
    const auto offered = [] { return std::string(AsText(GetLinkString(hwndActive, ActiveSheet()))); };
    // A document that was never saved has no path to be linked by.
    EXPECT_EQ(offered(), "");
    SaveAs("a.fzs");
    const std::string start = "Tarvenix\0"s + ProgramPath("a.fzs") + '\0';
    Select("C4:B3");
    // The corners were selected as C4 and B3 but are offered in order, top left first.
    EXPECT_EQ(offered(), start + "B3:C4\0\0\0"s);
    // Both names cover B3:C4, counted from 0 as left, top, right, bottom. A name is offered in
    // place of the address, and of the two it is "Last".
    for (const char* name : {"First", "Last"}) AddName(ActiveSheet(), name, RefType::Range, {1, 2, 2, 3});
    EXPECT_EQ(offered(), start + "Last\0\0\0"s);
}

TEST_F(PasteLinks, ALinkBetweenDocumentsStaysFuzzyAndIsSavedWithItsValues) {
    Enter("A1", "1");
    Enter("B1", "=FzTriangle(1,2,3)*A1");
    const HWND source = SaveAs("my source.fzs");
    Select("A1:B1");
    Command(kCmdCopy);
    Command(kCmdNew);
    Select("B2");
    Command(kCmdPasteLink);
    const HWND follower = SaveAs("follower.fzs");

    // The 10 reaches B2 and C2 of the follower before the source closes. The triangle's upper
    // limit becomes 3 * 10 = 30 and its peak 2 * 10 = 20.
    EnterIn(source, "A1", "10");
    Command(kCmdSave);
    Command(kCmdClose);
    // CellAt reads the active document, so the checks below hold only if the follower has come to
    // the front.
    ASSERT_EQ(hwndActive, follower);
    EXPECT_EQ(CellAt("C2")->FzH->LimHigh, 30);
    Command(kCmdSave);
    Command(kCmdClose);

    // Declines the question asked on opening, so the values must come from the follower's own file
    // and the source stays closed.
    AnswerDialog(IDCANCEL);
    AddFile(ProgramPath("follower.fzs"));
    EXPECT_EQ(ShownIn("B2", "C2"), "10 20 ");
    EXPECT_EQ(CellAt("C2")->FzH->LimHigh, 30);
    EXPECT_FALSE(AlreadyOpen(ProgramPath("my source.fzs")));
}

TEST_F(PasteLinks, DocumentsThatFollowEachOtherComeToRest) {
    const HWND first = SaveAs("a.fzs");
    Command(kCmdNew);
    const HWND second = SaveAs("b.fzs");
    // The second document shows A1:B2 of the first, whose row 2 in turn shows A1:B1 of the second.
    // The 5 goes from B1 of the first to B1 of the second and back into B2 of the first. That
    // changes the range being followed, so another round starts, which ends because it brings
    // nothing new.
    EnterIn(second, "A1", "='" + ProgramPath("a.fzs") + "'!'A1:B2'");
    EnterIn(first, "A2", "='" + ProgramPath("b.fzs") + "'!'A1:B1'");
    EnterIn(first, "B1", "5");
    EXPECT_EQ(Trim(Shown("B2")), "5");
}

TEST_F(PasteLinks, DocumentsThatDriveEachOtherOnCanStillBeSavedAndStopped) {
    const HWND first = SaveAs("a.fzs");
    Enter("A1", "0");
    Command(kCmdNew);
    const HWND second = SaveAs("b.fzs");
    EnterIn(second, "A1", "='" + ProgramPath("a.fzs") + "'!'A1'+1");
    // Each cell is the other plus 1, so every round raises both. A value above 2 shows that they
    // have gone round more than once.
    EnterIn(first, "A1", "='" + ProgramPath("b.fzs") + "'!'A1'+1");
    EXPECT_GT(CellAt("A1")->value, 2);
    Command(kCmdSave);
    // A constant breaks the circle. Advises may still be under way, so the wait goes on until the
    // other document has settled on -5 + 1 = -4.
    EnterIn(first, "A1", "-5");
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return GetCellPointer(GetSheet(second), 0, 0)->value == -4;
    }));
}

TEST_F(PasteLinks, CellsThatFollowEachOtherOverLinksAreAskedAboutInTimeAndStopWhenAborted) {
    // Links carry the values round in manual mode too, so the limit must hold in both.
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "manual");
        const std::string name = automatic ? "automatic.fzs" : "manual.fzs";
        const NativePath path = ProgramPath(name);
        Command(kCmdNew);
        SaveAs(name.c_str());
        if (!automatic) ActiveDocument().flags.Clear(SheetFlag::AutoCalc);
        // The document links to itself through its own path, so the circle runs over DDE and not
        // through direct references.
        Enter("H3", "='" + path + "'!'G3'+1");
        Enter("G3", "='" + path + "'!'H3'+1");
        int asked = 0, tick = 0;
        ExpectDialog([&](HWND dialog) {
            asked = tick;
            ClickButton(dialog, IDCANCEL);
        });
        // Ticks count from 0 and the loop ends once the question has come. The bound lets it run
        // just past the limit, so a question that never comes fails the check below instead of
        // hanging the test.
        for (; tick <= CalcTmo + 1 && !asked; ++tick) AdvanceClock(CalcRate);
        EXPECT_EQ(asked, CalcTmo);

        // What was on its way meanwhile arrives, and goes no further.
        EXPECT_TRUE(WaitUntil([&] {
            AdvanceClock(CalcRate);
            return !ActiveDocument().linksHeld;
        }));
        EXPECT_EQ(GetWindowText(hLowInfo), "Ready");
        const double stopped = CellAt("G3")->value;
        AdvanceClock(4 * CalcRate);
        EXPECT_EQ(CellAt("G3")->value, stopped);
        // Neither an advise on its way nor a queued cell may remain, or the circle could start
        // again.
        EXPECT_FALSE(DdeAdviseWaiting(path) || ActiveSheet()->ChgLH.count > 0);
        // Stopping the circle must not stop the document: a new formula still calculates from the
        // values that were left.
        Enter("A1", "=G3*2");
        EXPECT_EQ(CellAt("A1")->value, 2 * stopped);
    }
}

TEST_F(PasteLinks, DataThatKeepsComingIsNoCalculationWithoutEnd) {
    Enter("B2", "='S'|'T'!'I'");
    Enter("B3", "=B2*2");
    // Runs 20 ticks past the limit at which a circle is asked about. No dialog is announced, for
    // fresh data from a server is not a cell that drives itself.
    for (int tick = 1; tick <= CalcTmo + 20; ++tick) {
        items["I"] = std::to_string(tick);
        DdePostAdvise("T", "I");
        // Each value has to arrive before the clock moves on, so that every tick has new data to
        // calculate.
        EXPECT_TRUE(WaitUntil([] {
            Pump();
            return !DdeAdviseWaiting("T");
        }));
        AdvanceClock(CalcRate);
    }
    EXPECT_EQ(Shown("B3"), std::to_string(2 * (CalcTmo + 20)));
}

TEST_F(PasteLinks, ReopeningOneOfTwoThatFollowEachOtherOpensTheOtherBehindIt) {
    Enter("A1", "1");
    Enter("B1", "2");
    const HWND first = SaveAs("a.fzs");
    Command(kCmdNew);
    Enter("A1", "='" + ProgramPath("a.fzs") + "'!'A1:B1'");
    Enter("A2", "=B1*10");
    SaveAs("b.fzs");
    EnterIn(first, "A3", "='" + ProgramPath("b.fzs") + "'!'A2'");
    Command(kCmdSave);
    // Closes both documents, so that the second has to bring the first back by itself.
    for (int open = 2; open > 0; --open) Command(kCmdClose);

    // Agrees to the question on opening, which makes the program open the first document as well,
    // behind the second.
    AnswerDialog(IDOK);
    const HWND second = AddFile(ProgramPath("b.fzs"));
    Settle();
    EXPECT_EQ(hwndActive, second);
    const HWND behind = AlreadyOpen(ProgramPath("a.fzs"));
    ASSERT_TRUE(behind);
    EnterIn(behind, "B1", "3");
    EXPECT_EQ(ShownIn("A3", "A3"), "20 ") << "a document that was opened quietly keeps its stored values";
    MDIActivate(hwndMDIClient, second);
    // The 3 comes over the link into B1, and A2 follows with 3 * 10 = 30.
    EXPECT_EQ(ShownIn("A1", "B2"), "1 3 30  ");
}

TEST_F(PasteLinks, ARangeIsReleasedWholeInADocumentThatWasOpenedWithoutEvaluating) {
    Enter("B2", "='S'|'T'!'A1:B3'");
    Enter("D2", "mine");
    SaveAs("a.fzs");
    Command(kCmdClose);
    // The block has not been evaluated since loading, yet replacing its anchor must still empty
    // the other five cells and leave D2, just outside, alone.
    EnterIn(AddFile(ProgramPath("a.fzs"), false, true), "B2", "5");
    Command(kCmdCalculateNow);
    EXPECT_EQ(ShownIn("B2", "D4"), "5  mine       ");
}

}  // namespace
