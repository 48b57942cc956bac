/*
 * Finds the default printer, makes device contexts for it and keeps the chosen device mode as an
 * encoded block in the sheet. SetUpPrinter has to run first, because GetPrinterDC returns null
 * while iPrinter is None. A stored block is decoded into a DeviceMode, edited in the dialog if
 * asked, then encoded and stored again.
 */
#include "ui/print/printer.h"

#include "engine/sheet_window.h"
#include "fuzzy/chk_array.h"
#include "platform/controls.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/printer.h"
#include "resources/ids/print.h"
#include "ui/print/print_setup.h"

PrinterKind iPrinter;
std::string prtDevice, prtPort;
int pPgWd, pPgHt, pPglogpx, pPglogpy;

namespace {

DeviceMode ModeOf(ByteView initDev) {
    return DecodeDeviceMode(initDev).value_or(DefaultDeviceMode());
}

void ShowMode(HWND dialog, const DeviceMode& mode) {
    SetDlgItemText(dialog, kIdPrinterName, prtDevice);
    const HWND papers = GetDlgItem(dialog, kIdPaper);
    for (const char* name : PaperNames()) ListAddString(papers, name);
    // The Paper value doubles as the list index, here and in ReadMode, so PaperNames must keep the
    // order of the enum.
    ListSetCurSel(papers, static_cast<int>(mode.paper));
    CheckRadioButton(dialog, kIdPortrait, kIdLandscape, mode.landscape ? kIdLandscape : kIdPortrait);
}

DeviceMode ReadMode(HWND dialog) {
    return {static_cast<Paper>(ListGetCurSel(GetDlgItem(dialog, kIdPaper))),
            IsDlgButtonChecked(dialog, kIdLandscape) == BST_CHECKED};
}

bool PrinterSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        ShowMode(dialog, DialogState<DeviceMode>(dialog));
        return true;
    }
    if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return false;
    // Cancel writes the state too, but GetPrinterInit then returns before it uses the mode.
    DialogState<DeviceMode>(dialog) = ReadMode(dialog);
    EndDialog(dialog, static_cast<int>(wParam));
    return true;
}

bool StoreSetupBlock(SHEET* sheet, const Bytes& block) {
    tagPRINTSU* setup = sheet ? EnsurePrintSU(sheet) : nullptr;
    const int size = static_cast<int>(block.size());
    BYTE* copy = nullptr;
    // The copy comes before the exchange, so a failed allocation leaves the old block and its size
    // paired.
    if (!setup || !CopyArray(block.data(), size, copy, "GetPrinterInit \t newInit")) return false;
    ChkFree(std::exchange(setup->PrtSetup, copy), "GetPrinterInit \t PrintSU->PrtSetup");
    setup->nPrtSetup = size;
    return true;
}

}  // namespace

void SetUpPrinter() {
    const PrinterInfo printer = FindDefaultPrinter();
    prtDevice = printer.device;
    prtPort = printer.port;
    iPrinter = PrinterKind::WithSetup;
    // Made only to fill the page globals, and only after iPrinter is set.
    DeleteDC(GetPrinterDC({}));
}

ByteView SetupBlock(const SHEET* sheet) {
    return sheet->PrintSU ? ArraySpan(sheet->PrintSU->PrtSetup, sheet->PrintSU->nPrtSetup) : ByteView();
}

bool IsSamePrinter(ByteView initDev) {
    return iPrinter != PrinterKind::None && DecodeDeviceMode(initDev);
}

HDC GetPrinterDC(ByteView initDev) {
    const HDC hDC = iPrinter == PrinterKind::None ? HDC{} : CreateDC(ModeOf(initDev));
    // A failure leaves the page globals as the last context set them.
    if (!hDC) return {};
    pPgWd = GetDeviceCaps(hDC, HORZRES);
    pPgHt = GetDeviceCaps(hDC, VERTRES);
    pPglogpx = GetDeviceCaps(hDC, LOGPIXELSX);
    pPglogpy = GetDeviceCaps(hDC, LOGPIXELSY);
    return hDC;
}

bool GetPrinterInit(HWND hwnd, bool askUser) {
    if (!GetSheet(hwnd)) return false;
    DeviceMode mode = ModeOf(SetupBlock(GetSheet(hwnd)));
    if (askUser && RunDialog(kPrinterSetupDialog, hwnd, PrinterSetupProc, mode) != IDOK) return false;
    // The sheet is fetched again because the dialog handles messages while it is open;
    // StoreSetupBlock accepts null.
    return StoreSetupBlock(GetSheet(hwnd), EncodeDeviceMode(mode));
}
