// External references and locked ranges in formulas.
#include <sys/stat.h>

#include <fstream>

#include "engine/recalc.h"
#include "links/links.h"
#include "platform/file.h"
#include "tests/links/client/client_test.h"
#include "tests/support/desktop.h"
#include "ui/host.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using References = ClientTest;

// The address belongs to the server's item and says nothing about where the block stands here. Its
// data are 1 to 6, in 3 rows by 2 columns.
constexpr const char* kRange = "='S'|'T'!'A1:B3'";

TEST_F(References, ShareALinkAndFollowItUntilTheLastOneGoes) {
    Enter("A1", "='S'|'T'!'I'*2");
    // The server knows only "I", so this cell gets its value only because names match in either
    // case and it shares the link of A1.
    Enter("A2", "='s'|'t'!'i'");
    Enter("A3", "='S'|'T'!'I'/0");
    EXPECT_EQ(loops, 1);
    Change("I", "10");
    EXPECT_EQ(ShownIn("A1", "A3"), "20 10 !MATH ");
    for (const char* cell : {"A1", "A2", "A3"}) Enter(cell, "");
    // The conversation ends with the last cell that refers to it, not with the first.
    EXPECT_FALSE(HasConversations());
}

TEST_F(References, ARangeFillsAndLocksItsBlockUntilItsAnchorIsReplaced) {
    Enter("C3", "='S'|'T'!'I'");
    Enter("E1", "=C4*2");
    // Only the anchor shows the result of the whole formula, 1 + 100; the other five cells take
    // the data as they come. The block covers C3, whose own link ends, so a single loop is left.
    Enter("B2", "='S'|'T'!'A1:B3'+100");
    Settle();
    EXPECT_EQ(ShownIn("B2", "C4") + ShownIn("E1", "E1"), "101 2 3 4 5 6 12 ");
    EXPECT_EQ(Entered("C3"), kRange);
    EXPECT_EQ(loops, 1);

    Enter("B3", "9");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr("externally linked range")));
    Enter("B2", "5");
    Settle();
    // Replacing the anchor releases and empties the whole block, so E1 is calculated again, to 0.
    EXPECT_EQ(ShownIn("B2", "C4") + ShownIn("E1", "E1"), "5      0 ");
}

TEST_F(References, AnAnchorThatReadsTheClockKeepsTicking) {
    Enter("A1", std::string(kRange) + "+now()");
    EXPECT_TRUE(CellAt("A1")->state.Any(CellState::ClockDependent));
}

TEST_F(References, ALinkPastedOverAnAnchorLeavesNoBlockBehind) {
    Enter("B2", kRange);
    const char link[] = "S\0T\0I";
    // The size includes the NUL that the compiler adds, which ends the item's name.
    ASSERT_TRUE(PasteLink(ActiveSheet(), AsBytes({link, sizeof link})));
    // B3 belonged to the old block. It accepts a formula only because the pasted link has released
    // that block.
    Enter("B3", kRange);
    EXPECT_EQ(ShownIn("B2", "C3"), "7  1 2 ");
}

TEST_F(References, OverlapsAreClassified) {
    Enter("C3", kRange);
    // The block is C3:D5, that is columns 2 to 3 and rows 2 to 4 counted from 0, with both corners
    // included. Inside means that the given cells hold the whole block. The last case has the
    // anchor but lacks the bottom row, so it is only partial.
    const std::pair<RECT, Overlap> cases[] = {
        {{0, 0, 9, 1}, Overlap::None},       {{0, 0, 9, 9}, Overlap::Inside},
        {{2, 2, 2, 2}, Overlap::AnchorOnly}, {{3, 3, 3, 3}, Overlap::Partial},
        {{2, 2, 3, 3}, Overlap::Partial},
    };
    for (const auto& [cells, overlap] : cases) EXPECT_EQ(RangeOverlap(ActiveSheet(), 0, cells), overlap);
    // There is one range, with index 0, so 1 names none.
    EXPECT_EQ(RangeOverlap(ActiveSheet(), 1, {}), Overlap::NoSuchRange);
}

TEST_F(References, ARangeEndsWithTheSheet) {
    // The last row of the sheet: the two further rows of the block have nowhere to go and are
    // dropped.
    Enter("A4096", kRange);
    EXPECT_EQ(ShownIn("A4096", "B4096"), "1 2 ");
}

TEST_F(References, AnItemThatShrinksIsReportedOnceAndOneTooLargeIsIgnored) {
    Enter("A1", kRange);
    // 4000 tabs make more fields than ExtractExtData takes, so the old values stay.
    Change("A1:B3", std::string(4000, '\t'));
    EXPECT_EQ(ShownIn("A1", "B3"), "1 2 3 4 5 6 ");
    Change("A1:B3", "8");
    // One value for six cells: the other five show !N/A, but there is one box for the whole block.
    // The empty text below brings the second.
    EXPECT_EQ(ShownIn("A1", "B2"), "8 !N/A !N/A !N/A ");
    Change("A1:B3", "");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Bad data list offset", "Bad data list offset"));
    Change("A1:B3", "6\t5\r4\t3\r2\t1");
    EXPECT_EQ(ShownIn("A1", "B3"), "6 5 4 3 2 1 ");
}

