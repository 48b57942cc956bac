// The window classes of the swatches, and the fill styles.
#include "fuzzy/controls/colctrl.h"

#include "fuzzy/controls/swatch.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/paint.h"

HBITMAP Ck1BM, Ck2BM, Ck3BM, Ck4BM, Ck5BM;

namespace {

constexpr SwatchKind kKinds[] = {SwatchKind::Colour, SwatchKind::Pen, SwatchKind::Brush};

// Ties a checked style to its resource name and its global, so that loading, deleting and brush
// creation walk one table. It holds pointers to the globals, because the handles do not exist
// until InitColCtrl has run.
constexpr struct {
    int style;
    const char* name;
    HBITMAP* bitmap;
} kPatterns[] = {{kFillChk1, "chk1", &Ck1BM},
                 {kFillChk2, "chk2", &Ck2BM},
                 {kFillChk3, "chk3", &Ck3BM},
                 {kFillChk4, "chk4", &Ck4BM},
                 {kFillChk5, "chk5", &Ck5BM}};

const char* ClassName(SwatchKind kind) {
    return kind == SwatchKind::Colour ? "ColCtrl" : kind == SwatchKind::Pen ? "PenCtrl" : "BshCtrl";
}

void SetValue(HWND hwnd, Swatch& swatch, LPARAM value) {
    // A fill style is signed and keeps its sign. The other two are cut to an unsigned 32-bit
    // quantity first, so that a colour or a packed pen is not sign-extended.
    swatch.value = swatch.kind == SwatchKind::Brush ? SignedLow(value) : LPARAM{static_cast<DWORD>(value)};
    swatch.mixed = false;
    InvalidateWindow(hwnd, true);
}

LRESULT OnCommand(HWND hwnd, Swatch& swatch, WPARAM command, LPARAM lParam) {
    switch (command) {
        case kSwatchGet: return swatch.value;
        case kSwatchSet: SetValue(hwnd, swatch, lParam); break;
        case kSwatchMixed:
            // The value stays as it was, so the picker still starts from it.
            swatch.mixed = true;
            InvalidateWindow(hwnd, true);
            break;
    }
    return 0;
}

// The picker keeps track of which of its cells is selected.
void OnCellClick(HWND hwnd, const Swatch& swatch) {
    // The picker dialog answers this with SelectCell, which sets the flag in this window's own
    // data. A click on the cell that is already selected therefore sends nothing.
    if (!swatch.selected) SendMessage(GetParent(hwnd), WM_COMMAND, GetDlgCtrlID(hwnd), 0);
    SetFocus(hwnd);
}

// Takes a copy, so that the picker does not depend on the window's own data, which WM_DESTROY
// deletes.
void OpenPicker(HWND hwnd, Swatch swatch) {
    const std::optional<LPARAM> value = PickSwatchValue(hwnd, swatch);
    if (!value) return;
    // Going through the control's own message also clears "?" and repaints. The parent is told
    // afterwards, so a kSwatchGet that it sends in reply gives the new value.
    SendMessage(hwnd, WM_COMMAND, kSwatchSet, *value);
    SendMessage(GetParent(hwnd), WM_COMMAND, GetDlgCtrlID(hwnd), MAKELONG(0, kSwatchChanged));
}

// Double click and Space meet here. A picker's cell is merely selected, so that it does not open a
// picker of its own.
void Activate(HWND hwnd, const Swatch& swatch) {
    if (swatch.pickerCell) return OnCellClick(hwnd, swatch);
    OpenPicker(hwnd, swatch);
}

LRESULT SwatchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The creator's Swatch has to live only as long as the CreateWindow call, since the window
    // keeps this copy and owns it until WM_DESTROY.
    if (message == WM_CREATE) SetWindowData(hwnd, new Swatch(*ParamPointer<const Swatch>(lParam)));
    Swatch* swatch = WindowData<Swatch>(hwnd);
    // Messages that arrive before WM_CREATE or after WM_DESTROY find no data and get the default
    // handling.
    if (!swatch) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_COMMAND: return OnCommand(hwnd, *swatch, wParam, lParam);
        case WM_PAINT: PaintSwatch(hwnd, *swatch); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateWindow(hwnd, true); return 0;
        case WM_LBUTTONDOWN:
            if (swatch->pickerCell) OnCellClick(hwnd, *swatch);
            return 0;
        case WM_LBUTTONDBLCLK: Activate(hwnd, *swatch); return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) Activate(hwnd, *swatch);
            return 0;
        case WM_DESTROY:
            // The pointer is cleared before the delete, so that a later message takes the way
            // without data instead of reading freed memory.
            SetWindowData(hwnd, nullptr);
            delete swatch;
            return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

