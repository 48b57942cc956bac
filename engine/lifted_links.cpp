// Taking a window's links off its cells, and putting them back.
#include "engine/lifted_links.h"

#include "engine/host.h"
#include "engine/sheet_window.h"

LiftedLinks::LiftedLinks(HWND hwnd) : hwnd_(hwnd), values_(hwnd) {
    SHEET* sheet = GetSheet(hwnd);
    if (!sheet) return;
    loops_ = RemoveSLinks(sheet);
    KillSheetRanges(hwnd, sheet);
    KillSheetLinks(hwnd, sheet);
}

LiftedLinks::~LiftedLinks() {
    if (SHEET* sheet = GetSheet(hwnd_)) RestoreSLinks(sheet, std::move(loops_));
}
