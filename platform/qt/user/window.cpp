// The life of a window, and its place among the others.
#include <QElapsedTimer>
#include <QVariant>

#include "platform/message_queue.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/control.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/menu_bar.h"
#include "platform/qt/user/queue.h"
#include "platform/rect.h"
#include "platform/text.h"

namespace {

using namespace platform;

constexpr char kHandleProperty[] = "tarvenixWindow";

std::vector<WNDCLASS> classes;
std::vector<HWND> topLevel;
std::vector<HWND> dirtyWindows;
QElapsedTimer sinceFlush;

void Flush(void (QWidget::*show)(const QRect&)) {
    for (const HWND hwnd : std::exchange(dirtyWindows, {}))
        if (const auto window = FindWindow(hwnd)) (window->client->*show)(std::exchange(window->dirty, {}));
    sinceFlush.start();
}

// The widget is deleted later, since one of its own event handlers may be running.
void Remove(Window& window) {
    KillTimers(window.hwnd);
    const auto parent = window.IsTopLevel() ? nullptr : FindWindow(window.parent);
    std::erase(parent ? parent->children : topLevel, window.hwnd);
    Windows().Remove(window.hwnd);
    window.widget->hide();
    window.widget->deleteLater();
}

void DestroyTree(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    if (!window || std::exchange(window->dying, true)) return;
    for (const HWND other : std::vector(topLevel))
        if (GetParent(other) == hwnd) DestroyWindow(other);
    SendMessage(hwnd, WM_DESTROY);
    for (const HWND child : std::vector(window->children)) DestroyTree(child);
    Remove(*window);
}

}  // namespace

namespace platform {

LRESULT Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void Window::Notify(int code) const {
    SendMessage(parent, WM_COMMAND, id, MAKELONG(hwnd, code));
}

void Window::MarkDirty(const QRect& area) {
    if (dirty.isEmpty()) dirtyWindows.push_back(hwnd);
    dirty |= area;
}

void FlushDirtyWindows() {
    Flush(&QWidget::update);
}

void ShowDirtyWindowsIfDue() {
    constexpr int kFrameMilliseconds = 33;
    if (!sinceFlush.isValid() || sinceFlush.hasExpired(kFrameMilliseconds)) Flush(&QWidget::repaint);
}

const WNDCLASS* FindClass(std::string_view name) {
    const auto found =
        std::ranges::find_if(classes, [=](const WNDCLASS& each) { return EqualsNoCase(each.name, name); });
    return found == classes.end() ? nullptr : &*found;
}

HWND AddWindow(std::shared_ptr<Window> window, const CREATESTRUCT& create) {
    const auto parent = FindWindow(create.parent);
    if (create.style & WS_CHILD && !parent) return {};
    const HWND hwnd = window->hwnd = Windows().Add(window);
    if (!hwnd) return {};
    window->parent = create.parent;
    window->id = create.id;
    window->style = create.style;
    window->text = create.text;
    (window->IsTopLevel() ? topLevel : parent->children).push_back(hwnd);

    window->Build(!window->IsTopLevel() ? parent->client.data()
                  : parent              ? DialogParent(create.parent)
                                        : nullptr);
    window->widget->setProperty(kHandleProperty, int{hwnd});
    window->widget->hide();
    if (!window->IsTopLevel() && !parent->IsDialog()) window->widget->lower();
    if (!IsRectEmpty(create.rect)) PlaceWidget(*window, create.rect);
    return hwnd;
}

bool AnnounceWindow(HWND hwnd, LPARAM param) {
    constexpr LRESULT kRefused = -1;
    if (const auto window = FindWindow(hwnd)) window->SyncSize();
    if (SendMessage(hwnd, WM_CREATE, 0, param) == kRefused) DestroyWindow(hwnd);
    if (const auto window = FindWindow<ClassWindow>(hwnd)) window->StartSendingSize();
    return IsWindow(hwnd);
}

HWND WindowOf(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (const QVariant handle = widget->property(kHandleProperty); handle.isValid())
            return static_cast<HWND>(handle.toInt());
    return {};
}

HWND RootOf(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    return !window ? HWND{} : window->IsTopLevel() ? hwnd : RootOf(window->parent);
}

bool IsWithin(HWND hwnd, HWND ancestor) {
    const auto window = FindWindow(hwnd);
    return window && (hwnd == ancestor || (!window->IsTopLevel() && IsWithin(window->parent, ancestor)));
}

bool TakesInput(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    return window && window->enabled && (window->IsTopLevel() || TakesInput(window->parent));
}

const std::vector<HWND>& TopLevelWindows() {
    return topLevel;
}

QWidget* DialogParent(HWND owner) {
    const auto root = FindWindow(IsWindow(owner) ? RootOf(owner) : ActiveTopLevel());
    return root && !root->dying ? root->widget.data() : nullptr;
}

}  // namespace platform

bool RegisterClass(const WNDCLASS& windowClass) {
    if (FindClass(windowClass.name) || MakeControl(windowClass.name, 0)) return false;
    classes.push_back(windowClass);
    return true;
}

void UnregisterClass(std::string_view name) {
    std::erase_if(classes, [=](const WNDCLASS& each) { return EqualsNoCase(each.name, name); });
}

HWND CreateWindow(const CREATESTRUCT& create) {
    const WNDCLASS* windowClass = FindClass(create.className);
    const auto window = windowClass ? std::make_shared<ClassWindow>(*windowClass)
                                    : MakeControl(create.className, create.style);
    const HWND hwnd = window ? AddWindow(window, create) : HWND{};
    if (!AnnounceWindow(hwnd, create.param)) return {};
    if (create.style & WS_VISIBLE) ShowWindow(hwnd, create.style & WS_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_SHOW);
    return hwnd;
}

void DestroyWindow(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    if (!window || window->dying) return;
    window->visible = false;
    WithdrawFocus(hwnd);
    DestroyTree(hwnd);
}

bool IsWindow(HWND hwnd) {
    return Windows().Find(hwnd) != nullptr;
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow(hwnd);
    if (message == WM_SYSKEYDOWN || (message == WM_KEYDOWN && wParam == VK_F10))
        OpenMenuByKey(RootOf(hwnd), wParam);
    return message == WM_QUERYENDSESSION;
}

void SetWindowData(HWND hwnd, void* data) {
    if (const auto window = Windows().Find(hwnd)) window->data = data;
}

void* GetWindowData(HWND hwnd) {
    const auto window = Windows().Find(hwnd);
    return window ? window->data : nullptr;
}

void SetWindowText(HWND hwnd, std::string_view text) {
    const auto window = Windows().Find(hwnd);
    if (!window) return;
    window->text = text;
    window->TextChanged();
}

std::string GetWindowText(HWND hwnd) {
    const auto window = Windows().Find(hwnd);
    return window ? window->text : "";
}

int GetWindowTextLength(HWND hwnd) {
    return static_cast<int>(GetWindowText(hwnd).size());
}

HWND GetParent(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    return window ? window->parent : HWND{};
}

std::vector<HWND> GetChildWindows(HWND parent) {
    const auto window = FindWindow(parent);
    return window ? window->children : std::vector<HWND>();
}

int GetDlgCtrlID(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    return window ? window->id : 0;
}

void EnableWindow(HWND hwnd, bool enable) {
    const auto window = FindWindow(hwnd);
    if (!window || std::exchange(window->enabled, enable) == enable) return;
    if (!enable) WithdrawFocus(hwnd);
    window->EnabledChanged();
    if (enable && window->IsTopLevel() && !GetFocus()) ActivateTopLevel(hwnd);
}

bool IsWindowEnabled(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    return window && window->enabled;
}
