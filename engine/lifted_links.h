// The guard around anything that moves the cells of a window, or exchanges its sheet.
#pragma once

#include <vector>

#include "engine/busy.h"
#include "engine/link_records.h"

// Takes the advise loops off the window's sheet and releases its external links, which evaluating the
// formulas makes again. At the end the loops go back to their positions, on the sheet that the window has
// then.
class [[nodiscard]] LiftedLinks : NonCopyable {
public:
    explicit LiftedLinks(HWND hwnd);
    ~LiftedLinks();

private:
    EngineBusy busy_;
    HWND hwnd_;
    std::vector<tagSLKHOLD> loops_;
};
