/*
 * Runs menu commands as a user would and checks what they leave behind: the clipboard, the pending
 * cut in MoveSrc, the undo step, the flags of the document and the files on disk. The tests on a
 * plain sheet cover copying, clearing, objects and switching windows. Those on ChangedDocument
 * first call Open, which leaves a saved file and a sheet that differs from it, and then revert,
 * close or save. Failures are made by damaging the file or by a hook that makes writes fail.
 */
#include "ui/clipboard/commands.h"

#include <unistd.h>

#include "files/documents.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/window.h"
#include "tests/ui/sheet/sheet_test.h"
#include "ui/frame/frame.h"

namespace {

using SheetCommands = SheetTest;
using testing::ElementsAre;
using testing::SizeIs;

bool HasFlag(SheetFlag flag) {
    return ActiveDocument().flags.Any(flag);
}

// The active window shows a saved document whose A1 held 1, and now holds 2.
class ChangedDocument : public ProgramTest {
protected:
    // The file has to be saved and closed before it is opened again, because readOnly is given
    // when it is opened. The bytes are kept before the second entry, so they are what the disk
    // holds as long as nothing is saved over them.
    void Open(bool readOnly) {
        path = ProgramPath("kept.fzs");
        Enter("A1", "1");
        AnswerFileDialog(path);
        Command(kCmdSave);
        Command(kCmdClose);
        saved = ReadWholeFile(path).value();
        ASSERT_TRUE(AddFile(path, readOnly));
        Enter("A1", "2");
    }

    // The command asks for confirmation, and the answer has to be waiting.
    void Revert() {
        AnswerDialog(IDOK);
        Command(kCmdRevert);
    }

    NativePath path;
    Bytes saved;
};

// The pixels are compared at two moments 250 apart: both must differ from the plain sheet or from
// each other, which shows that the marquee moves. After Escape, 500 more must bring no further
// change.
TEST_F(SheetCommands, TheMarqueeRunsUntilEscape) {
    Select("A1:B2");
    const std::vector<COLORREF> before = WindowPixels(hwndActive);
    Command(kCmdCopy);
    AdvanceClock(250);
    const std::vector<COLORREF> firstPhase = WindowPixels(hwndActive);
    AdvanceClock(250);
    EXPECT_FALSE(firstPhase == before);
    EXPECT_FALSE(firstPhase == WindowPixels(hwndActive));

    PressKey(VK_ESCAPE);
    AdvanceClock(500);
    EXPECT_TRUE(WindowPixels(hwndActive) == before);
    EXPECT_FALSE(IsCommandEnabled(kCmdPaste));
}

// Arranging the windows leaves the copy alone, while calculating ends it. In the second half it is
// typing that ends it, and the clipboard is looked at after the clock has moved on.
TEST_F(SheetCommands, ACopyLastsUntilAnEntryOrAnotherKindOfCommand) {
    Command(kCmdCopy);
    Command(kCmdTile);
    EXPECT_TRUE(IsCommandEnabled(kCmdPaste));
    Command(kCmdCalculateNow);
    EXPECT_FALSE(IsCommandEnabled(kCmdPaste));

    Command(kCmdCopy);
    TypeText("7");
    AdvanceClock(250);
    EXPECT_THAT(EnumClipboardFormats(), testing::IsEmpty());
}

// MoveSrc holds the window of the cut. If it outlived that window, a later paste would take cells
// from a handle that is no longer valid.
TEST_F(SheetCommands, ACutIsForgottenWithItsClipboardOrItsWindow) {
    Command(kCmdCut);
    EXPECT_EQ(MoveSrc, hwndActive);
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(MoveSrc);
    Command(kCmdCut);
    Command(kCmdNew);
    SendMessage(MoveSrc, WM_CLOSE);
    EXPECT_FALSE(MoveSrc);
}

TEST_F(SheetCommands, ACopyCanBeTakenToAnyDocumentOfALongWindowList) {
    // Counted from 0. With the window that the fixture opens there are twelve, and kCmdFirstWindow
    // + 11 has to reach the last of them.
    constexpr int kTwelfth = 11;
    for (int added = 0; added < kTwelfth; ++added) Command(kCmdNew);
    const HWND twelfth = hwndActive;
    Command(kCmdFirstWindow);
    Enter("A1", "7");
    Command(kCmdCopy);
    Command(kCmdFirstWindow + kTwelfth);
    Command(kCmdPaste);
    EXPECT_EQ(hwndActive, twelfth);
    EXPECT_EQ(Shown("A1"), "7");
}

// Clearing an empty cell changes nothing, yet it also ends the chance to undo the entry in A1.
TEST_F(SheetCommands, ClearingNothingLeavesNoUndoStep) {
    Enter("A1", "1");
    Select("K20");
    Command(kCmdClear);
    EXPECT_FALSE(IsCommandEnabled(kCmdUndo));
}

TEST_F(SheetCommands, ASelectionThatNamesNoObjectIsHarmless) {
    // The sheet has no objects, so position 7 names none. The commands are disabled, and they are
    // also run anyway, because a command can arrive without its menu item.
    ActiveSheet()->BRSele = GraphicPosition(7);
    for (const int id : {kCmdEditObject, kCmdGallery, kCmdDeleteObject, kCmdResizeObject, kCmdBringToFront}) {
        EXPECT_FALSE(IsCommandEnabled(id)) << id;
        Command(id);
    }
}

TEST_F(SheetCommands, SwitchingDocumentsCommitsAndShowsTheOtherOnesCell) {
    const HWND first = hwndActive;
    Enter("B2", "first");
    Command(kCmdNew);
    // Tiling makes both windows visible, so that the first can be clicked while the second is
    // active.
    Command(kCmdTile);
    const HWND second = hwndActive;
    // The text is not ended with Enter. The click on the other window has to commit it to A1 of
    // the sheet being left, not to the one being entered.
    TypeText("second");
    Click(first, CellCentre("B2"));
    EXPECT_EQ(hwndActive, first);
    EXPECT_EQ(GetWindowText(hCellTextEdit), "first");
    EXPECT_EQ(LBStr, "B2");
    EXPECT_TRUE(ShowsWhatARepaintWould());
    EXPECT_STREQ(GetSheet(second)->Cells[0][0]->TxH, "second");
}

TEST_F(ChangedDocument, RevertBringsBackTheFileAndKeepsItReadOnly) {
    Open(true);
    Revert();
    EXPECT_EQ(Shown("A1"), "1");
    EXPECT_FALSE(HasFlag(SheetFlag::Changed));
    // Save is still disabled after the revert, so the document has kept its read-only state
    // although it was loaded anew.
    EXPECT_FALSE(IsCommandEnabled(kCmdSave));
    EXPECT_FALSE(IsCommandEnabled(kCmdUndo));
}

TEST_F(ChangedDocument, AFailedRevertKeepsTheEdits) {
    Open(false);
    // The file is cut to 100 bytes, so it still opens but cannot be read in full. The sheet on the
    // screen may be replaced only after the reading has succeeded.
    ASSERT_EQ(truncate(path.c_str(), 100), 0);
    Revert();
    EXPECT_THAT(TakeBoxes(), SizeIs(1));
    EXPECT_EQ(Shown("A1"), "2");
    EXPECT_TRUE(HasFlag(SheetFlag::Changed));
}

TEST_F(ChangedDocument, ClosingAReadOnlyOneAsksForAnotherName) {
    Open(true);
    // Yes to saving leads to a file dialog, since the file itself may not be written. The bytes of
    // the original are compared to make sure of that.
    AnswerBox(IDYES);
    AnswerFileDialog(ProgramPath("copy.fzs"));
    Command(kCmdClose);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(path + " has been changed.  Save file before closing?"));
    EXPECT_FALSE(hwndActive);
    EXPECT_EQ(ReadWholeFile(path), saved);
    EXPECT_TRUE(FileExists(ProgramPath("copy.fzs")));
}

