// What the handle of a window stands for. The program's view of a window (whether it is shown, enabled or
// has the focus) is kept here and mirrored into Qt, never read back from it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/handle_table.h"
#include "platform/window.h"

namespace platform {

class Window : NonCopyable {
public:
    virtual ~Window() = default;

    // Makes the widgets, once the fields below are filled in. `host` is null for a window without a parent.
    virtual void Build(QWidget* host) = 0;

    virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // After the program has changed `text` or `enabled`.
    virtual void TextChanged() {}
    virtual void EnabledChanged() { widget->setEnabled(enabled); }

    // Catches up with the size of the widget.
    virtual void SyncSize() {}
    virtual QSize ClientSize() const { return client->size(); }

    virtual bool IsTabStop() const { return style & WS_TABSTOP; }
    virtual bool IsDialog() const { return false; }

    bool IsTopLevel() const { return !(style & WS_CHILD); }

    // Sends the parent WM_COMMAND.
    void Notify(int code) const;

    // Asks for a part of the client to be put on the screen.
    void MarkDirty(const QRect& area);

    HWND hwnd{};
    HWND parent{};  // or the owner
    int id = 0;
    DWORD style = 0;
    std::string text;
    void* data = nullptr;
    bool visible = false;
    bool enabled = true;
    bool dying = false;
    std::vector<HWND> children;
    HWND lastFocus{};  // of a top-level window: where the focus goes when it is activated

    QPointer<QWidget> widget;  // the outermost
    QPointer<QWidget> client;  // holds the children, and stands for the window in Qt's focus
    QRect dirty;
};

inline auto& Windows() {
    return HandleTable<HWND, Window>::Instance();
}

// Null for a dead handle, or a window of another kind. The record outlives the window's destruction, and its
// widgets do so until the next message is fetched.
template <typename Kind = Window>
std::shared_ptr<Kind> FindWindow(HWND hwnd) {
    return std::dynamic_pointer_cast<Kind>(Windows().Find(hwnd));
}

// Gives the record its handle, its widgets and its place. It is not yet shown, and has been sent nothing.
HWND AddWindow(std::shared_ptr<Window> window, const CREATESTRUCT& create);

// Sends WM_CREATE and WM_SIZE. False when the window refused, and is gone.
bool AnnounceWindow(HWND hwnd, LPARAM param);

// The same as SyncSize, for a window and all inside it.
void SyncSizes(HWND hwnd);

// The innermost window that holds the widget; null for one of Qt's own menus and dialogs.
HWND WindowOf(const QWidget* widget);

// The top-level window that holds this one.
HWND RootOf(HWND hwnd);
bool IsWithin(HWND hwnd, HWND ancestor);

// Whether it and all that hold it are enabled.
bool TakesInput(HWND hwnd);

// In order of creation.
const std::vector<HWND>& TopLevelWindows();

// Qt's parent for a dialog: the owner's top-level widget or, without an owner, the active one.
QWidget* DialogParent(HWND owner);

// Hands what has been drawn to Qt, which shows it when it next has the events.
void FlushDirtyWindows();

// For long operations: shows what has been drawn now, if the screen has been left alone for a frame's time.
void ShowDirtyWindowsIfDue();

}  // namespace platform
