/*
 * Opens and closes the file that a window holds, keeping other writers out unless it is read-only.
 */
#include "files/held_file.h"

#include <utility>

FileError HoldFile(SheetWindow& window, const HeldFile& wanted) {
    const UINT style = wanted.readOnly ? OF_READ | OF_SHARE_DENY_NONE : OF_READWRITE | OF_SHARE_DENY_WRITE;
    const OpenedFile opened = OpenFile(wanted.path, style);
    window.file = opened.handle;
    window.held = wanted;
    return opened.nErrCode;
}

void ReleaseFile(SheetWindow& window) {
    // The handle is cleared as it is closed, so a second call does nothing.
    if (window.file) CloseFile(std::exchange(window.file, {}));
}
