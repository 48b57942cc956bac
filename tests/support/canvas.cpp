/*
 * Opens a device context on a surface in memory and turns what was drawn there into colours, rows
 * of text or a bounding box. Pixel, Rows and Inked count in logical units, while DevicePixels
 * reads the image at its full resolution.
 */
#include "tests/support/canvas.h"

#include "platform/qt/convert.h"
#include "platform/qt/surface.h"
#include "platform/rect.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

}  // namespace

Canvas::Canvas(int width, int height, double displayRatio) : surface_(std::make_shared<platform::Surface>()) {
    surface_->Resize({width, height}, displayRatio);
    dc_ = platform::OpenDC(surface_);
}

Canvas::~Canvas() {
    platform::CloseDC(dc_);
}

COLORREF Canvas::Pixel(int x, int y) const {
    const QImage& image = surface_->Image();
    // Scales a logical point to the image: at a ratio of 2, point (3, 4) reads the device pixel
    // (6, 8), one of the four that it covers.
    return platform::FromQColor(image.pixelColor(QPoint(x, y) * image.devicePixelRatio()));
}

std::vector<COLORREF> Canvas::DevicePixels() const {
    const QImage& image = surface_->Image();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(platform::FromQColor(image.pixelColor(x, y)));
    return pixels;
}

std::vector<std::string> Canvas::Rows() const {
    std::vector<std::string> rows(surface_->Size().height());
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < surface_->Size().width(); ++x) {
            const COLORREF colour = Pixel(x, y);
            rows[y] += colour == kWhite ? '.' : colour == kBlack ? '#' : 'o';
        }
    }
    return rows;
}

RECT Canvas::Inked() const {
    // Starts empty and relies on UnionRect to leave an empty rectangle out. Right and bottom are
    // exclusive: a single mark at (3, 4) gives {3, 4, 4, 5}.
    RECT bounds{};
    for (int y = 0; y < surface_->Size().height(); ++y)
        for (int x = 0; x < surface_->Size().width(); ++x)
            if (Pixel(x, y) != kWhite) bounds = UnionRect(bounds, {x, y, x + 1, y + 1});
    return bounds;
}
