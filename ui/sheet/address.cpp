#include "ui/sheet/address.h"

std::string ColAddr(int col) {
    constexpr int kLetters = 26;
    std::string letters;
    for (; col >= 0; col = col / kLetters - 1) letters.insert(letters.begin(), 'A' + col % kLetters);
    return letters;
}

std::string RowAddr(int row) {
    return std::to_string(row + 1);
}

std::string CellAddr(int row, int col, bool arow, bool acol) {
    return (acol ? "$" : "") + ColAddr(col) + (arow ? "$" : "") + RowAddr(row);
}
