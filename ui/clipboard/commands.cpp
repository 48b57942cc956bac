// What the clipboard commands offer and take.
#include "ui/clipboard/commands.h"

#include <vector>

#include "engine/range_checks.h"
#include "engine/sheet_window.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "resources/ids/clipboard.h"
#include "ui/clipboard/cell_block.h"
#include "ui/clipboard/fuzzy_blocks.h"
#include "ui/clipboard/paste_block.h"
#include "ui/clipboard/text_block.h"
#include "ui/frame/app_objects.h"
#include "ui/host.h"
#include "ui/sheet/marquee.h"

// Turns the selection into clipboard formats, and clipboard data back into cells. Copy and Cut
// collect blocks in an Offer, which Publish places on the emptied clipboard in order before it
// starts the marquee. Paste prefers a sheet block to plain text, checks that it fits, records undo
// and leaves the writing to the paste code. MoveSrc ties the commands together: Cut sets it, Copy
// clears it, and a paste reads it to tell a move from a copy.
HWND MoveSrc;

namespace {

constexpr size_t kGraphBlockSize = 23;

// Formats in the order in which they are offered.
struct Offer {
    std::vector<std::pair<UINT, Bytes>> blocks;

    // The result says whether the block was taken, so a caller can make further formats depend on
    // it. An absent block and an empty one are both left out.
    bool Add(UINT format, std::optional<Bytes> block) {
        if (!block || block->empty()) return false;
        blocks.emplace_back(format, std::move(*block));
        return true;
    }
};

void Publish(HWND hwnd, Offer offer) {
    const OpenClipboard clipboard(hwnd);
    // Emptying comes first because it also makes this window the clipboard's owner, under which
    // the new blocks are then set.
    EmptyClipboard();
    for (auto& [format, block] : offer.blocks) SetClipboardData(format, std::move(block));
    StartMarquee(hwnd);
}

Bytes TextBlock(const SHEET* sheet) {
    ByteWriter out;
    out.Text(SheetToTextB(sheet).value_or(""));
    return out.Release();
}

// Empty unless a fuzzy graph is selected.
Bytes SheetToMFile(HWND hwnd, SHEET* sheet) {
    const std::optional<int> gIndx = GetSeleGraphic(sheet);
    return gIndx ? GraphToMFBlock(WindowDC(hwnd), sheet, *gIndx) : Bytes{};
}

// The format only marks the picture as that of a fuzzy graph; this text is all there is to it.
Bytes ToFzGBlock() {
    ByteWriter out;
    out.FixedText("Not Yet Implemented!", kGraphBlockSize);
    return out.Release();
}

// The cell formats depend on the sheet block, and the graph mark on the picture. A link is added
// only to something else, so a link alone never counts as a copy.
Offer OfferForCopy(HWND hwnd, SHEET* sheet) {
    Offer offer;
    if (offer.Add(CF_QKSheet, SheetToBlock(sheet))) {
        offer.Add(CF_FzArray, ToFzNumBlock(sheet));
        offer.Add(CF_FzNum, ToFzNum(sheet));
        offer.Add(CF_TEXT, TextBlock(sheet));
        offer.Add(CF_QKCell, SheetToBCell(sheet));
    }
    if (offer.Add(CF_METAFILEPICT, SheetToMFile(hwnd, sheet))) offer.Add(CF_FzGraph, ToFzGBlock());
    if (!offer.blocks.empty()) offer.Add(CF_Link, GetLinkString(hwnd, sheet));
    return offer;
}

Flags<PasteMode> ChosenMode(HWND dialog) {
    // Everything is pasted unless one of the other two buttons is checked. All with blanks ignored
    // gives 0x01 + 0x02 + 0x04 + 0x80 = 0x87; Values with blanks ignored gives 0x82.
    Flags<PasteMode> mode = kPasteAll;
    if (IsDlgButtonChecked(dialog, kIdPasteValues)) mode = PasteMode::Values;
    if (IsDlgButtonChecked(dialog, kIdPasteFormats)) mode = PasteMode::Formats;
    mode.Set(PasteMode::SkipBlanks, IsDlgButtonChecked(dialog, kIdIgnoreBlanks));
    return mode;
}

// Ends with the bits of the mode, which are none for Cancel.
bool PasteSpecProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) CheckRadioButton(dialog, kIdPasteAll, kIdPasteFormats, kIdPasteAll);
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    if (wParam == IDOK || wParam == IDCANCEL)
        EndDialog(dialog, wParam == IDOK ? ChosenMode(dialog).Bits() : 0);
    return true;
}

