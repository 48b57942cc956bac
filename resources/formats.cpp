// The dialogs of the Format menu.
#include "resources/ids/formats.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

namespace {

using enum ControlKind;

// Describes the size, alignment, number, date and border dialogs as data: an id, a title, a width
// and a height, then a list of controls. Each builder returns a new template by value, and
// FormatResources gathers them into one ResourceSet. The order of the controls matters, since
// WS_GROUP opens a group that runs to the next control with that style.
DialogTemplate SizeDialog() {
    // Rectangles are left, top, width and height, not the four sides of a RECT: Ok starts at 118,
    // is 45 wide and ends at 163, which leaves 7 of the width of 170. A new width means moving
    // both buttons.
    return {kSizeDialog,
            "",
            170,
            46,
            {
                {Label, kSizeLabel, "", {7, 10, 56, 9}},
                {Edit, kSizeEdit, "", {65, 8, 42, 13}},
                {AutoCheckBox, kSizeStandard, "Standard Height", {7, 27, 100, 10}},
                {DefPushButton, IDOK, "Ok", {118, 7, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {118, 25, 45, 14}},
            }};
}

DialogTemplate AlignDialog() {
    // WS_GROUP on each group box keeps the two sets of radio buttons apart, so one horizontal and
    // one vertical choice hold together; on Clip to Cell it ends the second set. Rows are 12
    // apart, so a fifth one under Horizontal would run from 65 to 75, past the box's lower edge at
    // 68.
    return {kAlignDialog,
            "Alignment",
            200,
            92,
            {
                {GroupBox, kNoId, "Horizontal", {7, 4, 62, 64}, WS_GROUP},
                {AutoRadioButton, kAlignGeneral, "General", {13, 17, 52, 10}},
                {AutoRadioButton, kAlignLeft, "Left", {13, 29, 52, 10}},
                {AutoRadioButton, kAlignCenter, "Center", {13, 41, 52, 10}},
                {AutoRadioButton, kAlignRight, "Right", {13, 53, 52, 10}},
                {GroupBox, kNoId, "Vertical", {76, 4, 62, 64}, WS_GROUP},
                {AutoRadioButton, kAlignTop, "Top", {82, 17, 52, 10}},
                {AutoRadioButton, kAlignMiddle, "Center", {82, 29, 52, 10}},
                {AutoRadioButton, kAlignBottom, "Bottom", {82, 41, 52, 10}},
                {AutoThreeState, kAlignClip, "Clip to Cell", {13, 75, 62, 10}, WS_GROUP},
                {AutoThreeState, kAlignWrap, "Word Wrap", {82, 75, 62, 10}},
                {DefPushButton, IDOK, "Ok", {148, 8, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {148, 26, 45, 14}},
            }};
}

DialogTemplate NumberDialog() {
    // WS_GROUP on the digits label ends the group of radio buttons. kOtherFormatButton serves in
    // the date dialog too, as "Number...", since an id has to be unique only within its dialog.
    return {kNumberDialog,
            "Number Format",
            250,
            112,
            {
                {GroupBox, kNoId, "Format", {7, 4, 70, 64}, WS_GROUP},
                {AutoRadioButton, kNumberGeneral, "General", {13, 17, 60, 10}},
                {AutoRadioButton, kNumberInteger, "Integer", {13, 29, 60, 10}},
                {AutoRadioButton, kNumberFixed, "Fixed Point", {13, 41, 60, 10}},
                {AutoRadioButton, kNumberScientific, "Scientific", {13, 53, 60, 10}},
                {Label, kNumberDigitsLabel, "Significant Digits", {7, 77, 66, 9}, WS_GROUP},
                {Edit, kNumberDigitsEdit, "", {75, 75, 26, 13}},
                {Label, kNumberDecimalsLabel, "Decimal Places", {7, 94, 66, 9}},
                {Edit, kNumberDecimalsEdit, "", {75, 92, 26, 13}},
                {AutoThreeState, kNumberIdentifyFuzzy, "Identify Fuzzy Values", {85, 8, 100, 10}},
                {AutoThreeState, kNumberPercent, "% Values", {85, 20, 100, 10}},
                {AutoThreeState, kNumberCurrency, "", {85, 32, 100, 10}},
                {AutoThreeState, kNumberThousands, "", {85, 44, 100, 10}},
                {AutoThreeState, kNumberParentheses, "'(...)' Negative Values", {85, 56, 100, 10}},
                {DefPushButton, IDOK, "Ok", {189, 8, 54, 14}},
                {PushButton, IDCANCEL, "Cancel", {189, 26, 54, 14}},
                {PushButton, kOtherFormatButton, "Date/Time...", {189, 50, 54, 14}},
            }};
}

DialogTemplate DateTimeDialog() {
    // A ThreeState box does not change itself on a click, as an AutoThreeState one does, so the
    // dialog procedure has to set the new state. The "abbr." boxes for the date line up with the
    // parts to their left; the one for the day of the month keeps its place at 102 but starts
    // hidden. Its fields are named so that hidden can be set with the style left out. SS_NOPREFIX
    // shows an & in the sample as it is.
    return {kDateTimeDialog,
            "Date/Time Format",
            270,
            166,
            {
                {GroupBox, kNoId, "Date Style", {7, 4, 100, 52}, WS_GROUP},
                {AutoRadioButton, kDateSlashes, "mm/dd/yy", {13, 17, 90, 10}},
                {AutoRadioButton, kDateDashes, "dd-mmm-yy", {13, 29, 90, 10}},
                {AutoRadioButton, kDateWords, "www mmm dd, yyyy", {13, 41, 90, 10}},
                {ThreeState, kDateShow, "Show Date", {7, 64, 70, 10}, WS_GROUP},
                {ThreeState, kDateYear, "Year", {15, 78, 68, 10}},
                {ThreeState, kDateMonth, "Month", {15, 90, 68, 10}},
                {ThreeState, kDateDay, "Day of Month", {15, 102, 68, 10}},
                {ThreeState, kDateWeekday, "Day of Week", {15, 114, 68, 10}},
                {ThreeState, kDateShortYear, "abbr. Year", {85, 78, 90, 10}},
                {ThreeState, kDateShortMonth, "abbr. Month", {85, 90, 90, 10}},
                {.kind = ThreeState,
                 .id = kDateShortDay,
                 .text = "abbr. Day of Month",
                 .rect = {85, 102, 90, 10},
                 .hidden = true},
                {ThreeState, kDateShortWeekday, "abbr. Day of Week", {85, 114, 90, 10}},
                {ThreeState, kTimeShow, "Show Time", {183, 64, 80, 10}},
                {ThreeState, kTimeHours, "Hours", {191, 78, 72, 10}},
                {ThreeState, kTimeMinutes, "Minutes", {191, 90, 72, 10}},
                {ThreeState, kTimeSeconds, "Seconds", {191, 102, 72, 10}},
                {ThreeState, kTimeClock24, "24 hr. Clock", {191, 114, 72, 10}},
                {ThreeState, kTimeShortMarker, "abbr. AM/PM", {191, 126, 72, 10}},
                {ThreeState, kTimeDateFirst, "Date before time", {113, 17, 96, 10}},
                {AutoThreeState, kDateIdentifyFuzzy, "Identify Fuzzy Values", {113, 29, 96, 10}},
                {Label, kNoId, "Sample:", {7, 149, 32, 9}},
                {Label, kDateSample, "", {41, 149, 222, 9}, SS_NOPREFIX},
                {DefPushButton, IDOK, "Ok", {213, 7, 50, 14}},
                {PushButton, IDCANCEL, "Cancel", {213, 24, 50, 14}},
                {PushButton, kOtherFormatButton, "Number...", {213, 43, 50, 14}},
            }};
}

DialogTemplate BorderDialog() {
    // Boxes instead of radio buttons let several sides be on at once, and the third state is
    // neither on nor off.
    return {kBorderDialog,
            "Borders",
            130,
            76,
            {
                {AutoThreeState, kBorderOutline, "Outline", {10, 8, 60, 10}},
                {AutoThreeState, kBorderTop, "Top", {10, 23, 60, 10}},
                {AutoThreeState, kBorderLeft, "Left", {10, 35, 60, 10}},
                {AutoThreeState, kBorderBottom, "Bottom", {10, 47, 60, 10}},
                {AutoThreeState, kBorderRight, "Right", {10, 59, 60, 10}},
                {DefPushButton, IDOK, "Ok", {78, 7, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {78, 25, 45, 14}},
            }};
}

}  // namespace

ResourceSet FormatResources() {
    // A new builder above has to be listed here too, or its dialog is not in the set.
    return {.dialogs = {SizeDialog(), AlignDialog(), NumberDialog(), DateTimeDialog(), BorderDialog()}};
}
