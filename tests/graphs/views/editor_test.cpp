// The fuzzy-number editor. On the number 90, 100, 110 its points lie at (70, 120), (175, 20) and (279, 120).
#include "tests/graphs/views/fuzzy_cell_test.h"
#include "tests/support/window_pixels.h"
#include "ui/host.h"

using testing::ElementsAre;

namespace {

// The 20 units from 90 to 110 cover 209 pixels, about 10.45 to the unit, and a belief of 1 is 100
// pixels high. The mouse positions below are worked out from this scale.
constexpr POINT kFirst{70, 120};
constexpr POINT kPeak{175, 20};
const Points kStart = Triangle(90, 100, 110);

class Editor : public FuzzyCellTest {
protected:
    // The script is registered before the command because the dialog is modal: Command does not
    // return until the script has closed it. Return accepts the edit, so the result shows what was
    // stored in the cell.
    static Points After(const std::function<void(HWND)>& actions, const Points& start = kStart) {
        PutFuzzy("A1", start);
        ExpectDialog([&](HWND editor) {
            actions(editor);
            PressKey(VK_RETURN);
        });
        Command(kCmdEditFuzzy);
        return PointsAt("A1");
    }

    static void SelectPoint(int index) {
        // The first key press selects point 0, so reaching an index takes one press more than the
        // index. This counts on nothing being selected yet.
        for (int i = 0; i <= index; ++i) PressKey(VK_RIGHT);
    }
};

TEST_F(Editor, DraggingMovesAPointWithinItsBounds) {
    // A press 3 pixels off the peak in both directions still catches it, one 4 pixels off does
    // not. Moving to (200, 70) means 25 pixels to the right, about 2.4 units, at belief 0.5. The
    // peak stops just short of its neighbour at 110 and at belief 1, and an end point stays at
    // belief 0 however high the mouse goes.
    const struct {
        POINT from, to;
        Points result;
    } cases[] = {
        {{178, 23}, {200, 70}, {{90, 0}, {102.4, 0.5}, {110, 0}}},
        {{179, 20}, {200, 70}, kStart},
        {kPeak, kPeak, kStart},
        {kPeak, {500, -40}, Triangle(90, 109.888, 110)},
        {kFirst, {-1, 60}, Triangle(83.104, 100, 110)},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(After([&](HWND editor) { Drag(editor, c.from, c.to); }), PointsNear(c.result)) << c.to.x;
    }
}

TEST_F(Editor, ALostCaptureEndsTheDragWithoutATrace) {
    const auto interrupt = [](HWND editor) {
        MouseDown(editor, kPeak);
        // Taken after the press, so that any mark on the selected point belongs to both pictures.
        // The button release after the cancel must not finish the drag.
        const std::vector<COLORREF> before = WindowPixels(editor);
        MouseMove(editor, {200, 70});
        EXPECT_NE(WindowPixels(editor), before);
        SendMessage(editor, WM_CANCELMODE);
        MouseUp(editor, {200, 70});
        EXPECT_EQ(WindowPixels(editor), before);
    };
    EXPECT_EQ(After(interrupt), kStart);
}

TEST_F(Editor, ADoubleClickOnTheCurveInsertsAPoint) {
    EXPECT_THAT(After([](HWND editor) {
                    DoubleClick(editor, {225, 70});
                }),
                PointsNear({{90, 0}, {100, 1}, {104.8, 0.5}, {110, 0}}));
    // At x 225 the curve runs near y 68. The click at y 70 above counts as on it; this one, 28
    // pixels higher, does not.
    EXPECT_EQ(After([](HWND editor) { DoubleClick(editor, {225, 40}); }), kStart);
    EXPECT_EQ(After(
                  [](HWND editor) {
                      // The left edge is vertical here, with two points at 90. The new point goes
                      // between them at the same value, so equal neighbouring values are allowed.
                      DoubleClick(editor, {72, 70});
                  },
                  Triangle(90, 90, 110)),
              (Points{{90, 0}, {90, 0.5}, {90, 1}, {110, 0}}));
}

TEST_F(Editor, KeysInsertAndDeletePoints) {
    const Points result = After([](HWND) {
        SelectPoint(0);
        PressKey(VK_DELETE);
        PressKey(VK_RIGHT);
        PressKey(VK_DELETE);
        PressKey('I', kCtrl);
        PressKey(VK_LEFT);
        PressKey(VK_DELETE);
        PressKey(VK_LEFT);
        PressKey('I', kCtrl);
    });
    EXPECT_EQ(result, (Points{{90, 0}, {105, 0.5}, {110, 0}}));
    EXPECT_THAT(TakeBoxTexts(),
                ElementsAre("End points may not be deleted", "Three points must be retained"));
}

TEST_F(Editor, ThePointDialogChecksItsFieldsAndKeepsAnUntouchedValue) {
    const auto typeBelief = [](HWND) {
        SelectPoint(1);
        ExpectDialog([](HWND dialog) {
            for (const char* belief : {"0.5 ", "1.1", "nan", ""}) {
                FillField(dialog, kPointBeliefEdit, belief);
                ExpectRefusal(dialog, IDOK, "Invalid Belief Specified");
            }
            FillField(dialog, kPointBeliefEdit, "0.5");
            ClickButton(dialog, IDOK);
        });
        PressKey('E', kCtrl);
        // Without Ctrl the letter must not insert a point; the result still has three.
        PressKey('I');
    };
    // The value field was left alone, so 1234567 must survive exactly. Read back from six digits
    // of text it would become 1234570.
    EXPECT_EQ(After(typeBelief, Triangle(0, 1234567, 2e6)), (Points{{0, 0}, {1234567, 0.5}, {2e6, 0}}));

    const auto typeEndPoint = [](HWND editor) {
        ExpectDialog([](HWND dialog) {
            // 101 lies beyond the next point at 100 and is refused, while 100 itself is accepted:
            // a point may share its neighbour's value but not pass it.
            FillField(dialog, kPointValueEdit, "101");
            ExpectRefusal(dialog, IDOK, "Invalid Value Specified");
            FillField(dialog, kPointValueEdit, "100");
            FillField(dialog, kPointBeliefEdit, "0.2");
            ExpectRefusal(dialog, IDOK, "Endpoints Must Have Belief Of Zero");
            FillField(dialog, kPointBeliefEdit, "0");
            ClickButton(dialog, IDOK);
        });
        Click(editor, kFirst, kShift);
    };
    EXPECT_EQ(After(typeEndPoint), Triangle(100, 100, 110));
}

TEST_F(Editor, EveryOtherEndingCancels) {
    // Return alone would accept the edit, but after a Tab it cancels.
    const std::function<void(HWND)> endings[] = {
        [](HWND) { TypeText("\t\n"); },
        [](HWND) { PressKey(VK_ESCAPE); },
        [](HWND editor) { ClickButton(editor, IDCANCEL); },
        ClickCloseBox,
    };
    PutFuzzy("A1", kStart);
    for (const auto& ending : endings) {
        ExpectDialog([&](HWND editor) {
            EXPECT_FALSE(IsWindowEnabled(hwndFrame));
            // Makes a real change first, so that an ending which stored it would be noticed.
            Drag(editor, kPeak, {200, 70});
            ending(editor);
        });
        Command(kCmdEditFuzzy);
        EXPECT_EQ(PointsAt("A1"), kStart);
        EXPECT_TRUE(IsWindowEnabled(hwndFrame));
    }
}

TEST_F(Editor, AQuitCancelsTheEditAndIsPassedOn) {
    PutFuzzy("A1", kStart);
    ExpectDialog([](HWND) { PostQuitMessage(7); });
    // Called directly to see its result. The dialog's loop takes the quit message, so it has to be
    // posted again for the outer loop below to end with the same code 7.
    EXPECT_FALSE(GetFzNum(hwndActive, ActiveSheet(), 0, 0));
    MSG msg;
    while (GetMessage(msg)) DispatchMessage(msg);
    EXPECT_EQ(msg.wParam, 7);
}

TEST_F(Editor, AFormulaIsOnlyExaminedAndATextNotAtAll) {
    Enter("A1", "=FzTriangle(90,100,110)");
    ExpectDialog([](HWND editor) {
        EXPECT_EQ(GetWindowText(editor), "Examine Fuzzy Result");
        EXPECT_FALSE(GetDlgItem(editor, IDOK));
        // Selects the peak before the picture is taken, so that the selection mark does not count
        // as a change made by the drag or the keys.
        Click(editor, kPeak);
        const std::vector<COLORREF> before = WindowPixels(editor);
        Drag(editor, kPeak, {200, 70});
        PressKey('I', kCtrl);
        PressKey(VK_DELETE);
        EXPECT_EQ(WindowPixels(editor), before);
        ClickButton(editor, IDCANCEL);
    });
    Command(kCmdEditFuzzy);
    EXPECT_EQ(CellAt("A1")->dType, CellType::FormulaFuzzy);

    Enter("A1", "text");
    // No dialog is scripted here, since none may open; a single beep is the whole answer.
    Command(kCmdEditFuzzy);
    EXPECT_EQ(TakeBeeps(), 1);
}

}  // namespace
