// Locked ranges that lie in the way of a command.
#include "engine/range_checks.h"

#include <vector>

#include "engine/host.h"
#include "platform/message_box.h"

// Tests locked ranges against a rectangle before a command changes it. CutsLockedRange answers at
// the first partial overlap; UnlockRangesIn passes partial overlaps over silently, so a refusal
// has to be settled by the former before the latter runs.
bool CutsLockedRange(const SHEET* sheet, const RECT& cells) {
    for (int rNum = 0; rNum < sheet->nXRange; ++rNum) {
        if (RangeOverlap(sheet, rNum, cells) == Overlap::Partial) return true;
    }
    return false;
}

void UnlockRangesIn(HWND hwnd, SHEET* sheet, const RECT& cells) {
    // Each release shortens the sheet's list.
    std::vector<tagXRANGE> covered;
    for (int rNum = 0; rNum < sheet->nXRange; ++rNum) {
        const Overlap overlap = RangeOverlap(sheet, rNum, cells);
        if (overlap == Overlap::Inside || overlap == Overlap::AnchorOnly)
            covered.push_back(sheet->XRangeP[rNum]);
    }
    // The copies outlive the shrinking list, and the anchor names a range even after earlier
    // releases have renumbered it.
    for (const tagXRANGE& range : covered) UnlockRange(hwnd, sheet, range.r1, range.c1);
}

void WarnOfLockedRange(std::string_view text) {
    MessageBox(hwndActive, text, "Warning", MB_ICONEXCLAMATION);
}

void WarnOfPartialClear() {
    WarnOfLockedRange(
        "The selected region contains part of an externally linked range which may not be cleared "
        "independently!");
}
