// Dialogs made from the templates in resources/, and their controls by id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/message_queue.h"
#include "platform/window.h"

// True when the message was handled. True for WM_INITDIALOG gives the focus to the first tab stop, unless
// the procedure has placed it. Enter sends the default button's command; Escape and the close box send
// IDCANCEL. No command arrives before WM_INITDIALOG.
using DLGPROC = bool (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

constexpr int kDialogFailed = -1;

// Runs a modal dialog, centred on the screen, and returns what EndDialog was given. Paints, timers and
// posted messages go on meanwhile.
int DialogBoxParam(std::string_view name, HWND owner, DLGPROC proc, LPARAM param = 0);
void EndDialog(HWND dialog, int result);

// Shows a modeless dialog, which DestroyWindow ends. Null when there is no such template.
HWND CreateDialogParam(std::string_view name, HWND owner, DLGPROC proc, LPARAM param = 0);

// Dispatches the message, with the dialog's keyboard handling, if it is for the dialog or one of its
// controls.
bool IsDialogMessage(HWND dialog, const MSG& msg);

// The parameter stays with the dialog for all its life.
LPARAM GetDialogParam(HWND dialog);

// A modal dialog that works on the caller's record, which its procedure reaches with DialogState.
template <typename State>
int RunDialog(std::string_view name, HWND owner, DLGPROC proc, State& state) {
    return DialogBoxParam(name, owner, proc, PointerParam(&state));
}

template <typename State>
State& DialogState(HWND dialog) {
    return *ParamPointer<State>(GetDialogParam(dialog));
}

// These work on the children of any window.
HWND GetDlgItem(HWND dialog, int id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void EnableDlgItem(HWND dialog, int id, bool enable);
void ShowDlgItem(HWND dialog, int id, bool show);

// The text of an edit is selected too.
void FocusDlgItem(HWND dialog, int id);

void SetDlgItemText(HWND dialog, int id, std::string_view text);
std::string GetDlgItemText(HWND dialog, int id);
void SetDlgItemInt(HWND dialog, int id, int value);

// Nothing unless the whole text, blanks around it aside, is a whole number that an int holds.
std::optional<int> GetDlgItemInt(HWND dialog, int id);

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

// Setting a state sends no click, and leaves the other buttons of a group alone.
void CheckDlgButton(HWND dialog, int id, int state);
int IsDlgButtonChecked(HWND dialog, int id);

// Checks `id` and clears the other radio buttons from `firstId` to `lastId`; an id outside clears them all.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int id);

// Shows a warning with the default caption, then gives the field the focus with its text selected.
void RefuseField(HWND dialog, int id, std::string_view message);
