// What comes before and after every change of format.
#include "ui/format/format_change.h"

#include "engine/host.h"
#include "engine/row_height.h"
#include "engine/sheet_window.h"
#include "platform/paint.h"

bool SetFormatUndo(HWND hwnd, const char* label) {
    const std::optional<SeleLimits> limits = GetSeleLimits(GetSheet(hwnd));

    // Only a full snapshot holds the sheet's own format, standard sizes and fonts.
    if (limits) SetUndo(hwnd, label, limits->IsWholeSheet(), false);
    return limits.has_value();
}

std::optional<FormatTarget> BeginFormatChange(HWND hwnd, const char* label) {
    if (!SetFormatUndo(hwnd, label)) return std::nullopt;
    SHEET* sheet = GetSheet(hwnd);
    const SeleLimits limits = *GetSeleLimits(sheet);
    if (!GrowSheet(sheet, limits.row2, limits.col2)) return std::nullopt;
    return FormatTarget{hwnd, sheet, limits};
}

void EndFormatChange(const FormatTarget& target, Relayout relayout) {
    if (relayout == Relayout::RowsAndPages) {
        UpdateRowHeights(target.hwnd, target.sheet, target.limits.row1, target.limits.row2);
    }
    if (relayout != Relayout::Nothing) FixPageBreaks(target.hwnd);
    InvalidateWindow(target.hwnd, true);
    UpdateWindow(target.hwnd);
}
