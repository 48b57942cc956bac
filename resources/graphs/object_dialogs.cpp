// The dialogs that set up a graph or a picture as a whole.
#include "resources/graphs/templates.h"

namespace {

using enum ControlKind;

// With its top left corner at (x, y).
std::vector<ControlTemplate> BorderGroup(int x, int y) {
    // Everything is placed relative to the corner, so a dialog moves the group as a whole. The box
    // takes 76 by 58 units, which the caller must keep free. Each dialog can hold the group just
    // once, because its ids are fixed; in return, the graph and picture dialogs share them and can
    // be served by the same code.
    return {
        {GroupBox, kNoId, "Border", {x, y, 76, 58}},
        {AutoCheckBox, kObjectBorder, "Enable", {x + 6, y + 12, 60, 10}},
        {Label, kObjectWidthLabel, "Width", {x + 6, y + 27, 28, 9}},
        {Edit, kObjectWidth, "", {x + 36, y + 25, 34, 12}},
        {Label, kObjectInsetLabel, "Inset", {x + 6, y + 42, 28, 9}},
        {Edit, kObjectInset, "", {x + 36, y + 40, 34, 12}},
    };
}

// The main dialog of a graph. Its right-hand column holds the buttons for further settings, 18
// units apart from y = 7 to y = 115.
DialogTemplate GraphDialog() {
    DialogTemplate dialog{kGraphDialog, "Fuzzy Graph", 246, 135};
    dialog.controls = {
        {AutoCheckBox, kGraphThreeD, "3 Dimensional", {10, 8, 72, 10}},
        {AutoCheckBox, kGraphLegend, "Legend", {10, 22, 72, 10}},
        {AutoCheckBox, kObjectDefaultSize, "Default Size", {94, 8, 72, 10}},
        {AutoCheckBox, kObjectDontPrint, "Don't Print", {94, 22, 72, 10}},
    };
    // From x = 6 the group reaches x = 82, which leaves a gap of 6 before the Scale box at 88.
    AddControls(dialog, BorderGroup(6, 38));
    // WS_GROUP on Automatic starts the pair of radio buttons, and WS_GROUP on the Minimum label
    // ends it. Choosing Manual therefore clears Automatic, and the arrow keys stay within the two.
    // Without these marks the pair would run into the neighbouring controls.
    AddControls(dialog, {
                            {GroupBox, kNoId, "Scale", {88, 38, 88, 70}},
                            {AutoRadioButton, kGraphAutomatic, "Automatic", {94, 50, 70, 10}, WS_GROUP},
                            {AutoRadioButton, kGraphManual, "Manual", {94, 62, 70, 10}},
                            {Label, kGraphMinimumLabel, "Minimum", {92, 77, 35, 9}, WS_GROUP},
                            {Edit, kGraphMinimum, "", {128, 75, 44, 12}},
                            {Label, kGraphMaximumLabel, "Maximum", {92, 92, 35, 9}},
                            {Edit, kGraphMaximum, "", {128, 90, 44, 12}},
                            {PushButton, kGraphGallery, "Gallery", {181, 7, 60, 14}},
                            {PushButton, kGraphLabels, "Labels", {181, 25, 60, 14}},
                            {PushButton, kGraphLineFormat, "Line Format", {181, 43, 60, 14}},
                            {PushButton, kGraphValues, "Values", {181, 61, 60, 14}},
                            {PushButton, kGraphNumberFormat, "Number Format", {181, 79, 60, 14}},
                            {PushButton, kGraphOrientation, "Orientation", {181, 97, 60, 14}},
                            {PushButton, kGraphAspect, "Aspect Ratio", {181, 115, 60, 14}},
                            {DefPushButton, IDOK, "Ok", {40, 115, 46, 14}},
                            {PushButton, IDCANCEL, "Cancel", {94, 115, 46, 14}},
                        });
    return dialog;
}

// Has the settings that a picture shares with a graph, under the same ids as in GraphDialog:
// default size, printing and the border.
DialogTemplate PictureDialog() {
    DialogTemplate dialog{kPictureDialog, "Graphic Object", 164, 92};
    dialog.controls = {
        {AutoCheckBox, kObjectDefaultSize, "Default Size", {10, 18, 66, 10}},
        {AutoCheckBox, kObjectDontPrint, "Don't Print", {10, 33, 66, 10}},
    };
    // The group stands to the right of the two boxes here and ends at y = 64, above the buttons at
    // 72.
    AddControls(dialog, BorderGroup(80, 6));
    AddControls(dialog, {
                            {DefPushButton, IDOK, "Ok", {32, 72, 46, 14}},
                            {PushButton, IDCANCEL, "Cancel", {86, 72, 46, 14}},
                        });
    return dialog;
}

// Sets the texts, ticks, colours and fonts of a graph. In the ids, Value stands for the X axis and
// Grade for the Y axis, as the captions show.
DialogTemplate LabelsDialog() {
    // The colour rows are 13 units apart: the frames run from y = 69 to y = 147, and each caption
    // lies one unit lower to line up with its frame. The last frame ends at 157, inside the box
    // that ends at 164. A further colour needs a taller box and lower buttons, which start at 170.
    return {kGraphLabelsDialog,
            "Fuzzy Graph Labels",
            246,
            190,
            {
                {AutoCheckBox, kLabelsShowTitle, "GraphTitle", {10, 8, 62, 10}},
                {Edit, kLabelsTitleText, "", {74, 7, 166, 12}},
                {AutoCheckBox, kLabelsShowValue, "X Axis Label", {10, 24, 62, 10}},
                {Edit, kLabelsValueText, "", {74, 23, 166, 12}},
                {AutoCheckBox, kLabelsShowGrade, "Y Axis Label", {10, 40, 62, 10}},
                {Edit, kLabelsGradeText, "", {74, 39, 166, 12}},

                {AutoCheckBox, kLabelsValueTicks, "Show X Ticks", {10, 68, 68, 10}},
                {AutoCheckBox, kLabelsValueLabels, "Label X Ticks", {10, 82, 68, 10}},
                {AutoCheckBox, kLabelsGradeTicks, "Show Y Ticks", {10, 103, 68, 10}},
                {AutoCheckBox, kLabelsGradeLabels, "Label Y Ticks", {10, 117, 68, 10}},

                {GroupBox, kNoId, "Colors", {82, 56, 84, 108}},
                HiddenFrame(kLabelsBackgroundFrame, {88, 69, 20, 10}),
                {Label, kNoId, "Background", {113, 70, 50, 9}},
                HiddenFrame(kLabelsAxesFrame, {88, 82, 20, 10}),
                {Label, kNoId, "Axes", {113, 83, 50, 9}},
                HiddenFrame(kLabelsLabelFrame, {88, 95, 20, 10}),
                {Label, kNoId, "Axis Labels", {113, 96, 50, 9}},
                HiddenFrame(kLabelsTitleFrame, {88, 108, 20, 10}),
                {Label, kNoId, "Title", {113, 109, 50, 9}},
                HiddenFrame(kLabelsLegendFrame, {88, 121, 20, 10}),
                {Label, kNoId, "Legend", {113, 122, 50, 9}},
                HiddenFrame(kLabelsFloorFrame, {88, 134, 20, 10}),
                {Label, kNoId, "3-D Floor", {113, 135, 50, 9}},
                HiddenFrame(kLabelsWallFrame, {88, 147, 20, 10}),
                {Label, kNoId, "3-D Walls", {113, 148, 50, 9}},

                {GroupBox, kNoId, "Fonts", {172, 56, 68, 88}},
                {PushButton, kLabelsTitleFont, "Title", {178, 69, 56, 14}},
                {PushButton, kLabelsAxisFont, "Axis Labels", {178, 87, 56, 14}},
                {PushButton, kLabelsTickFont, "Tick Labels", {178, 105, 56, 14}},
                {PushButton, kLabelsLegendFont, "Legend", {178, 123, 56, 14}},

                {DefPushButton, IDOK, "Ok", {73, 170, 46, 14}},
                {PushButton, IDCANCEL, "Cancel", {127, 170, 46, 14}},
            }};
}

// Rotation, tilt and perspective each have an edit field and a scroll bar for the same number, so
// a change in one has to be carried over to the other. Only the perspective's caption has an id
// and can be addressed by it.
DialogTemplate OrientationDialog() {
    // The buttons use the kApply ids, as in AspectDialog, instead of IDOK and IDCANCEL, because a
    // third button applies the settings. Enter sends the id of the default button, here kApplyOk.
    // The preview's frame ends at x = 254, 8 units from the right edge.
    return {kOrientationDialog,
            "3D Fuzzy Graph Orientation",
            262,
            118,
            {
                {Label, kNoId, "Rotation", {8, 12, 44, 9}},
                {Edit, kOrientRotation, "", {54, 10, 28, 12}},
                {ScrollBar, kOrientRotationBar, "", {86, 11, 72, 10}},
                {Label, kNoId, "Tilt", {8, 32, 44, 9}},
                {Edit, kOrientTilt, "", {54, 30, 28, 12}},
                {ScrollBar, kOrientTiltBar, "", {86, 31, 72, 10}},
                {Label, kOrientPerspectiveLabel, "Perspective", {8, 52, 44, 9}},
                {Edit, kOrientPerspective, "", {54, 50, 28, 12}},
                {ScrollBar, kOrientPerspectiveBar, "", {86, 51, 72, 10}},
                {AutoCheckBox, kOrientRightAngles, "Right Angle Axes", {54, 72, 100, 10}},
                HiddenFrame(kOrientPreviewFrame, {166, 8, 88, 82}),
                {DefPushButton, kApplyOk, "Ok", {54, 98, 46, 14}},
                {PushButton, kApplyCancel, "Cancel", {108, 98, 46, 14}},
                {PushButton, kApplyNow, "Apply", {162, 98, 46, 14}},
            }};
}

// The captions of line thickness and separation have ids, unlike those of the two ranges, so they
// can be addressed together with their fields. The rows are 17 units apart, from y = 8 to y = 59.
DialogTemplate AspectDialog() {
    return {kAspectDialog,
            "Fuzzy Graph Aspect Ratios",
            184,
            78,
            {
                {Label, kNoId, "X Axis Range", {8, 10, 66, 9}},
                {Edit, kAspectXRange, "", {76, 8, 40, 12}},
                {Label, kNoId, "Y Axis Range", {8, 27, 66, 9}},
                {Edit, kAspectYRange, "", {76, 25, 40, 12}},
                {Label, kAspectThicknessLabel, "Line Thickness", {8, 44, 66, 9}},
                {Edit, kAspectThickness, "", {76, 42, 40, 12}},
                {Label, kAspectSeparationLabel, "Line Separation", {8, 61, 66, 9}},
                {Edit, kAspectSeparation, "", {76, 59, 40, 12}},
                {DefPushButton, kApplyOk, "Ok", {130, 7, 46, 14}},
                {PushButton, kApplyCancel, "Cancel", {130, 25, 46, 14}},
                {PushButton, kApplyNow, "Apply", {130, 43, 46, 14}},
            }};
}

// Both factors are entered as percentages: the percent sign is a label behind the field and no
// part of its text. The dialog closes through the standard ids and has no Apply button, unlike the
// two before it.
DialogTemplate ResizeDialog() {
    return {kResizeDialog,
            "Graphic Object Scaling",
            166,
            46,
            {
                {Label, kNoId, "X Scaling", {8, 10, 42, 9}},
                {Edit, kResizeX, "", {52, 8, 36, 12}},
                {Label, kNoId, "%", {91, 10, 12, 9}},
                {Label, kNoId, "Y Scaling", {8, 28, 42, 9}},
                {Edit, kResizeY, "", {52, 26, 36, 12}},
                {Label, kNoId, "%", {91, 28, 12, 9}},
                {DefPushButton, IDOK, "Ok", {112, 7, 46, 14}},
                {PushButton, IDCANCEL, "Cancel", {112, 25, 46, 14}},
            }};
}

}  // namespace

// Returns new templates on each call. GraphResources puts them ahead of the line and gallery
// dialogs.
std::vector<DialogTemplate> GraphObjectDialogs() {
    return {GraphDialog(),       PictureDialog(), LabelsDialog(),
            OrientationDialog(), AspectDialog(),  ResizeDialog()};
}
