/*
 * Keeps track of which parts of the windows need painting, and hands them out through WM_PAINT.
 * Invalidate adds to a window's update region and lists the window; WindowToPaint picks the
 * earliest visible one for the message queue. BeginPaint takes the region away, which is what
 * stops further WM_PAINT messages for it.
 */
#include "platform/paint.h"

#include "platform/gdi.h"
#include "platform/message_queue.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/class_window.h"

namespace {

using namespace platform;

// The windows that have been invalidated, the earliest first; some may since have been painted, or destroyed.
std::vector<HWND> invalidated;

bool HasUpdate(HWND hwnd) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    return window && !window->update.isEmpty();
}

}  // namespace

namespace platform {

void ClassWindow::Invalidate(const QRegion& area, bool withErase) {
    const QRegion inside = area & QRect({0, 0}, ClientSize());
    if (inside.isEmpty()) return;
    // A window that is listed already keeps its place in the order.
    if (std::ranges::count(invalidated, hwnd) == 0) invalidated.push_back(hwnd);
    update += inside;
    // A request to erase stays in force until BeginPaint, even if later calls come without one.
    erase |= withErase;
}

HWND WindowToPaint() {
    // Hidden windows stay listed, so they get their turn once they are visible.
    std::erase_if(invalidated, std::not_fn(HasUpdate));
    const auto found = std::ranges::find_if(invalidated, IsWindowVisible);
    return found == invalidated.end() ? HWND{} : *found;
}

}  // namespace platform

HDC GetDC(HWND hwnd) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    return OpenDC(window ? window->surface : nullptr);
}

void ReleaseDC(HWND, HDC hdc) {
    CloseDC(hdc);
    ShowDirtyWindowsIfDue();
}

PAINTSTRUCT BeginPaint(HWND hwnd) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    if (!window) return {GetDC(hwnd)};
    window->paintBegun = true;
    // Emptied before the program draws, so that whatever is invalidated during painting counts as
    // new and is painted next time.
    const QRegion update = std::exchange(window->update, {});
    const PAINTSTRUCT paint{OpenDC(window->surface, update), FromQRect(update.boundingRect())};
    if (std::exchange(window->erase, false))
        FillRect(paint.hdc, paint.rcPaint, GetSysColorBrush(window->windowClass.background));
    return paint;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT& paint) {
    ReleaseDC(hwnd, paint.hdc);
}

void InvalidateRect(HWND hwnd, const RECT& rect, bool erase) {
    const RECT inside = IntersectRect(rect, GetClientRect(hwnd));
    if (const auto window = FindWindow<ClassWindow>(hwnd)) window->Invalidate(ToQRect(inside), erase);
}

void InvalidateWindow(HWND hwnd, bool erase) {
    InvalidateRect(hwnd, GetClientRect(hwnd), erase);
}

void ValidateWindow(HWND hwnd) {
    if (const auto window = FindWindow<ClassWindow>(hwnd)) window->update = {};
}

// Paints at once instead of waiting for the queue, a parent before its children. A hidden window
// ends the descent.
void UpdateWindow(HWND hwnd) {
    if (!IsWindowVisible(hwnd)) return;
    if (HasUpdate(hwnd)) SendMessage(hwnd, WM_PAINT);
    for (const HWND child : GetChildWindows(hwnd)) UpdateWindow(child);
}

RECT ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT& area) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    if (!window) return {};
    const QRect inside = ToQRect(IntersectRect(area, GetClientRect(hwnd)));
    window->surface->Scroll(inside, {dx, dy});
    // What was still to be painted has moved along with the pixels, so its new place is marked
    // too.
    window->Invalidate((window->update & inside).translated(dx, dy) & inside, false);
    // This is the strip left uncovered, returned but not invalidated. With an area 100 wide and dx
    // = -10 it is the right-hand 10 columns; a move in both directions leaves an L, whose bounding
    // rectangle is the whole area.
    return FromQRect((QRegion(inside) - (inside & inside.translated(dx, dy))).boundingRect());
}
