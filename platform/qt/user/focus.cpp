#include "platform/qt/user/focus.h"

#include <QApplication>
#include <ranges>

#include "platform/qt/user/queue.h"
#include "platform/qt/user/window_record.h"

namespace {

using namespace platform;

HWND focus, active, capture;
HCURSOR cursor, shownCursor;

void MirrorFocus() {
    const auto window = FindWindow(focus);
    if (window && !QtHasKeyboard() && window->client->window()->focusWidget() != window->client)
        window->client->setFocus(Qt::OtherFocusReason);
}

void MirrorCursor() {
    if (std::exchange(shownCursor, cursor) == cursor) return;
    QGuiApplication::restoreOverrideCursor();
    if (cursor) QGuiApplication::setOverrideCursor(ToQCursor(cursor));
}

bool CanBeActive(HWND hwnd) {
    return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

}  // namespace

namespace platform {

HWND ActiveTopLevel() {
    return active;
}

void ActivateTopLevel(HWND hwnd) {
    const auto root = FindWindow(hwnd);
    if (!root || !CanBeActive(hwnd)) return;
    SetFocus(TakesInput(root->lastFocus) && IsWindowVisible(root->lastFocus) ? root->lastFocus : hwnd);
    if (!root->widget->isActiveWindow()) root->widget->activateWindow();
}

void WithdrawFocus(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    if (IsWithin(focus, hwnd)) SetFocus({});
    if (focus || window->visible) return;
    if (!window->IsTopLevel()) {
        if (IsWithin(FindWindow(RootOf(hwnd))->lastFocus, hwnd)) SetFocus(window->parent);
        return;
    }
    const auto others = TopLevelWindows() | std::views::reverse;
    if (const auto next = std::ranges::find_if(others, CanBeActive); next != others.end())
        ActivateTopLevel(*next);
}

void MirrorFocusAndCursor() {
    MirrorFocus();
    MirrorCursor();
}

void ForgetCursor() {
    if (!GetCapture()) cursor = {};
}

QCursor ToQCursor(HCURSOR which) {
    constexpr std::pair<HCURSOR, Qt::CursorShape> kShapes[] = {
        {IDC_CROSS, Qt::CrossCursor},        {IDC_WAIT, Qt::WaitCursor},
        {IDC_SIZENS, Qt::SizeVerCursor},     {IDC_SIZEWE, Qt::SizeHorCursor},
        {IDC_SIZENWSE, Qt::SizeFDiagCursor}, {IDC_SIZENESW, Qt::SizeBDiagCursor}};
    for (const auto& [handle, shape] : kShapes)
        if (handle == which) return shape;
    return Qt::ArrowCursor;
}

ModalScope::ModalScope(HWND except) : active_(active), cursor_(SetCursor({})) {
    SendMessage(GetCapture(), WM_CANCELMODE);
    ReleaseCapture();
    for (const HWND hwnd : std::vector(TopLevelWindows())) {
        if (hwnd == except || !IsWindowEnabled(hwnd)) continue;
        disabled_.push_back(hwnd);
        EnableWindow(hwnd, false);
    }
}

ModalScope::~ModalScope() {
    for (const HWND hwnd : disabled_) EnableWindow(hwnd, true);
    ActivateTopLevel(active_);
    SetCursor(cursor_);
}

}  // namespace platform

// A window that is blocked by a modal one gets the focus when that has gone.
void SetFocus(HWND hwnd) {
    const auto root = FindWindow(RootOf(hwnd));
    if (hwnd && (!root || (hwnd != root->hwnd && !IsWindowEnabled(hwnd)))) return;
    if (root) root->lastFocus = hwnd;
    if (hwnd == focus || (hwnd && !TakesInput(hwnd))) return;

    const HWND previous = std::exchange(focus, hwnd);
    if (root) active = root->hwnd;
    SendMessage(previous, WM_KILLFOCUS, hwnd);
    if (focus != hwnd) return;
    MirrorFocus();
    SendMessage(hwnd, WM_SETFOCUS, previous);
}

HWND GetFocus() {
    return IsWindow(focus) ? focus : HWND{};
}

HWND SetCapture(HWND hwnd) {
    const HWND previous = GetCapture();
    capture = hwnd;
    return previous;
}

void ReleaseCapture() {
    capture = {};
}

HWND GetCapture() {
    return IsWindow(capture) ? capture : HWND{};
}

HCURSOR SetCursor(HCURSOR next) {
    const HCURSOR previous = std::exchange(cursor, next);
    if (qApp) MirrorCursor();
    return previous;
}
