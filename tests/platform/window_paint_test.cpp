// The retained pixels of a window and its update region.
#include "platform/gdi.h"
#include "platform/paint.h"
#include "tests/platform/recording_window.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

class WindowPaint : public RecordingWindowTest {
protected:
    void Blacken(const RECT& area) const { FillRect(WindowDC(top), area, GetStockObject(BLACK_BRUSH)); }
    int BlackPixels() const { return CountPixels(top, GetClientRect(top), kBlack); }
};

TEST_F(WindowPaint, DrawingOutsidePaintStaysUntilItIsErased) {
    Blacken({10, 10, 20, 20});
    // Invalidated without erasing, so the paint cycle must leave the 10 by 10 square, 100 pixels,
    // as it is.
    InvalidateWindow(top, false);
    PumpMessages();
    EXPECT_EQ(BlackPixels(), 100);

    // Erases everything left of x = 15, which is half of the square: 5 by 10 pixels remain.
    InvalidateRect(top, {0, 0, 15, 300}, true);
    UpdateWindow(top);
    EXPECT_EQ(BlackPixels(), 50);
}

TEST_F(WindowPaint, PaintIsClippedToTheUpdateRegionAndNotItsBounds) {
    handler = [&](const MSG& msg) {
        // Inverts the whole client area, so the black pixels that result show exactly what the
        // clip let through.
        if (msg.message == WM_PAINT) InvertRect(PaintDC(top), GetClientRect(top));
    };
    InvalidateRect(top, {0, 0, 4, 4}, false);
    InvalidateRect(top, {50, 50, 53, 53}, false);
    UpdateWindow(top);
    // Nothing is left to update. A second paint would invert the same pixels back to white.
    UpdateWindow(top);
    EXPECT_EQ(BlackPixels(), 16 + 9);
}

TEST_F(WindowPaint, ScrollingMovesThePixelsAndWhatIsStillToBePainted) {
    Blacken({0, 100, 10, 110});
    InvalidateRect(top, {0, 100, 5, 110}, true);
    // The square moves from y = 100 to y = 70, and its invalid left half moves with it. The update
    // then erases x = 0 to 4 at the new place, which leaves 50 pixels.
    EXPECT_EQ(ScrollWindowEx(top, 0, -30, {0, 20, 400, 300}), (RECT{0, 270, 400, 300}));
    UpdateWindow(top);
    EXPECT_EQ(BlackPixels(), 50);
    EXPECT_EQ(WindowPixel(top, {4, 70}), kWhite);
    EXPECT_EQ(WindowPixel(top, {5, 70}), kBlack);
}

TEST_F(WindowPaint, AMovedWindowLearnsItsClientSizeAtOnce) {
    const HWND child = AddChild(kClass, {0, 0, 10, 10}, 0, WS_BORDER);
    log.clear();
    MoveWindow(child, {5, 5, 105, 55});
    // 100 by 50, less a border of one pixel on each side. No messages are pumped, so WM_SIZE must
    // come from within MoveWindow.
    EXPECT_THAT(Logged({WM_SIZE}, &MSG::lParam), testing::ElementsAre(MAKELONG(98, 48)));
}

}  // namespace
