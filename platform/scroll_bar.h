// The scroll bars of a window, and scroll bar controls. A bar only reports what the user asks for: the
// program moves it.
#pragma once

#include "platform/types.h"

enum ScrollBarKind { SB_HORZ, SB_VERT, SB_CTL };

// The codes of WM_HSCROLL and WM_VSCROLL. Up is also left, and down is right.
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_BOTTOM = 7;

// These send no message. The position is held within the range.
void SetScrollRange(HWND hwnd, ScrollBarKind bar, int minimum, int maximum);
void SetScrollPos(HWND hwnd, ScrollBarKind bar, int position);
int GetScrollPos(HWND hwnd, ScrollBarKind bar);

struct ScrollRange {
    int minimum, maximum;
};
ScrollRange GetScrollRange(HWND hwnd, ScrollBarKind bar);
