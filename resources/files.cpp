// The dialogs of the file commands.
#include "resources/ids/files.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

namespace {

using enum ControlKind;

// Describes two yes-or-no questions as dialog templates, which FileResources gathers into one set.
// Yes carries IDOK and No carries IDCANCEL, so the code that opens them can treat both like any Ok
// and Cancel dialog.
DialogTemplate Revert() {
    // SS_PATHELLIPSIS shortens a long path to fit its one line.
    return {kRevertDialog,
            "Revert",
            160,
            71,
            {
                {Label, kNoId, "Reverting to the last saved version of", {4, 8, 152, 10}, SS_CENTER},
                {Label, kIdRevertPath, "", {4, 20, 152, 10}, SS_CENTER | SS_PATHELLIPSIS},
                {Label, kNoId, "will discard all changes.  Continue?", {4, 32, 152, 10}, SS_CENTER},
                {DefPushButton, IDOK, "&Yes", {26, 50, 50, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "&No", {84, 50, 50, 14}},
            }};
}

DialogTemplate UpdateLinks() {
    // The buttons are centred: 16 + 50 + 8 + 50 + 16 makes the width of 140.
    return {kUpdateLinksDialog,
            "External Links",
            140,
            59,
            {
                {Label, kNoId, "Re-establish external linkages?", {4, 15, 132, 10}, SS_CENTER},
                {DefPushButton, IDOK, "&Yes", {16, 38, 50, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "&No", {74, 38, 50, 14}},
            }};
}

}  // namespace

ResourceSet FileResources() {
    return {.dialogs = {Revert(), UpdateLinks()}};
}
