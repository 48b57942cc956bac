/*
 * Drives the graph dialogs as a user would and checks what they store in the graph. Each test
 * opens a dialog by command or through a button of the object dialog, fills fields and presses
 * buttons in a callback, and reads the graph once the dialog has closed. Dialogs opened from
 * within another need their callback set up before the click, since that click returns only when
 * the inner dialog is gone. Together the tests settle when typed values take effect, which ones
 * are refused, and what Cancel and Undo leave behind.
 */
#include "fuzzy/controls/colctrl.h"
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/host.h"
#include "platform/rect.h"
#include "platform/scroll_bar.h"
#include "resources/ids/formats.h"
#include "tests/graphs/graph_test.h"
#include "tests/support/window_pixels.h"

using testing::ElementsAre;

namespace {

// Plots three cells, which gives three lines. Plotting marks the document as changed, so the flag
// is cleared to let a test see what the dialog alone does.
class GraphDialogs : public GraphTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GraphTest::SetUp());
        Plot("A1:A3");
        ActiveDocument().flags.Clear(SheetFlag::Changed);
    }
};

bool IsDocumentChanged() {
    return ActiveDocument().flags.Any(SheetFlag::Changed);
}

TEST_F(GraphDialogs, OkStoresTheSettingsAndUndoTakesThemBack) {
    const int width = Object().width;
    OnObject(kCmdEditObject, [](HWND dialog) {
        // The limits can be typed only once manual limits are on, and the orientation button needs
        // a three-dimensional graph.
        EXPECT_FALSE(IsEnabled(dialog, kGraphMinimum) || IsEnabled(dialog, kGraphOrientation));
        for (const int id : std::vector<int>{kGraphLegend, kGraphManual, kObjectDontPrint})
            ClickButton(dialog, id);
        FillField(dialog, kGraphMinimum, "-2.5");
        FillField(dialog, kGraphMaximum, "1e2");
        FillField(dialog, kObjectInset, "4");
        ClickButton(dialog, IDOK);
    });
    EXPECT_TRUE(Graph().attr.All(GraphAttr::Legend | GraphAttr::ManualLimits | GraphAttr::ValueTicks));
    EXPECT_EQ(Object().attr, GraphicAttr::NotPrinted | GraphicAttr::Border | GraphicAttr::DefaultSize);
    EXPECT_EQ(std::tuple(Graph().MinX, Graph().MaxX, Object().bInset), std::tuple(-2.5, 100, 4));
    EXPECT_GT(Object().width, width) << "it grows to hold the legend";

    Command(kCmdUndo);
    EXPECT_FALSE(Graph().attr.Any(GraphAttr::Legend));
}

TEST_F(GraphDialogs, BadFieldsAreRefusedAndCancelChangesNothing) {
    OnObject(kCmdEditObject, [](HWND dialog) {
        ClickButton(dialog, kGraphThreeD);
        ClickButton(dialog, kGraphManual);
        ExpectRefused(dialog, kObjectWidth, "-1", "Invalid Border Width Specified");
        // One more than a signed 16-bit number can hold.
        ExpectRefused(dialog, kObjectInset, "32768", "Invalid Border Inset Specified");
        for (const char* text : {"", "1.5x", "nan"})
            ExpectRefused(dialog, kGraphMinimum, text, "Invalid Minimum Specified");
        ExpectRefused(dialog, kGraphMaximum, "inf", "Invalid Maximum Specified");
        // A proper number by itself, but refused together with the maximum; the pair is checked
        // after the single fields.
        ExpectRefused(dialog, kGraphMinimum, "5", "Invalid Limits Specified");
        ClickButton(dialog, IDCANCEL);
    });
    // Both boxes were ticked before Cancel, so neither may have reached the graph.
    EXPECT_FALSE(Graph().attr.Any(GraphAttr::ThreeD | GraphAttr::ManualLimits));
    EXPECT_FALSE(IsDocumentChanged());
}

TEST_F(GraphDialogs, UntouchedLimitsKeepAllTheirDigits) {
    Graph().attr.Set(GraphAttr::ManualLimits);
    // With six significant digits both limits would read 1e+06 in their fields, and OK would store
    // them as equal.
    Graph().MinX = 1000001;
    Graph().MaxX = 1000004;
    OnObject(kCmdEditObject, [](HWND dialog) { ClickButton(dialog, IDOK); });
    EXPECT_EQ(std::pair(Graph().MinX, Graph().MaxX), std::pair(1000001.0, 1000004.0));
}

