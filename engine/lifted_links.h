// The guards around anything that moves the cells of a window, or exchanges its sheet. The engine is busy
// meanwhile.
#pragma once

#include <vector>

#include "engine/busy.h"
#include "engine/host.h"

// Keeps the values that feed a window while its linked cells are emptied and filled again.
class [[nodiscard]] HeldExtValues : NonCopyable {
public:
    explicit HeldExtValues(HWND hwnd) : hwnd_(hwnd) { HoldExtValues(hwnd); }
    ~HeldExtValues() { ReleaseExtValues(hwnd_); }

private:
    EngineBusy busy_;
    HWND hwnd_;
};

// Takes the advise loops off the window's sheet and releases its external links, which evaluating the
// formulas makes again. At the end the loops go back to their positions, on the sheet that the window has
// then.
class [[nodiscard]] LiftedLinks : NonCopyable {
public:
    explicit LiftedLinks(HWND hwnd);
    ~LiftedLinks();

private:
    HWND hwnd_;
    HeldExtValues values_;
    std::vector<tagSLKHOLD> loops_;
};
