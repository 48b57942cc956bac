// The desktop's clipboard. Its data are plain blocks of bytes, which each side owns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/scope_exit.h"
#include "platform/types.h"

constexpr UINT CF_TEXT = 1;          // code page 1252 with CR LF, ended by a NUL
constexpr UINT CF_METAFILEPICT = 3;  // see metafile.h; other programs' images arrive as this too

// The number of a named format: the same for the same name, whatever its case. 0 for an empty
// name, or when no number is left.
UINT RegisterClipboardFormat(std::string_view name);
// The name under which a format was first registered; empty for any other number.
std::string GetClipboardFormatName(UINT format);

// The formats on offer, in their order; one that the program cannot use is left out. These two are
// cheap, and the clipboard need not be open.
std::vector<UINT> EnumClipboardFormats();
bool IsClipboardFormatAvailable(UINT format);

// A copy of the data, of its exact length. No message is dispatched while another program is asked
// for it. The clipboard need not be open.
std::optional<Bytes> GetClipboardData(UINT format);

// Holds the clipboard open on behalf of a window. What is set meanwhile is offered to the desktop
// all at once, at the end of the scope. Opening never fails, and may nest.
class OpenClipboard : NonCopyable {
public:
    explicit OpenClipboard(HWND window);
    ~OpenClipboard();

private:
    HWND outerWindow_;
};

// Makes the window that opened the clipboard, if any, its owner. The previous owner is sent
// WM_DESTROYCLIPBOARD before this returns, as it is when another program takes the clipboard.
void EmptyClipboard();
// Adds a format to the open clipboard, which has been emptied.
void SetClipboardData(UINT format, Bytes data);
