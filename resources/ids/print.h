// The names and control ids of the dialogs in resources/print.cpp.
#pragma once

constexpr char kPageSetupDialog[] = "PAGE_SETUP_V1";
constexpr int kIdPageHeadings = 845;
constexpr int kIdMarginRight = 847;
constexpr int kIdMarginLeft = 848;
constexpr int kIdMarginTop = 849;
constexpr int kIdMarginBottom = 850;
constexpr int kIdRowColumnHeadings = 851;
constexpr int kIdPrintGridlines = 854;
constexpr int kIdClipObjects = 1140;

constexpr char kPrintRangeDialog[] = "PRINT_SETUP";
constexpr int kIdPrinterName = 856;
constexpr int kIdAllPages = 857;
constexpr int kIdFromPage = 858;
constexpr int kIdSomePages = 859;
constexpr int kIdToPage = 867;

// It shows kIdPrinterName too.
constexpr char kPrinterSetupDialog[] = "PRINTER_SETUP";
constexpr int kIdPaper = 870;
constexpr int kIdPortrait = 871;
constexpr int kIdLandscape = 872;

constexpr char kRepageDialog[] = "PREFS_REPAGE";
constexpr int kIdRepageAutomatic = 823;
constexpr int kIdRepageManual = 824;
constexpr int kIdRepageSmart = 1139;

constexpr char kPrintingDialog[] = "PRINT";
constexpr int kIdJobCancel = 1;
constexpr int kIdJobPrinting = 100;
constexpr int kIdJobOn = 107;
constexpr int kIdJobOnThe = 108;
constexpr int kIdJobDevice = 601;
constexpr int kIdJobPort = 602;
constexpr int kIdJobName = 603;
constexpr int kIdJobPage = 844;
