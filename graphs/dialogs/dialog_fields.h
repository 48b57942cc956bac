// What the graph dialogs share: check boxes for flags, checked fields, swatches, and moving controls about.
#pragma once

#include <initializer_list>
#include <span>

#include "platform/dialog.h"
#include "platform/flags.h"
#include "resources/ids/graphs.h"

// The longest title, label or legend that can be typed.
constexpr int kMaxGraphText = 63;

// Documents store a graph's numbers in 16 bits.
constexpr int kMaxStoredNumber = 32767;

// Ends the dialog with IDCANCEL, or with IDOK once `accept` has taken its fields. False for other commands.
template <typename Accept>
bool OnOkOrCancel(HWND hDlg, int id, Accept accept) {
    if (id == IDCANCEL || (id == IDOK && accept())) EndDialog(hDlg, id);
    return id == IDOK || id == IDCANCEL;
}

// A check box that shows one flag.
template <typename Enum>
struct FlagBox {
    int id;
    Enum flag;
};

template <typename Enum, size_t Count>
void ShowFlagBoxes(HWND hDlg, const FlagBox<Enum> (&boxes)[Count], Flags<Enum> flags) {
    for (const auto [id, flag] : boxes) CheckDlgButton(hDlg, id, flags.Any(flag));
}

template <typename Enum, size_t Count>
void ReadFlagBoxes(HWND hDlg, const FlagBox<Enum> (&boxes)[Count], Flags<Enum>& flags) {
    for (const auto [id, flag] : boxes) flags.Set(flag, IsDlgButtonChecked(hDlg, id));
}

// An edit that holds a whole number of a record.
template <typename Record>
struct NumberField {
    int id;
    int Record::*value;
    int min, max;
    const char* refusal;
};

template <typename Record, size_t Count>
void ShowNumberFields(HWND hDlg, const NumberField<Record> (&fields)[Count], const Record& record) {
    for (const auto& field : fields) SetDlgItemInt(hDlg, field.id, record.*field.value);
}

// Refuses the first field that is not a number within its range.
template <typename Record, size_t Count>
bool ReadNumberFields(HWND hDlg, const NumberField<Record> (&fields)[Count], Record& record) {
    for (const auto& field : fields) {
        const std::optional<int> number = GetDlgItemInt(hDlg, field.id);
        if (!number || *number < field.min || *number > field.max) {
            RefuseField(hDlg, field.id, field.refusal);
            return false;
        }
        record.*field.value = *number;
    }
    return true;
}

// Fill and read an edit whose text may be kMaxGraphText long.
void ShowGraphText(HWND hDlg, int id, std::string_view text);
std::string ReadGraphText(HWND hDlg, int id);

void EnableDlgItems(HWND hDlg, std::initializer_list<int> ids, bool enable);

LRESULT GetSwatch(HWND hDlg, int id);
void SetSwatch(HWND hDlg, int id, LPARAM value);

// In the dialog's client area.
RECT DlgItemRect(HWND hDlg, int id);
void ShiftDlgItem(HWND hDlg, int id, int shftX, int shftY);

// Changes the dialog's size by so many pixels, and centres it again.
void GrowDialog(HWND hDlg, int dx, int dy);

// Makes a bordered child of one of the program's classes in the place of control `itmFrame`. Its procedure
// finds `data` with WindowData.
HWND CreateOverFrame(HWND hDlg, int itmFrame, int itmNew, std::string_view className, void* data);
