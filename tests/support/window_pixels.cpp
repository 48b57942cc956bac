/*
 * Reads back what windows have drawn. Single pixels and areas come from the surface of a
 * ClassWindow, in client coordinates, while SaveWindowPicture lets Qt grab the widget of any
 * window. A missing window or a point outside the image reads as kOutside.
 */
#include "tests/support/window_pixels.h"

#include <QPixmap>

#include "platform/qt/convert.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/queue.h"

using namespace platform;

namespace {

// The high byte of a real COLORREF is zero, so this matches none.
constexpr COLORREF kOutside = 0xFFFFFFFF;

QImage PixelsOf(HWND hwnd) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    return window ? window->surface->Image().copy() : QImage();
}

COLORREF PixelAt(const QImage& image, POINT point) {
    // Scales to device pixels: at a ratio of 2, (10, 5) reads (20, 10).
    const QPoint place = QPoint(point.x, point.y) * image.devicePixelRatio();
    return image.valid(place) ? FromQColor(image.pixel(place)) : kOutside;
}

std::vector<COLORREF> PixelsIn(HWND hwnd, const RECT& area) {
    // One copy serves the whole area, row by row.
    const QImage image = PixelsOf(hwnd);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) pixels.push_back(PixelAt(image, {x, y}));
    return pixels;
}

}  // namespace

COLORREF WindowPixel(HWND hwnd, POINT point) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    return window ? PixelAt(window->surface->Image(), point) : kOutside;
}

std::vector<COLORREF> WindowPixels(HWND hwnd) {
    return PixelsIn(hwnd, GetClientRect(hwnd));
}

int CountPixels(HWND hwnd, const RECT& area, COLORREF colour) {
    return static_cast<int>(std::ranges::count(PixelsIn(hwnd, area), colour));
}

bool SaveWindowPicture(HWND hwnd, const NativePath& path) {
    // Lets pending painting finish before the grab.
    ProcessQtEvents();
    const auto window = FindWindow(hwnd);
    return window && window->widget->grab().save(PathToQString(path), "PNG");
}
