// The dialogs for calculation, insertion, deletion and defined names.
#include "resources/ids/sheet.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

namespace {

using enum ControlKind;

// "Recalculate Before Save" is indented to x 25, under "Manual" at x 14, to show that it goes with
// that mode. Its WS_GROUP ends the radio group, so the arrow keys move only between the two modes.
DialogTemplate CalcPrefs() {
    return {kCalcPrefsDialog,
            "Calculation Preferences",
            210,
            114,
            {
                {GroupBox, kNoId, "Mode", {7, 5, 138, 58}},
                {AutoRadioButton, kIdAutomaticCalc, "&Automatic", {14, 18, 120, 11}, WS_GROUP},
                {AutoRadioButton, kIdManualCalc, "&Manual", {14, 32, 120, 11}},
                {AutoCheckBox, kIdCalcBeforeSave, "Recalculate Before &Save", {25, 46, 114, 11}, WS_GROUP},
                {AutoCheckBox, kIdUpdateExtRefs, "&Update External References", {7, 69, 180, 11}},
                {AutoCheckBox, kIdCircularCheck, "&Check Formulas for Circular Refs", {7, 83, 180, 11}},
                {AutoCheckBox, kIdReportTimeouts, "&Report Calculation Timeouts", {7, 97, 180, 11}},
                {DefPushButton, IDOK, "Ok", {153, 9, 50, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "Cancel", {153, 27, 50, 14}},
            }};
}

// The answers map to the standard ids: Enter continues through IDOK, and Escape aborts the
// calculation through IDCANCEL. Only the third button has an id of its own. The caption is empty,
// so the message has to explain itself.
DialogTemplate Timeout() {
    return {
        kTimeoutDialog,
        "",
        272,
        64,
        {
            {Label,
             kNoId,
             "Spreadsheet calculation is taking a very long time.  Circular references in formulas may be "
             "preventing completion.",
             {7, 7, 258, 30}},
            {DefPushButton, IDOK, "&Continue", {7, 43, 54, 14}, WS_GROUP},
            {PushButton, IDCANCEL, "&Abort Calculation", {67, 43, 76, 14}},
            {PushButton, kIdIgnoreTimeouts, "&Ignore Lengthy Calculations", {149, 43, 116, 14}},
        }};
}

// The texts in which the two shift dialogs differ. SheetResources fills the fields by position, so
// their order must not change without changing the calls. The struct holds pointers only and owns
// nothing; the string literals passed to it live as long as the program.
struct ShiftTexts {
    const char *caption, *group, *vertically, *across;
};

// Builds both the insert and the delete dialog. They share the ids of their radio buttons, so
// kIdShiftVertically means down in one and up in the other, and kIdShiftAcross right or left. Code
// that reads the choice must know which dialog was shown.
DialogTemplate ShiftChoice(const char* name, const ShiftTexts& texts) {
    return {name,
            texts.caption,
            168,
            57,
            {
                {GroupBox, kNoId, texts.group, {7, 5, 96, 45}},
                {AutoRadioButton, kIdShiftVertically, texts.vertically, {14, 18, 84, 11}, WS_GROUP},
                {AutoRadioButton, kIdShiftAcross, texts.across, {14, 32, 84, 11}},
                {DefPushButton, IDOK, "Ok", {111, 9, 50, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "Cancel", {111, 27, 50, 14}},
            }};
}

// LBS_SORT orders the names by their text, so the index of a row doesn't tell when the name was
// added. "Close" still reports IDCANCEL, the same id that Escape sends. Add and Delete have ids of
// their own, which the dialog's handler has to act on.
DialogTemplate DefineNames() {
    return {kDefineNamesDialog,
            "Define Names",
            202,
            156,
            {
                {Label, kNoId, "Names in &Sheet:", {7, 6, 130, 9}},
                {ListBox, kIdNameList, "", {7, 17, 130, 74}, LBS_SORT},
                {Label, kNoId, "&Name:", {7, 96, 130, 9}},
                {Edit, kIdNameText, "", {7, 107, 130, 13}},
                {Label, kNoId, "&Refers to:", {7, 125, 130, 9}},
                {Edit, kIdRefersTo, "", {7, 136, 130, 13}},
                {DefPushButton, IDOK, "Ok", {145, 7, 50, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "Close", {145, 25, 50, 14}},
                {PushButton, kIdAddName, "&Add", {145, 51, 50, 14}},
                {PushButton, kIdDeleteName, "&Delete", {145, 69, 50, 14}},
            }};
}

// The list has the same id and the same sorting as the one in Define Names, so code that fills a
// list by kIdNameList can serve both dialogs.
DialogTemplate PasteName() {
    return {kPasteNameDialog,
            "Paste Name",
            182,
            104,
            {
                {ListBox, kIdNameList, "", {7, 7, 110, 90}, LBS_SORT},
                {DefPushButton, IDOK, "Ok", {125, 7, 50, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "Cancel", {125, 25, 50, 14}},
            }};
}

}  // namespace

ResourceSet SheetResources() {
    return {
        .dialogs = {
            CalcPrefs(),
            Timeout(),
            ShiftChoice(kInsertDialog, {"Insert Cells", "Insert", "Shift Cells &Down", "Shift Cells &Right"}),
            ShiftChoice(kDeleteDialog, {"Delete Cells", "Delete", "Shift Cells &Up", "Shift Cells &Left"}),
            DefineNames(),
            PasteName(),
        }};
}
