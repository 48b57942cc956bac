// The General Preferences command.
#pragma once

#include "platform/types.h"

// Runs the dialog over the active worksheet window, which may be null, and applies it to every open sheet.
void SetGeneralPrefs(HWND hWnd);
