/*
 * Opens files in new worksheet windows and finds the window that a file already has. AddFile makes
 * the window first, then Fill picks the loader or importer by extension, and a failure destroys
 * the window again. The searches go through the open worksheet windows, by canonical path and, for
 * names not found on disk, by title.
 */
#include "files/documents.h"

#include <algorithm>

#include "engine/sheet_window.h"
#include "files/import/import.h"
#include "platform/file.h"
#include "platform/mdi.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "ui/frame/frame.h"
#include "ui/host.h"
#include "ui/sheet/worksheet.h"

namespace {

constexpr DWORD kSheetStyle = WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;

enum class FileKind { Native, Sylk, Text, Unsupported };

// Goes up with each title made and does not come down, so a number is used up even if its window
// then fails to open.
int UntNo = 0;

// By the last extension alone.
FileKind KindOf(std::string_view path) {
    // Without a dot, rfind gives npos, which min turns into the length, so the extension is empty
    // and the kind Unsupported. "a.slk.txt" is Text.
    const std::string_view extension = path.substr(std::min(path.rfind('.'), path.size()));
    if (EqualsNoCase(extension, ".FZS")) return FileKind::Native;
    if (EqualsNoCase(extension, ".SLK")) return FileKind::Sylk;
    return EqualsNoCase(extension, ".TXT") ? FileKind::Text : FileKind::Unsupported;
}

std::string NextUntitledName() {
    return LoadString(kStrUntitled) + '-' + std::to_string(UntNo++);
}

bool Fill(HWND hwnd, const NativePath& path, bool ReadOnly, bool Quiet) {
    switch (KindOf(path)) {
        case FileKind::Native: return LoadFile(hwnd, path, ReadOnly, Quiet);
        // Declining the warning returns false just as a failed import does, so AddFile removes the
        // window.
        case FileKind::Sylk: return WarnConvert({}, "SYLK") && LoadSYLK(hwnd, path, false);
        case FileKind::Text: return WarnConvert({}, "TEXT") && LoadTEXT(hwnd, path, false);
        case FileKind::Unsupported: break;
    }
    MessageBox({}, "Unsupported File Type Specified!", "Add File", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

HWND AddFile(const NativePath& pName, bool ReadOnly, bool UseIcon) {
    const NativePath path = pName.empty() ? pName : AbsolutePath(pName);
    const bool native = KindOf(path) == FileKind::Native;
    // An empty name is not native either, so `UseIcon` does not give an untitled window.
    if (UseIcon && !native) return {};

    // Imported files get an untitled name and not their own path.
    const std::string title = native ? FromUtf8(path) : NextUntitledName();
    const HWND hwnd = (UseIcon ? MDICreateBehind : MDICreate)(hwndMDIClient, kSheetClass, title, kSheetStyle);
    if (!hwnd) return {};
    if (GetSheet(hwnd) && (path.empty() || Fill(hwnd, path, ReadOnly, UseIcon))) return hwnd;
    MDIDestroy(hwndMDIClient, hwnd);
    return {};
}

HWND WindowOfFile(const NativePath& path, HWND except) {
    const NativePath wanted = CanonicalPath(path);
    for (const HWND hwnd : SheetWindows()) {
        const NativePath& own = GetSheetWindow(hwnd)->path;
        if (hwnd != except && !own.empty() && CanonicalPath(own) == wanted) return hwnd;
    }
    return {};
}

HWND AlreadyOpen(const NativePath& File) {
    if (File.empty()) return {};
    // If the file exists, the answer stands even when it is null. Only a name with no file behind
    // it goes on to the titles.
    if (const HWND hwnd = WindowOfFile(File); hwnd || FileExists(File)) return hwnd;

    const std::string title = FromUtf8(AbsolutePath(File));
    for (const HWND hwnd : SheetWindows()) {
        if (EqualsNoCase(GetWindowText(hwnd), title)) return hwnd;
    }
    return {};
}
