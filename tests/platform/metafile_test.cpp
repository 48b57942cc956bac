#include "platform/metafile.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QTemporaryDir>
#include <random>

#include "platform/file.h"
#include "platform/gdi.h"
#include "platform/qt/gdi/picture_exchange.h"
#include "platform/resource.h"
#include "tests/support/canvas.h"
#include "tests/support/layer_test.h"

namespace {

using Metafile = LayerTest;
using Words = std::vector<int>;
using testing::HasSubstr;

constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

// Spelt out word by word, as another program would write it: each record is its function and its arguments.
Bytes Wmf(const std::vector<Words>& records) {
    ByteWriter out;
    for (const int word : {1, 9, 0x300, 0, 0, 4, 0, 0, 0}) out.U16(word);
    for (const Words& record : records) {
        out.U32(record.size() + 2);
        for (const int word : record) out.U16(word);
    }
    return out.Release();
}

void FitViewport(HDC dc, int width, int height) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExt(dc, width, height);
}

void DrawSample(HDC dc) {
    AddResources({.bitmaps = {{"dots", {"#.", ".."}}}});
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrg(dc, -10, -10);
    SetWindowExt(dc, 100, 60);
    SetBkMode(dc, TRANSPARENT);
    for (int index = 0; index < 6; ++index) {
        const Owned pen(CreatePen(index % 3, index / 2, RGB(40 * index, 0, 0)));
        const Owned brush(index == 0 ? CreatePatternBrush(Owned(LoadBitmap("dots")))
                                     : CreateHatchBrush(index, kRed));
        const SavedDC saved(dc);
        SelectObject(dc, pen);
        SelectObject(dc, brush);
        const POINT triangle[] = {{15 * index - 8, 20}, {15 * index, -5}, {15 * index + 6, 20}};
        Polygon(dc, triangle);
    }
    LOGFONT turned = MakeLogFont("Arial", -10);
    turned.lfEscapement = -150;
    SelectObject(dc, Owned(CreateFontIndirect(turned)));
    SelectObject(dc, Owned(CreatePen(PS_SOLID, 0, kRed)));
    FillRect(dc, {60, 30, 70, 40}, GetStockObject(GRAY_BRUSH));
    Rectangle(dc, {65, 35, 80, 45});
    SetTextColor(dc, RGB(0, 0, 200));
    TextOut(dc, 0, 24, "about 100");
    MoveTo(dc, -10, 48);
    LineTo(dc, 90, 44);
}

Bytes RecordSample() {
    const HDC dc = CreateMetaFile();
    DrawSample(dc);
    const ByteView bits = GetMetaFileBits(CloseMetaFile(dc));
    return {bits.begin(), bits.end()};
}

bool Play(HDC dc, ByteView bits) {
    const HMETAFILE picture = SetMetaFileBits(bits);
    const ScopeExit cleanUp([=] { DeleteMetaFile(picture); });
    return PlayMetaFile(dc, picture);
}

TEST_F(Metafile, PlaysWhatDirectDrawingGives) {
    const Canvas direct(250, 120), played(250, 120);
    FitViewport(direct, 250, 120);
    FitViewport(played, 250, 120);
    DrawSample(direct);
    ASSERT_TRUE(Play(played, RecordSample()));
    EXPECT_GT(RectWidth(direct.Inked()), 200);
    EXPECT_EQ(played.Rows(), direct.Rows());
    EXPECT_TRUE(played.DevicePixels() == direct.DevicePixels());
}

TEST_F(Metafile, ReusesTheSlotsOfDeletedObjects) {
    const Bytes bits = RecordSample();
    ByteReader header(bits);
    EXPECT_EQ(header.At(6).U32() * 2, bits.size());
    EXPECT_LE(header.At(10).U16(), 4);  // of 16 objects
}

TEST_F(Metafile, AnIndependentReaderDrawsIt) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("sample.wmf");
    const Bytes bits = RecordSample();
    ASSERT_TRUE(
        ReplaceFile(path.toStdString(), platform::ToPlaceableWmf({MM_ANISOTROPIC, 2300, 1380, bits})));
    QProcess reader;
    reader.setWorkingDirectory(directory.path());
    reader.start("wmf2svg", {path});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_EQ(reader.exitCode(), 0);
    EXPECT_THAT(reader.readAllStandardOutput().toStdString(),
                AllOf(HasSubstr("<polygon"), HasSubstr("<rect"), HasSubstr("<line"), HasSubstr("about 100")));
}

