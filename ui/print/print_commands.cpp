// Print and Print Object.
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "resources/ids/strings.h"
#include "ui/print/commands.h"
#include "ui/print/job.h"
#include "ui/print/page.h"
#include "ui/print/page_list.h"
#include "ui/print/pagination.h"
#include "ui/print/print_setup.h"
#include "ui/print/printer.h"

namespace {

// While a window prints it neither paints nor paginates; it catches up with both at the end.
class [[nodiscard]] PrintingScope : NonCopyable {
public:
    // Pending painting is done before the flag is set, because the window does not paint while it
    // prints.
    explicit PrintingScope(HWND hwnd) : hwnd_(hwnd) {
        UpdateWindow(hwnd);
        GetSheetWindow(hwnd)->flags.Set(SheetFlag::Printing);
    }

    ~PrintingScope() {
        // Looked up again, as the window may have gone during the job. The flag is cleared first,
        // since AdjustPageBreaks puts off its work while it is set.
        SheetWindow* window = GetSheetWindow(hwnd_);
        if (!window) return;
        window->flags.Clear(SheetFlag::Printing);
        if (window->pagination.Any(Pagination::Stale)) FixPageBreaks(hwnd_);
        InvalidateWindow(hwnd_, false);
    }

private:
    HWND hwnd_;
    CursorScope hourglass_{IDC_WAIT};
};

// A damaged band list reads as empty, so it counts as not paginated too.
bool IsPaginated(const SHEET* sheet) {
    return !SetupBlock(sheet).empty() && !RowBands(sheet).empty() && !ColumnBands(sheet).empty();
}

// The string that asks whether to repaginate, if there is a reason to.
std::optional<int> RepaginationQuestion(const SheetWindow& window) {
    // The first reason that applies is the one asked about.
    if (!IsPaginated(window.sheet)) return kStrMustPage;
    if (!IsSamePrinter(SetupBlock(window.sheet))) return kStrPrinterChanged;
    return window.pagination.Any(Pagination::Stale) ? std::optional(kStrSheetChangedSincePaged)
                                                    : std::nullopt;
}

// False when the user would rather not print.
bool BringPagesUpToDate(HWND hwnd, const SheetWindow& window) {
    // This answer stands under automatic pagination, which repaginates before printing without
    // asking.
    int answer = IDYES;
    if (!window.pagination.Any(Pagination::Automatic)) {
        const std::optional<int> question = RepaginationQuestion(window);
        // With no reason to ask, the stored pages are used, just as when the user answers No.
        answer = question
                     ? MPError(hwnd, MB_YESNOCANCEL | MB_ICONQUESTION, *question, GetWindowText(hwnd).c_str())
                     : IDNO;
    }
    // Messages run in here, so `window` must not be used afterwards.
    if (answer == IDYES) AdjustPageBreaks(hwnd);
    return answer != IDCANCEL;
}

// Pages go across first, then down.
void PrintBands(HWND hwnd, const std::vector<Band>& rows, const std::vector<Band>& columns) {
    const PrintingScope printing(hwnd);
    const int across = static_cast<int>(columns.size()), pageCount = across * static_cast<int>(rows.size());
    const std::optional<PageRange> range = AskPageRange(hwnd, pageCount);
    if (!range) return;
    const auto drawPage = [&](const SheetCanvas& canvas, const RECT& Marg, int page) {
        // With 3 column bands and 2 row bands there are 6 pages. Page 5 gives 4 / 3 = 1 and 4 % 3
        // = 1: the second row band and the second column band.
        const Band &row = rows[(page - 1) / across], &column = columns[(page - 1) % across];
        // Pagination notes the cells of the objects only in smart mode, so they are worked out
        // again for the page.
        GetGraphicsLocs(hwnd, canvas.sheet);
        PrintPage(canvas, Marg, {column.first, row.first, column.last, row.last});
    };
    RunPrintJob(hwnd, {pageCount, *range, drawPage});
}

}  // namespace

void PrintSheet(HWND hwnd) {
    const SheetWindow* window = GetSheetWindow(hwnd);
    if (iPrinter == PrinterKind::None || !window || !window->sheet) return;
    // Print can arrive among the messages that a running pass lets through, while the bands are
    // still being worked out.
    if (window->pagination.Any(Pagination::Running)) return MessageBeep();
    if (!BringPagesUpToDate(hwnd, *window)) return;

    // Repagination may have left the window with another sheet, or closed it.
    const SHEET* sheet = GetSheet(hwnd);
    if (!sheet) return;
    // Checked again because the user may have declined to repaginate, or the pass may have stored
    // nothing. The bands are handed over as copies, apart from the sheet's own lists.
    if (IsPaginated(sheet))
        PrintBands(hwnd, RowBands(sheet), ColumnBands(sheet));
    else
        MessageBox(hwnd, "Printer Setup / Repagination Info Missing!", "Print Sheet", MB_ICONEXCLAMATION);
}

void PrintGraphic(HWND hwnd) {
    const SHEET* sheet = GetSheet(hwnd);
    const std::optional<int> gIndx = sheet ? GetSeleGraphic(sheet) : std::nullopt;
    // The selected index is also checked against the objects themselves before use.
    if (!gIndx || !GetGraphic(sheet, *gIndx)) return;
    const PrintingScope printing(hwnd);
    const auto drawPage = [&](const SheetCanvas& canvas, const RECT& Marg, int) {
        PrintGrfPage(canvas, Marg, *gIndx);
    };
    // A single object needs neither pagination nor a question about pages.
    RunPrintJob(hwnd, {1, {1, 1}, drawPage});
}
