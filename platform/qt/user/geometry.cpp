// Where windows are, and whether they show.
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/convert.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/focus.h"

namespace {

using namespace platform;

constexpr int kCaptionHeight = 20;
constexpr int kFrameWidth = 4;

// The desktop's decoration is unknown until a window is shown, so the program is told of a fixed one.
QMargins Decoration(const Window& window) {
    if (!window.IsTopLevel() || !(window.style & WS_CAPTION)) return {};
    return {kFrameWidth, kFrameWidth + kCaptionHeight, kFrameWidth, kFrameWidth};
}

QSize ScreenSize() {
    const QWidget* shown = DialogParent({});
    const QScreen* screen = shown ? shown->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

}  // namespace

namespace platform {

void PlaceWidget(Window& window, const RECT& rect) {
    QRect place = ToQRect(rect).marginsRemoved(Decoration(window));
    place.setSize(place.size().expandedTo({0, 0}));
    if (window.IsTopLevel() && !(window.style & WS_THICKFRAME)) window.widget->setFixedSize(place.size());
    window.widget->setGeometry(place);
}

void SyncSizes(HWND hwnd) {
    if (const auto window = FindWindow(hwnd)) window->SyncSize();
    for (const HWND child : GetChildWindows(hwnd)) SyncSizes(child);
}

}  // namespace platform

int GetSystemMetrics(SystemMetric metric) {
    switch (metric) {
        case SM_CXSCREEN: return ScreenSize().width();
        case SM_CYSCREEN: return ScreenSize().height();
        case SM_CYCAPTION: return kCaptionHeight;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return kFrameWidth;
    }
    return 0;
}

void ShowWindow(HWND hwnd, ShowCommand command) {
    const auto window = FindWindow(hwnd);
    if (!window) return;
    window->visible = command != SW_HIDE;
    if (command == SW_SHOWMAXIMIZED)
        window->widget->showMaximized();
    else
        window->widget->setVisible(window->visible);
    if (!window->visible) return WithdrawFocus(hwnd);
    SyncSizes(hwnd);
    if (window->IsTopLevel()) ActivateTopLevel(hwnd);
}

bool IsWindowVisible(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    return window && window->visible && (window->IsTopLevel() || IsWindowVisible(window->parent));
}

RECT GetClientRect(HWND hwnd) {
    const auto window = Windows().Find(hwnd);
    return window ? FromQRect({{0, 0}, window->ClientSize()}) : RECT{};
}

RECT GetWindowRect(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    if (!window) return {};
    const QWidget& widget = *window->widget;
    const QRect place =
        window->IsTopLevel() ? widget.geometry() : QRect(widget.mapToGlobal(QPoint()), widget.size());
    return FromQRect(place.marginsAdded(Decoration(*window)));
}

RECT GetChildRect(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    return window ? FromQRect(window->widget->geometry()) : RECT{};
}

void MoveWindow(HWND hwnd, const RECT& rect) {
    if (const auto window = FindWindow(hwnd)) PlaceWidget(*window, rect);
    SyncSizes(hwnd);
}

POINT ClientToScreen(HWND hwnd, POINT point) {
    const auto window = FindWindow(hwnd);
    const QPoint origin = window ? window->client->mapToGlobal(QPoint()) : QPoint();
    return {point.x + origin.x(), point.y + origin.y()};
}

POINT ScreenToClient(HWND hwnd, POINT point) {
    const POINT origin = ClientToScreen(hwnd, {0, 0});
    return {point.x - origin.x, point.y - origin.y};
}
