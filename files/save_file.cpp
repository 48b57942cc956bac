// Saving a document. The new file is written beside the old one and takes its name once it is whole on the
// disk, so that the name holds one of the two, whole, at every moment.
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

// Leaves the old file, or none, under the document's name when it fails.
Complaint WriteBeside(const NativePath& path, const OpenedFile& fresh, ByteView image) {
    if (!fresh.handle) return ComplaintAboutOpening(fresh.nErrCode);
    return CommitTemporaryFor(path, fresh.handle, image) ? std::nullopt : Complaint(kStrCantWrite);
}

// For a folder that takes no new file, where the document must be written over. Its old bytes wait in a
// copy on the disk until the new ones are there too; after a failure they are written back, and the copy
// stays where the README says.
Complaint Overwrite(const NativePath& path, HFILE file, ByteView image) {
    const std::optional<Bytes> old = ReadWholeFile(file);
    const NativePath copy = UnusedKeptCopyPath(FileNameOf(path));
    if (!old || !CreateDurableFile(copy, *old)) return kStrCantWrite;
    if (!WriteWholeFile(file, image)) {
        WriteWholeFile(file, *old);
        return kStrCantWrite;
    }
    DeleteFile(copy);
    return std::nullopt;
}

Complaint ReplaceDocument(const NativePath& path, ByteView image) {
    // A rename would get round write protection and the locks of others, so the file is opened first.
    const OpenedFile old = OpenFile(path, OF_READWRITE | OF_SHARE_DENY_WRITE);
    if (!old.handle) return ComplaintAboutOpening(old.nErrCode);
    const ScopeExit close([&old] { CloseFile(old.handle); });

    const OpenedFile fresh = CreateTemporaryFor(path);
    if (!fresh.handle && fresh.nErrCode == FileError::AccessDenied) return Overwrite(path, old.handle, image);
    return WriteBeside(path, fresh, image);
}

// After a failure the window holds the file that it had before.
Complaint StoreImage(SheetWindow& window, ByteView image) {
    const NativePath path = CanonicalPath(window.path);
    const bool wasHeld = window.file;
    ReleaseFile(window);
    const Complaint complaint =
        FileExists(path) ? ReplaceDocument(path, image) : WriteBeside(path, CreateTemporaryFor(path), image);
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
