// The edit control, as the formula pane uses it.
#include "platform/controls.h"
#include "tests/platform/recording_window.h"

namespace {

class EditControl : public RecordingWindowTest {
protected:
    EditControl() { SetFocus(edit); }

    int Notifications(int code) const {
        return static_cast<int>(std::ranges::count(Logged({WM_COMMAND}, &MSG::lParam), MAKELONG(edit, code)));
    }

    const HWND edit = AddChild("Edit", {0, 0, 200, 20}, 205, ES_MULTILINE);
};

TEST_F(EditControl, TypingSetsTheModifiedFlagAndSettingTheTextClearsIt) {
    TypeText("12");
    EXPECT_TRUE(EditGetModify(edit));
    SetWindowText(edit, "3");
    EXPECT_FALSE(EditGetModify(edit));
    EXPECT_FALSE(EditCanUndo(edit));
    EXPECT_EQ(Notifications(EN_UPDATE), 3);
}

TEST_F(EditControl, TheSelectionOutlastsTheFocusAndIsReplacedByAForwardedCharacter) {
    SetWindowText(edit, "old");
    EditSetSel(edit, 0, kEndOfText);
    SetFocus(top);
    PumpMessages();
    SendMessage(edit, WM_CHAR, 'n');
    EXPECT_EQ(GetWindowText(edit), "n");
}

TEST_F(EditControl, UndoTakesBackARunOfTypingAndThenItself) {
    SetWindowText(edit, "=");
    PressKey(VK_END);
    TypeText("A1+2");
    EditUndo(edit);
    EXPECT_EQ(GetWindowText(edit), "=");
    EditUndo(edit);
    EXPECT_EQ(GetWindowText(edit), "=A1+2");
}

TEST_F(EditControl, TheLimitHoldsForTypingOnly) {
    EditLimitText(edit, 3);
    TypeText("abcd");
    EXPECT_EQ(GetWindowText(edit), "abc");
    EXPECT_EQ(Notifications(EN_MAXTEXT), 1);
    SetWindowText(edit, "longer");
    EXPECT_EQ(GetWindowText(edit), "longer");
}

TEST_F(EditControl, PositionsCountBytesAndALineBreakIsTwo) {
    SetWindowText(edit, "\x80\r\nb");
    PressKey(VK_RIGHT);
    PressKey(VK_RIGHT, kShift);
    EXPECT_EQ(EditGetSel(edit), (EditSelection{1, 3}));
    PressKey(VK_BACK);
    EXPECT_EQ(GetWindowText(edit),
              "\x80"
              "b");
}

TEST_F(EditControl, WrappedLinesAreCountedAtOnce) {
    EXPECT_EQ(EditGetLineCount(edit), 1);
    SetWindowText(edit, "a\r\nb");
    EXPECT_EQ(EditGetLineCount(edit), 2);
    SetWindowText(edit, std::string(100, '0'));
    EXPECT_GE(EditGetLineCount(edit), 3);
}

TEST_F(EditControl, CutTextCanBePasted) {
    TypeText("ab");
    PressKey(VK_LEFT, kShift);
    SendMessage(edit, WM_CUT);
    PressKey(VK_HOME);
    SendMessage(edit, WM_PASTE);
    EXPECT_EQ(GetWindowText(edit), "ba");
}

}  // namespace
