/*
 * Holds weak definitions of the printing functions, which let the program link and give way to any
 * ordinary definition of the same function. They do nothing and return an empty value such as
 * false or null.
 */
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "ui/print/printer.h"
// Not weak, unlike the functions below, so a second definition would fail to link. It starts out
// zero.
PrinterKind iPrinter;

#include "ui/print/commands.h"
[[gnu::weak]] bool PageSetup(HWND hwnd) { return {}; }
[[gnu::weak]] void TogglePageBreak(HWND hwnd, int command) {  }
[[gnu::weak]] void PrintArea(HWND hwnd) {  }
[[gnu::weak]] void SetRepage(HWND hwnd) {  }
[[gnu::weak]] void PrintSheet(HWND hwnd) {  }
[[gnu::weak]] void PrintGraphic(HWND hwnd) {  }

#include "ui/print/pagination.h"
[[gnu::weak]] void AdjustPageBreaks(HWND hwnd) {  }
[[gnu::weak]] bool IsRowPgBreak(const SHEET* sheet, int row, bool UserOnly) { return {}; }
[[gnu::weak]] bool IsColPgBreak(const SHEET* sheet, int col, bool UserOnly) { return {}; }
[[gnu::weak]] tagPRINTSU* CopyPrintSU(const tagPRINTSU* setup) { return {}; }

#include "ui/print/printer.h"
[[gnu::weak]] void SetUpPrinter() {  }
[[gnu::weak]] ByteView SetupBlock(const SHEET* sheet) { return {}; }
[[gnu::weak]] bool IsSamePrinter(ByteView initDev) { return {}; }
[[gnu::weak]] HDC GetPrinterDC(ByteView initDev) { return {}; }
[[gnu::weak]] bool GetPrinterInit(HWND hwnd, bool askUser) { return {}; }
