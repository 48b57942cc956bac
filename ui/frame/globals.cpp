/*
 * Gives storage and starting values to state shared across the program: window handles, fonts,
 * clipboard formats, paths, and the default cell format and preferences. Whatever has no
 * initialiser starts as zero, null or empty, and stays so until something sets it.
 */
#include "engine/host.h"
#include "ui/frame/app_files.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/frame.h"
#include "ui/frame/progress_dialog.h"
#include "ui/prefs/general_prefs.h"

HINSTANCE hInst;
HWND hwndFrame, hwndMDIClient, hwndActive, hwndCEdit, hCellTextEdit, hwndRtnB, hwndCanB, hFuzzyB, hCrispB;
HWND hwndInfo, hLowInfo, hCalcMon, hwndCellVemo, hwndUStatus, hwndLStatus, hwndLSHelp, StsWnd;
std::string LBStr, CurrSym = "$", DecSep = ".", ThouSep = ",";
// Unless logpx and logpy are changed first, OnCreate makes the display pane 192 wide and 96 high
// from them.
int lnht, CurrSymPos, CurrSymNeg = 1, logpx = 96, logpy = 96, FDspWd, FDspHt, InfoHt;
FuzNum* gQKFzDsp;
QKATTR DfAttr{
    .align = Align::General | Align::VCenter,
    .numfmt = NumFmt::General | NumFmt::IdentifyFuzzy,
    .numsig = 6,
    .numdec = 2,
    .fattr = FontAttr::Styled,
    .timfmt = TimeFmt::Hours | TimeFmt::Minutes | TimeFmt::Seconds | TimeFmt::Clock24,
    .datfmt = DateFmt::Slashes | DateFmt::Year | DateFmt::Month | DateFmt::Day | DateFmt::ShortYear};
// Variables in a file are initialised from top to bottom, so DfAttr has to stay above this.
NMATTR gQKFzAttr = NumberGroup(DfAttr);
// Amounts and units go in pairs, 10 with Percent and 1 with Day, so change them together.
QKPREF DfPref{.calc = 1,
              .v_eq = 0.01,
              .m_eq = 0.01,
              .sn_type_lo = SpreadType::Percent,
              .sn_type_hi = SpreadType::Percent,
              .dt_unit_lo = DateUnit::Day,
              .dt_unit_hi = DateUnit::Day,
              .sn_lo = 10,
              .sn_hi = 10,
              .dt_lo = 1,
              .dt_hi = 1,
              .SecPerTick = kRefreshOnChange,
              .fz_shape = FuzzyShape::AsymmetricTriangle};
HFONT DfFont, DfFontBold, DfFontItal, DfFontBoldItal, SmFont, FzGFont, TxFont, sTxFont, PBtnFont, BBtnFont,
    IBtnFont;
// Zero is no clipboard format, so menu tests against these can't succeed before they are set.
UINT CF_QKSheet, CF_FzNum, CF_FzArray, CF_QKCell, CF_FzGraph, CF_Link;
NativePath AppDir, pCmdLine, DataDir;
std::int64_t SCur, SMax;
bool SCancel, GenPrefsChanged, DataDirChanged;
LOGFONT DfLogFont;
COLORREF FzVFColor;
