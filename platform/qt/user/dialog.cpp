/*
 * Builds dialogs from templates and runs them. MakeDialog creates the window and its controls,
 * then InitialiseAndShow lets the procedure prepare them and shows the result. A modal dialog goes
 * on to a message loop that ends once a result is set or the window is gone, and is then
 * destroyed; a modeless one is handed to the caller as soon as it has been initialised.
 */
#include <QGuiApplication>
#include <QScreen>

#include "platform/gdi.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/dialog_window.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/queue.h"
#include "platform/resource.h"

namespace {

using namespace platform;

// An average character of the font is 4 units wide and 8 high.
constexpr int kFontEm = 12, kCharacterWidth = 7, kCharacterHeight = 15;

std::pair<const char*, DWORD> ClassAndStyle(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::Label: return {"Static", SS_LEFT};
        case ControlKind::GroupBox: return {"Button", BS_GROUPBOX};
        case ControlKind::PushButton: return {"Button", BS_PUSHBUTTON};
        case ControlKind::DefPushButton: return {"Button", BS_DEFPUSHBUTTON};
        case ControlKind::CheckBox: return {"Button", BS_CHECKBOX};
        case ControlKind::AutoCheckBox: return {"Button", BS_AUTOCHECKBOX};
        case ControlKind::ThreeState: return {"Button", BS_3STATE};
        case ControlKind::AutoThreeState: return {"Button", BS_AUTO3STATE};
        case ControlKind::RadioButton: return {"Button", BS_RADIOBUTTON};
        case ControlKind::AutoRadioButton: return {"Button", BS_AUTORADIOBUTTON};
        case ControlKind::Edit: return {"Edit", WS_BORDER};
        case ControlKind::ListBox: return {"ListBox", 0};
        case ControlKind::ComboBox: return {"ComboBox", 0};
        case ControlKind::ScrollBar: return {"ScrollBar", 0};
        case ControlKind::Icon: return {"Static", SS_ICON};
        case ControlKind::Frame: return {"Static", SS_BLACKFRAME};
        case ControlKind::Custom: break;
    }
    // For a custom control the template's text names the window class.
    return {control.text, 0};
}

void AddControl(HWND dialog, const ControlTemplate& control) {
    const auto [className, style] = ClassAndStyle(control);
    const auto [x, y, cx, cy] = control.rect;
    // The size is converted apart from the position, so controls of equal size stay equal wherever
    // they stand. At x = 1 a width of 2 units gives 4 pixels; taken from the rounded edges, 5 - 2,
    // it would be 3.
    const RECT size{0, 0, DialogUnitsAcross(cx), DialogUnitsDown(cy)};
    CreateWindow({.className = className,
                  .text = control.text ? control.text : "",
                  .style = WS_CHILD | style | control.style | (control.hidden ? 0 : WS_VISIBLE),
                  .rect = OffsetRect(size, DialogUnitsAcross(x), DialogUnitsDown(y)),
                  .parent = dialog,
                  .id = control.id});
}

void Centre(QWidget& widget) {
    // Centres on the free area of the owner's screen, not on the owner itself.
    const QScreen* screen =
        widget.parentWidget() ? widget.parentWidget()->screen() : QGuiApplication::primaryScreen();
    QRect place = widget.geometry();
    place.moveCenter(screen->availableGeometry().center());
    widget.setGeometry(place);
}

// Complete, but not yet shown.
std::shared_ptr<DialogWindow> MakeDialog(std::string_view name, HWND owner, DLGPROC proc, LPARAM param) {
    const DialogTemplate* resource = FindDialogTemplate(name);
    const auto dialog = std::make_shared<DialogWindow>(proc, param);
    if (!resource ||
        !AddWindow(dialog, {.text = resource->caption, .style = WS_POPUP | WS_CAPTION, .parent = owner}))
        return nullptr;
    dialog->widget->setFixedSize(DialogUnitsAcross(resource->cx), DialogUnitsDown(resource->cy));
    Centre(*dialog->widget);
    AnnounceWindow(dialog->hwnd, 0);
    for (const ControlTemplate& control : resource->controls) AddControl(dialog->hwnd, control);
    return dialog;
}

