// Taking a window's links off its cells, and putting them back.
#include "engine/lifted_links.h"

#include "engine/host.h"
#include "engine/sheet_window.h"

LiftedLinks::LiftedLinks(HWND hwnd) : hwnd_(hwnd) {
    SHEET* sheet = GetSheet(hwnd);
    if (!sheet) return;
    loops_ = RemoveSLinks(sheet);
    HoldExtValues(hwnd);
    KillSheetRanges(hwnd, sheet);
    KillSheetLinks(hwnd, sheet);
}

LiftedLinks::~LiftedLinks() {
    SHEET* sheet = GetSheet(hwnd_);
    if (!sheet) return;
    ReleaseExtValues(hwnd_);
    RestoreSLinks(sheet, std::move(loops_));
}
