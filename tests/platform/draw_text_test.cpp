#include "platform/gdi.h"
#include "tests/support/canvas.h"
#include "tests/support/layer_test.h"

namespace {

// Arial's digits are 0.556 em wide and its blank 0.278: at 18 pixels, 10 and 5.
constexpr int kEm = 18, kLine = 21;

class Text : public LayerTest {
protected:
    Text() { SelectObject(canvas, CreateFontIndirect(MakeLogFont("Arial", -kEm))); }

    Canvas canvas{200, 100};
};

TEST_F(Text, MeasuringKeepsLeftAndTopAndWrapsAtBlanks) {
    const struct {
        const char* text;
        UINT format;
        int width, lines;
    } cases[] = {
        {"1234 5678", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 85, 1},
        {"1234 5678", DT_CENTER, 85, 1},
        {"12 34 5678", DT_WORDBREAK, 45, 2},
        {"12345678 9", DT_WORDBREAK, 80, 2},
        {"1\r\n\r\n234", DT_WORDBREAK, 30, 3},
        {"", DT_WORDBREAK, 0, 1},
    };
    for (const auto& each : cases) {
        RECT rect{10, 20, 60, 90};
        EXPECT_EQ(DrawText(canvas, each.text, rect, each.format | DT_CALCRECT), each.lines * kLine)
            << each.text;
        EXPECT_EQ(rect, (RECT{10, 20, 10 + each.width, 20 + each.lines * kLine})) << each.text;
    }
    EXPECT_EQ(canvas.Inked(), RECT{});
}

TEST_F(Text, IsAlignedWhereItWasMeasuredAndClippedUnlessToldNot) {
    const struct {
        const char* text;
        UINT format;
        RECT box;
    } cases[] = {
        {"12", DT_LEFT | DT_TOP, {50, 10, 70, 31}},
        {"12", DT_RIGHT | DT_BOTTOM, {90, 50, 110, 71}},
        {"12", DT_CENTER | DT_VCENTER, {70, 30, 90, 51}},
        {"12345678", DT_RIGHT, {50, 10, 110, 31}},
        {"12345678", DT_RIGHT | DT_NOCLIP, {30, 10, 110, 31}},
    };
    for (const auto& each : cases) {
        const Canvas fresh(200, 100);
        SelectObject(fresh, CreateFontIndirect(MakeLogFont("Arial", -kEm)));
        SetBkColor(fresh, RGB(255, 255, 0));
        RECT rect{50, 10, 110, 71};
        DrawText(fresh, each.text, rect, each.format | DT_SINGLELINE);
        EXPECT_EQ(fresh.Inked(), each.box) << each.format;
    }
}

TEST_F(Text, StretchesWithTheMappingAndStillMeasuresInLogicalUnits) {
    SetMapMode(canvas, MM_ANISOTROPIC);
    SetViewportExt(canvas, 4, 2);
    EXPECT_EQ(GetTextExtent(canvas, "000"), (SIZE{30, kLine}));
    SetBkMode(canvas, TRANSPARENT);
    TextOut(canvas, 0, 0, "000");
    EXPECT_NEAR(RectWidth(canvas.Inked()), 4 * 29, 4);
    EXPECT_NEAR(RectHeight(canvas.Inked()), 2 * 13, 2);
}

TEST_F(Text, TurnsAnticlockwiseAboutItsTopLeftCorner) {
    LOGFONT turned = MakeLogFont("Arial", -kEm);
    turned.lfEscapement = 900;
    SelectObject(canvas, CreateFontIndirect(turned));
    SetBkColor(canvas, RGB(255, 255, 0));
    TextOut(canvas, 50, 80, "1234");
    EXPECT_EQ(canvas.Inked(), (RECT{50, 40, 50 + kLine, 80}));
}

TEST_F(Text, UnderliningRunsUnderBlanksToo) {
    LOGFONT underlined = MakeLogFont("Arial", -kEm);
    underlined.lfUnderline = 1;
    SelectObject(canvas, CreateFontIndirect(underlined));
    TextOut(canvas, 0, 0, "    ");
    EXPECT_EQ(RectWidth(canvas.Inked()), 20);
    EXPECT_GE(canvas.Inked().top, GetTextMetrics(canvas).tmAscent);
}

TEST_F(Text, ASmallScreenFaceIsReadableAndKeepsItsDescription) {
    const LOGFONT wanted = MakeLogFont("Helv", 10);
    const Owned font(CreateFontIndirect(wanted));
    SelectObject(canvas, font);
    EXPECT_EQ(GetTextMetrics(canvas).tmHeight, 13);
    EXPECT_EQ(GetObject(font), wanted);
    EXPECT_LE(GetTextExtent(canvas, "00:00:00 00/00/00").cx, 114);
}

TEST_F(Text, UsesEveryPixelOfADenseDisplay) {
    const Canvas dense(20, 20, 2);
    TextOut(dense, 0, 0, "W");
    const std::vector<COLORREF> pixels = dense.DevicePixels();
    int unevenPairs = 0;
    for (size_t index = 0; index < pixels.size(); index += 2)
        unevenPairs += pixels[index] != pixels[index + 1];
    EXPECT_GT(unevenPairs, 20);
}

}  // namespace
