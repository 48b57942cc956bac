// The moving outline around what was cut or copied, which runs until the clipboard is emptied.
#pragma once

#include "platform/types.h"

// Outlines the window's selection: its cells, or its graphic object. Call it after EmptyClipboard.
void StartMarquee(HWND hwnd);

// The window's answers to the marquee timer and to WM_DESTROYCLIPBOARD.
void StepMarquee(HWND hwnd);
void StopMarquee(HWND hwnd);

// Empties the clipboard, whoever filled it.
void ClearClipboard(HWND owner);

// Empties the clipboard when it holds a sheet block or a graph: those can be pasted only until the next entry
// or other command.
void EndPendingCopy(HWND owner);
