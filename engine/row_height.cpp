// Measuring the texts of a row.
#include "engine/row_height.h"

#include <algorithm>

#include "engine/cell_format.h"
#include "engine/host.h"
#include "engine/store.h"
#include "platform/gdi.h"
#include "platform/paint.h"

namespace {

constexpr int kLinePadding = 2;
constexpr int kTextMargin = 2;  // on every side
constexpr int kFlagRoom = 5;    // on the left, for the fuzzy flag

// A document stores a height in a signed word.
constexpr int kMaxLineSize = INT16_MAX;

// Measures on one context, and once only for a run of cells in the same font.
class RowRuler : NonCopyable {
public:
    RowRuler(HWND hwnd, const SHEET* sheet) : dc_(hwnd), sheet_(sheet) {}

    // What the entry of `hRHt` should be, for a row of the grid.
    int ScanRowHeight(int row) {
        if (sheet_->hRHt[row] >= 0) return sheet_->hRHt[row];
        int height = sheet_->StdRowHt;
        ForEachCell(sheet_, {0, row, kMaxCols - 1, row}, [&](const CELL* cell, int, int col) {
            if (const char* text = ShownText(cell)) height = std::max(height, CellHeight(text, row, col));
        });
        return -height;
    }

private:
    int CellHeight(const char* text, int row, int col) {
        UseFont(CellFont(sheet_, row, col));
        if (!GetCellAlign(sheet_, row, col).Any(Align::Wrap)) return lineHeight_;
        RECT area{kTextMargin + kFlagRoom, 0, GetColWd(sheet_, col) - kTextMargin, 0};
        const int wrapped = DrawText(dc_, text, area, GetCellDrawFlags(sheet_, row, col) | DT_CALCRECT);
        return std::clamp(wrapped + lineHeight_ / 2, std::min(lineHeight_, kMaxLineSize), kMaxLineSize);
    }

    void UseFont(HFONT font) {
        if (font == font_) return;
        font_ = font;
        SelectObject(dc_, font);
        lineHeight_ = GetTextExtent(dc_, "Xg").cy + kLinePadding;
    }

    WindowDC dc_;
    const SHEET* sheet_;
    HFONT font_{};
    int lineHeight_ = 0;
};

}  // namespace

bool UpdateRowHeights(HWND hwnd, SHEET* sheet, int row1, int row2) {
    RowRuler ruler(hwnd, sheet);
    bool changed = false;
    for (int row = std::max(row1, 0); row <= std::min(row2, sheet->Rows - 1); ++row) {
        const int height = ruler.ScanRowHeight(row);
        changed |= std::exchange(sheet->hRHt[row], height) != height;
    }
    return changed;
}
