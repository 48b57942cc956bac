// Loading a document into a window. The window's own sheet is replaced only once the new one is whole, so a
// failure leaves it as it was.
#include "engine/busy.h"
#include "engine/cell_text.h"
#include "engine/codec/sheet_codec.h"
#include "engine/entry.h"
#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/store.h"
#include "files/document_reader.h"
#include "files/documents.h"
#include "files/held_file.h"
#include "files/host.h"
#include "fuzzy/gmem.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "ui/host.h"
#include "ui/sheet/address.h"

namespace {

struct LoadRequest {
    HWND hwnd;
    SheetWindow& window;
    NativePath path;
    bool ReadOnly, Quiet;
};

void Report(const LoadRequest& request, int message, UINT modality = 0) {
    if (!request.Quiet) MPError({}, MB_OK | MB_ICONHAND | modality, message, FromUtf8(request.path).c_str());
}

// A file that may not be written is opened read-only. A window that reverts has its file open already.
bool OpenDocument(LoadRequest& request) {
    if (request.window.file) return true;
    FileError error = HoldFile(request.window, {request.path, request.ReadOnly});
    if (error == FileError::AccessDenied && !request.ReadOnly) {
        request.ReadOnly = true;
        error = HoldFile(request.window, {request.path, true});
    }
    if (error != FileError::None) Report(request, kStrCantOpen);
    return error == FileError::None;
}

bool ReadDocument(const LoadRequest& request, Document& document) {
    const std::optional<Bytes> bytes = ReadWholeFile(request.window.file);
    if (!bytes || bytes->size() < kSheetHeaderSize) {
        Report(request, kStrCantRead);
        return false;
    }
    Progress progress("Load Sheet");
    const ReadResult result = DecodeDocument(*bytes, request.hwnd, progress, document);
    if (result == ReadResult::Damaged) Report(request, kStrCantRead, MB_SYSTEMMODAL);
    if (result == ReadResult::TooOld) Report(request, kStrTooOld, MB_SYSTEMMODAL);
    return result == ReadResult::Success;
}

// A text shows as it was entered, whatever the preferences.
void Reformat(SHEET* sheet) {
    Progress progress("Reformat");
    ForEachCell(sheet, UsedArea(sheet), [&](CELL* cell, int row, int col) {
        progress.Step(row, sheet->BotRight.row + 1);
        if (cell->dType != CellType::Text) ValtoText(sheet, cell, row, col);
    });
}

void Install(const LoadRequest& request, Document& document) {
    SheetWindow& window = request.window;
    SetNoUndo(request.hwnd);
    KillSheetLinks(request.hwnd, window.sheet);
    MoveGrfSLinks(window.sheet, document.sheet);
    KillSheet(std::exchange(window.sheet, document.sheet));

    window.path = request.path;
    window.flags.Clear(kCalcSettings | SheetFlag::Untitled);
    window.flags.Set(document.settings);
    window.flags.Set(SheetFlag::ReadOnly, request.ReadOnly);
    window.pagination = document.pagination.value_or(window.pagination);
    window.ExtLSave = std::move(document.links);
}

bool ReadIntoWindow(const LoadRequest& request) {
    const ScopedValue loading(request.window.loading, true);
    Document document;
    if (!ReadDocument(request, document)) return false;

    if (document.hasGarbledFont) {
        MessageBox({}, "Garbled font replaced with default!", "LoadFile", MB_OK | MB_ICONEXCLAMATION);
    }
    if (document.hasLinkedCells) {
        document.settings.Set(SheetFlag::UpdateExtRefs, !request.Quiet && ExtRefOk(request.hwnd));
    }
    if (document.needsReformat) Reformat(document.sheet);
    Install(request, document);
    return true;
}

// The file has the values, but not the lists of dependents, the locked ranges or the live links.
void Recalculate(const LoadRequest& request) {
    const Flags<SheetFlag> flags = request.window.flags;
    request.window.dependenciesMissing = request.Quiet && flags.Any(SheetFlag::AutoCalc);
    if (request.Quiet || !flags.Any(SheetFlag::AutoCalc | SheetFlag::UpdateExtRefs)) {
        ListStoredRanges(request.window.sheet);
    } else if (flags.Any(SheetFlag::AutoCalc)) {
        CalcAll(request.hwnd, true, false);
    } else {
        CalcExtRefs(request.hwnd, true);
    }
}

}  // namespace

bool LoadFile(HWND hwnd, const NativePath& pName, bool ReadOnly, bool Quiet) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window || !window->sheet) return false;
    const EngineBusy busy;

    LoadRequest request{hwnd, *window, pName, ReadOnly, Quiet};

    // Whoever follows a document that reverts goes on following it, and hears of its old values.
    std::vector<tagSLKHOLD> loops = RemoveSLinks(window->sheet);
    const bool loaded = OpenDocument(request) && ReadIntoWindow(request);
    RestoreSLinks(window->sheet, std::move(loops));
    if (loaded) {
        Recalculate(request);
        window->flags.Clear(SheetFlag::Changed);
    }
    if (loaded && hwnd == hwndActive) {
        HCelltoEC(hwnd, window->sheet);
        ShowHotAddress(window->sheet);
    }
    InvalidateWindow(hwnd, true);
    ChkCleanHeap();
    return loaded;
}