TEST_F(References, ValuesSurviveAStructureChangeAndItsUndoWithUpdatesOff) {
    Enter("B2", kRange);
    ActiveDocument().flags.Clear(SheetFlag::UpdateExtRefs);
    // Ends the loops, so the values can no longer be fetched again and must move with the cells.
    DropSheetExtLinks(hwndActive);
    EXPECT_EQ(loops, 0);
    Select("1:1");
    Command(kCmdInsert);
    EXPECT_EQ(ShownIn("B3", "C5"), "1 2 3 4 5 6 ");
    Command(kCmdUndo);
    EXPECT_EQ(ShownIn("B2", "C5"), "1 2 3 4 5 6   ");
}

TEST_F(References, CellsEvaluatedWithoutDataBecomeOneRangeWhenItComes) {
    ActiveDocument().flags.Clear(SheetFlag::UpdateExtRefs);
    // Without data the size of the block is unknown, so each cell accepts the formula as its own.
    for (const char* cell : {"A1", "B1", "A2", "B2", "A3", "B3", "F1"}) Enter(cell, kRange);
    EXPECT_EQ(Shown("A1"), "!N/A");
    ActiveDocument().flags.Set(SheetFlag::UpdateExtRefs);
    CalcAll(hwndActive, true, true);
    // The six cells become one block under A1. F1 stands apart and shows the first value alone,
    // with G1 left blank.
    EXPECT_EQ(ShownIn("A1", "B3") + ShownIn("F1", "G1"), "1 2 3 4 5 6 1  ");
}

TEST_F(References, ASilentServerIsAskedAboutOnlyOnce) {
    AnswerBox(IDNO);
    Enter("A1", "='NOSUCH'|'T'!'I'");
    // Recalculating does not ask again; there is still one box in the list.
    Command(kCmdCalculateNow);
    EXPECT_EQ(Shown("A1"), "!N/A");
    EXPECT_THAT(
        TakeBoxTexts(),
        ElementsAre(
            "DDE response failure:\r\nService 'NOSUCH'\r\nTopic 'T'\r\n\r\nStart application 'NOSUCH' ?"));

    // Linking the sheet anew allows the question once more. This time the answer is yes, and
    // starting the program fails.
    LinkSheetExtLinks(hwndActive);
    AnswerBox(IDYES);
    Command(kCmdCalculateNow);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(testing::_, "Could not execute 'NOSUCH.exe'."));
}

TEST_F(References, TheQuestionNamesTheProgramAndAPathIsNeverStarted) {
    AnswerBox(IDNO);
    Enter("A1", "='true'|'T'!'I'");
    // The service was given as a bare name, but the question shows the full path of the program
    // that would run.
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(EndsWith("/true' ?")));

    const NativePath script = ProgramPath("server");
    std::ofstream(script) << "#!/bin/sh\n";
    // The script could be executed, so it is the path in the service's name that keeps it from
    // being started, even after a yes.
    chmod(script.c_str(), S_IRWXU);
    AnswerBox(IDYES);
    Enter("A2", "='" + script + "'|'" + script + "'!'I'");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(testing::_, HasSubstr("Could not execute")));
}

TEST_F(References, AServerIsStartedAfterYesAndOnlyThen) {
    const NativePath log = ProgramPath("started");
    for (const char* name : {"declined", "allowed"}) {
        // Each script logs its name and the number of its arguments, which shows both who ran and
        // what was passed on.
        std::ofstream(ProgramPath(name)) << "#!/bin/sh\necho " << name << " $# >>'" << log << "'\n";
        chmod(ProgramPath(name).c_str(), S_IRWXU);
    }
    // Copied, because the pointer from getenv need not survive the setenv below.
    const std::string path = getenv("PATH");
    const ScopeExit restore([&] { setenv("PATH", path.c_str(), true); });
    // Only the test's directory is searched. The scripts name their shell by its full path and
    // need nothing else from PATH.
    setenv("PATH", ProgramPath("").c_str(), true);

    AnswerBox(IDNO);
    Enter("A1", "='declined'|'T'!'I'");
    AnswerBox(IDYES);
    Enter("A2", "='allowed'|'--option x'!'I'");
    // The started script never answers as a server, so the third box reports the failure without
    // offering to start it again.
    EXPECT_THAT(TakeBoxTexts(),
                ElementsAre(EndsWith("/declined' ?"), EndsWith("/allowed' ?"),
                            "DDE response failure:\r\nService 'allowed'\r\nTopic '--option x'"));
    const auto started = [&] { return std::string(AsText(ReadWholeFile(log).value_or(Bytes()))); };
    WaitUntil([&] { return !started().empty(); });
    // The count of 0 shows that the topic did not become an argument, although it looks like an
    // option, and the declined script left no line.
    EXPECT_EQ(started(), "allowed 0\n");
}

}  // namespace
