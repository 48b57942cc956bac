/*
 * Creates, finds and deletes the pens, brushes, fonts and bitmaps that contexts select, and draws
 * the small images that patterned brushes are made of. Objects live in handle tables as shared
 * pointers, so deleting a handle does not destroy an object that a context still has selected.
 * Stock objects are made together on first use and shared by all callers, and DeleteObject leaves
 * them alone. Hatches and loaded bitmaps start as black and white images, which Tinted later gives
 * their real colours.
 */
#include "platform/qt/gdi/objects.h"

#include <array>

#include "platform/qt/convert.h"
#include "platform/resource.h"
#include "platform/system_colors.h"

namespace {

using namespace platform;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);

// In the order of SystemColor.
constexpr std::array kSystemColours{kWhite, kBlack, kGrey, kNavy, kWhite, kLightGrey, kGrey, kBlack};

constexpr int kSystemFontHeight = 16;
constexpr int kHatchSize = 8;

HBRUSH AddBrush(Brush brush) {
    return Brushes().Add(std::make_shared<Brush>(std::move(brush)));
}

struct Stock {
    // Runs after the members below have been initialised. It keeps the order of the colours, so a
    // SystemColor indexes both arrays.
    Stock() { std::ranges::transform(kSystemColours, systemBrushes.begin(), CreateSolidBrush); }

    // In the order of StockBrush and StockPen.
    std::array<HBRUSH, 5> brushes{CreateSolidBrush(kWhite), CreateSolidBrush(kLightGrey),
                                  CreateSolidBrush(kGrey), CreateSolidBrush(kBlack),
                                  AddBrush({BrushStyle::Null})};
    std::array<HPEN, 3> pens{CreatePen(PS_SOLID, 0, kWhite), CreatePen(PS_SOLID, 0, kBlack),
                             CreatePen(PS_NULL, 0, kBlack)};
    HFONT font = CreateFontIndirect(MakeLogFont("System", kSystemFontHeight, FW_BOLD));
    std::array<HBRUSH, kSystemColours.size()> systemBrushes;
};

const Stock& StockObjects() {
    // Built once, on the first call, and not at program start, so it does not depend on the order
    // in which globals are initialised.
    static const Stock stock;
    return stock;
}

bool Contains(const auto& handles, auto handle) {
    return std::ranges::find(handles, handle) != handles.end();
}

QImage MonochromeImage(QSize size, auto isBlack) {
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // A new QImage holds undefined pixels, so it is first filled with index 1, white; black pixels
    // are then set one by one.
    image.fill(1);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (isBlack(x, y)) image.setPixel(x, y, 0);
    return image;
}

bool IsOnHatchLine(int style, int x, int y) {
    // In the 8 by 8 tile, `across` is row 3 and `down` is column 4. The diagonals run from corner
    // to corner, so they join up when tiles are repeated.
    const bool across = y == kHatchSize / 2 - 1, down = x == kHatchSize / 2;
    const bool falling = x == y, rising = x + y == kHatchSize - 1;
    switch (style) {
        case HS_HORIZONTAL: return across;
        case HS_VERTICAL: return down;
        case HS_FDIAGONAL: return falling;
        case HS_BDIAGONAL: return rising;
        case HS_CROSS: return across || down;
        // Both diagonals; an unknown style ends up here as well.
        default: return falling || rising;
    }
}

}  // namespace

namespace platform {

const Typeface& Font::Face() const {
    // Looked up on first use and kept, so creating a font needs no search for a typeface.
    if (!face_) face_ = FindTypeface(logical_);
    return *face_;
}

// Recolours the first two entries of the colour table. The image is passed by value, so the
// caller's stays as it was.
QImage Tinted(QImage image, QRgb black, QRgb white) {
    constexpr int kMiddleGrey = 128;
    const auto tint = [&](int index) {
        // Goes by how dark an entry is and not by its index, so an image whose table lists white
        // first comes out right too.
        return qGray(image.colorTable().value(index)) < kMiddleGrey ? black : white;
    };
    // Both tints are worked out from the old table before the new one replaces it.
    image.setColorTable({tint(0), tint(1)});
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage HatchPattern(int style) {
    return MonochromeImage({kHatchSize, kHatchSize},
                           [=](int x, int y) { return IsOnHatchLine(style, x, y); });
}

QFont ToQFont(HFONT font) {
    // A handle that is not in the table gives the system font. The fallback is evaluated on every
    // call, so the stock font must remain in the table.
    return ToQFont(GetObject(font).value_or(*GetObject(GetStockObject(SYSTEM_FONT))));
}

}  // namespace platform

HBRUSH GetStockObject(StockBrush which) {
    // Indexes without a check, so the enum and the array must keep the same order.
    return StockObjects().brushes[which];
}

HPEN GetStockObject(StockPen which) {
    return StockObjects().pens[which];
}

HFONT GetStockObject(StockFont) {
    return StockObjects().font;
}

COLORREF GetSysColor(SystemColor which) {
    return kSystemColours[which];
}

HBRUSH GetSysColorBrush(SystemColor which) {
    return StockObjects().systemBrushes[which];
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    return Pens().Add(std::make_shared<Pen>(Pen{style, width, colour}));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return AddBrush({BrushStyle::Solid, colour});
}

HBRUSH CreateHatchBrush(int style, COLORREF colour) {
    return AddBrush({BrushStyle::Hatched, colour, style});
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const auto image = Bitmaps().Find(bitmap);
    // The brush gets its own QImage, so the bitmap may be deleted afterwards.
    return image ? AddBrush({.style = BrushStyle::Pattern, .pattern = *image}) : HBRUSH{};
}

HFONT CreateFontIndirect(const LOGFONT& font) {
    return Fonts().Add(std::make_shared<Font>(font));
}

HBITMAP LoadBitmap(std::string_view name) {
    const BitmapResource* bitmap = FindBitmapResource(name);
    if (!bitmap || bitmap->rows.empty()) return {};
    const std::vector<std::string_view> rows(bitmap->rows.begin(), bitmap->rows.end());
    const QSize size(std::ssize(rows.front()), std::ssize(rows));
    // The first row sets the width. Shorter rows are filled up with white and longer ones cut off:
    // "##" over "#" gives 2 by 2 with a white bottom right pixel.
    const auto isBlack = [&](int x, int y) { return x < std::ssize(rows[y]) && rows[y][x] == '#'; };
    return Bitmaps().Add(std::make_shared<QImage>(MonochromeImage(size, isBlack)));
}

void DeleteObject(HPEN pen) {
    // Fresh contexts start with stock objects, so their handles must stay valid even if a caller
    // deletes them.
    if (!Contains(StockObjects().pens, pen)) Pens().Remove(pen);
}

void DeleteObject(HBRUSH brush) {
    const Stock& stock = StockObjects();
    // Brushes from GetSysColorBrush are shared in the same way, and are kept too.
    if (!Contains(stock.brushes, brush) && !Contains(stock.systemBrushes, brush)) Brushes().Remove(brush);
}

void DeleteObject(HFONT font) {
    if (font != StockObjects().font) Fonts().Remove(font);
}

void DeleteObject(HBITMAP bitmap) {
    Bitmaps().Remove(bitmap);
}

std::optional<LOGFONT> GetObject(HFONT font) {
    const auto found = Fonts().Find(font);
    return found ? std::optional(found->Logical()) : std::nullopt;
}

SIZE GetObject(HBITMAP bitmap) {
    const auto image = Bitmaps().Find(bitmap);
    return image ? SIZE{image->width(), image->height()} : SIZE{};
}
