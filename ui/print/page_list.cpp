#include "ui/print/page_list.h"

#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "platform/paint.h"
#include "ui/frame/program.h"
#include "ui/host.h"
#include "ui/print/print_setup.h"
#include "ui/sheet/geometry.h"
#include "ui/sheet/painting.h"

namespace {

constexpr int kRowsBetweenMessages = 10;

// The rows or the columns of a sheet, as pagination sees them.
struct Axis {
    Band range;                 // what is printed
    int room;                   // on a page, beside the headings and their grid line
    std::span<QKATTR> formats;  // one for each row or column of the grid
    int (*size)(const SHEET*, int);
    std::vector<tagLIMIT> unbroken;
};

bool IsUsed(const CELL* cell) {
    return HasText(cell) || !cell->attrib.border.Empty();
}

// Moves a break back to the start of whatever it would cut, unless that is where the band starts or before.
int HoldBack(int start, int bandStart, std::span<const tagLIMIT> unbroken) {
    const auto isCut = [&](const tagLIMIT& span) {
        return span.min > bandStart && span.min < start && span.max >= start;
    };
    for (auto cut = std::ranges::find_if(unbroken, isCut); cut != unbroken.end();
         cut = std::ranges::find_if(unbroken, isCut))
        start = cut->min;
    return start;
}

std::vector<int> FindBandStarts(const SHEET* sheet, const Axis& axis) {
    std::vector<int> starts{axis.range.first};
    const int last = std::min(axis.range.last, static_cast<int>(axis.formats.size()) - 1);
    int used = 0;
    for (int index = axis.range.first; index <= last; ++index) {
        const bool manual = axis.formats[index].pgbreak.Any(PageBreak::Manual);
        if (index != axis.range.first && (manual || used + axis.size(sheet, index) + 1 > axis.room)) {
            if (!manual) index = HoldBack(index, starts.back(), axis.unbroken);
            starts.push_back(index);
            used = 0;
        }
        used += axis.size(sheet, index) + 1;
    }
    return starts;
}

bool MarkBreaks(std::span<QKATTR> formats, std::span<const int> breaks) {
    bool changed = false;
    for (int index = 0; index < std::ssize(formats); ++index) {
        const bool isBreak = std::ranges::binary_search(breaks, index);
        changed |= formats[index].pgbreak.Any(PageBreak::Automatic) != isBreak;
        formats[index].pgbreak.Set(PageBreak::Automatic, isBreak);
    }
    return changed;
}

// A list that cannot be had stays empty, and the sheet counts as not paginated.
bool PaginateAxis(const SHEET* sheet, const Axis& axis, int*& list, int& count) {
    std::vector<int> entries = FindBandStarts(sheet, axis);
    const bool changed = MarkBreaks(axis.formats, std::span(entries).subspan(1));
    const int bands = static_cast<int>(entries.size());
    entries.push_back(axis.range.last);
    KillArray(list, count, "MakePageList \t list");
    if (CopyArray(entries.data(), bands + 1, list, "MakePageList \t list")) count = bands;
    return changed;
}

// An object that is not printed still holds back the rows.
void KeepObjectsWhole(const SHEET* sheet, Axis& rows, Axis& columns) {
    for (const tagGRFDRW& entry : ArraySpan(sheet->GrfDrH, sheet->nGrfDr)) {
        const GRAPHIC* graphic = GetGraphic(sheet, entry.draw);
        if (!graphic) continue;
        rows.unbroken.push_back({entry.r1, entry.r2});
        if (!graphic->attr.Any(GraphicAttr::NotPrinted)) columns.unbroken.push_back({entry.c1, entry.c2});
    }
}

}  // namespace

std::optional<std::vector<tagLIMIT>> GetExTextLocs(HWND hwnd, SHEET* sheet) {
    const int rows = sheet->Rows, cols = sheet->Cols;
    std::vector<tagLIMIT> exText;
    for (int col = 0; col < cols; ++col) exText.push_back({col, col});

    const WindowDC hDC(hwnd);
    for (int top = 0; top <= sheet->BotRight.row; top += kRowsBetweenMessages) {
        if (!CheckMessageQueue() || GetSheet(hwnd) != sheet || sheet->Rows != rows || sheet->Cols != cols)
            return std::nullopt;
        // A cell is found by walking from the first row in view, which had better be near.
        const ScopedValue nearby(sheet->TopLeft.row, top);
        ForEachCell(sheet, {0, top, cols - 1, top + kRowsBetweenMessages - 1},
                    [&](const CELL* cell, int row, int col) {
                        const auto covered = cell->DspLim.left != cell->DspLim.right
                                                 ? SizeCellText(hDC, sheet, row, col)
                                                 : std::nullopt;
                        if (!covered) return;
                        exText[col].min = std::clamp(covered->left, 0, exText[col].min);
                        exText[col].max = std::clamp(covered->right, exText[col].max, kMaxCols - 1);
                    });
    }
    return exText;
}

void GetGraphicsLocs(HWND hwnd, SHEET* sheet) {
    for (tagGRFDRW& entry : ArraySpan(sheet->GrfDrH, sheet->nGrfDr)) {
        const RECT cells = GetGraphCells(hwnd, sheet, entry.draw).value_or(RECT{});
        entry = {entry.draw, cells.top, cells.left, cells.bottom, cells.right};
    }
}

COORD FindLastCell(HWND hwnd, SHEET* sheet, std::span<const tagLIMIT> exText) {
    COORD last{0, 0};
    const auto reach = [&](int row, int col) {
        last = {std::clamp(col, last.col, kMaxCols - 1), std::clamp(row, last.row, kMaxRows - 1)};
    };
    ForEachCell(sheet, UsedArea(sheet), [&](const CELL* cell, int row, int col) {
        if (IsUsed(cell)) reach(row, col);
    });
    for (int gIndx = 0; gIndx < sheet->nGrf; ++gIndx) {
        const std::optional<RECT> rect = GetGraphRect(hwnd, sheet, gIndx);
        if (const auto corner = rect ? InVirtCell(sheet, {rect->right, rect->bottom}) : std::nullopt)
            reach(corner->row, corner->col);
    }
    for (const tagLIMIT& text : exText)
        if (text.min != text.max) reach(0, text.max);
    GrowSheet(sheet, last.row, last.col);
    return last;
}

bool MakePageList(SHEET* sheet, const PageListRequest& request) {
    tagPRINTSU* setup = EnsurePrintSU(sheet);
    if (!setup) return false;
    const RECT cells = GetPrintArea(sheet).value_or(RECT{0, 0, request.LastCell.col, request.LastCell.row});
    const SIZE headings = PrintedHeadings(sheet);
    Axis rows{{cells.top, cells.bottom},
              request.page.cy - headings.cy - 1,
              ArraySpan(sheet->hRA, sheet->Rows),
              GetRowHt};
    Axis columns{{cells.left, cells.right},
                 request.page.cx - headings.cx - 1,
                 ArraySpan(sheet->hCA, sheet->Cols),
                 GetColWd};
    if (request.smart) {
        KeepObjectsWhole(sheet, rows, columns);
        std::ranges::copy_if(request.exText, std::back_inserter(columns.unbroken),
                             [](tagLIMIT text) { return text.min != text.max; });
    }
    const bool rowsChanged = PaginateAxis(sheet, rows, setup->RowBrk, setup->nRBrk);
    return PaginateAxis(sheet, columns, setup->ColBrk, setup->nCBrk) || rowsChanged;
}
