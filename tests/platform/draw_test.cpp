/*
 * Draws small figures through the GDI calls and compares the canvas, row by row, with the
 * characters expected: '#' for black, '.' for the background and 'o' for other colours. The
 * Drawing tests run at several device-pixel ratios with the same expected rows, so the scale of
 * the display must not change a figure. The DeviceContext tests run once and cover clipping,
 * mapping modes and the life of handles.
 */
#include <gmock/gmock.h>

#include "platform/gdi.h"
#include "platform/resource.h"
#include "tests/support/canvas.h"
#include "tests/support/layer_test.h"

namespace {

using testing::ElementsAre;

constexpr COLORREF kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// The parameter is the display's device-pixel ratio.
class Drawing : public LayerTest, public testing::WithParamInterface<double> {};
// At 1.5 the edge of a logical pixel can fall in the middle of a device pixel, which whole ratios
// never show.
INSTANTIATE_TEST_SUITE_P(Ratios, Drawing, testing::Values(1, 1.5, 3));

HBITMAP LoadStripes() {
    AddResources({.bitmaps = {{"stripes", {"#...", "#...", "#...", "#..."}}}});
    return LoadBitmap("stripes");
}

// The corner at (3,3) is drawn by the second line, not the first, and the last point (5,0) stays
// empty.
TEST_P(Drawing, LinesLeaveOutTheirEndPointAndMoveThePosition) {
    const Canvas canvas(6, 4, GetParam());
    MoveTo(canvas, 0, 0);
    LineTo(canvas, 3, 3);
    LineTo(canvas, 5, 3);
    LineTo(canvas, 5, 0);
    EXPECT_THAT(canvas.Rows(), ElementsAre("#.....", ".#...#", "..#..#", "...###"));
}

TEST_P(Drawing, RectanglesStayInsideTheirRightAndBottomEdges) {
    const Canvas canvas(16, 6, GetParam());
    SelectObject(canvas, GetStockObject(GRAY_BRUSH));
    Rectangle(canvas, {0, 0, 4, 4});
    // A pen of this style lies wholly within the rectangle: two pixels on either side of a width
    // of five leave a single grey pixel in the middle.
    SelectObject(canvas, CreatePen(PS_INSIDEFRAME, 2, kBlack));
    Rectangle(canvas, {5, 0, 10, 5});
    SelectObject(canvas, GetStockObject(NULL_PEN));
    // Without a pen the figure is one pixel smaller to the right and below, so 4 by 4 becomes 3 by
    // 3.
    Rectangle(canvas, {11, 0, 15, 4});
    EXPECT_THAT(canvas.Rows(), ElementsAre("####.#####.ooo..", "#oo#.#####.ooo..", "#oo#.##o##.ooo..",
                                           "####.#####......", ".....#####......", "................"));
}

TEST_P(Drawing, InvertingTwiceRestoresEveryPixelWhateverTheClipWas) {
    const Canvas canvas(60, 30, GetParam());
    TextOut(canvas, 2, 2, "Fuzzy");
    const std::vector<COLORREF> before = canvas.DevicePixels();
    const auto invert = [&] {
        InvertRect(canvas, {5, 5, 40, 20});
        SetROP2(canvas, R2_NOT);
        MoveTo(canvas, -1000, -333);
        LineTo(canvas, 57, 29);
    };
    invert();
    EXPECT_NE(canvas.DevicePixels(), before);
    // The second inversion is done in two clipped halves that meet at x = 23, or 34.5 device
    // pixels at ratio 1.5. Each device pixel must belong to exactly one half, and the long
    // slanting line must hit the same pixels however it is clipped.
    for (const RECT half : {RECT{0, 0, 23, 30}, RECT{23, 0, 60, 30}}) {
        const SavedDC saved(canvas);
        IntersectClipRect(canvas, half);
        invert();
    }
    EXPECT_EQ(canvas.DevicePixels(), before);
}

TEST_P(Drawing, PatternsTakeTheContextsColoursAndStartAtTheBrushOrigin) {
    const Canvas canvas(10, 3, GetParam());
    const Owned bitmap(LoadStripes());
    const Owned brush(CreatePatternBrush(bitmap));
    // The pattern is counted from the brush origin, not from the rectangle: the stripes fall on x
    // = 4 and 8, and on 5 and 9 once the origin is 1.
    FillRect(canvas, {2, 0, 10, 1}, brush);
    SetBrushOrg(canvas, 1, 0);
    FillRect(canvas, {2, 1, 10, 2}, brush);
    // The bitmap's set pixels take the text colour and the others the background colour, in the
    // brush as well as in BitBlt().
    SetTextColor(canvas, kRed);
    SetBkColor(canvas, kBlack);
    FillRect(canvas, {0, 2, 4, 3}, brush);
    BitBlt(canvas, 5, 2, bitmap);
    EXPECT_THAT(canvas.Rows(), ElementsAre("....#...#.", ".....#...#", "#o##.o###."));
    EXPECT_EQ(canvas.Pixel(5, 2), kRed);
}

TEST_P(Drawing, GapsOfHatchesAndDashesAreFilledOnlyWhenOpaque) {
    const Canvas canvas(8, 4, GetParam());
    const Owned hatch(CreateHatchBrush(HS_FDIAGONAL, kBlack));
    SelectObject(canvas, CreatePen(PS_DOT, 1, kBlack));
    SetBkColor(canvas, kBlue);
    for (const int row : {0, 2}) {
        SetBkMode(canvas, row == 0 ? OPAQUE : TRANSPARENT);
        FillRect(canvas, {0, row, 8, row + 1}, hatch);
        MoveTo(canvas, 0, row + 1);
        // The stop at x = 2 shows that the dashes run on through a corner: three on and three off
        // are counted from the start of the whole line.
        LineTo(canvas, 2, row + 1);
        LineTo(canvas, 8, row + 1);
    }
    EXPECT_THAT(canvas.Rows(), ElementsAre("#ooooooo", "###ooo##", "..#.....", "###...##"));
}

using DeviceContext = LayerTest;

TEST_F(DeviceContext, ExcludedRectanglesAccumulateUntilRestored) {
    const Canvas canvas(6, 2);
    {
        const SavedDC saved(canvas);
        ExcludeClipRect(canvas, {-50, -50, 1, 50});
        ExcludeClipRect(canvas, {3, 0, 4, 1});
        // The hole at (3,0) does not change the bounding box, but a rectangle that lies wholly in
        // it is not visible.
        EXPECT_EQ(GetClipBox(canvas), (RECT{1, 0, 6, 2}));
        EXPECT_FALSE(RectVisible(canvas, {3, 0, 4, 1}));
        EXPECT_TRUE(RectVisible(canvas, {3, 0, 4, 2}));
        // The width of this rectangle does not fit an int, so it must not be computed as one.
        FillRect(canvas, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, GetStockObject(BLACK_BRUSH));
    }
    EXPECT_THAT(canvas.Rows(), ElementsAre(".##.##", ".#####"));
    EXPECT_EQ(GetClipBox(canvas), (RECT{0, 0, 6, 2}));
}

TEST_F(DeviceContext, TheClipStaysInPixelsAndIsReportedInLogicalUnits) {
    const Canvas canvas(100, 100);
    IntersectClipRect(canvas, {20, 20, 60, 60});
    SetMapMode(canvas, MM_ANISOTROPIC);
    SetWindowExt(canvas, 10, 10);
    SetViewportExt(canvas, 20, 40);
    SetViewportOrg(canvas, 20, 0);
    SetMapMode(canvas, MM_ANISOTROPIC);
    // The clip covers pixels 20 to 60. Across, (20 - 20) / 2 = 0 and (60 - 20) / 2 = 20; down, 20
    // / 4 = 5 and 60 / 4 = 15. Setting the same mode again has kept the extents.
    EXPECT_EQ(GetClipBox(canvas), (RECT{0, 5, 20, 15}));
}

TEST_F(DeviceContext, IsotropicMappingKeepsProportionsAndDirections) {
    const Canvas canvas(10, 10);
    SetMapMode(canvas, MM_ISOTROPIC);
    SetWindowOrg(canvas, -10, 10);
    SetWindowExt(canvas, 20, -20);
    SetViewportOrg(canvas, 5, 5);
    SetViewportExt(canvas, 200, 100);
    // The scales would be 10 and 5 pixels a unit, and the smaller serves both axes: 20 units
    // across end at 5 + 100 = 105, and 10 units down at 5 + 50 = 55.
    EXPECT_EQ(LPtoDP(canvas, {-10, 10, 10, 0}), (RECT{5, 5, 105, 55}));
}

TEST_F(DeviceContext, PensScaleWithTheMappingButForWidthZero) {
    for (const auto& [width, pixels] : {std::pair{0, 1}, {1, 5}}) {
        const Canvas canvas(50, 50);
        SetMapMode(canvas, MM_ANISOTROPIC);
        SetViewportExt(canvas, 5, 5);
        SelectObject(canvas, CreatePen(PS_SOLID, width, kBlack));
        MoveTo(canvas, 2, 5);
        LineTo(canvas, 8, 5);
        EXPECT_EQ(RectHeight(canvas.Inked()), pixels);
    }
}

TEST_F(DeviceContext, APolygonIsEmptyWhereItOverlapsItself) {
    const Canvas canvas(40, 40);
    SelectObject(canvas, GetStockObject(GRAY_BRUSH));
    const POINT star[] = {{20, 0}, {32, 38}, {0, 14}, {39, 14}, {8, 38}};
    Polygon(canvas, star);
    // This point lies in an arm of the star, which is filled; the middle, checked next, is
    // enclosed twice and stays empty.
    EXPECT_EQ(canvas.Rows()[10][20], 'o');
    EXPECT_EQ(canvas.Rows()[21][20], '.');
}

TEST_F(DeviceContext, DeletedObjectsServeWhileSelectedAndFailQuietlyOtherwise) {
    const Canvas canvas(3, 1);
    const HPEN pen = CreatePen(PS_SOLID, 0, kRed);
    EXPECT_EQ(SelectObject(canvas, pen), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteObject(GetStockObject(BLACK_BRUSH));
    // The new pen must not get the deleted pen's handle, or the stale handle would select it
    // below.
    EXPECT_NE(CreatePen(PS_SOLID, 0, kBlue), pen);
    EXPECT_FALSE(SelectObject(canvas, pen));
    // Still drawn in red: the deleted pen remains selected, and the failed selection has not
    // replaced it.
    LineTo(canvas, 1, 0);
    FillRect(canvas, {1, 0, 2, 1}, GetStockObject(BLACK_BRUSH));
    FillRect(canvas, {2, 0, 3, 1}, HBRUSH{});
    EXPECT_THAT(canvas.Rows(), ElementsAre("o#."));

    // The canvas is a temporary that is gone at the end of this statement, so the handle refers to
    // no context. Drawing then does nothing and the text measures zero.
    const HDC dead = Canvas(1, 1);
    Rectangle(dead, {0, 0, 1, 1});
    EXPECT_EQ(GetTextExtent(dead, "x"), SIZE{});
}

}  // namespace
