// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "ui/format/format_commands.h"
// These weak definitions let the program link while a function has no working body yet. A strong
// definition elsewhere replaces the one here without an error, as sizes.cpp does for SetColWidth
// and SetRowHeight. Otherwise the call does nothing, and a result is false or a null handle.
[[gnu::weak]] void SetNumberFmt(HWND hwnd) {  }
[[gnu::weak]] void SetAlignment(HWND hwnd) {  }
[[gnu::weak]] void SetFont(HWND hwnd) {  }
[[gnu::weak]] void SetBorderFmt(HWND hwnd) {  }
[[gnu::weak]] void SetColWidth(HWND hwnd) {  }
[[gnu::weak]] void SetRowHeight(HWND hwnd) {  }
[[gnu::weak]] void SetFontAttr(HWND hwnd, Flags<FontAttr> style) {  }
[[gnu::weak]] bool EditGraphNumberFmt(HWND owner, FZGRAPH* graph) { return {}; }
[[gnu::weak]] void SetGraphFont(HWND hwnd, std::int8_t* gFndx, Flags<FontAttr>* gFattr) {  }
[[gnu::weak]] HFONT GetGraphFont(const SHEET* sheet, int font, Flags<FontAttr> fattr) { return {}; }

#include "ui/prefs/sheet_prefs.h"
[[gnu::weak]] void SetPrefs(HWND hwnd, WPARAM wParam) {  }

#include "ui/prefs/general_dialog.h"
[[gnu::weak]] void SetGeneralPrefs(HWND hWnd) {  }

