// Check boxes and radio buttons that each stand for one bit of a format.
#pragma once

#include <algorithm>

#include "engine/tri_state.h"
#include "platform/dialog.h"

template <FlagEnum Enum>
struct BitButton {
    int id;
    Enum bit;
};

template <FlagEnum Enum, size_t N>
void ShowBoxes(HWND hDlg, const BitButton<Enum> (&boxes)[N], const TriMasks<Enum>& masks) {
    for (const auto& [id, bit] : boxes) CheckDlgButton(hDlg, id, static_cast<int>(GetTriStatus(bit, masks)));
}

// Where the cells differ, no button is selected.
template <FlagEnum Enum, size_t N>
void ShowRadios(HWND hDlg, const BitButton<Enum> (&radios)[N], const TriMasks<Enum>& masks) {
    for (const auto& [id, bit] : radios) CheckDlgButton(hDlg, id, masks.set.Any(bit));
}

// Replaces what the masks say of the boxes' bits.
template <FlagEnum Enum, size_t N>
void ReadBoxes(HWND hDlg, const BitButton<Enum> (&boxes)[N], TriMasks<Enum>& masks) {
    for (const auto& [id, bit] : boxes) {
        masks.set.Clear(bit);
        masks.clear.Clear(bit);
        SetTriStatus(static_cast<TriStatus>(IsDlgButtonChecked(hDlg, id)), bit, masks);
    }
}

// A group without a selected button says nothing.
template <FlagEnum Enum, size_t N>
void ReadRadios(HWND hDlg, const BitButton<Enum> (&radios)[N], TriMasks<Enum>& masks) {
    const auto isSelected = [&](const BitButton<Enum>& radio) { return IsDlgButtonChecked(hDlg, radio.id); };
    if (std::ranges::any_of(radios, isSelected)) ReadBoxes(hDlg, radios, masks);
}