TEST_F(ChangedDocument, AFailedSaveAsKeepsTheOldName) {
    Open(false);
    SetFileFaultHook([](FileStep step) { return step == FileStep::Write; });
    AnswerFileDialog(ProgramPath("other.fzs"));
    Command(kCmdSaveAs);
    SetFileFaultHook({});
    EXPECT_THAT(TakeBoxes(), SizeIs(1));
    EXPECT_EQ(GetWindowText(hwndActive), path);
    EXPECT_TRUE(HasFlag(SheetFlag::Changed));

    // With the hook removed, a plain Save needs no file dialog and writes to the old path. That
    // the bytes change shows which name the document kept.
    Command(kCmdSave);
    EXPECT_NE(ReadWholeFile(path), saved);
}

// The top window is asked about first, and its unfinished typing counts as a change. It is saved,
// and Cancel for the other one then stops the exit: both windows stay, and the saved one keeps its
// new name and has nothing left to save.
TEST_F(SheetCommands, AnExitThatIsCancelledKeepsWhatWasAlreadySaved) {
    Enter("A1", "1");
    Command(kCmdNew);
    TypeText("still being typed");
    AnswerBox(IDYES);
    AnswerFileDialog(ProgramPath("top.fzs"));
    AnswerBox(IDCANCEL);
    Command(kCmdExit);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Untitled-1 has been changed.  Save file before closing?",
                                            "Untitled-0 has been changed.  Save file before closing?"));
    ASSERT_THAT(SheetWindows(), SizeIs(2));
    EXPECT_EQ(GetWindowText(hwndActive), ProgramPath("top.fzs"));
    EXPECT_FALSE(HasFlag(SheetFlag::Changed) || HasFlag(SheetFlag::Untitled));
}

}  // namespace
