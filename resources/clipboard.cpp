// The Paste Special dialog.
#include "resources/ids/clipboard.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

// Builds the template of one dialog, with a choice of what to paste and a check box for blanks,
// and returns it in a ResourceSet.
ResourceSet ClipboardResources() {
    using enum ControlKind;
    // WS_GROUP on the first radio button makes the three exclude each other; on the check box it
    // ends their group.
    const DialogTemplate pasteSpecial{
        kPasteSpecialDialog,
        "Paste Special",
        162,
        87,
        {
            {GroupBox, kNoId, "Paste", {7, 5, 90, 59}},
            {AutoRadioButton, kIdPasteAll, "&All", {14, 18, 76, 11}, WS_GROUP},
            {AutoRadioButton, kIdPasteValues, "&Values", {14, 32, 76, 11}},
            {AutoRadioButton, kIdPasteFormats, "&Formats", {14, 46, 76, 11}},
            {AutoCheckBox, kIdIgnoreBlanks, "Ignore &Blank Cells", {7, 70, 120, 11}, WS_GROUP},
            {DefPushButton, IDOK, "Ok", {105, 9, 50, 14}, WS_GROUP},
            {PushButton, IDCANCEL, "Cancel", {105, 27, 50, 14}},
        }};
    return {.dialogs = {pasteSpecial}};
}
