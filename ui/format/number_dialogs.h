// The two dialogs for the number group of a format: one for numbers, one for dates and times.
#pragma once

#include "engine/attr.h"
#include "engine/tri_state.h"

// A count that differs from cell to cell, or that is to stay as it is.
constexpr std::int8_t kMixedCount = -1;

// What some formats have in common and, after the dialogs, what is to become of them.
struct NumberChoice {
    TriMasks<NumFmt> numfmt;
    TriMasks<DateFmt> datfmt;
    TriMasks<TimeFmt> timfmt;
    std::int8_t newsig, newdec;

    static NumberChoice Of(const NMATTR& format);
    void Survey(const NMATTR& format);
    NMATTR Apply(NMATTR format) const;
};

// Opens the dialog that suits the choice, and the other one on request. False when the user cancels.
bool RunNumberDialogs(HWND owner, NumberChoice& choice);
