// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "files/documents.h"
[[gnu::weak]] HWND AddFile(const NativePath& pName, bool ReadOnly , bool UseIcon ) { return {}; }
[[gnu::weak]] HWND AlreadyOpen(const NativePath& File) { return {}; }
[[gnu::weak]] void ReadFile(HWND hwnd) {  }
[[gnu::weak]] bool ExtRefOk(HWND hwnd) { return {}; }

