// The life of the program's gallery: starting, loading, saving and closing it.
#include "graphs/gallery/gallery.h"

#include "graphs/gallery/gallery_file.h"
#include "graphs/gallery/thumbnail.h"
#include "graphs/host.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/window.h"
#include "resources/ids/strings.h"

// Moves the one shared gallery between memory and its file, and keeps the flag that says whether
// they differ. Loading and saving both pass through TransferGallery, which runs the given step,
// reports its failure and clears the flag only on success. InitGalCtrl has to run before a
// thumbnail window can be created, and KillGalCtrl comes last, since it empties the gallery.
bool GalleryChanged;

namespace {

// Both return the message of a failure, or none.

std::optional<int> ReadGalleryFile(const NativePath& path) {
    const HFILE file = OpenFile(path, OF_READ | OF_SHARE_DENY_NONE).handle;
    if (!file) return kStrCantOpen;
    const std::optional<Bytes> bytes = ReadWholeFile(file);
    CloseFile(file);
    const std::optional<Gallery> gallery = bytes ? DecodeGallery(*bytes) : std::nullopt;
    if (!gallery) return kStrCantRead;
    // The old gallery is given up only now that a whole new one has been decoded. It must be
    // cleared first, because plain assignment would not free its templates; the assignment then
    // hands over the pointers of the new ones.
    ClearGallery(ProgramGallery());
    ProgramGallery() = *gallery;
    return std::nullopt;
}

// The program does not start without its gallery, so the old file stays until the new one is whole.
std::optional<int> WriteGalleryFile(const NativePath& path) {
    const HFILE file = CreateTemporaryFor(path).handle;
    if (!file) return kStrCantCreate;
    if (CommitTemporaryFor(path, file, EncodeGallery(ProgramGallery()))) return std::nullopt;
    return kStrCantWrite;
}

bool TransferGallery(std::optional<int> (*transfer)(const NativePath& path), const NativePath& path) {
    const CaptureScope capture(hLowInfo);
    const CursorScope hourglass(IDC_WAIT);
    const std::optional<int> failure = transfer(path);
    if (failure)
        MPError({}, MB_OK | MB_ICONHAND, *failure, FromUtf8(path).c_str());
    else
        GalleryChanged = false;
    return !failure;
}

}  // namespace

bool InitGalCtrl() {
    ClearGallery(ProgramGallery());
    GalleryChanged = false;
    // Without CS_DBLCLKS Windows would send no WM_LBUTTONDBLCLK, which GalCtrlProc turns into a
    // pick.
    return RegisterClass({.name = kThumbnailClass, .proc = GalCtrlProc, .style = CS_DBLCLKS});
}

void KillGalCtrl() {
    // Saving encodes the gallery in memory, so it has to come before the clearing.
    if (GalleryChanged && MPError({}, MB_YESNO | MB_ICONQUESTION, kStrSaveGallery) == IDYES) SaveGallery();
    ClearGallery(ProgramGallery());
    UnregisterClass(kThumbnailClass);
}

bool LoadGallery() {
    return TransferGallery(ReadGalleryFile, SettingsPathToRead(GryName));
}

bool SaveGallery() {
    return TransferGallery(WriteGalleryFile, SettingsPathToWrite(GryName));
}
