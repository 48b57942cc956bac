// The editor's window, its keys, and the message loop that makes it modal.
#include "graphs/views/editor.h"

#include <numeric>

#include "engine/host.h"
#include "fuzzy/controls/misc.h"
#include "fuzzy/segment.h"
#include "graphs/views/editor_state.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/paint.h"
#include "resources/ids/commands.h"

namespace {

// Runs a modal editor for one fuzzy number in a window of its own. RunFzAdjust keeps the Editor
// state on its stack, creates the window, disables the frame and pumps messages in FakeDialogBox.
// The window procedure passes keys, mouse and paint messages to functions that share this state.
// Buttons, keys and closing go through Finish, whose posted message ends the loop with the chosen
// button.
constexpr SIZE kClientSize{424, 190};

void AddButton(HWND hWnd, int id, const char* text, int left, bool isDefault) {
    constexpr SIZE kSize{79, 23};
    constexpr int kTop = kClientSize.cy - 33;
    CreateWindow({.className = "Button",
                  .text = text,
                  .style = WS_CHILD | WS_VISIBLE | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                  .rect = {left, kTop, left + kSize.cx, kTop + kSize.cy},
                  .parent = hWnd,
                  .id = id});
}

void OnCreate(HWND hWnd, Editor& editor) {
    constexpr int kOkLeft = 100;
    constexpr int kCancelLeft = 203;
    SetWindowData(hWnd, &editor);
    // Set here rather than from the result of CreateWindow, as handlers may run and use it before
    // that call returns.
    editor.hFzAdj = hWnd;
    editor.OkDef = editor.Alterable;
    CenterWindow(hWnd);
    if (editor.Alterable) {
        AddButton(hWnd, IDOK, "Ok", kOkLeft, true);
        AddButton(hWnd, IDCANCEL, "Cancel", kCancelLeft, false);
    } else {
        // The single button reads Ok but sends IDCANCEL, so looking at a result never counts as
        // accepting it. It sits halfway between the two usual places, at 151.
        AddButton(hWnd, IDCANCEL, "Ok", std::midpoint(kOkLeft, kCancelLeft), true);
    }
}

void Finish(const Editor& editor, int button) {
    // Posted, not acted on at once, so the current handler finishes before the loop takes the
    // message from the queue.
    PostMessage(editor.hFzAdj, WM_COMMAND, kCmdEndEditor, button);
}

void SwapDefaultButton(Editor& editor) {
    if (!editor.Alterable) return;
    editor.OkDef = !editor.OkDef;
    SetDefaultButton(GetDlgItem(editor.hFzAdj, IDOK), editor.OkDef);
    SetDefaultButton(GetDlgItem(editor.hFzAdj, IDCANCEL), !editor.OkDef);
}

// Goes round through the points and no selection.
void StepSelection(Editor& editor, int step) {
    // With four points, a step right from index 3 gives 4, which is out of range and clears the
    // selection; the next step right selects 0, while a step left from no selection takes 3.
    const int index = editor.selNdx ? *editor.selNdx + step : step > 0 ? 0 : editor.LastIndex();
    editor.selNdx = index >= 0 && index <= editor.LastIndex() ? std::optional(index) : std::nullopt;
}

void InsertMidpoint(Editor& editor) {
    // No segment starts at the last point. The caller has made sure that a point is selected.
    if (editor.selNdx == editor.LastIndex()) return;
    const auto [from, to] = SegmentOf(editor.gFzAdj1, *editor.selNdx);
    InsertPoint(editor, *editor.selNdx,
                {std::midpoint(from.MShip, to.MShip), std::midpoint(from.Value, to.Value)});
}

void OnPointKey(Editor& editor, int key) {
    if (key == VK_LEFT || key == VK_RIGHT) return StepSelection(editor, key == VK_LEFT ? -1 : 1);
    if (!editor.Alterable || !editor.selNdx) return;
    if (key == VK_DELETE) DeletePoint(editor);
    if (key == 'E' && IsKeyDown(VK_CONTROL)) EditPoint(editor);
    if (key == 'I' && IsKeyDown(VK_CONTROL)) InsertMidpoint(editor);
}

void OnKey(Editor& editor, int key) {
    switch (key) {
        case VK_RETURN: return Finish(editor, editor.OkDef ? IDOK : IDCANCEL);
        case VK_ESCAPE: return Finish(editor, IDCANCEL);
        case VK_TAB: return SwapDefaultButton(editor);
    }
    // Enter, Escape and Tab work during a drag, but the point keys do not: the rubber band belongs
    // to the selected index, which they could change.
    if (editor.fzTracking) return;
    OnPointKey(editor, key);
    Repaint(editor);
}

// A button that is up already was released where the editor could not see it.
void OnMouseMove(Editor& editor, POINT at, bool buttonDown) {
    if (!buttonDown) return EndDrag(editor, false);
    OnEditorDrag(editor, at);
}

// Serves every window, without the frame's accelerators, until the editor names a button. Any other ending
// counts as Cancel.
int FakeDialogBox(HWND hFzAdj) {
    for (MSG msg; IsWindow(hFzAdj);) {
        if (!GetMessage(msg)) {
            // The loop has taken WM_QUIT off the queue, so it is posted again for the outer loop
            // to see.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.hwnd == hFzAdj && msg.message == WM_COMMAND && msg.wParam == kCmdEndEditor)
            return LOWORD(msg.lParam);
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return IDCANCEL;
}

}  // namespace

LRESULT FzAdjWndProc(HWND hWnd, UINT wMessage, WPARAM wParam, LPARAM lParam) {
    // WM_CREATE stores the pointer that the next line reads; messages that come earlier find none
    // and get the default handling.
    if (wMessage == WM_CREATE) OnCreate(hWnd, *ParamPointer<Editor>(lParam));
    Editor* editor = WindowData<Editor>(hWnd);
    if (!editor) return DefWindowProc(hWnd, wMessage, wParam, lParam);
    switch (wMessage) {
        case WM_PAINT: DrawFzAdj(PaintDC(hWnd), *editor); break;
        case WM_KEYDOWN: OnKey(*editor, wParam); break;
        case WM_LBUTTONDOWN: OnEditorButtonDown(*editor, MessagePoint(lParam), wParam & MK_SHIFT); break;
        case WM_LBUTTONDBLCLK: OnEditorDoubleClick(*editor, MessagePoint(lParam)); break;
        case WM_MOUSEMOVE: OnMouseMove(*editor, MessagePoint(lParam), wParam & MK_LBUTTON); break;
        case WM_LBUTTONUP: EndDrag(*editor, true); break;
        case WM_CANCELMODE: EndDrag(*editor, false); break;
        case WM_CLOSE: Finish(*editor, IDCANCEL); break;
        case WM_COMMAND:
            if (wParam == IDOK || wParam == IDCANCEL) Finish(*editor, wParam);
            break;
        default: return DefWindowProc(hWnd, wMessage, wParam, lParam);
    }
    return 0;
}

bool RunFzAdjust(FuzNum* number, const NMATTR& format, bool Alterable) {
    Editor editor{number, format, Alterable};
    const int width = kClientSize.cx + 2 * GetSystemMetrics(SM_CXDLGFRAME);
    const int height = kClientSize.cy + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
    const HWND hFzAdj = CreateWindow({.className = kFzAdjustClass,
                                      .text = Alterable ? "Edit Fuzzy Number" : "Examine Fuzzy Result",
                                      .style = WS_POPUP | WS_VISIBLE | WS_CAPTION,
                                      .rect = {0, 0, width, height},
                                      .parent = hwndFrame,
                                      .param = PointerParam(&editor)});
    // Paints now, so that the point positions exist before the first click is tested against them.
    Repaint(editor);
    EnableWindow(hwndFrame, false);
    const int button = FakeDialogBox(hFzAdj);

    // The frame can take the focus back only once it is enabled.
    EnableWindow(hwndFrame, true);
    // The window holds a pointer to the local Editor, so it has to go before this function
    // returns.
    DestroyWindow(hFzAdj);
    return Alterable && button == IDOK;
}
