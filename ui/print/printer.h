// The default printer, and the set-up block that each sheet keeps for it.
#pragma once

#include <string>

#include "engine/sheet.h"
#include "platform/bytes.h"

enum class PrinterKind { None = 0, WithoutSetup = 1, WithSetup = 2 };

extern PrinterKind iPrinter;  // None until SetUpPrinter has run
extern std::string prtDevice, prtPort;

// The printable page of the context that GetPrinterDC made last, and its pixels per inch.
extern int pPgWd, pPgHt, pPglogpx, pPglogpy;

// Reads the default printer.
void SetUpPrinter();

// A sheet's set-up block; empty when it has none.
ByteView SetupBlock(const SHEET* sheet);

// Whether the block is a sound one of the default printer.
bool IsSamePrinter(ByteView initDev);

// A context of the default printer, set up by the block when that is its own. The caller deletes it.
HDC GetPrinterDC(ByteView initDev);

// Gives the window's sheet a new set-up block, with `askUser` through the Printer Setup dialog. False
// when the sheet is left as it was.
bool GetPrinterInit(HWND hwnd, bool askUser);
