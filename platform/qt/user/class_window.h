// A window of one of the program's own classes: a border, scroll bars, and a client area of retained pixels.
#pragma once

#include <array>

#include "platform/qt/surface.h"
#include "platform/qt/user/scroll_widget.h"
#include "platform/qt/user/window_record.h"

namespace platform {

class ClassWindow : public Window {
public:
    explicit ClassWindow(WNDCLASS windowClass) : windowClass(std::move(windowClass)) {}

    void Build(QWidget* host) override;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TextChanged() override;
    void SyncSize() override;
    QSize ClientSize() const override { return surface->Size(); }

    // Qt would grey the window, and disable the dialogs that it owns.
    void EnabledChanged() override {}

    // WM_SIZE must not come before WM_CREATE.
    void StartSendingSize();

    void Invalidate(const QRegion& area, bool withErase);

    const WNDCLASS windowClass;
    const std::shared_ptr<Surface> surface = std::make_shared<Surface>();
    QRegion update;
    bool erase = false;
    bool paintBegun = false;
    std::array<QPointer<ScrollWidget>, 2> scrollBars;  // by SB_HORZ and SB_VERT
    HMENU menu{};

protected:
    // What holds the shell and is moved about: the shell itself, or a window with a title.
    virtual QWidget* Wrap(QWidget* shell, QWidget* host);
    virtual LRESULT CallProcedure(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void LayOut();
    void SendSize();

    QPointer<QWidget> shell_;
    bool sendsSize_ = false;
};

// Valid until a class is registered or unregistered.
const WNDCLASS* FindClass(std::string_view name);

// Moves the widget as MoveWindow does, and sends nothing.
void PlaceWidget(Window& window, const RECT& rect);

// The first visible window that has something to paint.
HWND WindowToPaint();

}  // namespace platform
