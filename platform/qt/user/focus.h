// The layer's side of the focus, the capture and the cursor.
#pragma once

#include <QCursor>
#include <vector>

#include "platform/input.h"

namespace platform {

// The top-level window that has the focus, or had it last.
HWND ActiveTopLevel();

// Gives the focus back to where it last was in that window.
void ActivateTopLevel(HWND hwnd);

// Takes the focus out of a window that is being hidden, disabled or destroyed.
void WithdrawFocus(HWND hwnd);

// Qt moves its own focus at times, and the cursor is reset without telling Qt; this puts both right.
void MirrorFocusAndCursor();

// The mouse has moved: unless it is captured, windows show their own cursors again.
void ForgetCursor();

QCursor ToQCursor(HCURSOR cursor);

// For as long as a modal window is up: the program's other windows take no input, and neither a capture nor
// the hourglass is in the way. Afterwards the focus is where it was.
class ModalScope : NonCopyable {
public:
    explicit ModalScope(HWND except = {});
    ~ModalScope();

private:
    HWND active_;
    HCURSOR cursor_;
    std::vector<HWND> disabled_;
};

}  // namespace platform
