/*
 * Sets the progress counters SCur and SMax by hand and counts the coloured pixels of the bar, then
 * checks when Cancel is noted. Each test destroys the status window it showed.
 */
#include "ui/frame/progress_dialog.h"

#include "platform/window.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"
#include "tests/support/window_pixels.h"

namespace {

using ProgressDialog = ProgramTest;

TEST_F(ProgressDialog, TheBarIsFilledInProportionWhateverTheSize) {
    // The fill is 10 pixels high, within a bevel 2 pixels wide.
    const auto faceOf = [](int width) { return (width - 4) * 6; };
    // Half of 100 fills 150 pixels, with a face of (150 - 4) * 6 = 876. A current value above the
    // maximum counts as full, and a maximum of 0 gives an empty bar.
    const struct {
        std::int64_t current, maximum;
        int face;
    } cases[] = {{0, 100, 0},
                 {50, 100, faceOf(150)},
                 {8'000'000, 8'000'000, faceOf(300)},
                 {9, 3, faceOf(300)},
                 {5, 0, 0}};
    ASSERT_TRUE(ShowStatus(hwndFrame, "Reading", true));
    for (const auto& [current, maximum, face] : cases) {
        SCur = current;
        SMax = maximum;
        RepaintStatus();
        EXPECT_EQ(CountPixels(StsWnd, GetClientRect(StsWnd), RGB(0, 191, 191)), face) << current;
    }
    DestroyWindow(StsWnd);
    EXPECT_FALSE(StsWnd);
}

TEST_F(ProgressDialog, CancelIsNotedAndLeavesTheDialogOpen) {
    ShowStatus(hwndFrame, "Reading", true);
    ClickButton(StsWnd, IDCANCEL);
    EXPECT_TRUE(SCancel);
    DestroyWindow(StsWnd);
    // Shown with false, the dialog ignores Cancel, and the true left by the first window is gone
    // too.
    ShowStatus(hwndFrame, "Reading", false);
    SendMessage(StsWnd, WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(SCancel);
    DestroyWindow(StsWnd);
}

}  // namespace
