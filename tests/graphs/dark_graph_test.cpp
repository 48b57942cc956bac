// A graph on a dark background looks the same on the sheet, on the clipboard and on paper.
#include "graphs/host.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "tests/graphs/graph_test.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/window_pixels.h"

namespace {

constexpr COLORREF kNight = RGB(20, 28, 48);

// Plots three cells and colours the graph by hand. The border is taken away so that the background
// alone is looked for near the edges, and the graph is selected because the commands act on the
// selection.
class DarkGraph : public GraphTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GraphTest::SetUp());
        Plot("A1:A3");
        Graph().bkgndCol = kNight;
        Graph().axisCol = Graph().legendCol = RGB(214, 220, 232);
        Object().attr.Clear(GraphicAttr::Border);
        SelectGraphic(0);
    }
};

TEST_F(DarkGraph, PastedCopyKeepsTheBackground) {
    Command(kCmdCopy);
    Select("H2");
    Command(kCmdPasteGraphic);
    ASSERT_EQ(DrawingOrder().size(), 2u);
    const RECT pasted = *GetGraphRect(hwndActive, ActiveSheet(), DrawingOrder().back());
    // One pixel further in than the inset. Right and bottom are exclusive, hence the - 1 on the
    // second corner.
    const RECT inside = InflateRect(pasted, -Object(1).bInset - 1, -Object(1).bInset - 1);
    // Repaints at once, so that the pixels read below show the pasted copy.
    InvalidateWindow(hwndActive, false);
    UpdateWindow(hwndActive);
    EXPECT_EQ(WindowPixel(hwndActive, {inside.left, inside.top}), kNight);
    EXPECT_EQ(WindowPixel(hwndActive, {inside.right - 1, inside.bottom - 1}), kNight);
}

TEST_F(DarkGraph, PrintedObjectKeepsTheBackground) {
    const NativePath pdf = ProgramPath("object.pdf");
    AnswerFileDialog(pdf);
    Command(kCmdPrintObject);
    const RECT dark = PdfColourBounds(pdf, 1, kNight);
    const SIZE page = PdfPageSize(pdf);
    EXPECT_GT(RectWidth(dark), page.cx * 2 / 3) << "the object is enlarged to fill the page's width";
    // The proportions must survive the enlargement, with a tenth of slack: an object of 240 by 160
    // printed 600 wide has to be more than 360 high.
    EXPECT_GT(RectHeight(dark), RectWidth(dark) * Object().height / Object().width * 9 / 10);
}

}  // namespace
