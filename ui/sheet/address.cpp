/*
 * Turns zero-based rows and columns into A1 addresses, describes selections, and puts either text
 * into LBStr for the info window to repaint.
 */
#include "ui/sheet/address.h"

#include "engine/selection.h"
#include "platform/paint.h"
#include "platform/text.h"

std::string ColAddr(int col) {
    constexpr int kLetters = 26;
    std::string letters;
    // There is no zero digit, hence the - 1: column 27 gives 'B', then 27 / 26 - 1 = 0 gives 'A',
    // then -1 ends the loop with "AB".
    for (; col >= 0; col = col / kLetters - 1) letters.insert(letters.begin(), 'A' + col % kLetters);
    return letters;
}

std::string RowAddr(int row) {
    return std::to_string(row + 1);
}

std::string CellAddr(int row, int col, bool arow, bool acol) {
    return (acol ? "$" : "") + ColAddr(col) + (arow ? "$" : "") + RowAddr(row);
}

std::string GetSeleDesc(const SHEET* sheet) {
    if (const std::optional<int> graphic = GetSeleGraphic(sheet)) return Sprintf("Graphic %d", *graphic);
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits) return "";
    // Counts up to BotRight, not to the limits of the selection.
    if (limits->IsWholeSheet()) return Sprintf("%dR x %dC", sheet->BotRight.row + 1, sheet->BotRight.col + 1);
    if (limits->FullCols) return Sprintf("%dC", limits->ColCount());
    if (limits->FullRows) return Sprintf("%dR", limits->RowCount());
    return Sprintf("%dR x %dC", limits->RowCount(), limits->ColCount());
}

void ShowAddressText(std::string text) {
    LBStr = std::move(text);
    InvalidateWindow(hwndInfo, true);
}

void ShowHotAddress(const SHEET* sheet) {
    // Either coordinate being negative means that there is no current cell.
    const bool isCell = sheet->Hot.row >= 0 && sheet->Hot.col >= 0;
    ShowAddressText(isCell ? CellAddr(sheet->Hot.row, sheet->Hot.col) : GetHotDesc(sheet));
}
