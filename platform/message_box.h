// Message boxes and the beep.
#pragma once

#include <string_view>

#include "platform/messages.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;

constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;

// Enter presses No, not Yes.
constexpr UINT MB_DEFBUTTON2 = 0x0100;

// Nothing of the program runs while such a box is open: no timer, paint, posted message or link.
constexpr UINT MB_SYSTEMMODAL = 0x1000;

// Returns IDOK, IDCANCEL, IDYES or IDNO. An empty caption gives the default one, "Error". It blocks the
// program's windows whatever its owner, and works with no window at all, before and after the message loop.
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags);

// Never blocks.
void MessageBeep();