void InitialiseAndShow(DialogWindow& dialog) {
    const QSize size = dialog.widget->size();
    // From here on CallProcedure lets messages through. Those sent while the controls were being
    // made were answered with 0, so the procedure never sees a half-built dialog.
    dialog.initialised = true;
    SendMessage(dialog.hwnd, WM_INITDIALOG, 0, dialog.param);
    // The procedure may already have ended or destroyed the dialog, which is then not shown.
    if (dialog.result || !IsWindow(dialog.hwnd)) return;
    // Centred again only if the procedure changed the size; otherwise a position that it chose is
    // kept.
    if (dialog.widget->size() != size) Centre(*dialog.widget);
    // A focus that the procedure has set is left alone if that window can take input.
    if (!TakesInput(dialog.lastFocus)) FocusTabStop(dialog.hwnd, {}, false);
    ShowWindow(dialog.hwnd, SW_SHOW);
}

void RunModally(DialogWindow& dialog) {
    const ModalScope modal(dialog.hwnd);
    InitialiseAndShow(dialog);
    RunUntil([&] { return dialog.result || !IsWindow(dialog.hwnd); },
             [&](const MSG& msg) {
                 // The dialog gets the first look at each message, for its keyboard handling; what
                 // it takes must not be dispatched a second time.
                 if (IsDialogMessage(dialog.hwnd, msg)) return;
                 TranslateMessage(msg);
                 DispatchMessage(msg);
             });
}

}  // namespace

namespace platform {

LRESULT DialogWindow::CallProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    // Once there is a result, further commands are dropped, so a second click that was still
    // waiting cannot run the command again.
    if (!initialised || (result && message == WM_COMMAND)) return 0;
    // Anything but 0 from the procedure means that it handled the message. A WM_CLOSE that it
    // leaves alone becomes the Cancel command.
    if (proc_(hwnd, message, wParam, lParam)) return true;
    if (message == WM_CLOSE) SendMessage(hwnd, WM_COMMAND, IDCANCEL);
    return 0;
}

QFont DialogFont() {
    return ToQFont(MakeLogFont("MS Sans Serif", -kFontEm));
}

int DialogUnitsAcross(int units) {
    // MulDiv rounds to the nearest pixel: 50 units are 87.5 and give 88.
    return MulDiv(units, kCharacterWidth, 4);
}

int DialogUnitsDown(int units) {
    return MulDiv(units, kCharacterHeight, 8);
}

}  // namespace platform

int DialogBoxParam(std::string_view name, HWND owner, DLGPROC proc, LPARAM param) {
    const auto dialog = MakeDialog(name, owner, proc, param);
    if (!dialog) return kDialogFailed;
    RunModally(*dialog);
    DestroyWindow(dialog->hwnd);
    // The shared pointer keeps the record readable after the window is destroyed. A dialog
    // destroyed without EndDialog returns the same value as one that could not be made.
    return dialog->result.value_or(kDialogFailed);
}

void EndDialog(HWND hwnd, int result) {
    // Only records the result. The modal loop sees it after the current message, so the window
    // outlives the procedure that is still running.
    if (const auto dialog = FindWindow<DialogWindow>(hwnd)) dialog->result = result;
}

HWND CreateDialogParam(std::string_view name, HWND owner, DLGPROC proc, LPARAM param) {
    const auto dialog = MakeDialog(name, owner, proc, param);
    if (!dialog) return {};
    InitialiseAndShow(*dialog);
    return dialog->hwnd;
}

LPARAM GetDialogParam(HWND hwnd) {
    const auto dialog = FindWindow<DialogWindow>(hwnd);
    return dialog ? dialog->param : 0;
}
