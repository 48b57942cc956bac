// What a command does about the locked ranges in its way: a range is changed whole or not at all.
#pragma once

#include <string_view>

#include "engine/sheet.h"

// True when the rectangle holds part of a locked range, and more than its anchor alone.
bool CutsLockedRange(const SHEET* sheet, const RECT& cells);

// Releases the ranges that lie inside the rectangle, or whose anchor it is.
void UnlockRangesIn(HWND hwnd, SHEET* sheet, const RECT& cells);

// Tells the user why a command is refused.
void WarnOfLockedRange(std::string_view text);

// The reason being that part of a range cannot be cleared.
void WarnOfPartialClear();
