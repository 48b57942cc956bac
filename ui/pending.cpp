// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "ui/host.h"
// A weak definition gives way at link time to an ordinary one with the same signature, so a real
// function can be added elsewhere without touching this list. Until then `{}` yields false, which
// callers see as a failure, with no message shown.
[[gnu::weak]] bool LoadFile(HWND hwnd, const NativePath& pName, bool ReadOnly, bool Quiet) { return {}; }
[[gnu::weak]] bool SaveFile(HWND hwnd) { return {}; }
[[gnu::weak]] bool ChangeFile(HWND hwnd) { return {}; }
[[gnu::weak]] bool RevertOk(HWND hwnd, std::string_view pFile) { return {}; }
// An empty optional means that no object is found under the point, so callers behave as on a sheet
// without objects.
[[gnu::weak]] std::optional<int> InGraphic(HWND hwnd, const SHEET* sheet, POINT point) { return {}; }
[[gnu::weak]] std::optional<RECT> GetGraphCells(HWND hwnd, const SHEET* sheet, int gIndx) { return {}; }
// The void functions return without drawing or changing anything.
[[gnu::weak]] void ActiveGraph(HWND hwnd, HDC hDC, const SHEET* sheet, int gIndx) {  }
[[gnu::weak]] void DrawFzGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet) {  }
[[gnu::weak]] void PrintFzGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet) {  }
[[gnu::weak]] void DrawMetaGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet) {  }
[[gnu::weak]] void PrintMetaGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet) {  }
// Null is a result that callers must expect here anyway, by the declaration.
[[gnu::weak]] GRAPHIC* CopyGraphic(const GRAPHIC* graphic) { return {}; }
[[gnu::weak]] Bytes GraphToMFBlock(HDC hDC, SHEET* sheet, int gIndx) { return {}; }
[[gnu::weak]] bool MakeMFileGraphic(SHEET* sheet, ByteView metaPict) { return {}; }
[[gnu::weak]] bool PasteIntoFzGrf(HWND hwnd, SHEET* sheet, int gIndx, ByteView block) { return {}; }
[[gnu::weak]] void SetFuzzyGraph(HWND hwnd, bool NewGraph, int gIndx) {  }
[[gnu::weak]] void SetGraphic(HWND hwnd, int gIndx) {  }
[[gnu::weak]] void ChooseFzGTempl(HWND hwnd, int gIndx, bool edit) {  }
