// How the format dialogs show a selection whose cells differ: a three-state check box for each bit.
#pragma once

#include "platform/flags.h"

// The values are the check states of a button.
enum class TriStatus { Clear = 0, Set = 1, Mixed = 2 };

// The bits that every cell has set, and those that every cell has clear. A bit in neither mask is mixed.
template <FlagEnum Enum>
struct TriMasks {
    Flags<Enum> set, clear;

    // Where a survey starts, before it has met a cell.
    static constexpr TriMasks Unsurveyed() { return {~Flags<Enum>{}, ~Flags<Enum>{}}; }

    constexpr void Survey(Flags<Enum> value) {
        set = set & value;
        clear = clear & ~value;
    }

    // Mixed bits keep their value.
    constexpr Flags<Enum> Apply(Flags<Enum> value) const { return (value | set) & ~clear; }
};

template <FlagEnum Enum>
constexpr TriStatus GetTriStatus(Enum bit, const TriMasks<Enum>& masks) {
    if (masks.set.Any(bit)) return TriStatus::Set;
    return masks.clear.Any(bit) ? TriStatus::Clear : TriStatus::Mixed;
}

// Reads a box back into masks that began empty.
template <FlagEnum Enum>
constexpr void SetTriStatus(TriStatus status, Enum bit, TriMasks<Enum>& masks) {
    if (status == TriStatus::Set) masks.set.Set(bit);
    if (status == TriStatus::Clear) masks.clear.Set(bit);
}
