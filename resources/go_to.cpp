// The Go To dialog.
#include "resources/ids/go_to.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

// Builds the Go To dialog as data, an edit field above a list with the standard Ok and Cancel ids,
// and hands it over as the single dialog of a resource set.
ResourceSet GoToResources() {
    using enum ControlKind;
    // LBS_SORT makes the list order its strings itself, so an item's index need not match the
    // order in which it was added.
    const DialogTemplate dialog{kGoToDialog,
                                "Go To",
                                157,
                                105,
                                {
                                    {Label, kNoId, "Go To:", {7, 5, 90, 9}},
                                    {Edit, kGoToEdit, "", {7, 15, 90, 13}},
                                    {ListBox, kGoToList, "", {7, 32, 90, 66}, LBS_SORT},
                                    {DefPushButton, IDOK, "Ok", {105, 15, 45, 14}},
                                    {PushButton, IDCANCEL, "Cancel", {105, 33, 45, 14}},
                                }};
    return {.dialogs = {dialog}};
}