TEST_F(GraphDialogs, PickingATemplateKeepsWhatWasTyped) {
    OnObject(kCmdEditObject, [](HWND dialog) {
        ClickButton(dialog, kGraphLegend);
        ClickButton(dialog, kGraphManual);
        FillField(dialog, kGraphMaximum, "70");
        ExpectDialog([](HWND gallery) {
            ClickButton(gallery, kGalleryPrevious);
            // The double click both picks the template and closes the gallery.
            DoubleClick(GetDlgItem(gallery, kGalleryThumbnail0), {5, 5});
        });
        ClickButton(dialog, kGraphGallery);
        // The picked template is three-dimensional and takes effect in the open dialog at once,
        // while the ticks and the limit typed earlier stay.
        EXPECT_TRUE(IsEnabled(dialog, kGraphOrientation));
        ClickButton(dialog, IDOK);
    });
    EXPECT_TRUE(Graph().attr.All(GraphAttr::ThreeD | GraphAttr::Legend | GraphAttr::ManualLimits));
    EXPECT_EQ(Graph().MaxX, 70);
}

TEST_F(GraphDialogs, HiddenLabelKeepsItsText) {
    SetGraphText(Graph().xLabel, Graph().lxLabel, "Cost");
    BehindButton(kGraphLabels, [](HWND dialog) {
        // The axis title is not shown yet, so its field is off until the box below is ticked.
        EXPECT_FALSE(IsEnabled(dialog, kLabelsTitleText));
        // Each click toggles: the title comes on, the value label and the grade ticks go off.
        // Without ticks there are no grade labels to choose either, which is why 0.5 is absent
        // from the drawing.
        for (const int id : {kLabelsShowTitle, kLabelsShowValue, kLabelsGradeTicks}) ClickButton(dialog, id);
        EXPECT_FALSE(IsEnabled(dialog, kLabelsGradeLabels));
        FillField(dialog, kLabelsTitleText, "Plan");
        AnswerColourDialog(RGB(1, 2, 3));
        DoubleClick(GetDlgItem(dialog, kLabelsWallColour), {3, 3});
        AnswerFontDialog(FontAnswer{"Liberation Serif", 14, true});
        ClickButton(dialog, kLabelsTitleFont);
        ClickButton(dialog, IDOK);
    });
    // The label is gone from the drawing, but its text stays in the graph for when it is shown
    // again.
    EXPECT_STREQ(Graph().xLabel, "Cost");
    EXPECT_THAT(DrawingOf().Texts(),
                testing::AllOf(testing::Contains("Plan"), testing::Not(testing::Contains("Cost")),
                               testing::Not(testing::Contains("0.5"))));
    EXPECT_EQ(Graph().wallCol, RGB(1, 2, 3));
    EXPECT_EQ(Graph().titleFont, 1);
}

TEST_F(GraphDialogs, NumberFormatTakesZeroDecimals) {
    BehindButton(kGraphNumberFormat, [](HWND dialog) {
        ClickButton(dialog, kNumberFixed);
        FillField(dialog, kNumberDecimalsEdit, "0");
        ClickButton(dialog, IDOK);
    });
    EXPECT_TRUE(Graph().numfmt.Any(NumFmt::Fixed));
    // Zero is a proper entry here and must not be taken for an empty field.
    EXPECT_EQ(Graph().numdec, 0);
}

TEST_F(GraphDialogs, AppliedOrientationShowsAtOnceAndOutlivesCancel) {
    Graph().attr.Set(GraphAttr::ThreeD);
    OnObject(kCmdOrientation, [](HWND dialog) {
        EXPECT_EQ(GetDlgItemInt(dialog, kOrientTilt), -30);
        const auto sheetBefore = WindowPixels(hwndActive);
        FillField(dialog, kOrientTilt, "20");
        ClickButton(dialog, kApplyNow);
        EXPECT_NE(WindowPixels(hwndActive), sheetBefore);
        // Typed but not applied, so Escape drops the 50 and keeps the 20.
        FillField(dialog, kOrientTilt, "50");
        PressKey(VK_ESCAPE);
    });
    // The graph stores the tilt with its sign reversed: 20 in the field is -20 in beta, as -30 at
    // the start was 30.
    EXPECT_EQ(Graph().beta, -20);
    EXPECT_TRUE(IsDocumentChanged());
    // Applying marks the document as changed but offers nothing to undo.
    EXPECT_FALSE(IsCommandEnabled(kCmdUndo));
}

