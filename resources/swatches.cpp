// The pickers of line and fill styles, and the fill patterns.
#include "resources/ids/swatches.h"

#include <span>

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

namespace {

using enum ControlKind;

// Adds a square frame for each cell, after the controls that the dialog already has. The positions
// come from the cell table in dialog units, measured from the dialog's corner and not from the
// group box, so moving a group box means changing the table as well.
DialogTemplate WithCells(DialogTemplate dialog, std::span<const PickerCell> cells) {
    constexpr int kCellSize = 16;
    for (const PickerCell& cell : cells) {
        dialog.controls.push_back({Frame, cell.frameId, "", {cell.x, cell.y, kCellSize, kCellSize}});
    }
    return dialog;
}

// The brush cells are to fit the group box, which spans x 16 to 176 and y 14 to 81.
DialogTemplate BrushPicker() {
    return {kSelectBrushDialog,
            "Choose a Brush",
            197,
            114,
            {
                {GroupBox, kNoId, "Brushes", {16, 14, 160, 67}},
                {DefPushButton, IDOK, "Ok", {45, 94, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {106, 94, 45, 14}},
            }};
}

// The right-aligned label ends at x 81, four units before the edit box.
DialogTemplate PenPicker() {
    return {kSelectPenDialog,
            "Choose Pen Options",
            162,
            109,
            {
                {GroupBox, kNoId, "Pen Style", {17, 10, 134, 42}},
                {Label, kPenWidthLabel, "Pen Width:", {40, 63, 41, 10}, SS_RIGHT},
                {Edit, kPenWidthEdit, "", {85, 62, 46, 12}},
                {DefPushButton, IDOK, "OK", {28, 89, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {89, 89, 45, 14}},
            }};
}

// Every pattern repeats after four rows.
BitmapResource Pattern(const char* name, const char* a, const char* b, const char* c, const char* d) {
    // The four rows given are used twice to fill eight, so each must be eight characters long for
    // a square pattern.
    return {name, {a, b, c, d, a, b, c, d}};
}

}  // namespace

ResourceSet SwatchResources() {
    // The patterns differ in density: of 64 places, chk1 marks 32, chk2 16, chk5 12, chk3 8 and
    // chk4 4.
    return {
        .dialogs = {WithCells(BrushPicker(), kBrushCells), WithCells(PenPicker(), kPenCells)},
        .bitmaps =
            {
                Pattern("chk1", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"),
                Pattern("chk2", "#.#.#.#.", "........", "#.#.#.#.", "........"),
                Pattern("chk3", "#...#...", "........", "..#...#.", "........"),
                Pattern("chk4", "#...#...", "........", "........", "........"),
                Pattern("chk5", "#.#.#.#.", "........", "#...#...", "........"),
            },
    };
}