Flags<PasteMode> AskForMode(HWND hwnd) {
    SetUndo(hwnd, "Paste Special", false, false);
    // A dialog that cannot open returns a negative number, whose bits would read as a choice of
    // modes. Raised to 0, it counts as Cancel.
    return Flags<PasteMode>::FromBits(std::max(DialogBoxParam(kPasteSpecialDialog, hwnd, PasteSpecProc), 0));
}

// A move between two windows changes both, and one step could take back only half of it.
void RecordPaste(HWND hwnd) {
    if (!MoveSrc) {
        SetUndo(hwnd, "Paste", false, false);
    } else if (MoveSrc == hwnd) {
        SetUndo(hwnd, "Move", true, false);
    } else {
        SetNoUndo(hwnd);
    }
}

void PasteCells(HWND hwnd, ByteView bytes, bool special) {
    const std::optional<SheetBlock> block = ReadSheetBlock(bytes);
    if (!block) {
        MessageBox(hwnd, "The cells on the clipboard are damaged and cannot be pasted.", "Warning",
                   MB_ICONEXCLAMATION);
        return;
    }
    // This also selects the region. It runs before undo is recorded, so a block that does not fit
    // leaves the undo state alone.
    if (!SizePasteRegion(GetSheet(hwnd), *block, true)) return;
    if (!special) RecordPaste(hwnd);
    const Flags<PasteMode> mode = special ? AskForMode(hwnd) : kPasteAll;
    // An empty mode means Cancel, since any choice confirmed with OK holds at least Values or
    // Formats.
    if (!mode.Empty() && PasteBlock(GetSheet(hwnd), *block, mode)) SheetChanged(hwnd);
}

void PasteText(HWND hwnd, std::string_view text) {
    if (!SizePasteTextRegion(GetSheet(hwnd), text, true)) return;
    SetUndo(hwnd, "Paste", false, false);
    if (PasteTextB(GetSheet(hwnd), text)) SheetChanged(hwnd);
}

}  // namespace

void CopySelection(HWND hwnd) {
    SetNoUndo(hwnd);
    Offer offer = OfferForCopy(hwnd, GetSheet(hwnd));
    // With nothing to offer, the clipboard and a pending cut stay as they were.
    if (offer.blocks.empty()) return;
    Publish(hwnd, std::move(offer));
    MoveSrc = {};
}

void CutSelection(HWND hwnd) {
    const SHEET* sheet = GetSheet(hwnd);
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits) return;
    if (CutsLockedRange(sheet, limits->Cells())) return WarnOfPartialClear();

    Offer offer;
    // A cut offers the sheet block alone. The cells stay in the sheet until a paste with contents
    // takes them away.
    if (!offer.Add(CF_QKSheet, SheetToBlock(sheet))) return;
    SetNoUndo(hwnd);
    Publish(hwnd, std::move(offer));
    // Set only after Publish. Emptying the clipboard notifies its former owner, and a window that
    // loses the clipboard is to call ForgetMove, which would undo a mark set earlier if this
    // window had also made the last cut.
    MoveSrc = hwnd;
}

void PasteClipboard(HWND hwnd, bool special) {
    if (!GetSheet(hwnd)) return;
    // A damaged sheet block ends in a warning, not in a try at the text. Text has no modes, so
    // `special` does not matter for it.
    if (const std::optional<Bytes> cells = GetClipboardData(CF_QKSheet)) {
        PasteCells(hwnd, *cells, special);
    } else if (const std::optional<Bytes> text = GetClipboardData(CF_TEXT)) {
        PasteText(hwnd, AsText(*text));
    }
}

void ForgetMove(HWND hwnd) {
    // The comparison keeps a cut that is pending in another window.
    if (MoveSrc == hwnd) MoveSrc = {};
}
