/*
 * Translates between cell addresses and the window: addresses become rectangles and points for the
 * mouse, the selection becomes text, and painted pixels become counts and comparisons. The helpers
 * work on the active sheet and its window, so they need the fixture's SetUp to have run.
 */
#include "tests/ui/sheet/sheet_test.h"

#include "engine/selection.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/window.h"
#include "ui/sheet/address.h"

void SheetTest::SetUp() {
    // Without a sheet nothing below could work, so a fatal failure in the base fixture ends the
    // set-up here.
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    SHEET* sheet = ActiveSheet();
    sheet->StdColWd = kCellWidth;
    sheet->StdRowHt = kCellHeight;
    // Negative numbers mark sizes that nobody has set by hand. They are written without a command,
    // hence the Repaint.
    std::fill_n(sheet->hCWd, sheet->Cols, -kCellWidth);
    std::fill_n(sheet->hRHt, sheet->Rows, -kCellHeight);
    Repaint();
}

RECT RectOf(std::string_view address) {
    const auto [col, row] = At(address);
    return GetCellRect(hwndActive, ActiveSheet(), row, col);
}

std::string HotAddress() {
    const COORD hot = ActiveSheet()->Hot;
    return hot == kNoCell ? "" : CellAddr(hot.row, hot.col);
}

std::string Selection() {
    const std::optional<SeleLimits> cells = GetSeleLimits(ActiveSheet());
    if (!cells) return "";
    // Asked from the widest case to the narrowest. Rows with the indices 2 to 6, selected in full,
    // give "3:7".
    if (cells->IsWholeSheet()) return "all";
    if (cells->FullCols) return ColAddr(cells->col1) + ":" + ColAddr(cells->col2);
    if (cells->FullRows) return RowAddr(cells->row1) + ":" + RowAddr(cells->row2);
    const std::string first = CellAddr(cells->row1, cells->col1);
    return cells->IsOneCell() ? first : first + ":" + CellAddr(cells->row2, cells->col2);
}

POINT ColumnLabel(std::string_view address) {
    return {CellCentre(address).x, ActiveSheet()->ColLblHt / 2};
}

POINT RowLabel(std::string_view address) {
    return {ActiveSheet()->RowLblWd / 2, CellCentre(address).y};
}

void Repaint() {
    InvalidateWindow(hwndActive, true);
    // Lets the paint message be handled, so that the new pixels are there on return.
    Pump();
}

int InkIn(std::string_view address) {
    constexpr int kDark = 128;
    // One pixel less on each side leaves out borders and grid lines. Only the green part of a
    // pixel is judged, so pure red or blue counts as dark too.
    const RECT inside = InflateRect(RectOf(address), -1, -1);
    int ink = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            ink += GetGValue(WindowPixel(hwndActive, {x, y})) < kDark;
    return ink;
}

testing::AssertionResult ShowsWhatARepaintWould() {
    // Drawing that is still waiting is finished first, since it belongs to the state under test.
    // The repaint that follows leaves the window fresh, so one stale spot is not reported again by
    // the next check.
    Pump();
    const std::vector<COLORREF> shown = WindowPixels(hwndActive);
    Repaint();
    const std::vector<COLORREF> fresh = WindowPixels(hwndActive);
    if (shown == fresh) return testing::AssertionSuccess();
    const auto at = std::ranges::mismatch(shown, fresh).in1 - shown.begin();
    const int width = GetClientRect(hwndActive).right;
    // The pixels run row by row: in a window 600 wide, index 1205 is at 5, 2.
    return testing::AssertionFailure() << "the first stale pixel is at " << at % width << ", " << at / width;
}

int AddObject(std::string_view address) {
    Enter("H8", "5");
    Command(kCmdNewGraph);
    const int gIndx = ActiveSheet()->nGrf - 1;
    GRAPHIC& object = *GetGraphic(ActiveSheet(), gIndx);
    // The place and size are written straight into the object, so they leave no undo step of their
    // own and need the Repaint below.
    object.cell = At(address);
    object.xOff = object.yOff = 0;
    object.width = 100;
    object.height = 60;
    Select("A1");
    Repaint();
    return gIndx;
}
