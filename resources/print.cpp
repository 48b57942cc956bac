// The dialogs of page set-up, pagination and printing.
#include "resources/ids/print.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

namespace {

using enum ControlKind;

// The order of the controls matters here and in the dialogs below: it is the tab order, and the
// mnemonic of a label moves the focus to the control that comes after it. Each margin label
// therefore stands directly before its edit box, so Alt+L reaches the left margin. The four check
// boxes follow below the group, 12 units apart from y 61, the last ending at y 108 of 112.
DialogTemplate PageSetupDialog() {
    return {kPageSetupDialog,
            "Page Setup",
            216,
            112,
            {
                {GroupBox, kNoId, "Margins", {6, 4, 150, 52}},
                {Label, kNoId, "&Left", {12, 20, 26, 9}},
                {Edit, kIdMarginLeft, "", {40, 18, 34, 12}},
                {Label, kNoId, "&Right", {84, 20, 28, 9}},
                {Edit, kIdMarginRight, "", {114, 18, 34, 12}},
                {Label, kNoId, "&Top", {12, 38, 26, 9}},
                {Edit, kIdMarginTop, "", {40, 36, 34, 12}},
                {Label, kNoId, "&Bottom", {84, 38, 28, 9}},
                {Edit, kIdMarginBottom, "", {114, 36, 34, 12}},
                {AutoCheckBox, kIdPageHeadings, "&Page Headings", {8, 61, 120, 11}},
                {AutoCheckBox, kIdRowColumnHeadings, "Row/Column &Headings", {8, 73, 120, 11}},
                {AutoCheckBox, kIdPrintGridlines, "&Gridlines", {8, 85, 120, 11}},
                {AutoCheckBox, kIdClipObjects, "&Clip Objects", {8, 97, 120, 11}},
                {DefPushButton, IDOK, "Ok", {164, 8, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {164, 26, 45, 14}},
            }};
}

// The print journey test finds this window by its caption and then presses Return, so both the
// text "Print Setup" and Ok as the default button are relied on. The two radio buttons form one
// group, opened by WS_GROUP on "All". WS_GROUP on the first page box closes it, which keeps the
// arrow keys from moving out of the radio buttons into the edit boxes.
DialogTemplate PrintRangeDialog() {
    return {kPrintRangeDialog,
            "Print Setup",
            216,
            74,
            {
                {Label, kNoId, "Printer:", {6, 7, 30, 9}},
                {Label, kIdPrinterName, "", {38, 7, 172, 9}, SS_PATHELLIPSIS},
                {GroupBox, kNoId, "Pages", {6, 20, 150, 48}},
                {AutoRadioButton, kIdAllPages, "&All", {12, 33, 40, 11}, WS_GROUP},
                {AutoRadioButton, kIdSomePages, "&From:", {12, 49, 38, 11}},
                {Edit, kIdFromPage, "", {52, 48, 34, 12}, WS_GROUP},
                {Label, kNoId, "&To:", {96, 50, 16, 9}},
                {Edit, kIdToPage, "", {114, 48, 34, 12}},
                {DefPushButton, IDOK, "Ok", {164, 24, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {164, 42, 45, 14}},
            }};
}

// kIdPrinterName is used in the print range dialog too, which works because an id has to be unique
// only within its own dialog. The label starts empty, and SS_PATHELLIPSIS shortens a text that is
// too long for its 172 units. "Paper" takes A as its mnemonic, since P belongs to "Portrait".
// WS_GROUP on Ok ends the orientation group.
DialogTemplate PrinterSetupDialog() {
    return {kPrinterSetupDialog,
            "Printer Setup",
            216,
            80,
            {
                {Label, kNoId, "Printer:", {6, 7, 30, 9}},
                {Label, kIdPrinterName, "", {38, 7, 172, 9}, SS_PATHELLIPSIS},
                {Label, kNoId, "P&aper:", {6, 26, 30, 9}},
                {ComboBox, kIdPaper, "", {38, 24, 118, 13}},
                {GroupBox, kNoId, "Orientation", {6, 42, 150, 32}},
                {AutoRadioButton, kIdPortrait, "&Portrait", {12, 56, 60, 11}, WS_GROUP},
                {AutoRadioButton, kIdLandscape, "&Landscape", {84, 56, 60, 11}},
                {DefPushButton, IDOK, "Ok", {164, 24, 45, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "Cancel", {164, 42, 45, 14}},
            }};
}

// The check box carries WS_GROUP so that it isn't part of the radio group of the two modes. It
// also stands outside the "Mode" box, which ends at y 46, as a setting separate from that choice.
DialogTemplate RepageDialog() {
    return {kRepageDialog,
            "Repagination Preferences",
            180,
            68,
            {
                {GroupBox, kNoId, "Mode", {6, 4, 114, 42}},
                {AutoRadioButton, kIdRepageAutomatic, "&Automatic", {12, 17, 90, 11}, WS_GROUP},
                {AutoRadioButton, kIdRepageManual, "&Manual", {12, 30, 90, 11}},
                {AutoCheckBox, kIdRepageSmart, "Use &Smart Repagination", {8, 52, 120, 11}, WS_GROUP},
                {DefPushButton, IDOK, "Ok", {128, 8, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {128, 26, 45, 14}},
            }};
}

// The captions are right-aligned and end at x 40, four units before the values at x 44, so each
// pair reads as one line. Even the fixed words have ids here, so code can reach them as well as
// the values. The button reports kIdJobCancel, and that is the id to test for when it is pressed.
DialogTemplate PrintingDialog() {
    return {kPrintingDialog,
            "Print",
            200,
            80,
            {
                {Label, kIdJobPrinting, "Printing", {8, 8, 32, 9}, SS_RIGHT},
                {Label, kIdJobName, "", {44, 8, 148, 9}, SS_PATHELLIPSIS},
                {Label, kIdJobOnThe, "on the", {8, 19, 32, 9}, SS_RIGHT},
                {Label, kIdJobDevice, "", {44, 19, 148, 9}, SS_PATHELLIPSIS},
                {Label, kIdJobOn, "on", {8, 30, 32, 9}, SS_RIGHT},
                {Label, kIdJobPort, "", {44, 30, 148, 9}, SS_PATHELLIPSIS},
                {Label, kIdJobPage, "", {8, 45, 184, 9}, SS_CENTER},
                {DefPushButton, kIdJobCancel, "Cancel", {77, 59, 45, 14}},
            }};
}

}  // namespace

// A new dialog has to be added to this list, or it never reaches the platform layer. The other
// tables of the set keep their defaults.
ResourceSet PrintResources() {
    return {.dialogs = {PageSetupDialog(), PrintRangeDialog(), PrinterSetupDialog(), RepageDialog(),
                        PrintingDialog()}};
}
