// The dialogs that style, name, add and order the lines of a graph.
#include "resources/graphs/templates.h"

namespace {

using enum ControlKind;

// Builds the four dialogs that deal with a graph's lines, sized for eight slots. The table of line
// attributes is computed: the constants below place its columns and rows, AddHeadings labels the
// columns, and AddStyleRow fills one row with controls in the same column order. A control's id is
// the first id of its kind plus the slot, so the ids of each kind must be consecutive. The other
// dialogs use fixed positions apart from the rows of values, and GraphLineDialogs gathers all
// four.
constexpr int kSlots = 8;

// The line dialog is a table with a row for each slot. It shrinks from the bottom and from the right as it
// opens, so the "All Lines" row comes last and the ribbon's columns stand rightmost.
constexpr int kFirstSlotY = 44;
constexpr int kSlotHeight = 16;
// The extra 6 units set the row apart from the slots: 44 + 8 * 16 + 6 = 178.
constexpr int kAllLinesY = kFirstSlotY + kSlots * kSlotHeight + 6;
constexpr int kFirstColumnX = 56;
constexpr int kColumnWidth = 28;

// Column 0 starts at 56 and column 9 at 308, so the last one ends at 336, within the dialog's
// width of 342.
constexpr int ColumnX(int column) {
    return kFirstColumnX + column * kColumnWidth;
}

// The order of the headings fixes the column numbers that AddStyleRow uses; moving one here means
// moving its controls there too.
void AddHeadings(DialogTemplate& dialog) {
    struct Heading {
        const char* upper;
        const char* lower;
        // A heading gets an id of its own only where one is given, which leaves the others
        // unreachable by id.
        int upperId = kNoId, lowerId = kNoId;
    };
    constexpr Heading kHeadings[] = {
        {"Show", "Points"},
        {"Show", "Line"},
        {"Line", "Color"},
        {"Line", "Pen"},
        {"Show", "Fill"},
        {"Fill", "Color"},
        {"Fill", "Brush", kNoId, kLinesFillBrushHeading},
        {"Show", "Shdw", kLinesRibbonShowHeading, kLinesRibbonHeading},
        {"Shdw", "Color", kLinesRibbonColourUpper, kLinesRibbonColourHeading},
        {"Shdw", "Brush", kLinesRibbonBrushUpper, kLinesRibbonBrushHeading},
    };
    dialog.controls.push_back({Label, kNoId, "Source Cell", {8, 31, 48, 9}});
    // The column number advances with each heading, so a new entry in the table shifts those after
    // it by 28 units.
    for (int column = 0; const Heading& heading : kHeadings) {
        const int x = ColumnX(column++);
        AddControls(dialog, {
                                {Label, heading.upperId, heading.upper, {x, 22, kColumnWidth, 9}, SS_CENTER},
                                {Label, heading.lowerId, heading.lower, {x, 31, kColumnWidth, 9}, SS_CENTER},
                            });
    }
}

// The row of a slot or, for kSlots, of all lines.
void AddStyleRow(DialogTemplate& dialog, int slot) {
    // The slot number one past the last stands for the row of all lines, which has its own ids and
    // position.
    const bool all = slot == kSlots;
    const int y = all ? kAllLinesY : kFirstSlotY + slot * kSlotHeight;
    // A slot's box is on or off, while the box of all lines has a third, undetermined state as
    // well. In column 0 of slot 3 it lies at (65, 92) with the id slot0 + 3.
    const auto box = [&](int column, LineBoxIds ids) -> ControlTemplate {
        return {all ? ThreeState : AutoCheckBox,
                all ? ids.all : ids.slot0 + slot,
                "",
                {ColumnX(column) + 9, y, 12, 10}};
    };
    // The swatch is 20 wide with 4 units free on either side, which centres it in its column of
    // 28.
    const auto swatch = [&](int column, LineSwatchIds ids) {
        return HiddenFrame(all ? ids.allFrame : ids.frame0 + slot, {ColumnX(column) + 4, y, 20, 10});
    };
    AddControls(
        dialog,
        {
            {Label, all ? kLinesAllLabel : kLinesSource0 + slot, all ? "All Lines:" : "", {8, y + 1, 46, 9}},
            box(0, kLinesPoints),
            box(1, kLinesOutline),
            swatch(2, kLinesLineColour),
            swatch(3, kLinesPen),
            box(4, kLinesFill),
            swatch(5, kLinesFillColour),
            swatch(6, kLinesFillBrush),
            box(7, kLinesRibbon),
            swatch(8, kLinesRibbonColour),
            swatch(9, kLinesRibbonBrush),
        });
}

DialogTemplate LinesDialog() {
    DialogTemplate dialog{kGraphLinesDialog, "Fuzzy Graph Line Attributes", 342, 218};
    AddHeadings(dialog);
    // Runs to kSlots inclusive, so the ninth pass adds the row of all lines below the eight slots.
    for (int slot = 0; slot <= kSlots; ++slot) AddStyleRow(dialog, slot);
    AddControls(dialog, {
                            {DefPushButton, IDOK, "Ok", {121, 198, 46, 14}},
                            {PushButton, IDCANCEL, "Cancel", {175, 198, 46, 14}},
                            {AutoCheckBox, kLinesShowAll, "Show All Options", {8, 6, 100, 10}},
                        });
    return dialog;
}

// Each slot has a row to hide it, show its source cell, name it for the legend and delete it.
DialogTemplate ValuesDialog() {
    DialogTemplate dialog{kGraphValuesDialog, "Fuzzy Graph Values", 250, 186};
    dialog.controls = {
        {Label, kNoId, "Hide", {8, 7, 22, 9}},
        {Label, kNoId, "Source Cell", {34, 7, 48, 9}},
        {Label, kNoId, "Legend Name", {84, 7, 80, 9}},
    };
    for (int row = 0; row < kSlots; ++row) {
        // The last row starts at 19 + 7 * 16 = 131, which leaves room above the buttons at 158.
        const int y = 19 + row * 16;
        // The offsets of 1, 2 and -1 line up controls of different heights: box, edit field and
        // button are all centred on y + 6.
        AddControls(dialog, {
                                {AutoCheckBox, kValuesHide0 + row, "", {11, y + 1, 12, 10}},
                                {Label, kValuesSource0 + row, "", {34, y + 2, 48, 9}},
                                {Edit, kValuesName0 + row, "", {84, y, 112, 12}},
                                {PushButton, kValuesDelete0 + row, "Delete", {202, y - 1, 40, 14}},
                            });
    }
    AddControls(dialog, {
                            {PushButton, kValuesAdd, "Add Value", {8, 158, 52, 14}},
                            {PushButton, kValuesReorder, "Reorder Values", {64, 158, 68, 14}},
                            {DefPushButton, IDOK, "Ok", {150, 158, 44, 14}},
                            {PushButton, IDCANCEL, "Cancel", {198, 158, 44, 14}},
                        });
    return dialog;
}

// The caption is empty in the template, unlike the prompt, which is fixed.
DialogTemplate SourceDialog() {
    return {kGraphSourceDialog,
            "",
            132,
            58,
            {
                {Label, kNoId, "New source value:", {8, 7, 116, 9}},
                {Edit, kGraphSourceText, "", {8, 19, 116, 12}},
                {DefPushButton, IDOK, "Ok", {16, 38, 46, 14}},
                {PushButton, IDCANCEL, "Cancel", {70, 38, 46, 14}},
            }};
}

// The list asks for tab stops, so a tab in an item starts a new column, but not for sorting, which
// would undo the order that the buttons set. The letters after the ampersands have to stay
// different, as each is the key of its button.
DialogTemplate OrderDialog() {
    return {kGraphOrderDialog,
            "Fuzzy Graph Line Order",
            200,
            122,
            {
                {ListBox, kOrderList, "", {8, 8, 130, 86}, LBS_USETABSTOPS},
                {PushButton, kOrderTop, "&Top", {146, 8, 46, 14}},
                {PushButton, kOrderUp, "&Up", {146, 32, 46, 14}},
                {PushButton, kOrderDown, "&Down", {146, 56, 46, 14}},
                {PushButton, kOrderBottom, "&Bottom", {146, 80, 46, 14}},
                {DefPushButton, IDOK, "&Ok", {50, 102, 46, 14}},
                {PushButton, IDCANCEL, "&Cancel", {104, 102, 46, 14}},
            }};
}

}  // namespace

std::vector<DialogTemplate> GraphLineDialogs() {
    return {LinesDialog(), ValuesDialog(), SourceDialog(), OrderDialog()};
}
