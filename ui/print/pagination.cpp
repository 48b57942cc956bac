/*
 * Recomputes where a sheet's pages start and answers whether a row or column is such a start. A
 * change to the sheet either marks the pagination stale or posts one command that leads to
 * AdjustPageBreaks. That runs passes of measuring and storing until none was interrupted or
 * overtaken by a change. Measuring lets messages through, so window and sheet pointers must be
 * fetched again after a pass, and the Running flag keeps a second run from starting inside the
 * first.
 */
#include "ui/print/pagination.h"

#include "engine/host.h"
#include "engine/sheet_window.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "platform/printer.h"
#include "resources/ids/commands.h"
#include "ui/frame/program.h"
#include "ui/print/page_list.h"
#include "ui/print/print_setup.h"
#include "ui/print/printer.h"

namespace {

bool EnsureSetupBlock(HWND hwnd) {
    const SHEET* sheet = GetSheet(hwnd);
    if (!sheet || iPrinter == PrinterKind::None) return false;
    return IsSamePrinter(SetupBlock(sheet)) || GetPrinterInit(hwnd, false);
}

// The context is wanted for the page metrics that getting it refreshes, which PrintableRect then
// reads. It is deleted at once, and the handle is afterwards only compared with null.
bool RefreshPageMetrics(const SHEET* sheet) {
    const HDC hDC = GetPrinterDC(SetupBlock(sheet));
    DeleteDC(hDC);
    return hDC;
}

enum class PassResult { SameMarks, NewMarks, Interrupted };

PassResult RunPass(HWND hwnd, bool smart) {
    SHEET* sheet = GetSheet(hwnd);
    const auto exText = smart ? GetExTextLocs(hwnd, sheet) : std::vector<tagLIMIT>();
    if (!exText) return PassResult::Interrupted;
    if (smart) GetGraphicsLocs(hwnd, sheet);
    // This can grow the grid, so it must precede MakePageList, which takes spans over the rows and
    // columns.
    const COORD lastCell = FindLastCell(hwnd, sheet, *exText);

    const auto printable =
        RefreshPageMetrics(sheet) ? PrintableRect(hwnd, sheet->PrtParam, "AdjustPageBreaks") : std::nullopt;
    // Without a printer context or usable margins nothing is stored and the pass counts as
    // unchanged, so the loop does not retry for that reason.
    const bool changed =
        printable && MakePageList(sheet, {SizeInSheetUnits(*printable), lastCell, smart, *exText});
    return changed ? PassResult::NewMarks : PassResult::SameMarks;
}

// Goes on until a pass has seen the layout as it now is. True when a break mark changed.
bool RunPasses(HWND hwnd) {
    bool changed = false;
    while (EnsureSetupBlock(hwnd)) {
        Flags<Pagination>& state = GetSheetWindow(hwnd)->pagination;
        // Cleared before the pass, so that finding it set afterwards means the sheet changed
        // meanwhile.
        state.Clear(Pagination::Stale);
        const PassResult result = RunPass(hwnd, state.Any(Pagination::Smart));
        changed |= result == PassResult::NewMarks;

        // An interrupted pass is repeated if only the sheet or its grid changed, but not when the
        // program is quitting.
        const bool quitting = result == PassResult::Interrupted && !CheckMessageQueue();
        const SheetWindow* window = GetSheetWindow(hwnd);
        if (quitting || !window) break;
        if (result != PassResult::Interrupted && !window->pagination.Any(Pagination::Stale)) break;
    }
    return changed;
}

bool IsBreak(const QKATTR& format, bool UserOnly) {
    return format.pgbreak.Any(UserOnly ? PageBreak::Manual : PageBreak::Manual | PageBreak::Automatic);
}

}  // namespace

void FixPageBreaks(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    // Without automatic pagination the change is only noted, and PrintSheet asks about it later.
    // Otherwise many changes share one posted command; if posting fails the flag stays false, and
    // the next change tries again.
    if (!window->pagination.Any(Pagination::Automatic))
        window->pagination.Set(Pagination::Stale);
    else if (!window->repaginatePosted)
        window->repaginatePosted = PostMessage(hwnd, WM_COMMAND, kCmdRepaginate);
}

void AdjustPageBreaks(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    window->repaginatePosted = false;
    // The mark is picked up later: by the loop in RunPasses when a run is under way, or by the end
    // of PrintingScope when the window is printing.
    if (window->pagination.Any(Pagination::Running) || window->flags.Any(SheetFlag::Printing) ||
        window->loading)
        return window->pagination.Set(Pagination::Stale);

    window->pagination.Set(Pagination::Running);
    UpdateWindow(hwnd);  // painting finds the sizes of the headings, and the cells that each text covers
    const bool changed = RunPasses(hwnd);
    window = GetSheetWindow(hwnd);
    if (!window) return;
    window->pagination.Clear(Pagination::Running);
    if (changed) InvalidateWindow(hwnd, true);
}

bool IsRowPgBreak(const SHEET* sheet, int row, bool UserOnly) {
    if (!sheet || row < 0 || row >= sheet->Rows) return false;
    const auto area = UserOnly ? std::nullopt : GetPrintArea(sheet);
    // A print area breaks before its first row and after its last: rows 3 to 8 give breaks at 3
    // and 9.
    return IsBreak(sheet->hRA[row], UserOnly) || (area && (row == area->top || row == area->bottom + 1));
}

bool IsColPgBreak(const SHEET* sheet, int col, bool UserOnly) {
    if (!sheet || col < 0 || col >= sheet->Cols) return false;
    const auto area = UserOnly ? std::nullopt : GetPrintArea(sheet);
    return IsBreak(sheet->hCA[col], UserOnly) || (area && (col == area->left || col == area->right + 1));
}
