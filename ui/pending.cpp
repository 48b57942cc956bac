// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "ui/host.h"
[[gnu::weak]] bool LoadFile(HWND hwnd, const NativePath& pName, bool ReadOnly, bool Quiet) { return {}; }
[[gnu::weak]] bool SaveFile(HWND hwnd) { return {}; }
[[gnu::weak]] bool ChangeFile(HWND hwnd) { return {}; }
[[gnu::weak]] bool RevertOk(HWND hwnd, std::string_view pFile) { return {}; }
