// Writing cells as text, and entering a text into cells.
#include "ui/clipboard/text_block.h"

#include <algorithm>

#include "engine/busy.h"
#include "engine/cell_text.h"
#include "engine/circular.h"
#include "engine/fuzzy_display.h"
#include "engine/host.h"
#include "engine/progress.h"
#include "engine/recalc.h"
#include "engine/row_height.h"
#include "engine/store.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "ui/clipboard/paste_region.h"
#include "ui/sheet/geometry.h"

namespace {

constexpr size_t kMaxFieldLength = 511;

// Asks visit(row, col, field) for each field, until it answers false. The last row needs no line end.
template <typename Visitor>
bool AllFields(std::string_view text, Visitor visit) {
    text = text.substr(0, text.find('\0'));
    for (int row = 0, col = 0; !text.empty() || col > 0;) {
        const size_t end = std::min(text.find_first_of("\t\r"), text.size());
        if (!visit(row, col, text.substr(0, end))) return false;
        text.remove_prefix(end);
        if (text.starts_with('\t')) {
            text.remove_prefix(1);
            ++col;
        } else {
            text.remove_prefix(text.starts_with("\r\n") ? 2 : text.starts_with('\r'));
            ++row;
            col = 0;
        }
    }
    return true;
}

// Enters the fields of a text into one region.
struct Stuffer {
    HWND hwnd;
    SHEET* dest;
    RECT region;
    bool Update;
    bool anyRefError = false;

    bool EnterField(int row, int col, std::string_view field) {
        if (!IsCellInRect(region, row, col)) return true;
        const CELL* cell = EnterCellText(hwnd, dest, row, col, field.substr(0, kMaxFieldLength), true);
        if (!cell) return false;
        anyRefError |= cell->dType == CellType::RefError;
        RefreshFuzzyDisplay(hwnd, dest, row, col);
        return true;
    }

    // The texts that a row showed are found by what they covered at its last paint, which entering leaves as
    // it was, and its new texts by measuring them. So a walk of each row before the fields go in and one
    // after mark all that they change, in place of two walks for every cell.
    void RedrawRows() const {
        if (!Update) return;
        for (int row = region.top; row <= region.bottom; ++row) {
            InvalidateRect(hwnd, GetCellsDRect(hwnd, dest, row, region.left, region.right), false);
        }
    }

    bool EnterRepeats(std::string_view text, TextShape shape) {
        const int rRpt = std::max((region.bottom - region.top + 1) / shape.rows, 1);
        const int cRpt = std::max((region.right - region.left + 1) / shape.cols, 1);
        Progress progress("Paste");
        const RowOrderSweep sweep(dest);
        for (int repeat = 0; repeat < rRpt * cRpt; ++repeat) {
            const int top = region.top + repeat / cRpt * shape.rows;
            const int left = region.left + repeat % cRpt * shape.cols;
            const bool entered = AllFields(text, [&](int row, int col, std::string_view field) {
                progress.Step(std::int64_t{repeat} * shape.rows + row,
                              std::int64_t{rRpt} * cRpt * shape.rows);
                return EnterField(top + row, left + col, field);
            });
            if (!entered) return false;
        }
        return true;
    }
};

}  // namespace

TextShape GetBlockRange(std::string_view text) {
    TextShape shape{};
    AllFields(text, [&](int row, int col, std::string_view) {
        shape = {row + 1, std::max(shape.cols, col + 1)};
        return true;
    });
    return shape;
}

std::optional<std::string> SheetToTextB(const SHEET* sheet) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits) return std::nullopt;
    std::string text;
    for (int row = limits->row1; row <= limits->row2; ++row) {
        for (int col = limits->col1; col <= limits->col2; ++col) {
            text += TextOf(ShownText(GetCellPointer(sheet, row, col)));
            text += col < limits->col2 ? "\t" : "\r\n";
        }
    }
    return text;
}

bool StuffTextB(HWND hwnd, SHEET* dest, std::string_view text, const RECT& region, bool Update) {
    const TextShape shape = GetBlockRange(text);
    if (shape.rows == 0 || !GrowSheet(dest, region.bottom, region.right)) return false;

    const EngineBusy busy;
    Stuffer stuffer{hwnd, dest, region, Update};
    stuffer.RedrawRows();
    const bool entered = stuffer.EnterRepeats(text, shape);
    stuffer.RedrawRows();
    ExtendUsedArea(dest, region.bottom, region.right);

    // A new formula may have looked circular only through an old one that was about to be replaced.
    if (stuffer.anyRefError) CalcRect(hwnd, dest, region);
    if (Update) UpdateWindow(hwnd);
    return entered;
}

std::optional<RECT> SizePasteTextRegion(SHEET* dest, std::string_view text, bool SeleDst) {
    const TextShape shape = GetBlockRange(text);
    if (shape.rows == 0) return std::nullopt;
    const std::optional<SeleLimits> region =
        FitPasteRegion(dest, {0, shape.rows - 1, 0, shape.cols - 1}, false);
    if (!region) return std::nullopt;
    if (SeleDst) SelectPasteRegion(dest, *region);
    return region->Cells();
}

bool PasteTextB(SHEET* dest, std::string_view text) {
    const HWND hwnd = hwndActive;
    const std::optional<RECT> region = SizePasteTextRegion(dest, text, false);
    if (!region || !PrepareForContents(hwnd, dest, *region)) return false;
    const bool entered = StuffTextB(hwnd, dest, text, *region, false);
    UpdateRowHeights(hwnd, dest, region->top, region->bottom);
    RepaintAfterPaste(hwnd, dest);
    return entered;
}