TEST_F(Metafile, PlaysAnotherProgramsShapes) {
    const Canvas canvas(100, 100);
    FitViewport(canvas, 100, 100);
    Play(canvas, Wmf({{0x020C, 1000, 1000},                            // the window's extent
                      {0x00F7, 0x300, 0},                              // a palette, in slot 0
                      {0x02FC, 0, 0x00FF, 0, 0},                       // a red brush, in slot 1
                      {0x012D, 1},                                     // selected
                      {0x0626, 15, 2, 0},                              // an escape
                      {0x0418, 500, 500, 0, 0},                        // an ellipse
                      {0x081A, 0, 750, 250, 1000, 500, 1000, 0, 500},  // the upper right quarter of a pie
                      {0x0538, 1, 3, 0, 600, 400, 600, 0, 1000}}));    // a list of one triangle
    for (const POINT inside : {POINT{25, 25}, {85, 15}, {10, 70}})
        EXPECT_EQ(canvas.Pixel(inside.x, inside.y), kRed);
    for (const POINT outside : {POINT{2, 2}, {65, 15}, {85, 35}, {35, 90}})
        EXPECT_EQ(canvas.Pixel(outside.x, outside.y), kWhite);
}

TEST_F(Metafile, CannotEscapeTheCallersFrameOrChangeItsState) {
    const Canvas canvas(40, 40);
    SaveDC(canvas);
    IntersectClipRect(canvas, {10, 10, 30, 30});
    FitViewport(canvas, 20, 20);
    Play(canvas, Wmf({{0x0127, -1},
                      {0x0127, 1},
                      {0x0127, -32768},  // restoring what it never saved
                      {0x0103, MM_TEXT},
                      {0x020D, -500, -500},  // another mode and viewport
                      {0x012D, 9},
                      {0x01F0, 65535},  // objects that it never made
                      {0x001E},
                      {0x02FC, 0, 0, 0, 0},
                      {0x012D, 0},
                      {0x041B, 2, 2, 0, 0}}));
    EXPECT_EQ(canvas.Inked(), (RECT{10, 10, 30, 30}));
    EXPECT_EQ(SelectObject(canvas, GetStockObject(NULL_BRUSH)), GetStockObject(WHITE_BRUSH));
    RestoreDC(canvas);
    EXPECT_EQ(GetClipBox(canvas), (RECT{0, 0, 40, 40}));
}

TEST_F(Metafile, ARecordThatPromisesMoreThanItHoldsDrawsNothing) {
    const Words liars[] = {
        {0x0324, 30000, 0, 0, 9, 9, 0, 9},
        {0x0521, 500, 0x4141, 0, 0},
        {0x041B, 9, 9},
        {0x0213, 9},
        {0x0F43, 0x20, 0xCC, 0, 9, 9, 0, 0, 9, 9, 0, 0, 40, 0, 900, 0, 900, 0, 1, 24, 0, 0}};
    const Canvas canvas(10, 10);
    for (const Words& liar : liars) EXPECT_TRUE(Play(canvas, Wmf({liar})));
    EXPECT_FALSE(Play(canvas, AsBytes("no metafile, only a text")));
    EXPECT_EQ(canvas.Inked(), RECT{});
}

TEST_F(Metafile, DamagedBytesLeaveTheContextAsItWas) {
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    const Bytes block = *platform::BlockFromImage(image);
    const Bytes foreign = Wmf({{0x02FA, 0, 3, 0, 0, 0},
                               {0x012D, 0},
                               {0x020C, 50, 50},
                               {0x061C, 4, 4, 40, 40, 0, 0},
                               {0x0817, 0, 9, 9, 0, 30, 30, 0, 0},
                               {0x0A32, 5, 5, 2, 6, 0, 0, 30, 30, 0x4141, 8, 8}});
    const Canvas canvas(64, 64);
    FitViewport(canvas, 64, 64);
    std::mt19937 random(1);
    for (const Bytes& sound : {RecordSample(), Bytes(block.begin() + 6, block.end()), foreign}) {
        for (int round = 0; round < 500; ++round) {
            Bytes damaged = sound;
            for (int hit = 0; hit < 6; ++hit) damaged[random() % damaged.size()] = random();
            if (round % 4 == 0) damaged.resize(random() % damaged.size());
            Play(canvas, damaged);
            ASSERT_EQ(GetClipBox(canvas), (RECT{0, 0, 1, 1}));
        }
    }
}

}  // namespace