TEST_F(GraphDialogs, OrientationFieldsScrollBarsAndPreviewMoveTogether) {
    Graph().attr.Set(GraphAttr::ThreeD);
    OnObject(kCmdOrientation, [](HWND dialog) {
        const HWND tilt = GetDlgItem(dialog, kOrientTiltBar), preview = GetDlgItem(dialog, kOrientPreview);
        const auto firstPicture = WindowPixels(preview);
        // From -30 a page up gives -40 and a line down -39. Thumb tracking moves nothing, the
        // bottom is 90, and a page down from there stays at 90. Only releasing the thumb takes the
        // position from the message.
        const std::pair<WPARAM, int> steps[] = {{SB_PAGEUP, -40}, {SB_LINEDOWN, -39}, {SB_THUMBTRACK, -39},
                                                {SB_BOTTOM, 90},  {SB_PAGEDOWN, 90},  {SB_THUMBPOSITION, -7}};
        for (const auto& [code, position] : steps) {
            // The position travels in the low word and the control in the high word. The position
            // must be read as signed 16 bits, or -7 would arrive as 65529.
            SendMessage(dialog, WM_HSCROLL, code, MAKELONG(-7, tilt));
            EXPECT_EQ(GetDlgItemInt(dialog, kOrientTilt), position);
            EXPECT_EQ(GetScrollPos(tilt, SB_CTL), position);
        }
        EXPECT_NE(WindowPixels(preview), firstPicture);

        ExpectRefused(dialog, kOrientRotation, "x", "Invalid Rotation Angle Specified", kApplyOk);
        FillField(dialog, kOrientRotation, "45");
        // The bar stays at 45 when 200 is typed, yet Enter stores the 200: the field decides, not
        // the bar.
        SetDlgItemText(dialog, kOrientRotation, "200");
        EXPECT_EQ(GetScrollPos(GetDlgItem(dialog, kOrientRotationBar), SB_CTL), 45);
        ClickButton(dialog, kOrientRightAngles);
        EXPECT_FALSE(IsEnabled(dialog, kOrientPerspective));
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(std::tuple(Graph().gamma, Graph().beta, Graph().persp), std::tuple(200, 7, -20));
    EXPECT_TRUE(IsDocumentChanged());
}

TEST_F(GraphDialogs, AspectCommandSetsTheUsedSlotsAndTheButtonAllEight) {
    Graph().attr.Set(GraphAttr::ThreeD);
    OnObject(kCmdAspectRatios, [](HWND dialog) {
        // The limits are checked for both buttons, whether the dialog would close or stay open.
        ExpectRefused(dialog, kAspectXRange, "9", "Invalid X Axis Range Specified", kApplyOk);
        ExpectRefused(dialog, kAspectYRange, "1001", "Invalid Y Axis Range Specified", kApplyNow);
        ExpectRefused(dialog, kAspectSeparation, "101", "Invalid Line Separation Specified", kApplyOk);
        FillField(dialog, kAspectThickness, "20");
        ClickButton(dialog, kApplyOk);
    });
    // Opened by command, the dialog changes the three slots that have lines and leaves the other
    // five at 12.
    EXPECT_THAT(Graph().thick, ElementsAre(20, 20, 20, 12, 12, 12, 12, 12));
    EXPECT_TRUE(IsDocumentChanged());

    BehindButton(kGraphAspect, [](HWND dialog) {
        // Opened from the object dialog there is no applying at once, and OK sets all eight slots
        // to the 20 it shows.
        EXPECT_FALSE(IsEnabled(dialog, kApplyNow));
        ClickButton(dialog, kApplyOk);
    });
    EXPECT_THAT(Graph().thick, testing::Each(20));
}

TEST_F(GraphDialogs, ResizedPictureReturnsToItsDefaultSize) {
    // The picture becomes the second object on the sheet, hence index 1 from here on.
    ASSERT_TRUE(MakeMFileGraphic(ActiveSheet(), RedPictureBlock()));
    const auto size = [] { return SIZE{Object(1).width, Object(1).height}; };
    const auto resize = [](HWND dialog) {
        ExpectRefused(dialog, kResizeY, "9", "Invalid Y Scale Percentage Specified");
        FillField(dialog, kResizeX, "150");
        FillField(dialog, kResizeY, "52");
        ClickButton(dialog, IDOK);
    };
    OnObject(kCmdResizeObject, resize, 1);
    // 150% of 120 is 180, and 52% of 80 is 41.6, rounded to 42.
    EXPECT_EQ(size(), (SIZE{180, 42}));

    // The percentages refer to the default size, not the current one: 180 of 120 still reads 150
    // when the dialog is opened again.
    const auto look = [](HWND dialog) {
        EXPECT_EQ(GetDlgItemInt(dialog, kResizeX), 150);
        ClickButton(dialog, IDCANCEL);
    };
    OnObject(kCmdResizeObject, look, 1);

    const auto checkDefaultSize = [](HWND dialog) {
        ClickButton(dialog, kObjectDefaultSize);
        ClickButton(dialog, IDOK);
    };
    OnObject(kCmdEditObject, checkDefaultSize, 1);
    EXPECT_EQ(size(), (SIZE{120, 80}));
}

// A control beyond the edge of a small dialog still counts as visible to Windows, so its rectangle
// must also lie inside the client area: joined with that area, it must not enlarge it.
bool IsShown(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    return IsWindowVisible(control) &&
           UnionRect(GetClientRect(dialog), GetChildRect(control)) == GetClientRect(dialog);
}

TEST_F(GraphDialogs, LineDialogOpensCompactAndKeepsChoicesWhenItGrows) {
    BehindButton(kGraphLineFormat, [](HWND dialog) {
        EXPECT_TRUE(IsShown(dialog, kLinesFillBrush.slot0 + 2) && IsShown(dialog, IDCANCEL));
        // The compact form has rows for the three lines in use; the fourth slot, the ribbons and
        // the row for all lines come with the full form.
        for (const int id : {kLinesFill.slot0 + 3, kLinesRibbon.slot0, kLinesFill.all})
            EXPECT_FALSE(IsShown(dialog, id));
        ClickButton(dialog, kLinesFill.slot0 + 1);
        ExpectDialog([](HWND full) {
            EXPECT_TRUE(IsShown(full, kLinesRibbonBrush.slot0 + 7));
            // The second line alone is filled, so the box for all lines is neither on nor off.
            EXPECT_EQ(IsDlgButtonChecked(full, kLinesFill.all), BST_INDETERMINATE);
            ClickButton(full, IDCANCEL);
        });
        ClickButton(dialog, kLinesShowAll);
    });
    // The fill was ticked before the dialog grew and is kept although the full form was cancelled.
    EXPECT_EQ(Graph().lattr[1], LineAttr::Outline | LineAttr::Fill);
}

TEST_F(GraphDialogs, AllLinesRowSetsEverySlot) {
    Graph().lattr[0].Set(LineAttr::Hidden | LineAttr::Points);
    BehindButton(kGraphLineFormat, [](HWND compact) {
        ExpectDialog([](HWND dialog) {
            for (int slot = 0; slot < 3; ++slot) ClickButton(dialog, kLinesOutline.slot0 + slot);
            // Points go with an outline, so taking the outline away clears and disables them.
            EXPECT_FALSE(IsDlgButtonChecked(dialog, kLinesPoints.slot0) ||
                         IsEnabled(dialog, kLinesPoints.slot0));
            ClickButton(dialog, IDOK);
            // No line has anything left to draw, so OK is refused and the dialog stays open.
            EXPECT_THAT(TakeBoxTexts(), ElementsAre("Please show at least one line, fill or shadow."));

            // The box goes on, off and on again, and the eighth slot follows each time although it
            // has no line.
            for (const int state : {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}) {
                ClickButton(dialog, kLinesFill.all);
                EXPECT_EQ(IsDlgButtonChecked(dialog, kLinesFill.slot0 + 7), state);
            }
            AnswerColourDialog(RGB(9, 8, 7));
            DoubleClick(GetDlgItem(dialog, kLinesFillColour.all), {3, 3});
            ClickButton(dialog, IDOK);
        });
        ClickButton(compact, kLinesShowAll);
    });
    // Points went with the outline, while Hidden is not among this dialog's choices and survives.
    EXPECT_EQ(Graph().lattr[0], LineAttr::Fill | LineAttr::Hidden);
    EXPECT_THAT(Graph().fillCol, testing::Each(RGB(9, 8, 7)));
    EXPECT_THAT(Graph().brushStyle, testing::Each(kFillSolid));
}

void AddValue(HWND dialog, std::string_view source) {
    ExpectDialog([source](HWND question) {
        // FAO is column 6 * 676 + 1 * 26 + 15 = 4097, so column and row are both tried at 4097;
        // the others are an empty entry and a row without a column.
        for (const char* bad : {"", "FAO1", "A4097", "7"})
            ExpectRefused(question, kGraphSourceText, bad, "Invalid Source Cell Specified");
        FillField(question, kGraphSourceText, source);
        ClickButton(question, IDOK);
    });
    ClickButton(dialog, kValuesAdd);
}

TEST_F(GraphDialogs, AddingAndDeletingValuesKeepsWhatWasTypedAndRebindsTheCells) {
    BehindButton(kGraphValues, [](HWND dialog) {
        FillField(dialog, kValuesName0 + 1, "Cost");
        // A range in small letters is accepted and its first cell becomes the source, so the new
        // value is B3.
        AddValue(dialog, "b3:c9");
        ClickButton(dialog, kValuesHide0 + 2);
        // Removes A1 after the third value was hidden. The typed name moves up to the first row
        // and the hidden mark to the second, along with A3.
        ClickButton(dialog, kValuesDelete0);
        EXPECT_TRUE(IsShown(dialog, kValuesName0 + 2) && IsShown(dialog, IDOK));
        EXPECT_FALSE(IsShown(dialog, kValuesName0 + 3));
        ExpectRefused(dialog, kValuesName0 + 2, "", "Please provide a name for each value.");
        ClickButton(dialog, IDOK);
    });
    EXPECT_THAT(Legends(), ElementsAre("Cost", "A3", "B3"));
    EXPECT_TRUE(Graph().lattr[1].Any(LineAttr::Hidden));
    EXPECT_FALSE(Graph().lattr[2].Any(LineAttr::Hidden));
    // The graph's ties to the cells are renewed as well: B3 is now followed and the deleted A1 no
    // longer.
    EXPECT_TRUE(Follows("B3"));
    EXPECT_FALSE(Follows("A1"));
}

TEST_F(GraphDialogs, ReorderedValueTakesItsStoredNumberAlong) {
    FZGLINE& stored = *Graph().hLines[2];
    // A row and column of -1 mean that the line has no source cell, so its number exists only in
    // the graph. The list below shows such a value with a tab before its name.
    stored.row = stored.col = -1;
    Fuz1Pt(7, &stored.FzVal);
    SetGraphText(stored.hName, stored.lName, "Seven");
    BehindButton(kGraphValues, [](HWND dialog) {
        ExpectDialog([](HWND order) {
            EXPECT_THAT(ListItems(order, kOrderList), ElementsAre("A1", "A2", "\tSeven"));
            ChooseItem(order, kOrderList, "\tSeven");
            EXPECT_FALSE(IsEnabled(order, kOrderDown));
            // Gives Seven, A1, A2; moving A1 down then gives Seven, A2, A1. The first entry cannot
            // go up and the last cannot go down.
            ClickButton(order, kOrderTop);
            EXPECT_FALSE(IsEnabled(order, kOrderUp));
            ChooseItem(order, kOrderList, "A1");
            ClickButton(order, kOrderDown);
            ClickButton(order, IDOK);
        });
        ClickButton(dialog, kValuesReorder);
        ClickButton(dialog, IDOK);
    });
    EXPECT_THAT(Legends(), ElementsAre("Seven", "A2", "A1"));
    ASSERT_NE(Graph().hLines[0]->FzVal, nullptr);
    // The number must move with its line, as there is no cell to read it from again.
    EXPECT_EQ(Graph().hLines[0]->FzVal->LimLow, 7);
}

}  // namespace
