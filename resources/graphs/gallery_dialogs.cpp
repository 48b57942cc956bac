// The gallery of graph templates, and the question for a group's name.
#include "resources/graphs/templates.h"

namespace {

using enum ControlKind;

// Builds the two dialog templates of the gallery as plain data, one showing a group of graph
// templates as a grid of pictures, the other asking for a group's name. Captions that depend on
// the group start as placeholders or empty, and their controls have ids through which they can be
// addressed. GalleryDialogs hands both templates to the caller by value.
DialogTemplate GalleryDialog() {
    constexpr int kRows = 2, kColumns = 4;
    DialogTemplate dialog{kGalleryDialog, "Fuzzy Graph Gallery", 352, 134};
    // SS_NOPREFIX shows an ampersand in a group's name as it is, instead of underlining the next
    // letter.
    dialog.controls = {{Label, kGalleryTitle, "Group ID here", {8, 7, 258, 9}, SS_CENTER | SS_NOPREFIX}};
    for (int slot = 0; slot < kRows * kColumns; ++slot) {
        // Slots fill the grid row by row: slot 5 is column 1 of row 1, at (74, 66).
        const DialogRect place{8 + slot % kColumns * 66, 20 + slot / kColumns * 46, 60, 40};
        // The frame ids have to run without a gap from kGalleryFrame0 to kGalleryFrame0 + 7.
        dialog.controls.push_back(HiddenFrame(kGalleryFrame0 + slot, place));
    }
    AddControls(dialog, {
                            {DefPushButton, IDOK, "OK", {276, 20, 68, 14}},
                            {PushButton, IDCANCEL, "Cancel", {276, 38, 68, 14}},
                            {PushButton, kGalleryNext, "Next...", {276, 74, 68, 14}},
                            {PushButton, kGalleryPrevious, "Previous...", {276, 92, 68, 14}},
                            {PushButton, kGalleryInsertTemplate, "Insert Template", {8, 114, 64, 14}},
                            {PushButton, kGalleryDeleteTemplate, "Delete Template", {76, 114, 66, 14}},
                            {PushButton, kGalleryNewGroup, "New Group", {154, 114, 56, 14}},
                            {PushButton, kGalleryDeleteGroup, "Delete Group", {214, 114, 58, 14}},
                            {PushButton, kGalleryRenameGroup, "Rename Group...", {276, 114, 68, 14}},
                        });
    return dialog;
}

DialogTemplate GroupNameDialog() {
    return {kGroupNameDialog,
            "",
            160,
            58,
            {
                {Label, kGroupNamePrompt, "", {8, 7, 144, 9}},
                {Edit, kGroupNameText, "", {8, 19, 144, 12}},
                {DefPushButton, IDOK, "OK", {30, 38, 46, 14}},
                {PushButton, IDCANCEL, "Cancel", {84, 38, 46, 14}},
            }};
}

}  // namespace

std::vector<DialogTemplate> GalleryDialogs() {
    return {GalleryDialog(), GroupNameDialog()};
}
