/*
 * Creates the fonts and clipboard formats that the program shares through global variables, and
 * holds the defaults for new formats and preferences. MakeAppObjects is the entry point and works
 * in a fixed order: clipboard formats, number defaults, screen resolution, fonts. The resolution
 * has to come before the fonts, because the height of one of them is worked out from it.
 * KillAppObjects deletes the fonts at the end, after which their handles must not be used.
 */
#include "ui/frame/app_objects.h"

#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "resources/ids/strings.h"
#include "ui/prefs/general_prefs.h"

int logpx = kScreenPixelsPerInch, logpy = kScreenPixelsPerInch;
HFONT DfFont, DfFontBold, DfFontItal, DfFontBoldItal;
HFONT SmFont, FzGFont, TxFont, sTxFont, PBtnFont, BBtnFont, IBtnFont;
UINT CF_QKSheet, CF_FzNum, CF_FzArray, CF_QKCell, CF_FzGraph, CF_Link;

QKATTR DfAttr{
    .align = Align::General | Align::VCenter,
    .numfmt = NumFmt::General | NumFmt::IdentifyFuzzy,
    .numsig = 6,
    .numdec = 2,
    .fattr = FontAttr::Styled,
    .timfmt = TimeFmt::Hours | TimeFmt::Minutes | TimeFmt::Seconds | TimeFmt::Clock24,
    .datfmt = DateFmt::Slashes | DateFmt::Year | DateFmt::Month | DateFmt::Day | DateFmt::ShortYear,
};

QKPREF DfPref{
    .calc = 1,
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
    .fz_shape = FuzzyShape::AsymmetricTriangle,
};

namespace {

// In a LOGFONT a negative height measures the characters alone, while a positive one, as for the
// entry and status fonts, measures the whole cell with its internal leading.
constexpr int kChartFontHeight = -16;
constexpr int kGraphFontPoints = 8;
constexpr int kPointsPerInch = 72;
constexpr int kEntryFontHeight = 18;
constexpr int kStatusFontHeight = 10;

// The LOGFONT is taken by value, so the caller can make several variants from one description
// without changing it.
HFONT MakeFont(LOGFONT font, int weight = FW_NORMAL, bool italic = false) {
    font.lfWeight = weight;
    font.lfItalic = italic;
    return CreateFontIndirect(font);
}

HFONT MakeChartFont(int height) {
    LOGFONT font = MakeLogFont("Arial", height, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    font.lfOutPrecision = OUT_STROKE_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    return MakeFont(font);
}

bool MakePaneFonts() {
    const auto sans = [](int height) {
        return MakeFont(MakeLogFont("MS Sans Serif", height, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
    };
    const LOGFONT serif = MakeLogFont("MS Serif", kEntryFontHeight, FW_NORMAL, VARIABLE_PITCH | FF_ROMAN);
    SmFont = MakeChartFont(kChartFontHeight);
    // Converts points to pixels, multiplying first because 8 / 72 alone would be 0. At 96 pixels
    // per inch this is 768 / 72 = 10, so the height is -10.
    FzGFont = MakeChartFont(-(logpy * kGraphFontPoints / kPointsPerInch));
    TxFont = sans(kEntryFontHeight);
    sTxFont = sans(kStatusFontHeight);
    PBtnFont = MakeFont(serif);
    BBtnFont = MakeFont(serif, FW_BOLD);
    IBtnFont = MakeFont(serif, FW_NORMAL, true);
    return SmFont && TxFont && sTxFont && PBtnFont && BBtnFont && IBtnFont;
}

bool RegisterFormats() {
    // Windows gives the same number to every program that registers the same name, so changing a
    // name cuts off exchange with programs that use the old one. A result of 0 means failure.
    CF_QKSheet = RegisterClipboardFormat("Tarvo_Sheet");
    CF_FzNum = RegisterClipboardFormat("Fuzzy_Number");
    CF_FzArray = RegisterClipboardFormat("Fuzzy_Array");
    CF_QKCell = RegisterClipboardFormat("Tarvo_Cell");
    CF_FzGraph = RegisterClipboardFormat("Tarvo_FzGraph");
    CF_Link = RegisterClipboardFormat("Link");
    return CF_QKSheet && CF_FzNum && CF_FzArray && CF_QKCell && CF_FzGraph && CF_Link;
}

}  // namespace

bool MakeDefaultFonts() {
    // MakeFont sets weight and slant itself, so this reset is not for the fonts below but for
    // other readers of DfLogFont.
    DfLogFont.lfWeight = FW_NORMAL;
    DfLogFont.lfItalic = false;
    DfFont = MakeFont(DfLogFont);
    DfFontItal = MakeFont(DfLogFont, FW_NORMAL, true);
    DfFontBoldItal = MakeFont(DfLogFont, FW_BOLD, true);
    DfFontBold = MakeFont(DfLogFont, FW_BOLD);
    return DfFont && DfFontItal && DfFontBoldItal && DfFontBold;
}

bool MakeAppObjects() {
    if (!RegisterFormats()) return false;
    gQKFzAttr = NumberGroup(DfAttr);
    // A device context for no window stands for the whole screen.
    const WindowDC screen({});
    logpx = GetDeviceCaps(screen, LOGPIXELSX);
    logpy = GetDeviceCaps(screen, LOGPIXELSY);
    // The pane fonts are tried only when the default fonts were made. Either failure leads to the
    // same message.
    if (MakeDefaultFonts() && MakePaneFonts()) return true;
    MPError({}, MB_ICONHAND, kStrNoFontsAtStart);
    return false;
}

void KillAppObjects() {
    for (const HFONT font : {DfFont, DfFontItal, DfFontBoldItal, DfFontBold, SmFont, FzGFont, TxFont, sTxFont,
                             PBtnFont, BBtnFont, IBtnFont}) {
        DeleteObject(font);
    }
}
