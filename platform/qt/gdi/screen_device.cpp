// Contexts that draw on a window's retained pixels.
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/gdi/context.h"
#include "platform/qt/surface.h"

namespace platform {
namespace {

// Holds the surface weakly, so a context may outlive its window: Paint then gives null, which
// callers such as PaintText must check before drawing.
class ScreenDevice : public Device {
public:
    explicit ScreenDevice(std::weak_ptr<Surface> surface) : surface_(std::move(surface)) {}

    QPainter* Paint(const QRegion& clip, const QRect& bounds) override {
        const auto surface = surface_.lock();
        return surface ? &surface->Paint(clip, bounds) : nullptr;
    }

    QSize Extent() const override {
        // Stands in for the screen's size while there is no primary screen.
        constexpr QSize kWithoutScreen{640, 480};
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : kWithoutScreen;
    }

    int PixelsPerInch() const override { return kScreenPixelsPerInch; }
    bool IsRaster() const override { return true; }

private:
    std::weak_ptr<Surface> surface_;
};

}  // namespace

HDC OpenDC(std::weak_ptr<Surface> surface, const std::optional<QRegion>& clip) {
    // The surface is locked before the pointer is moved into the device. If it is already gone,
    // the clip is empty; otherwise a caller's clip can only narrow the surface's area, never
    // extend it.
    const auto alive = surface.lock();
    const QRegion whole(alive ? QRect({0, 0}, alive->Size()) : QRect());
    return AddContext(std::make_unique<ScreenDevice>(std::move(surface)), clip ? whole & *clip : whole);
}

void CloseDC(HDC dc) {
    Contexts().Remove(dc);
}

}  // namespace platform
