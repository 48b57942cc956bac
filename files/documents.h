// The windows of documents: the only way that one comes into being.
#pragma once

#include "platform/types.h"

// Makes a worksheet window: an untitled one for an empty name, else with the file read or imported by its
// extension. Null, with no window left, when that fails. `UseIcon` opens for a DDE client: native documents
// only, without messages or recalculation, and without disturbing the active window.
HWND AddFile(const NativePath& pName, bool ReadOnly = false, bool UseIcon = false);

// The window of a file, or null. When no file has exactly that name, titles match without regard to case.
HWND AlreadyOpen(const NativePath& File);

// The same by the file itself only, and passing over one window.
HWND WindowOfFile(const NativePath& path, HWND except = {});

// The Open command. `hwnd` owns the dialog.
void ReadFile(HWND hwnd);

// Asks whether a document that is being loaded should connect its external references.
bool ExtRefOk(HWND hwnd);
