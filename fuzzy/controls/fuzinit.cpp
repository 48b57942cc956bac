// The library's font, and the memory manager's way to the user.
#include "fuzzy/controls/fuzinit.h"

#include "fuzzy/gmem_hooks.h"
#include "platform/gdi_objects.h"
#include "platform/message_box.h"

HFONT gFont;

namespace {

constexpr int kFontHeight = 10;

void ShowMemoryBox(GMemBox kind, const std::string& text, const std::string& title) {
    const UINT icon = kind == GMemBox::Information ? MB_ICONINFORMATION : MB_ICONHAND;
    // A Failure is made system-modal on top of its hand icon; the other kinds are ordinary boxes.
    MessageBox({}, text, title, kind == GMemBox::Failure ? icon | MB_SYSTEMMODAL : icon);
}

}  // namespace

bool InitQuenlide() {
    SetGMemAlerts({ShowMemoryBox, MessageBeep});
    gFont = CreateFontIndirect(MakeLogFont("Helv", kFontHeight));
    return true;
}

void CloseQuenlide() {
    // No control may still be using the font here. Clearing the global afterwards leaves no stale
    // handle behind.
    DeleteObject(gFont);
    gFont = {};
}
