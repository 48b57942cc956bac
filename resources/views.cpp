// The fuzzification dialogs and the shape icons.
#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"
#include "resources/shape_row.h"

namespace {

using enum ControlKind;

// The labels have no mnemonics, so the keyboard reaches the boxes by Tab, in the order listed. The
// pair of buttons is centred, with 21 units free on either side.
DialogTemplate PointDialog() {
    return {kPointDialog,
            "Edit Point",
            140,
            68,
            {
                {Label, kNoId, "Value:", {7, 10, 28, 9}},
                {Edit, kPointValueEdit, "", {38, 8, 95, 13}},
                {Label, kNoId, "Belief:", {7, 27, 28, 9}},
                {Edit, kPointBeliefEdit, "", {38, 25, 95, 13}},
                {DefPushButton, IDOK, "Ok", {21, 47, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {74, 47, 45, 14}},
            }};
}

// Tab goes through low, best and high, then the buttons. kAdjustButton is also the id of the
// button in the gallery dialog.
DialogTemplate FuzzifyDialog() {
    return {kFuzzifyDialog,
            "Form a Fuzzy Number",
            192,
            84,
            {
                {Label, kNoId, "Low:", {7, 14, 24, 9}},
                {Edit, kFuzzifyLowEdit, "", {33, 12, 95, 13}},
                {Label, kNoId, "Best:", {7, 37, 24, 9}},
                {Edit, kFuzzifyBestEdit, "", {33, 35, 95, 13}},
                {Label, kNoId, "High:", {7, 60, 24, 9}},
                {Edit, kFuzzifyHighEdit, "", {33, 58, 95, 13}},
                {DefPushButton, IDOK, "Ok", {137, 7, 48, 14}},
                {PushButton, IDCANCEL, "Cancel", {137, 24, 48, 14}},
                {PushButton, kAdjustButton, "Adjust...", {137, 46, 48, 14}},
                {PushButton, kGalleryButton, "Gallery...", {137, 63, 48, 14}},
            }};
}

// Incomplete by itself: ViewResources passes it through WithShapeRow, which puts the shapes into
// the empty space above y 52. WS_GROUP on the first label ends the radio group of that row, and
// must move along if another control becomes the first.
DialogTemplate GalleryDialog() {
    return {kShapeGalleryDialog,
            "Fuzzy Number Gallery",
            192,
            102,
            {
                {Label, kNoId, "Low:", {7, 62, 20, 9}, WS_GROUP},
                {Edit, kGalleryLowEdit, "", {28, 60, 63, 13}},
                {Label, kNoId, "High:", {100, 62, 21, 9}},
                {Edit, kGalleryHighEdit, "", {122, 60, 63, 13}},
                {DefPushButton, IDOK, "OK", {17, 81, 48, 14}},
                {PushButton, IDCANCEL, "Cancel", {72, 81, 48, 14}},
                {PushButton, kAdjustButton, "Adjust...", {127, 81, 48, 14}},
            }};
}

// A membership function on its base line. Both coordinates of a point run from 0 to 1.
IconResource ShapeIcon(const ShapeChoice& choice, std::vector<IconShape::Point> points) {
    // Scales the points to the icon and turns them over, since y grows downwards there. The peak
    // of the triangle, (0.5, 1), becomes x 2 + 0.5 * 28 = 16 and y 28 - 24 = 4, and a belief of 0
    // lands on the base line at 28.
    constexpr double kLeft = 2, kWidth = 28, kBase = 28, kHeight = 24;
    for (auto& [x, y] : points) {
        x = kLeft + x * kWidth;
        y = kBase - y * kHeight;
    }
    return {choice.icon,
            {{.points = points, .line = RGB(0, 0, 128), .fill = RGB(150, 190, 240)},
             {.points = {{0, kBase}, {kIconSize, kBase}}, .line = RGB(0, 0, 0)}}};
}

std::vector<IconResource> ShapeIcons() {
    // The binding needs exactly as many names as kShapeChoices has entries, so a new shape doesn't
    // compile until it gets an outline here. The names go by position: reordering the table
    // without reordering them would give shapes the wrong icons.
    const auto& [asymmetric, triangle, trapezoid, doubleHump, tent, spire] = kShapeChoices;
    return {
        ShapeIcon(asymmetric, {{0, 0}, {0.22, 1}, {1, 0}}),
        ShapeIcon(triangle, {{0, 0}, {0.5, 1}, {1, 0}}),
        ShapeIcon(trapezoid, {{0, 0}, {1 / 3.0, 1}, {2 / 3.0, 1}, {1, 0}}),
        ShapeIcon(doubleHump, {{0, 0}, {0.25, 1}, {0.5, 0.5}, {0.75, 1}, {1, 0}}),
        ShapeIcon(tent, {{0, 0}, {0.25, 0.7071}, {0.5, 1}, {0.75, 0.7071}, {1, 0}}),
        ShapeIcon(spire, {{0, 0}, {0.25, 0.25}, {0.5, 1}, {0.75, 0.25}, {1, 0}}),
    };
}

}  // namespace

// The list of shapes must not be empty, because the pitch is divided by its size. The dialog's own
// first control should carry WS_GROUP, or it would join the radio group of the shapes.
DialogTemplate WithShapeRow(DialogTemplate dialog, std::span<const ShapeChoice> shapes) {
    const DialogRect group{7, 4, dialog.cx - 14, 48};
    // In a dialog 192 wide the group is 178 wide. Four shapes would get a pitch of 44, with
    // middles at 29, 73, 117 and 161; the two units lost in the division stay free at the right.
    const int pitch = group.cx / static_cast<int>(shapes.size());
    std::vector<ControlTemplate> row{{GroupBox, kNoId, "Shape", group, WS_GROUP}};
    for (int middle = group.x + pitch / 2; const ShapeChoice& shape : shapes) {
        row.push_back({Icon, kNoId, shape.icon, {middle - 11, 16, 22, 20}});
        // The button has no text, as the icon above it serves as its label. None of the buttons
        // has WS_GROUP, so all belong to the group opened by the box and exclude each other.
        row.push_back({AutoRadioButton, shape.Id(), "", {middle - 5, 38, 12, 10}});
        middle += pitch;
    }
    // Inserted at the front, since the order of the controls decides both the tab order and the
    // extent of the groups.
    dialog.controls.insert(dialog.controls.begin(), row.begin(), row.end());
    return dialog;
}

ResourceSet ViewResources() {
    return {.dialogs = {PointDialog(), FuzzifyDialog(), WithShapeRow(GalleryDialog(), kGalleryShapes)},
            .icons = ShapeIcons()};
}
