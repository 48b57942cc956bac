// The messages that window and dialog procedures receive, and what their parameters carry.
#pragma once

#include "platform/types.h"

constexpr UINT WM_CREATE = 0x0001;  // lParam: CreateWindow's `param`; answering -1 fails the creation
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;  // lParam: the client's width (low) and height (high)
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_DEVMODECHANGE = 0x001B;
constexpr UINT WM_CANCELMODE =
    0x001F;                           // the capture is being taken away: a dialog opens, or another document
constexpr UINT WM_DRAWITEM = 0x002B;  // lParam: a DRAWITEMSTRUCT
constexpr UINT WM_SETFONT = 0x0030;   // wParam: the font

// wParam: a key code (keys.h), or for WM_CHAR the character as an unsigned byte.
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;  // with Alt held

constexpr UINT WM_INITDIALOG = 0x0110;  // lParam: the dialog's parameter
constexpr UINT WM_COMMAND = 0x0111;  // wParam: the id; lParam: the control (low) and its notification (high)
constexpr UINT WM_TIMER = 0x0113;    // wParam: the timer's id

// wParam: an SB_ code; lParam: the thumb's position (signed, low) and the control, if it is one (high).
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;

constexpr UINT WM_INITMENU = 0x0116;    // wParam: the menu bar
constexpr UINT WM_MENUSELECT = 0x011F;  // wParam: an id or a popup; lParam: MF_ flags (low), its menu (high)

// wParam: MK_ flags; lParam: the point, for MessagePoint.
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;

constexpr UINT WM_MDIACTIVATE = 0x0222;  // wParam: 1 for the window that gains, 0 for the one that loses

// Commands for an edit control.
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;

constexpr UINT WM_DESTROYCLIPBOARD = 0x0307;

constexpr WPARAM MK_LBUTTON = 0x01;
constexpr WPARAM MK_SHIFT = 0x04;
constexpr WPARAM MK_CONTROL = 0x08;

// Notifications, in the high word of WM_COMMAND's lParam.
constexpr int BN_CLICKED = 0;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_UPDATE = 0x0400;  // just before EN_CHANGE
constexpr int EN_MAXTEXT = 0x0501;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int CBN_SELCHANGE = LBN_SELCHANGE;

// The standard buttons of dialogs and message boxes.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr bool IsKeyMessage(UINT message) {
    return message >= WM_KEYDOWN && message <= WM_SYSKEYDOWN;
}

// In client coordinates, which can be negative under capture.
constexpr POINT MessagePoint(LPARAM lParam) {
    return {SignedLow(lParam), SignedHigh(lParam)};
}

constexpr int NotificationCode(LPARAM lParam) {
    return HIWORD(lParam);
}
