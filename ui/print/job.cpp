/*
 * Carries a print request from the first checks to the finished document. RunPrintJob builds the
 * Job, Print adds the printer context, heading font and printable rectangle, and PrintWithDialog
 * shows the progress window while PrintPages walks the pages. AbortProc and the dialog procedure
 * are not handed the job, so they reach it through runningJob, which must be set before either can
 * run. A command in the dialog sets fAbort; AbortProc passes that on to GDI, and PrintOnePage
 * checks it before starting a page. Results travel back up as a PrintResult, and only Failed is
 * reported to the user.
 */
#include "ui/print/job.h"

#include "engine/sheet_window.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "resources/ids/print.h"
#include "resources/ids/strings.h"
#include "ui/frame/program.h"
#include "ui/print/print_setup.h"
#include "ui/print/printer.h"

namespace {

constexpr int kHeadingPoints = 8;
constexpr int kPointsPerInch = 72;

struct Job {
    HWND hwnd;
    std::string szTitle;
    HDC hDC{};
    HFONT headFont{};
    RECT Marg{};
    HWND dialog{};
    bool fAbort = false;
};

// The frame is disabled during a job, so there is only one.
Job* runningJob;

bool PrintDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemText(dialog, kIdJobName, runningJob->szTitle);
            SetDlgItemText(dialog, kIdJobDevice, prtDevice);
            SetDlgItemText(dialog, kIdJobPort, prtPort);
            return true;
        case WM_COMMAND: runningJob->fAbort = true; return true;
        default: return false;
    }
}

bool AbortProc(HDC) {
    Job& job = *runningJob;
    MSG msg;
    while (!job.fAbort && PeekMessage(msg, PM_REMOVE)) {
        // The quit message is posted again for the program's main loop, since PM_REMOVE took it
        // off the queue. Setting fAbort ends this loop, which would otherwise fetch the new one
        // again and again.
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            job.fAbort = true;
        } else if (!IsDialogMessage(job.dialog, msg)) {
            DoQKMessage(&msg);
        }
    }
    return !job.fAbort;
}

// Half an inch above the printable rectangle. A long title stops short of the page number.
void DrawPageHeading(const Job& job, int page) {
    const Selected font(job.hDC, job.headFont);
    const std::string number = Sprintf("page %3d", page);
    const SIZE size = GetTextExtent(job.hDC, number);
    const int left = job.Marg.right - size.cx, top = job.Marg.top - pPglogpy / 2;
    // The title ends one line height left of the number.
    RECT title{job.Marg.left, top, left - size.cy, top + size.cy};
    DrawText(job.hDC, GetWindowText(job.hwnd), title, DT_SINGLELINE);
    TextOut(job.hDC, left, top, number);
}

PrintResult PrintOnePage(const Job& job, const JobRequest& request, int page) {
    // The sheet is looked up for each page, because messages handled since the last one may have
    // closed it. That counts as a cancel, not a failure.
    SHEET* sheet = GetSheet(job.hwnd);
    if (!sheet || job.fAbort) return PrintResult::Cancelled;
    if (const PrintResult started = StartPage(job.hDC); started != PrintResult::Ok) return started;
    if (sheet->PrtParam.format.Any(PrintFormat::PageHeadings)) DrawPageHeading(job, page);
    request.drawPage({job.hwnd, job.hDC, sheet, true}, job.Marg, page);
    return EndPage(job.hDC);
}

PrintResult PrintPages(const Job& job, const JobRequest& request) {
    SetAbortProc(job.hDC, AbortProc);
    PrintResult result = StartDoc(job.hDC, job.szTitle, job.dialog);
    for (int page = 1; page <= request.pageCount && result == PrintResult::Ok; ++page) {
        SetDlgItemText(job.dialog, kIdJobPage, Sprintf("page %d of %d", page, request.pageCount));
        // Pages outside the range only update the progress text: with 5 pages and a range of 2 to
        // 3, pages 1, 4 and 5 are counted but not drawn.
        if (page >= request.range.StartPg && page <= request.range.EndPg)
            result = PrintOnePage(job, request, page);
    }
    return result == PrintResult::Ok ? EndDoc(job.hDC) : result;
}

PrintResult PrintWithDialog(Job& job, const JobRequest& request) {
    // Set before the dialog is created, because WM_INITDIALOG already reads the title through it.
    const ScopedValue running(runningJob, &job);
    EnableWindow(hwndFrame, false);
    job.dialog = CreateDialogParam(kPrintingDialog, job.hwnd, PrintDlgProc);
    const PrintResult result = job.dialog ? PrintPages(job, request) : PrintResult::Failed;
    // In this order the focus goes back to the frame.
    EnableWindow(hwndFrame, true);
    DestroyWindow(job.dialog);
    return result;
}

PrintResult Print(Job& job, const JobRequest& request) {
    const SHEET* sheet = GetSheet(job.hwnd);
    const PTPARAM params = sheet->PrtParam;
    job.hDC = GetPrinterDC(SetupBlock(sheet));
    if (!job.hDC) return PrintResult::Failed;
    const ScopeExit deleteContext([&] { DeleteDC(job.hDC); });

    // Multiplying first keeps the integer division useful: at 600 dots per inch, 600 * 8 / 72
    // gives 66, while 8 / 72 would give 0. The minus sign asks for a character height, without the
    // internal leading.
    const Owned headFont(CreateFontIndirect(MakeLogFont(
        "Arial", -(pPglogpy * kHeadingPoints / kPointsPerInch), FW_BOLD, VARIABLE_PITCH | FF_SWISS)));
    job.headFont = headFont;
    const std::optional<RECT> printable = PrintableRect(job.hwnd, params, "Print Sheet");
    if (!printable) return PrintResult::Cancelled;
    job.Marg = *printable;
    if (!job.headFont) MPError({}, MB_ICONHAND, kStrNoFonts);
    return PrintWithDialog(job, request);
}

}  // namespace

void RunPrintJob(HWND hwnd, const JobRequest& request) {
    if (!GetSheet(hwnd) || request.range.StartPg > request.pageCount) return;
    Job job{hwnd, LoadString(kStrPrintJob) + FileNameOf(GetWindowText(hwnd))};
    if (Print(job, request) != PrintResult::Failed) return;
    MessageBeep();
    MPError(hwnd, MB_ICONEXCLAMATION, kStrCannotPrint, job.szTitle.c_str());
}
