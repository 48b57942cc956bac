// The order of messages, timers, the focus and the mouse.
#include "platform/paint.h"
#include "tests/platform/recording_window.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MessageQueue = RecordingWindowTest;

constexpr int kTimer = 21;

TEST_F(MessageQueue, HandsOutPostedMessagesThenInputThenPaintsThenTimers) {
    SetTimer(top, kTimer, 10);
    handler = [&](const MSG& msg) {
        if (msg.message != WM_TIMER) return;
        KillTimer(top, kTimer);
        InvalidateWindow(top, true);
        PostMessage(top, WM_COMMAND);
        TypeText("a");
    };
    AdvanceClock(100);
    EXPECT_THAT(Logged({WM_TIMER, WM_COMMAND, WM_KEYDOWN, WM_CHAR, WM_PAINT}, &MSG::message),
                ElementsAre(WM_TIMER, WM_COMMAND, WM_KEYDOWN, WM_CHAR, WM_PAINT));
}

TEST_F(MessageQueue, AKeyFindsItsWindowWhenItIsTaken) {
    const HWND other = AddChild(kClass, {0, 0, 10, 10});
    handler = [&](const MSG& msg) {
        if (msg.message == WM_CHAR) PostMessage(top, WM_COMMAND);
        if (msg.message == WM_COMMAND) SetFocus(GetFocus() == top ? other : top);
    };
    TypeText("aB\xE9");
    EXPECT_THAT(Logged({WM_CHAR}, &MSG::hwnd), ElementsAre(top, other, top));
    EXPECT_THAT(Logged({WM_CHAR}, &MSG::wParam), ElementsAre('a', 'B', 0xE9));
}

TEST_F(MessageQueue, QuitOutlastsAPeekAndAModalLoop) {
    PostQuitMessage(7);
    MSG msg;
    ASSERT_TRUE(PeekMessage(msg, PM_NOREMOVE));
    EXPECT_EQ(MessageBox(top, "Still here", "", MB_OK), IDOK);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Still here"));
    EXPECT_FALSE(GetMessage(msg));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(MessageQueue, TimersTickAtTheirRateAndEndWithTheirWindow) {
    const HWND child = AddChild(kClass, {0, 0, 10, 10});
    SetTimer(child, kTimer, 250);
    AdvanceClock(1100);
    DestroyWindow(child);
    AdvanceClock(1000);
    EXPECT_THAT(Logged({WM_TIMER}, &MSG::wParam), ElementsAre(kTimer, kTimer, kTimer, kTimer));
}

TEST_F(MessageQueue, OnlyASystemModalBoxHoldsMessagesBack) {
    PostMessage(top, WM_COMMAND);
    MessageBox(top, "Held", "", MB_SYSTEMMODAL);
    EXPECT_THAT(Logged({WM_COMMAND}, &MSG::hwnd), IsEmpty());
    MessageBox(top, "Running", "", MB_OK);
    EXPECT_THAT(Logged({WM_COMMAND}, &MSG::hwnd), ElementsAre(top));
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Held", "Running"));
}

TEST_F(MessageQueue, ADoubleClickIsDownUpDoubleUp) {
    DoubleClick(top, {5, 6});
    EXPECT_THAT(Logged({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}, &MSG::message),
                ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
}

TEST_F(MessageQueue, TheCaptureGetsPointsOutsideItsWindowUntilABoxOpens) {
    const HWND child = AddChild(kClass, {100, 100, 150, 150});
    SetCapture(child);
    MouseMove(top, {10, 20});
    EXPECT_THAT(Logged({WM_MOUSEMOVE}, &MSG::lParam), ElementsAre(MAKELONG(-90, -80)));

    MessageBox(top, "Stop", "", MB_OK);
    TakeBoxes();
    EXPECT_THAT(Logged({WM_CANCELMODE}, &MSG::hwnd), ElementsAre(child));
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(MessageQueue, ADisabledWindowTakesNoInputButItsPopupDoes) {
    EnableWindow(top, false);
    const HWND popup = CreateWindow({kClass, "", WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 99, 99}, top});
    Click(top, {1, 1});
    ClickCloseBox(top);
    Click(popup, {1, 1});
    TypeText("x");
    EXPECT_THAT(Logged({WM_LBUTTONDOWN, WM_CHAR, WM_CLOSE}, &MSG::hwnd), ElementsAre(popup, popup));

    EnableWindow(top, true);
    DestroyWindow(popup);
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(MessageQueue, ADeadHandleFailsQuietly) {
    const HWND dead = AddChild(kClass, {0, 0, 10, 10});
    PostMessage(dead, WM_COMMAND);
    DestroyWindow(dead);
    log.clear();

    SetFocus(dead);
    SetCapture(dead);
    SetWindowText(dead, "gone");
    MoveWindow(dead, {0, 0, 5, 5});
    InvalidateWindow(dead, true);
    DestroyWindow(dead);
    SendMessage(dead, WM_COMMAND);
    EXPECT_FALSE(SetTimer(dead, kTimer, 1));
    AdvanceClock(10);

    EXPECT_THAT(Logged({WM_COMMAND, WM_TIMER, WM_DESTROY}, &MSG::message), IsEmpty());
    EXPECT_EQ(GetFocus(), top);
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(GetWindowText(dead), "");
}

}  // namespace
