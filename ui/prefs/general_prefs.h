// The general preferences, which belong to no document, and their file. Those on how numbers are written are
// declared in engine/host.h.
#pragma once

#include "engine/host.h"

constexpr size_t kMaxCurrSym = 7;

extern NativePath DataDir;  // kept, though nothing uses it
extern LOGFONT DfLogFont;   // the default cell font; plain whenever no dialog is changing it
extern COLORREF FzVFColor;  // the flag that marks fuzzy values

// Either makes the program write the file when it ends.
extern bool GenPrefsChanged, DataDirChanged;

// The defaults follow the user's locale.
void DefaultPrefs();

// A failure is reported unless Quiet, and leaves the preferences, or the old file, as they were.
bool LoadPrefs(bool Quiet);
bool SavePrefs(bool Quiet);
