// The swatches and their pickers, and the library's boxes.
#include <gmock/gmock.h>

#include "fuzzy/controls/colctrl.h"
#include "fuzzy/controls/fuzinit.h"
#include "fuzzy/controls/misc.h"
#include "fuzzy/gmem.h"
#include "platform/dialog.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/resource.h"
#include "resources/ids/swatches.h"
#include "tests/support/layer_test.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// Drives the colour, pen and fill swatches with messages and simulated input, then checks stored
// values, painted pixels and change notices. The fixture opens a host dialog with one frame, where
// the swatch tests put a control under the id kSwatch, and the host's procedure counts notices in
// changes. Answers to a picker are queued before the click or key that opens it.
constexpr int kFrame = 10;
constexpr int kSwatch = 11;
constexpr int kDashCell = 121;
constexpr int kSparsestCell = 380;
constexpr POINT kMiddle{12, 12};
constexpr COLORREF kRed = RGB(255, 0, 0);

class Swatches : public LayerTest {
protected:
    Swatches() {
        InitQuenlide();
        InitColCtrl();
        AddResources(
            {.dialogs = {{"SWATCH_HOST", "", 60, 40, {{ControlKind::Frame, kFrame, "", {10, 10, 20, 20}}}}}});
        // The host keeps the address of changes as its state, so the window must not outlive the
        // fixture.
        host = CreateDialogParam("SWATCH_HOST", {}, CountChanges, PointerParam(&changes));
    }

    ~Swatches() override {
        // The window goes first, so that the swatch is gone before the libraries behind it close,
        // in the reverse order of their start.
        DestroyWindow(host);
        KillColCtrl();
        CloseQuenlide();
    }

    static bool CountChanges(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
        // A notice carries the bare control id in wParam, and 200 in the high word of lParam over
        // a low word of 0.
        if (message == WM_COMMAND && wParam == kSwatch && lParam == MAKELONG(0, 200))
            ++DialogState<int>(hDlg);
        return false;
    }

    LRESULT Send(WPARAM command, LPARAM value = 0) const {
        const LRESULT result = SendDlgItemMessage(host, kSwatch, WM_COMMAND, command, value);
        // Work still queued, such as painting, runs before the caller reads pixels or the change
        // count.
        PumpMessages();
        return result;
    }

    HWND host;
    int changes = 0;
};

TEST_F(Swatches, AMixedSwatchHidesItsValueButKeepsIt) {
    const HWND swatch = NewColCtrl(host, kFrame, kSwatch, kRed);
    Send(kSwatchMixed);
    EXPECT_EQ(CountPixels(swatch, GetClientRect(swatch), kRed), 0);
    EXPECT_EQ(Send(kSwatchGet), kRed);
    Send(kSwatchSet, RGB(0, 0, 255));
    EXPECT_EQ(WindowPixel(swatch, kMiddle), RGB(0, 0, 255));
    // Neither the mixed state nor a value set by message counts as a change made by the user.
    EXPECT_EQ(changes, 0);
}

TEST_F(Swatches, OnlyAConfirmedColourNotifies) {
    const HWND swatch = NewColCtrl(host, kFrame, kSwatch, kRed);
    AnswerColourDialog(std::nullopt);
    DoubleClick(swatch, kMiddle);
    EXPECT_EQ(changes, 0);
    AnswerColourDialog(RGB(1, 2, 3));
    SetFocus(swatch);
    PressKey(VK_SPACE);
    EXPECT_EQ(changes, 1);
    // RGB puts red in the lowest byte, so 1, 2, 3 reads back as 0x030201.
    EXPECT_EQ(Send(kSwatchGet), 0x030201);
}

TEST_F(Swatches, OnlyASolidPenHasAWidth) {
    const HWND swatch = NewPenCtrl(host, kFrame, kSwatch, PS_SOLID, 3);
    ExpectDialog([](HWND picker) {
        EXPECT_EQ(GetDlgItemText(picker, kPenWidthEdit), "3");
        // Each refusal leaves the picker open, since the next width goes into the same field.
        // 40000 is a number, but beyond the 32767 of a signed 16-bit word.
        for (const char* width : {"40000", "-1", "x"}) {
            FillField(picker, kPenWidthEdit, width);
            ClickButton(picker, IDOK);
            EXPECT_THAT(TakeBoxTexts(), ElementsAre("Invalid Pen Width Specified"));
        }
        Click(GetDlgItem(picker, kDashCell), kMiddle);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(picker, kPenWidthEdit)));
        ClickButton(picker, IDOK);
    });
    DoubleClick(swatch, kMiddle);
    EXPECT_EQ(changes, 1);
    // The style is in the low word and the width in the high word; choosing the dash dropped the
    // width of 3 to 0.
    EXPECT_EQ(Send(kSwatchGet), MAKELONG(PS_DASH, 0));
}

TEST_F(Swatches, FillStylesAreSignedAndAnUnknownOneSelectsNoCell) {
    const HWND swatch = NewBshCtrl(host, kFrame, kSwatch, 77);
    // Confirms without choosing a cell, so the unknown style 77 comes back as -1.
    AnswerDialog(IDOK);
    DoubleClick(swatch, kMiddle);
    EXPECT_EQ(Send(kSwatchGet), -1);
    ExpectDialog([](HWND picker) {
        Click(GetDlgItem(picker, kSparsestCell), kMiddle);
        ClickButton(picker, IDOK);
    });
    DoubleClick(swatch, kMiddle);
    EXPECT_EQ(Send(kSwatchGet), -5);
}

TEST_F(Swatches, PatternsHaveTheirDensities) {
    const HWND swatch = NewBshCtrl(host, kFrame, kSwatch, kFillSolid);
    const std::pair<int, int> blackOf64[] = {{-1, 64}, {-2, 32}, {-3, 16}, {-4, 8},
                                             {-5, 4},  {-6, 12}, {-7, 64}};
    for (const auto& [style, black] : blackOf64) {
        // MAKELONG keeps 16 bits of the style, so -2 travels as 0xFFFE and the swatch has to read
        // it as signed.
        Send(kSwatchSet, MAKELONG(style, 0));
        EXPECT_EQ(CountPixels(swatch, {8, 8, 16, 16}, RGB(0, 0, 0)), black) << style;
    }
}

TEST_F(Swatches, TheMemoryManagerReachesTheUser) {
    InitGMem("Tarvenix", false, nullptr, false);
    // A request for 0 bytes gets the oversize message too. No recorder is installed here, so the
    // alert arrives as a message box.
    EXPECT_EQ(ChkAlloc(0, ""), nullptr);
    KillGMem();
    EXPECT_THAT(TakeBoxes(), ElementsAre(FieldsAre("Oversize Memory Allocation Request",
                                                   "Tarvenix - Windows System Error", MB_ICONHAND)));
}

}  // namespace
