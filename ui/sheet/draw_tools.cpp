/*
 * Fills the global brushes and pens in one go and frees them again, so MakeDrawTools must have run
 * before anything paints with them. Stock handles belong to the system; the rest are created here,
 * and each of those must also be listed in KillDrawTools or it leaks. The system colours are read
 * when the brushes are made, so a later change of colours shows only once the tools are made
 * again.
 */
#include "ui/sheet/draw_tools.h"

#include "fuzzy/controls/colctrl.h"
#include "platform/gdi.h"
#include "ui/prefs/general_prefs.h"

HBRUSH BlkBr, WhtBr, GryBr, LtGBr, NulBr, BkgBr, STxBr, BFcBr, BShBr, BTxBr, HLtBr, HTxBr, FzVFBr;
HBRUSH Ck1Br, Ck2Br, Mq1Br, Mq2Br;
HPEN BlkPn, NulPn, WhtPn, DotPn, StdPn, ThinPn, FatPn, BdrPn;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kFatWidth = 3;

HBRUSH SystemBrush(SystemColor which) {
    return CreateSolidBrush(GetSysColor(which));
}

void MakeBrushes() {
    BlkBr = GetStockObject(BLACK_BRUSH);
    WhtBr = GetStockObject(WHITE_BRUSH);
    GryBr = GetStockObject(GRAY_BRUSH);
    LtGBr = GetStockObject(LTGRAY_BRUSH);
    NulBr = GetStockObject(NULL_BRUSH);
    BkgBr = SystemBrush(COLOR_WINDOW);
    STxBr = SystemBrush(COLOR_WINDOWTEXT);
    BFcBr = SystemBrush(COLOR_BTNFACE);
    BShBr = SystemBrush(COLOR_BTNSHADOW);
    BTxBr = SystemBrush(COLOR_BTNTEXT);
    HLtBr = SystemBrush(COLOR_HIGHLIGHT);
    HTxBr = SystemBrush(COLOR_HIGHLIGHTTEXT);
    FzVFBr = CreateSolidBrush(FzVFColor);
    Ck1Br = CreatePatternBrush(Ck1BM);
    Ck2Br = CreatePatternBrush(Ck2BM);
    Mq1Br = CreatePatternBrush(Owned(LoadBitmap("marq1")));
    Mq2Br = CreatePatternBrush(Owned(LoadBitmap("marq2")));
}

void MakePens() {
    BlkPn = GetStockObject(BLACK_PEN);
    NulPn = GetStockObject(NULL_PEN);
    WhtPn = GetStockObject(WHITE_PEN);
    DotPn = CreatePen(PS_DOT, 1, kBlack);
    StdPn = CreatePen(PS_SOLID, 1, kBlack);
    // A pen of width 0 is one pixel wide in every mapping mode, while a width of 1 scales with the
    // logical unit.
    ThinPn = CreatePen(PS_SOLID, 0, kBlack);
    FatPn = CreatePen(PS_SOLID, kFatWidth, kBlack);
    BdrPn = CreatePen(PS_INSIDEFRAME, 0, kBlack);
}

}  // namespace

void MakeDrawTools() {
    MakeBrushes();
    MakePens();
}

void KillDrawTools() {
    for (const HBRUSH brush :
         {BkgBr, STxBr, BFcBr, BShBr, BTxBr, HLtBr, HTxBr, FzVFBr, Ck1Br, Ck2Br, Mq1Br, Mq2Br}) {
        DeleteObject(brush);
    }
    for (const HPEN pen : {DotPn, StdPn, ThinPn, FatPn, BdrPn}) DeleteObject(pen);
}
