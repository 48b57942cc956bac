#include "ui/print/page.h"

#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "platform/gdi.h"
#include "ui/frame/app_objects.h"
#include "ui/host.h"
#include "ui/print/print_setup.h"
#include "ui/print/printer.h"
#include "ui/sheet/address.h"
#include "ui/sheet/draw_tools.h"
#include "ui/sheet/geometry.h"
#include "ui/sheet/painting.h"

namespace {

// Lets the page be drawn in the sheet's units, and gives the printable rectangle in them.
RECT MapPage(HDC hDC, const RECT& Marg) {
    IntersectClipRect(hDC, Marg);
    SetMapMode(hDC, MM_ANISOTROPIC);
    SetWindowExt(hDC, logpx, logpy);
    SetViewportExt(hDC, pPglogpx, pPglogpy);
    SetViewportOrg(hDC, Marg.left, Marg.top);
    const SIZE size = SizeInSheetUnits(Marg);
    return {0, 0, size.cx, size.cy};
}

RECT CellRect(const SheetCanvas& canvas, int row, int col) {
    return GetCellRect(canvas.hWnd, canvas.sheet, row, col);
}

// Bands that are out of date can hold more than fits.
RECT CellsThatFit(const SHEET* sheet, const RECT& page, const RECT& cells) {
    const COORD corner =
        InVirtCell(sheet, {page.right - 1, page.bottom - 1}).value_or(COORD{cells.right, cells.bottom});
    return {cells.left, cells.top, std::clamp(corner.col, cells.left, cells.right),
            std::clamp(corner.row, cells.top, cells.bottom)};
}

void DrawHeading(HDC hDC, RECT box, std::string_view text) {
    Rectangle(hDC, box);
    DrawText(hDC, text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawHeadings(const SheetCanvas& canvas, const RECT& cells) {
    const HDC hDC = canvas.hDC;
    const Flags<PrintFormat> format = canvas.sheet->PrtParam.format;
    const int right = canvas.sheet->RowLblWd + 1, bottom = canvas.sheet->ColLblHt + 1;
    SelectObject(hDC, StdPn);
    SelectObject(hDC, DfFontBold);
    SetTextColor(hDC, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(hDC, TRANSPARENT);

    if (format.All(PrintFormat::RowHeadings | PrintFormat::ColumnHeadings))
        Rectangle(hDC, {0, 0, right, bottom});
    for (int col = cells.left; format.Any(PrintFormat::ColumnHeadings) && col <= cells.right; ++col) {
        const RECT cell = CellRect(canvas, cells.top, col);
        DrawHeading(hDC, {cell.left, 0, cell.right + 1, bottom}, ColAddr(col));
    }
    for (int row = cells.top; format.Any(PrintFormat::RowHeadings) && row <= cells.bottom; ++row) {
        const RECT cell = CellRect(canvas, row, cells.left);
        DrawHeading(hDC, {0, cell.top, right, cell.bottom + 1}, RowAddr(row));
    }
}

// Keeps what follows off the headings and, unless objects may run on to the margins, inside the cells and
// their last grid lines. A printer draws a line on the dots right of and below its path, so those lie just
// past the pixel that holds them on the screen.
void ClipToBody(const SheetCanvas& canvas, const RECT& page, const RECT& cells) {
    const SHEET* sheet = canvas.sheet;
    const RECT last = CellRect(canvas, cells.bottom, cells.right);
    const bool unclipped = sheet->PrtParam.format.Any(PrintFormat::ObjectsUnclipped);
    IntersectClipRect(
        canvas.hDC,
        {sheet->RowLblWd > 0 ? sheet->RowLblWd + 1 : 0, sheet->ColLblHt > 0 ? sheet->ColLblHt + 1 : 0,
         (unclipped ? page.right : last.right + 1) + 1, (unclipped ? page.bottom : last.bottom + 1) + 1});
}

void DrawGrid(const SheetCanvas& canvas, const RECT& cells) {
    SelectObject(canvas.hDC, canvas.sheet->PrtParam.format.Any(PrintFormat::Gridlines) ? ThinPn : NulPn);
    SelectObject(canvas.hDC, DfFont);
    SetTextColor(canvas.hDC, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(canvas.hDC, GetSysColor(COLOR_WINDOW));
    SetBkMode(canvas.hDC, OPAQUE);
    for (int row = cells.top; row <= cells.bottom; ++row)
        for (int col = cells.left; col <= cells.right; ++col) DrawEmptyCell(canvas, row, col);
}

void DrawObjects(const SheetCanvas& canvas, const RECT& cells) {
    for (const tagGRFDRW& entry : ArraySpan(canvas.sheet->GrfDrH, canvas.sheet->nGrfDr))
        if (OverlapRect({entry.c1, entry.r1, entry.c2, entry.r2}, cells)) DrawGraph(canvas, entry.draw);
}

// A text may run on into the free room beside the last column, but the next page's cells must stay out of it.
void DrawTexts(const SheetCanvas& canvas, const RECT& page, int row, const RECT& cells) {
    const SavedDC saved(canvas.hDC);
    for (int col = cells.right + 1; col <= canvas.sheet->BotRight.col; ++col) {
        if (!HasText(GetCellPointer(canvas.sheet, row, col))) continue;
        IntersectClipRect(canvas.hDC, {0, 0, CellRect(canvas, row, col).left, page.bottom + 1});
        break;
    }
    DrawRowTexts(canvas, row, cells.left, cells.right);
}

RECT FitInto(const RECT& page, const GRAPHIC& graphic) {
    const double scale = std::min(static_cast<double>(page.right) / graphic.width,
                                  static_cast<double>(page.bottom) / graphic.height);
    const int width = static_cast<int>(graphic.width * scale),
              height = static_cast<int>(graphic.height * scale);
    return OffsetRect({0, 0, width, height}, page.right / 2 - width / 2, page.bottom / 2 - height / 2);
}

}  // namespace

// The sheet's painters place cells by the view, so for the moment the page is the view.
void PrintPage(const SheetCanvas& canvas, const RECT& Marg, const RECT& pageCells) {
    SHEET* sheet = canvas.sheet;
    const SIZE headings = PrintedHeadings(sheet);
    const ScopedValue topLeft(sheet->TopLeft, {pageCells.left, pageCells.top});
    const ScopedValue labelWidth(sheet->RowLblWd, headings.cx), labelHeight(sheet->ColLblHt, headings.cy);
    const SavedDC saved(canvas.hDC);
    const RECT page = MapPage(canvas.hDC, Marg), cells = CellsThatFit(sheet, page, pageCells);

    SelectObject(canvas.hDC, NulBr);
    DrawHeadings(canvas, cells);
    ClipToBody(canvas, page, cells);
    DrawGrid(canvas, cells);
    DrawObjects(canvas, cells);
    SelectObject(canvas.hDC, BkgBr);
    for (int row = cells.top; row <= cells.bottom; ++row) DrawTexts(canvas, page, row, cells);
}

void PrintGrfPage(const SheetCanvas& canvas, const RECT& Marg, int gIndx) {
    GRAPHIC* graphic = GetGraphic(canvas.sheet, gIndx);
    if (!graphic || graphic->width <= 0 || graphic->height <= 0) return;
    const HDC hDC = canvas.hDC;
    const SavedDC saved(hDC);
    const RECT area = FitInto(MapPage(hDC, Marg), *graphic);

    // As on the sheet, so that a dark graph keeps its background on paper.
    DrawObjectBackground(hDC, area, *graphic);
    const int inset = std::max(0, graphic->bInset);
    const auto print = graphic->type == GraphicType::FuzzyGraph ? PrintFzGraph : PrintMetaGraph;
    print(hDC, InflateRect(area, -inset, -inset), graphic, canvas.sheet);
    DrawObjectBorder(hDC, area, *graphic);
}
