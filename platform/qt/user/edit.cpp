#include "platform/qt/user/edit.h"

#include "platform/clipboard.h"

namespace platform {
namespace {

bool IsSecondHalfOfBreak(std::string_view text, int position) {
    return position > 0 && text.substr(position - 1).starts_with("\r\n");
}

int ToShown(std::string_view text, int position) {
    int shown = 0;
    for (int at = 0; at < position && at < std::ssize(text); ++at) shown += !IsSecondHalfOfBreak(text, at);
    return shown;
}

int FromShown(std::string_view text, int shown) {
    int position = 0;
    for (; shown > 0 && position < std::ssize(text); --shown)
        position += 1 + IsSecondHalfOfBreak(text, position + 1);
    return position;
}

// The message that a key stands for, if any.
UINT ClipboardCommand(int key) {
    const bool control = IsKeyDown(VK_CONTROL), shift = IsKeyDown(VK_SHIFT);
    if ((control && key == 'X') || (shift && key == VK_DELETE)) return WM_CUT;
    if (control && (key == 'C' || key == VK_INSERT)) return WM_COPY;
    return (control && key == 'V') || (shift && key == VK_INSERT) ? WM_PASTE : 0;
}

}  // namespace

LRESULT Edit::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPY || message == WM_CUT) Copy();
    if (message == WM_PASTE) Paste();
    if (message == WM_CUT || message == WM_CLEAR) ReplaceSelection("");
    return Control::Handle(message, wParam, lParam);
}

void Edit::TextChanged() {
    modified = false;
    undo_.reset();
    ShowText();
    ShowSelection({0, 0});
    Announce();
}

EditSelection Edit::Selection() const {
    const EditSelection shown = ShownSelection();
    return {FromShown(text, shown.start), FromShown(text, shown.end)};
}

void Edit::Select(int start, int end) {
    const auto shown = [this](int position) {
        return ToShown(text, position < 0 || position == kEndOfText ? INT_MAX : position);
    };
    ShowSelection({shown(start), shown(end)});
}

void Edit::ReplaceSelection(std::string_view insertion) {
    Insert(insertion, false);
}

void Edit::Undo() {
    if (undo_) Change(*undo_);
}

void Edit::OnKeyDown(int key) {
    if (const UINT command = ClipboardCommand(key)) {
        Handle(command, 0, 0);
    } else if (IsKeyDown(VK_CONTROL) && key == 'Z') {
        Undo();
    } else if (IsKeyDown(VK_CONTROL) && key == 'A') {
        Select(0, kEndOfText);
    } else if (key == VK_DELETE) {
        Erase(1);
    } else if (key >= VK_PRIOR && key <= VK_DOWN) {
        ReplayKey(key);
    }
}

void Edit::OnChar(char character) {
    if (character == VK_BACK)
        Erase(-1);
    else if (static_cast<BYTE>(character) >= ' ')
        Insert({&character, 1}, true);
}

void Edit::Change(Snapshot next, bool extendsLastStep) {
    if (!extendsLastStep) undo_ = {text, Selection()};
    text = std::move(next.text);
    modified = true;
    typedUpTo_ = -1;
    ShowText();
    Select(next.selection.start, next.selection.end);
    Announce();
}

void Edit::Insert(std::string_view insertion, bool typed) {
    const auto [start, end] = Selection();
    const size_t room = std::max<std::ptrdiff_t>(0, limit - (std::ssize(text) - (end - start)));
    const std::string_view accepted = insertion.substr(0, room);
    const int caret = start + static_cast<int>(accepted.size());
    if (start != end || !accepted.empty()) {
        const bool goesOn = typed && undo_ && start == end && start == typedUpTo_;
        Change({std::string(text).replace(start, end - start, accepted), {caret, caret}}, goesOn);
        if (typed) typedUpTo_ = caret;
    }
    if (accepted.size() < insertion.size()) Notify(EN_MAXTEXT);
}

// The selection or, without one, the character on that side of the caret.
void Edit::Erase(int direction) {
    if (const auto [start, end] = ShownSelection(); start == end)
        ShowSelection({start, std::clamp(start + direction, 0, ToShown(text, INT_MAX))});
    ReplaceSelection("");
}

void Edit::Copy() const {
    const auto [start, end] = Selection();
    if (start == end) return;
    ByteWriter block;
    block.Text(std::string_view(text).substr(start, end - start));
    const OpenClipboard clipboard(hwnd);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, block.Release());
}

void Edit::Paste() {
    const std::optional<Bytes> block = GetClipboardData(CF_TEXT);
    if (!block) return;
    const std::string_view pasted = ByteReader(*block).FixedText(block->size());
    ReplaceSelection(style & ES_MULTILINE ? pasted : pasted.substr(0, pasted.find_first_of("\r\n")));
}

void Edit::Announce() const {
    Notify(EN_UPDATE);
    Notify(EN_CHANGE);
}

}  // namespace platform

using platform::Edit;
using platform::FindWindow;

EditSelection EditGetSel(HWND hwnd) {
    const auto edit = FindWindow<Edit>(hwnd);
    return edit ? edit->Selection() : EditSelection{};
}

void EditSetSel(HWND hwnd, int start, int end) {
    if (const auto edit = FindWindow<Edit>(hwnd)) edit->Select(start, end);
}

void EditReplaceSel(HWND hwnd, std::string_view text) {
    if (const auto edit = FindWindow<Edit>(hwnd)) edit->ReplaceSelection(text);
}

bool EditGetModify(HWND hwnd) {
    const auto edit = FindWindow<Edit>(hwnd);
    return edit && edit->modified;
}

void EditSetModify(HWND hwnd, bool modified) {
    if (const auto edit = FindWindow<Edit>(hwnd)) edit->modified = modified;
}

void EditLimitText(HWND hwnd, int limit) {
    if (const auto edit = FindWindow<Edit>(hwnd)) edit->limit = limit;
}

int EditGetLineCount(HWND hwnd) {
    const auto edit = FindWindow<Edit>(hwnd);
    return edit ? edit->LineCount() : 1;
}

bool EditCanUndo(HWND hwnd) {
    const auto edit = FindWindow<Edit>(hwnd);
    return edit && edit->CanUndo();
}

void EditUndo(HWND hwnd) {
    if (const auto edit = FindWindow<Edit>(hwnd)) edit->Undo();
}
