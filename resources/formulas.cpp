// The Paste Function dialog.
#include "resources/ids/formulas.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

// Builds the template of one dialog, a list of functions with a line of text below it and two
// options, and returns it in a ResourceSet.
ResourceSet FormulaResources() {
    using enum ControlKind;
    // LBS_SORT orders the list by its text, so an entry's index need not match the order of
    // adding.
    const DialogTemplate pasteFunction{
        kPasteFunctionDialog,
        "Paste Function",
        236,
        142,
        {
            {ListBox, kIdFunctionList, "", {7, 7, 116, 112}, LBS_SORT},
            {Label, kIdFunctionTemplate, "Function Text Here", {4, 126, 228, 10}, SS_CENTER},
            {AutoCheckBox, kIdPasteArguments, "&Paste arguments", {131, 93, 100, 11}, WS_GROUP},
            {AutoCheckBox, kIdShowArgumentTypes, "&Show argument types", {131, 107, 100, 11}},
            {DefPushButton, IDOK, "Ok", {179, 7, 50, 14}, WS_GROUP},
            {PushButton, IDCANCEL, "Cancel", {179, 25, 50, 14}},
        }};
    return {.dialogs = {pasteFunction}};
}
