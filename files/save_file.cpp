// Saving a document. The old file waits under a backup name until the new one is whole on the disk.
#include "engine/busy.h"
#include "engine/recalc.h"
#include "files/document_writer.h"
#include "files/documents.h"
#include "files/held_file.h"
#include "fuzzy/gmem.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "ui/host.h"

namespace {

constexpr int kWritingPercent = 99;

// The id of the message that explains a failure; none for success.
using Complaint = std::optional<int>;

int ComplaintAboutOpening(FileError error) {
    return error == FileError::Other ? kStrCantCreate : kStrAccessViolation;
}

// A backup that is already there may be all that is left of some document.
NativePath UnusedBackupName(const NativePath& document) {
    const NativePath stem = DirectoryOf(document) + "TARVOTMP";
    NativePath name = stem + ".SAV";
    for (int number = 1; FileExists(name); ++number) name = stem + std::to_string(number) + ".SAV";
    return name;
}

// Leaves no file behind when it fails.
Complaint WriteNewFile(const NativePath& path, ByteView image, std::optional<unsigned> permissions) {
    const OpenedFile file = OpenFile(path, OF_CREATE | OF_READWRITE | OF_SHARE_DENY_WRITE);
    if (!file.handle) return ComplaintAboutOpening(file.nErrCode);
    if (permissions) SetFilePermissions(path, *permissions);
    const bool written = WriteWholeFile(file.handle, image);
    if (CloseFile(file.handle) && written) return std::nullopt;
    DeleteFile(path);
    return kStrCantWrite;
}

// For a file that cannot be renamed. Its old bytes are held in memory, and go back after a failure.
Complaint Overwrite(HFILE file, ByteView image) {
    const std::optional<Bytes> old = ReadWholeFile(file);
    if (old && WriteWholeFile(file, image)) return std::nullopt;
    if (old) WriteWholeFile(file, *old);
    return kStrCantWrite;
}

Complaint ReplaceDocument(const NativePath& path, ByteView image) {
    // A rename would get round write protection and the locks of others, so the file is opened first.
    const OpenedFile old = OpenFile(path, OF_READWRITE | OF_SHARE_DENY_WRITE);
    if (!old.handle) return ComplaintAboutOpening(old.nErrCode);
    const ScopeExit close([&old] { CloseFile(old.handle); });

    const NativePath backup = UnusedBackupName(path);
    if (!RenameFile(path, backup)) return Overwrite(old.handle, image);
    const Complaint complaint = WriteNewFile(path, image, GetFilePermissions(backup));
    complaint ? RenameFile(backup, path) : DeleteFile(backup);
    return complaint;
}

// After a failure the window holds the file that it had before.
Complaint StoreImage(SheetWindow& window, ByteView image) {
    const NativePath path = CanonicalPath(window.path);
    const bool wasHeld = window.file;
    ReleaseFile(window);
    const Complaint complaint =
        FileExists(path) ? ReplaceDocument(path, image) : WriteNewFile(path, image, {});
    if (complaint && wasHeld) HoldFile(window, window.held);
    return complaint;
}

void Report(int complaint, const SheetWindow& window) {
    MPError({}, MB_OK | MB_ICONHAND, complaint, FromUtf8(window.path).c_str());
}

Complaint WriteDocument(HWND hwnd, SheetWindow& window) {
    if (WindowOfFile(window.path, hwnd)) return kStrAccessViolation;
    Progress progress("Save Sheet");
    const std::optional<Bytes> image = EncodeDocument(hwnd, progress);
    progress.Show(kWritingPercent);
    return image ? StoreImage(window, *image) : kStrCantWrite;
}

}  // namespace

bool SaveFile(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window || !window->sheet || window->path.empty()) return false;
    const EngineBusy busy;

    // The file is not touched until the values are final, which can take long.
    if (window->flags.Any(SheetFlag::CalcBeforeSave)) CalcAll(hwnd, true, true);
    DrainChanges(hwnd);

    const Complaint complaint = WriteDocument(hwnd, *window);
    ChkCleanHeap();
    if (complaint) {
        Report(*complaint, *window);
        return false;
    }
    const bool readOnly = window->flags.Any(SheetFlag::ReadOnly);
    if (readOnly) WriteProtectFile(window->path);
    if (HoldFile(*window, {window->path, readOnly}) != FileError::None) Report(kStrCantReopen, *window);
    return true;
}
