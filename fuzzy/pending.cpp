// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "fuzzy/gmem.h"
[[gnu::weak]] void* ChkAlloc(size_t cbAlloc, const char* strg) { return {}; }
[[gnu::weak]] void* ChkReAlloc(void* hglb, size_t cbNewSize, const char* strg) { return {}; }
[[gnu::weak]] void* ChkGrowList(void* hglb, size_t cbNewSize, const char* strg) { return {}; }
[[gnu::weak]] std::nullptr_t ChkFree(void* hglb, const char* strg) { return {}; }
[[gnu::weak]] size_t ChkSize(const void* hglb) { return {}; }
[[gnu::weak]] char* ChkCopyText(std::string_view text, const char* strg) { return {}; }