HWND NewSwatch(HWND hDlg, int itmFrame, int itmNew, const Swatch& swatch) {
    const HWND placeholder = GetDlgItem(hDlg, itmFrame);
    if (!placeholder) return {};
    const bool isColour = swatch.kind == SwatchKind::Colour;
    // Pens and brushes grow by 3 on each side to make room for the focus frame: a placeholder of
    // 20 by 20 gives a control of 26 by 26. A colour keeps the placeholder's size and has a border
    // instead.
    const int margin = isColour ? 0 : kSampleMargin;
    return CreateWindow({.className = ClassName(swatch.kind),
                         .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (isColour ? WS_BORDER : 0),
                         .rect = InflateRect(GetChildRect(placeholder), margin, margin),
                         .parent = hDlg,
                         .id = itmNew,
                         .param = PointerParam(&swatch)});
}

}  // namespace

bool InitColCtrl() {
    for (const SwatchKind kind : kKinds) {
        // Without CS_DBLCLKS Windows sends no WM_LBUTTONDBLCLK, and the mouse could not open a
        // picker.
        const WNDCLASS swatchClass{.name = ClassName(kind), .proc = SwatchProc, .style = CS_DBLCLKS};
        if (!RegisterClass(swatchClass)) return false;
    }
    for (const auto& pattern : kPatterns) *pattern.bitmap = LoadBitmap(pattern.name);
    return true;
}

void KillColCtrl() {
    for (const auto& pattern : kPatterns) DeleteObject(std::exchange(*pattern.bitmap, {}));
    // Windows refuses to unregister a class that still has windows, so the swatches must be gone
    // before this.
    for (const SwatchKind kind : kKinds) UnregisterClass(ClassName(kind));
}

HBRUSH CreateStyleBrush(int BrushStyle, COLORREF FillColor) {
    if (BrushStyle == kFillSolid) return CreateSolidBrush(FillColor);
    if (BrushStyle >= HS_HORIZONTAL && BrushStyle <= HS_DIAGCROSS)
        return CreateHatchBrush(BrushStyle, FillColor);
    for (const auto& pattern : kPatterns) {
        if (pattern.style == BrushStyle) return CreatePatternBrush(*pattern.bitmap);
    }
    return CreateSolidBrush(RGB(0, 0, 0));
}

HWND NewColCtrl(HWND hDlg, int itmFrame, int itmNew, COLORREF itmColor) {
    return NewSwatch(hDlg, itmFrame, itmNew, {SwatchKind::Colour, itmColor});
}

HWND NewBshCtrl(HWND hDlg, int itmFrame, int itmNew, int itmBrush, bool itmStatic) {
    return NewSwatch(hDlg, itmFrame, itmNew, {SwatchKind::Brush, itmBrush, itmStatic});
}

HWND NewPenCtrl(HWND hDlg, int itmFrame, int itmNew, int itmStyle, int itmWidth, bool itmStatic) {
    // The style goes into the low word and the width into the high one, the order in which
    // PickSwatchValue and the painting take them apart: style 2 with width 5 is 0x00050002.
    return NewSwatch(hDlg, itmFrame, itmNew, {SwatchKind::Pen, MAKELONG(itmStyle, itmWidth), itmStatic});
}
