// The dialogs in which a fuzzy number is formed.
#pragma once

#include "graphs/views/fuzzy_limits.h"

// One cell's fuzzy number on its way through the dialogs and the editor.
struct FuzzyEntry {
    NMATTR format;
    FuzzyShape shape;
    FuzzyLimits limits{};
    bool Blank = false;  // there are no limits to show yet
    ScopedFuzNum gFzCre{};
};

// Each returns the button that ended it. After IDOK and kAdjustButton the entry has its number; after
// kGalleryButton, which only the first offers, it has its limits.
int RunFuzzifyDialog(HWND owner, FuzzyEntry& entry);
int RunGalleryDialog(HWND owner, FuzzyEntry& entry);
