// The ids of commands and timers.
#pragma once

// File
constexpr int kCmdNew = 1001;
constexpr int kCmdOpen = 1002;
constexpr int kCmdClose = 1003;
constexpr int kCmdLinks = 1004;
constexpr int kCmdSave = 1005;
constexpr int kCmdSaveAs = 1006;
constexpr int kCmdRevert = 1007;
constexpr int kCmdSaveGallery = 103;
constexpr int kCmdPageSetup = 1010;
constexpr int kCmdPrint = 1011;
constexpr int kCmdPrinterSetup = 1012;
constexpr int kCmdExit = 1013;

// Edit
constexpr int kCmdUndo = 1101;
constexpr int kCmdCut = 1102;
constexpr int kCmdCopy = 1103;
constexpr int kCmdPaste = 1104;
constexpr int kCmdClear = 1105;
constexpr int kCmdPasteSpecial = 1106;
constexpr int kCmdPasteLink = 1107;
constexpr int kCmdDelete = 1108;
constexpr int kCmdInsert = 1109;
constexpr int kCmdSelectAll = 1110;
constexpr int kCmdClearClipboard = 1111;
constexpr int kCmdPasteGraphic = 1112;

// Fuzzy
constexpr int kCmdFuzzify = 1201;
constexpr int kCmdCrisp = 1202;
constexpr int kCmdEditFuzzy = 1203;

// Formula
constexpr int kCmdPasteName = 1301;
constexpr int kCmdPasteFunction = 1302;
constexpr int kCmdDefineNames = 1305;
constexpr int kCmdGoTo = 1306;

// Objects
constexpr int kCmdNewGraph = 1900;
constexpr int kCmdEditObject = 1902;
constexpr int kCmdDeleteObject = 1903;
constexpr int kCmdPrintObject = 1904;
constexpr int kCmdBringToFront = 1905;
constexpr int kCmdSendToBack = 1906;
constexpr int kCmdResizeObject = 1907;
constexpr int kCmdOrientation = 1908;
constexpr int kCmdAspectRatios = 1909;
constexpr int kCmdGallery = 101;
constexpr int kCmdEditGallery = 104;

// Format
constexpr int kCmdNumber = 1401;
constexpr int kCmdAlignment = 1402;
constexpr int kCmdFont = 1403;
constexpr int kCmdBorder = 1404;
constexpr int kCmdColumnWidth = 1405;
constexpr int kCmdRowHeight = 1406;

// Options
constexpr int kCmdPrintArea = 1501;
constexpr int kCmdRepaginate = 113;
constexpr int kCmdVerticalBreak = 114;
constexpr int kCmdHorizontalBreak = 115;
constexpr int kCmdCalculateNow = 1506;
constexpr int kCmdPrefsLogic = 105;
constexpr int kCmdPrefsFuzzify = 106;
constexpr int kCmdPrefsCalculation = 107;
constexpr int kCmdPrefsFunctions = 112;
constexpr int kCmdPrefsPagination = 116;
constexpr int kCmdPrefsGeneral = 117;

// Window
constexpr int kCmdTile = 1601;
constexpr int kCmdCascade = 1602;
constexpr int kCmdArrangeIcons = 1603;
constexpr int kCmdCloseAll = 1604;
constexpr int kCmdFirstWindow = 1701;  // the list of open documents begins here
constexpr int kCmdMoreWindows = 1710;

// Help
constexpr int kCmdHelpContents = 1751;
constexpr int kCmdHelpObjects = 1753;
constexpr int kCmdHelpBasics = 1757;
constexpr int kCmdHelpMenus = 1758;
constexpr int kCmdHelpLinks = 1759;
constexpr int kCmdHelpFormulas = 1760;
constexpr int kCmdAbout = 1761;

// Private commands of a worksheet window, and what their lParam holds.
constexpr int kCmdEvaluateCell = 1800;    // MAKELONG(row, column)
constexpr int kCmdGraphicChanged = 1803;  // the object's number
constexpr int kCmdCutRegion = 1806;       // a pointer to a RECT of cells
constexpr int kCmdClearRegion = 1807;     // likewise
constexpr int kCmdFixLinks = 1808;        // a pointer to a tagFIXLINK

// The fuzzy-number editor posts this to end its message loop.
constexpr int kCmdEndEditor = 1805;

// The entry panel's buttons, which are also its commands.
constexpr int kCmdCommitEntry = 1;
constexpr int kCmdCancelEntry = 2;
constexpr int kCmdFuzzyButton = 200;
constexpr int kCmdCrispButton = 201;
constexpr int kCmdPlainButton = 202;
constexpr int kCmdBoldButton = 203;
constexpr int kCmdItalicButton = 204;
constexpr int kCmdClipboardButton = 207;

// Timers of a worksheet window.
constexpr int kTimerMarquee = 20;
constexpr int kTimerCalc = 21;
constexpr int kTimerAutoScroll = 22;
constexpr int kTimerEntryDone = 24;  // posted by the entry panel, never set

// Timers of the frame. It passes the clock on to every worksheet window.
constexpr int kTimerStart = 23;
constexpr int kTimerClock = 25;
