/*
 * Manages a sheet's print set-up record and turns its stored settings into usable figures. The
 * record's break lists become bands of rows and columns, checked as they are read. Margins become
 * a rectangle in printer pixels, and that becomes a size in sheet units. Both conversions rely on
 * the shared page metrics, so a printer context must have been obtained first.
 */
#include "ui/print/print_setup.h"

#include <array>

#include "engine/host.h"
#include "fuzzy/chk_array.h"
#include "platform/message_box.h"
#include "platform/rect.h"
#include "ui/frame/app_objects.h"
#include "ui/print/pagination.h"
#include "ui/print/printer.h"

namespace {

// The list holds `count` starts and then the last row or column. With a count of 3, {0, 40, 80,
// 95} gives 0 to 39, 40 to 79 and 80 to 95.
std::vector<Band> BandsOf(const int* list, int count, int limit) {
    std::vector<Band> bands;
    for (int index = 0; list && index < count; ++index) {
        const Band band{list[index], index + 1 < count ? list[index + 1] - 1 : list[count]};
        // One band that is out of order or off the grid discards them all, so the sheet reads as
        // not paginated.
        if (band.first < 0 || band.last < band.first || band.last >= limit) return {};
        bands.push_back(band);
    }
    return bands;
}

// `extra` is the number of items that the list holds beyond its count.
template <typename T>
bool CopyPart(const T* items, int count, int extra, T*& copy, int& copyCount) {
    // A part that is absent is no failure; the copy goes without it.
    if (!items || count <= 0) return true;
    copyCount = count;
    return CopyArray(items, count + extra, copy, "CopyPrintSU \t part");
}

// Fractions are dropped: 0.755 inches at 300 pixels per inch is 226.5, which gives 226.
int ToPixels(double inches, int pixelsPerInch) {
    return static_cast<int>(inches * pixelsPerInch);
}

}  // namespace

tagPRINTSU* EnsurePrintSU(SHEET* sheet) {
    if (!sheet->PrintSU) sheet->PrintSU = ChkNew<tagPRINTSU>("EnsurePrintSU \t Sheet->PrintSU");
    return sheet->PrintSU;
}

tagPRINTSU* KillPrintSU(tagPRINTSU* setup) {
    if (!setup) return nullptr;
    // The parts go first, as their pointers are in the record.
    ChkFree(setup->PrtSetup, "KillPrintSU \t psu->PrtSetup");
    ChkFree(setup->RowBrk, "KillPrintSU \t psu->RowBrk");
    ChkFree(setup->ColBrk, "KillPrintSU \t psu->ColBrk");
    return ChkFree(setup, "KillPrintSU \t psu");
}

tagPRINTSU* CopyPrintSU(const tagPRINTSU* setup) {
    tagPRINTSU* copy = setup ? ChkNew<tagPRINTSU>("CopyPrintSU \t copy") : nullptr;
    if (!copy) return nullptr;
    // Stops at the first part that cannot be copied, and KillPrintSU then frees those already
    // made. Each break list has one item beyond its count, the end of the last band.
    const bool whole = CopyPart(setup->PrtSetup, setup->nPrtSetup, 0, copy->PrtSetup, copy->nPrtSetup) &&
                       CopyPart(setup->RowBrk, setup->nRBrk, 1, copy->RowBrk, copy->nRBrk) &&
                       CopyPart(setup->ColBrk, setup->nCBrk, 1, copy->ColBrk, copy->nCBrk);
    return whole ? copy : KillPrintSU(copy);
}

std::vector<Band> RowBands(const SHEET* sheet) {
    const tagPRINTSU* setup = sheet->PrintSU;
    return setup ? BandsOf(setup->RowBrk, setup->nRBrk, kMaxRows) : std::vector<Band>();
}

std::vector<Band> ColumnBands(const SHEET* sheet) {
    const tagPRINTSU* setup = sheet->PrintSU;
    return setup ? BandsOf(setup->ColBrk, setup->nCBrk, kMaxCols) : std::vector<Band>();
}

// A file can give any corners.
std::optional<RECT> GetPrintArea(const SHEET* sheet) {
    const COORD a = sheet->PrtParam.PtAreaTL, b = sheet->PrtParam.PtAreaBR;
    // Equal corners stand for no area, so an area of one cell cannot be expressed.
    if (a == b) return std::nullopt;
    const RECT ordered{std::min(a.col, b.col), std::min(a.row, b.row), std::max(a.col, b.col),
                       std::max(a.row, b.row)};
    return MyIntersectRect(ordered, {0, 0, kMaxCols - 1, kMaxRows - 1});
}

SIZE PrintedHeadings(const SHEET* sheet) {
    const Flags<PrintFormat> format = sheet->PrtParam.format;
    return {format.Any(PrintFormat::RowHeadings) ? sheet->RowLblWd : 0,
            format.Any(PrintFormat::ColumnHeadings) ? sheet->ColLblHt : 0};
}

std::optional<RECT> PrintableRect(HWND hwnd, const PTPARAM& params, const char* caption) {
    // Checked before the conversion, so that a huge value or a NaN never reaches the cast to int.
    if (std::ranges::all_of(std::array{params.left, params.top, params.right, params.bottom},
                            IsValidMargin)) {
        // A page of 2550 by 3300 pixels at 300 per inch with one-inch margins leaves 300, 300,
        // 2250, 3000.
        const RECT printable{ToPixels(params.left, pPglogpx), ToPixels(params.top, pPglogpy),
                             pPgWd - ToPixels(params.right, pPglogpx),
                             pPgHt - ToPixels(params.bottom, pPglogpy)};
        if (!IsRectEmpty(printable)) return printable;
    }
    // Reached both for a margin out of range and for margins that leave no room.
    MessageBox(hwnd, "Nonsensical margins specified", caption, MB_ICONEXCLAMATION);
    return std::nullopt;
}

SIZE SizeInSheetUnits(const RECT& printable) {
    // Multiplying first matters in whole numbers: 1950 * 96 / 300 is 624, whereas 96 / 300 alone
    // would be 0.
    return {RectWidth(printable) * logpx / pPglogpx, RectHeight(printable) * logpy / pPglogpy};
}
