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

// Where each band of an axis starts, and the last row or column of the last band.
struct Bands {
    std::vector<int> starts;
    int last;
};

Bands FindBands(const SHEET* sheet, const Axis& axis) {
    Bands bands{{axis.range.first}, axis.range.last};
    const int last = std::min(axis.range.last, static_cast<int>(axis.formats.size()) - 1);
    int used = 0;
    for (int index = axis.range.first; index <= last; ++index) {
        const bool manual = axis.formats[index].pgbreak.Any(PageBreak::Manual);
        if (index != axis.range.first && (manual || used + axis.size(sheet, index) + 1 > axis.room)) {
            if (!manual) index = HoldBack(index, bands.starts.back(), axis.unbroken);
            bands.starts.push_back(index);
            used = 0;
        }
        used += axis.size(sheet, index) + 1;
    }
    return bands;
}

// The last column that the texts which print in a band starting at `first` run over; before `first` when
// there are none. A page prints the texts of cells up to kFarthestOverflow columns left of it.
int TextReach(std::span<const tagLIMIT> exText, int first) {
    int reach = -1;
    for (int col = std::max(first - kFarthestOverflow, 0); col < std::ssize(exText); ++col)
        if (exText[col].min != exText[col].max) reach = std::max(reach, exText[col].max);
    return reach;
}

int LastColumnWithTexts(int lastCell, std::span<const tagLIMIT> exText) {
    return std::max(lastCell, TextReach(exText, 0));
}

// The columns are widened for the texts, but a band past the cells that only texts from too far left of it
// run over would print as an empty grid. Such bands go, and the last band ends where its cells or texts do.
void DropBandsWithoutText(Bands& columns, int lastCell, std::span<const tagLIMIT> exText) {
    const auto reach = [&] { return std::max(lastCell, TextReach(exText, columns.starts.back())); };
    while (columns.starts.size() > 1 && reach() < columns.starts.back()) {
        columns.last = columns.starts.back() - 1;
        columns.starts.pop_back();
    }
    columns.last = std::min(columns.last, reach());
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
bool StoreBands(std::span<QKATTR> formats, Bands bands, int*& list, int& count) {
    std::vector<int>& entries = bands.starts;
    const bool changed = MarkBreaks(formats, std::span(entries).subspan(1));
    const int bandCount = static_cast<int>(entries.size());
    entries.push_back(bands.last);
    KillArray(list, count, "MakePageList \t list");
    if (CopyArray(entries.data(), bandCount + 1, list, "MakePageList \t list")) count = bandCount;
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
    GrowSheet(sheet, last.row, LastColumnWithTexts(last.col, exText));
    return last;
}

bool MakePageList(SHEET* sheet, const PageListRequest& request) {
    tagPRINTSU* setup = EnsurePrintSU(sheet);
    if (!setup) return false;
    const std::optional<RECT> area = GetPrintArea(sheet);
    const RECT cells = area.value_or(
        RECT{0, 0, LastColumnWithTexts(request.LastCell.col, request.exText), request.LastCell.row});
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
    Bands columnBands = FindBands(sheet, columns);
    if (!area) DropBandsWithoutText(columnBands, request.LastCell.col, request.exText);
    const bool rowsChanged = StoreBands(rows.formats, FindBands(sheet, rows), setup->RowBrk, setup->nRBrk);
    return StoreBands(columns.formats, std::move(columnBands), setup->ColBrk, setup->nCBrk) || rowsChanged;
}
