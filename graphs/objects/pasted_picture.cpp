// Making an object of a picture from the clipboard.
#include "graphs/objects/pasted_picture.h"

#include "fuzzy/gmem.h"
#include "graphs/objects/graphic_list.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/sheet/geometry.h"

namespace {

// Turns a metafile from the clipboard into a sheet object. The picture is decoded, its stated
// extents are converted to pixels with the measures of the screen, and the object is centred in
// the active window and appended to the sheet. The size found here is also kept as rGraph, the
// extent from which the picture is later stretched.
constexpr int kPictureInset = 5;

// The longer side of a picture that states no size.
constexpr int kNominalSide = 100;

// Multiplied in 64 bits and capped before narrowing. On a screen of 1920 pixels over 508 mm, 2540
// hundredths become 9600 / 100 = 96 pixels.
int ToPixels(std::int64_t hundredthsOfMm, int pixels, int millimetres) {
    return static_cast<int>(
        std::min<std::int64_t>(hundredthsOfMm * pixels / millimetres / 100, kMaxObjectSide));
}

SIZE ToPixels(std::int64_t width, std::int64_t height, const ScreenSize& screen) {
    return {ToPixels(width, screen.pixels.cx, screen.millimetres.cx),
            ToPixels(height, screen.pixels.cy, screen.millimetres.cy)};
}

SIZE SizeFromProportion(int width, int height, const ScreenSize& screen) {
    constexpr std::int64_t kNominalHundredths = kNominalSide * 100;
    // The largest whole factor that keeps both sides within the nominal one. With 1920 pixels over
    // 508 mm, a width of 20 allows 2645 / 20 = 132, which gives 99 pixels.
    const std::int64_t scale =
        std::min(screen.millimetres.cx * kNominalHundredths / screen.pixels.cx / width,
                 screen.millimetres.cy * kNominalHundredths / screen.pixels.cy / height);
    const SIZE size = ToPixels(width * scale, height * scale, screen);

    // The scale is a whole number, which is too coarse for large extents.
    constexpr int kLeastSide = 90;
    if (std::max(size.cx, size.cy) >= kLeastSide) return size;
    // Extents of 1500 by 1000 get a scale of 1 or even 0 above, and come out far too small; here
    // they become 100 by 67.
    const int longer = std::max(width, height);
    return {MulDiv(width, kNominalSide, longer), MulDiv(height, kNominalSide, longer)};
}

SIZE StatedSize(const METAFILEPICT& picture, const ScreenSize& screen) {
    if (picture.mm != MM_ANISOTROPIC && picture.mm != MM_ISOTROPIC) return {picture.xExt, picture.yExt};
    if (picture.xExt > 0 && picture.yExt > 0) return ToPixels(picture.xExt, picture.yExt, screen);
    // Negative extents give only the proportion of the sides, not a size.
    if (picture.xExt < 0 && picture.yExt < 0) return SizeFromProportion(-picture.xExt, -picture.yExt, screen);
    // Zero extents or mixed signs tell nothing, so the picture becomes a square.
    return {kNominalSide, kNominalSide};
}

ScreenSize MeasureScreen(HWND hwnd) {
    const WindowDC dc(hwnd);
    // At least 1, since the measures are used as divisors.
    const auto measure = [&](DeviceCapability which) { return std::max(GetDeviceCaps(dc, which), 1); };
    return {{measure(HORZRES), measure(VERTRES)}, {measure(HORZSIZE), measure(VERTSIZE)}};
}

// An object that would start outside the sheet keeps its anchor at A1.
void CentreInWindow(GRAPHIC& graphic, HWND hwnd, const SHEET* sheet) {
    const RECT client = GetClientRect(hwnd);
    const POINT corner{client.right / 2 - graphic.width / 2, client.bottom / 2 - graphic.height / 2};
    const std::optional<COORD> anchor = InVirtCell(sheet, corner);
    if (!anchor || anchor->row >= kMaxRows || anchor->col >= kMaxCols) return;
    const RECT cell = GetCellRect(hwnd, sheet, anchor->row, anchor->col);
    graphic.cell = *anchor;
    // GetGraphRect adds these offsets to the cell's corner again.
    graphic.xOff = corner.x - cell.left;
    graphic.yOff = corner.y - cell.top;
}

}  // namespace

SIZE NaturalPictureSize(const METAFILEPICT& picture, const ScreenSize& screen) {
    const SIZE size = StatedSize(picture, screen);
    // A side of 0 becomes 1, so the object never gets an empty extent.
    return {std::clamp(size.cx, 1, kMaxObjectSide), std::clamp(size.cy, 1, kMaxObjectSide)};
}

bool MakeMFileGraphic(SHEET* sheet, ByteView metaPict) {
    const std::optional<METAFILEPICT> picture = DecodeMetaFilePict(metaPict);
    GRAPHIC* graphic = sheet && picture ? ChkNew<GRAPHIC>("MakeMFileGraphic \t theGraph") : nullptr;
    if (!graphic) return false;

    const SIZE size = NaturalPictureSize(*picture, MeasureScreen(hwndActive));
    *graphic = {.type = GraphicType::Picture,
                .attr = GraphicAttr::Border,
                .width = size.cx,
                .height = size.cy,
                .hGraph = SetMetaFileBits(picture->bits),
                .rGraph = {0, 0, size.cx, size.cy},
                .bInset = kPictureInset};
    CentreInWindow(*graphic, hwndActive, sheet);
    // AppendGraph leaves the object with the caller when it fails, so it is destroyed here, as it
    // is when the metafile could not be made.
    if (!graphic->hGraph || AppendGraph(sheet, graphic) < 0) {
        KillGraphic(graphic);
        return false;
    }
    InvalidateWindow(hwndActive, false);
    UpdateWindow(hwndActive);
    return true;
}
