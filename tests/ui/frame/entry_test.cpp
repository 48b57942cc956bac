// Typing in the formula pane, and the panel beside it.
#include <gmock/gmock.h>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rect.h"
#include "resources/ids/frame.h"
#include "tests/support/canvas.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"
#include "ui/frame/frame.h"
#include "ui/frame/program.h"

namespace {

using EntryPanel = ProgramTest;

// Types into the formula pane and follows an entry from its first key to Enter, Escape or the
// buttons, watching the pane, the cell, the current address and the focus. While an entry is open,
// commands such as New are off and the commit button is on; a commit or cancel turns that round.
// Beeps are counted and reset by TakeBeeps, so a test that counts them may first have to drop
// earlier ones. The last test draws the panel's buttons on a canvas of its own and compares
// pixels.
std::string PaneText() {
    return GetWindowText(hCellTextEdit);
}

TEST_F(EntryPanel, EnterCommitsInPlaceAndEscapeRestores) {
    TypeText("12\n");
    EXPECT_EQ(LBStr, "A1");
    TypeText("34");
    EXPECT_TRUE(IsWindowEnabled(hwndRtnB));
    // A new document must not be opened while an entry is unfinished.
    EXPECT_FALSE(IsCommandEnabled(kCmdNew));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(PaneText(), "12");
    EXPECT_EQ(Shown("A1"), "12");
    EXPECT_EQ(GetFocus(), hwndActive);
    EXPECT_FALSE(IsWindowEnabled(hwndRtnB));
    EXPECT_TRUE(IsCommandEnabled(kCmdNew));
}

TEST_F(EntryPanel, TheButtonsCommitAndCancelToo) {
    TypeText("12");
    ClickButton(hwndUStatus, kCmdCommitEntry);
    TypeText("34");
    ClickButton(hwndUStatus, kCmdCancelEntry);
    EXPECT_EQ(Shown("A1"), "12");
    EXPECT_EQ(PaneText(), "12");
}

TEST_F(EntryPanel, ASecondCommitAndTypingOnlyBeepWhileTheFirstIsUnderWay) {
    TypeText("5");
    // Sent straight to the panel, so that the second commit and the key arrive before the first
    // commit is finished. Each of those two beeps and changes nothing.
    SendMessage(hwndUStatus, WM_COMMAND, kCmdCommitEntry);
    SendMessage(hwndUStatus, WM_COMMAND, kCmdCommitEntry);
    SendMessage(hwndActive, WM_CHAR, '6');
    EXPECT_EQ(TakeBeeps(), 2);
    EXPECT_EQ(PaneText(), "5");
    TypeText("7\n");
    EXPECT_EQ(Shown("A1"), "7");
}

// The first commit gives the sheet the focus, where a second Enter would move the current cell on.
TEST_F(EntryPanel, TwoQuickEntersCommitOnceAndBeepOnce) {
    // With several cells selected, Enter moves on within them. A second commit would show as A3
    // instead of A2.
    Select("A1:A4");
    TakeBeeps();
    TypeText("7\n\n");
    EXPECT_EQ(Shown("A1"), "7");
    EXPECT_EQ(LBStr, "A2");
    EXPECT_EQ(TakeBeeps(), 1);
    TypeText("8\n");
    EXPECT_EQ(Shown("A2"), "8");
    PressKey(VK_RETURN);
    EXPECT_EQ(LBStr, "A4") << "an Enter of its own still moves on";
    EXPECT_EQ(TakeBeeps(), 0);
}

TEST_F(EntryPanel, ACommitWithoutACurrentCellMovesNothing) {
    Command(kCmdSelectAll);
    TypeText("5\n");
    // With the whole sheet selected there is no current cell, and a commit must not make one.
    EXPECT_EQ(ActiveSheet()->Hot, kNoCell);
    EXPECT_EQ(LBStr, "8R x 8C");
}

TEST_F(EntryPanel, AnEntryIsStillStoredAfterItsTypingWasUndone) {
    TypeText("123");
    // Marks the "3", which Delete then removes as a step that Undo can take back.
    EditSetSel(hCellTextEdit, 2, 3);
    PressKey(VK_DELETE);
    EXPECT_EQ(PaneText(), "12");
    EXPECT_EQ(CommandTitle(kCmdUndo), "&Undo Typing\tCtrl+Z");
    PressKey('Z', kCtrl);
    EXPECT_EQ(CommandTitle(kCmdUndo), "&Redo Typing\tCtrl+Z");
    PressKey(VK_RETURN);
    // Undoing the deletion restores 123 but must not mark the entry as unchanged, or Enter would
    // store nothing.
    EXPECT_EQ(Shown("A1"), "123");
}

TEST_F(EntryPanel, TheEditCommandsActOnThePaneWhileItHasTheFocus) {
    TypeText("abc");
    EditSetSel(hCellTextEdit, 0, 0);
    PressKey(VK_DELETE);
    Command(kCmdSelectAll);
    // Cuts the "bc" that is left. Ctrl+V and Shift+Insert then each paste it once.
    PressKey('X', kCtrl);
    PressKey('V', kCtrl);
    PressKey(VK_INSERT, kShift);
    EXPECT_EQ(PaneText(), "bcbc");
    EXPECT_EQ(CellAt("A1"), nullptr);
}

TEST_F(EntryPanel, AControlClickInThePaneIsNotTakenForTab) {
    // MK_LBUTTON and MK_CONTROL together are 9, the same number as VK_TAB, so a check of wParam
    // without the message type would take this click for a Tab key.
    MSG click{hCellTextEdit, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL,
              MAKELONG(CellCentre("C3").x, CellCentre("C3").y)};
    DoQKMessage(&click);
    EXPECT_EQ(ActiveSheet()->Hot, At("A1"));
}

TEST_F(EntryPanel, ThePaneGrowsWithItsTextUpToALimit) {
    const RECT oneLine = GetChildRect(hwndCEdit);
    TypeText(std::string(513, 'w'));
    // The pane holds 512 characters, and the one beyond them beeps.
    EXPECT_EQ(PaneText().size(), 512u);
    EXPECT_EQ(TakeBeeps(), 1);
    EXPECT_GE(RectHeight(GetChildRect(hwndCEdit)), RectHeight(oneLine) + 3 * lnht);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(GetChildRect(hwndCEdit), oneLine);
}

TEST_F(EntryPanel, EverythingIsHarmlessWithoutADocument) {
    Command(kCmdCloseAll);
    // Sent directly, so that each command in the range runs whether or not its button is enabled.
    for (int id = kCmdFuzzyButton; id <= kCmdClipboardButton; ++id) SendMessage(hwndUStatus, WM_COMMAND, id);
    TakeBeeps();
    SetFocus(hCellTextEdit);
    TypeText("x\t\n");
    EXPECT_EQ(PaneText(), "");
    EXPECT_EQ(TakeBeeps(), 2);
}

std::vector<std::string> DrawnButton(int id, UINT state) {
    const Canvas canvas(28, 24);
    DRAWITEMSTRUCT item{id, state, canvas, {0, 0, 28, 24}};
    // SendMessage returns only after the drawing is done, so the item and the canvas can be
    // locals.
    SendMessage(hwndUStatus, WM_DRAWITEM, id, PointerParam(&item));
    return canvas.Rows();
}

// The first black pixel inside the border.
std::optional<POINT> TopOfPicture(const std::vector<std::string>& rows) {
    for (size_t y = 1; y + 1 < rows.size(); ++y) {
        if (const size_t x = rows[y].find('#', 1); x + 1 < rows[y].size()) return POINT{int(x), int(y)};
    }
    return std::nullopt;
}

TEST_F(EntryPanel, APictureSinksWhenPressedAndFadesWhenDisabled) {
    const POINT raised = TopOfPicture(DrawnButton(kCmdCommitEntry, 0)).value();
    // A pressed picture moves two pixels right and two down.
    EXPECT_EQ(TopOfPicture(DrawnButton(kCmdCommitEntry, ODS_SELECTED)), (POINT{raised.x + 2, raised.y + 2}));
    // A disabled picture has no black pixel left inside the border.
    EXPECT_EQ(TopOfPicture(DrawnButton(kCmdCommitEntry, ODS_DISABLED)), std::nullopt);
    // The pane's own id is no button, so a request to draw it leaves the canvas blank.
    EXPECT_THAT(DrawnButton(kIdCellEdit, 0), testing::Each(std::string(28, '.')));
}

}  // namespace
