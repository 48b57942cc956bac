// Buttons, edits, lists and statics. A call on another kind of window does nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

// The same as WM_SETFONT. The font may be deleted afterwards.
void SetWindowFont(HWND control, HFONT font);

// Gives a push button the look of the default button, or takes it away.
void SetDefaultButton(HWND button, bool isDefault);

constexpr UINT ODS_SELECTED = 0x01;
constexpr UINT ODS_DISABLED = 0x04;

// What WM_DRAWITEM asks the parent of a BS_OWNERDRAW button to draw.
struct DRAWITEMSTRUCT {
    int CtlID;
    UINT itemState;
    HDC hDC;
    RECT rcItem;
};

// Positions in an edit count bytes, two for a line break. It keeps its selection without the focus.
struct EditSelection {
    int start, end;
    bool operator==(const EditSelection&) const = default;
};

// Any position past the text means its end.
constexpr int kEndOfText = 0x7FFF;

EditSelection EditGetSel(HWND edit);
void EditSetSel(HWND edit, int start, int end);

// As if typed: within the limit, undoable, sets the modified flag and notifies.
void EditReplaceSel(HWND edit, std::string_view text);

bool EditGetModify(HWND edit);
void EditSetModify(HWND edit, bool modified);

// The limit holds for what the user adds, not for SetWindowText.
void EditLimitText(HWND edit, int limit);

// Wrapped lines count; at least 1.
int EditGetLineCount(HWND edit);

// One level, which undoes itself. A run of typing is one step.
bool EditCanUndo(HWND edit);
void EditUndo(HWND edit);

// The list calls serve list boxes and combo boxes alike, and none of them notifies. Sorting and finding
// ignore case.
constexpr int LB_ERR = -1;

// Both return the new item's index. Inserting does not sort.
int ListAddString(HWND list, std::string_view text, LPARAM data = 0);
int ListInsertString(HWND list, int index, std::string_view text, LPARAM data = 0);
void ListDeleteString(HWND list, int index);
void ListResetContent(HWND list);
int ListGetCount(HWND list);

// LB_ERR stands for no selection.
int ListGetCurSel(HWND list);
void ListSetCurSel(HWND list, int index);

// Empty, and LB_ERR, for an index that is not in the list.
std::string ListGetText(HWND list, int index);
LPARAM ListGetItemData(HWND list, int index);

// LB_ERR when no item has the text.
int ListFindStringExact(HWND list, std::string_view text);
