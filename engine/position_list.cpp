// The ordered list of distinct positions. A long one keeps a hash index beside its entries.
#include "engine/position_list.h"

#include <algorithm>
#include <unordered_map>

#include "fuzzy/chk_array.h"

// One word of bits for each square of 8 by 8 positions, since the entries of a long list lie close together.
struct PositionIndex {
    std::unordered_map<LPARAM, std::uint64_t> squares;

    static LPARAM Square(COORD position) { return MAKELONG(position.col >> 3, position.row >> 3); }
    static std::uint64_t Bit(COORD position) {
        return 1ULL << ((position.row & 7) << 3 | (position.col & 7));
    }

    bool Has(COORD position) const {
        const auto square = squares.find(Square(position));
        return square != squares.end() && (square->second & Bit(position));
    }

    void Toggle(COORD position) { squares[Square(position)] ^= Bit(position); }
};

namespace {

// Up to here, looking through the entries is faster than hashing.
constexpr int kShortList = 32;

void IndexIfLong(PositionList& list) {
    if (list.index || list.count <= kShortList) return;
    list.index = new PositionIndex;
    for (const COORD position : Positions(list)) list.index->Toggle(position);
}

// Takes back the room that removals left at the front, once that is most of the block.
void Compact(PositionList& list) {
    if (list.first <= list.count) return;
    std::ranges::copy(Positions(list), list.block);
    list.first = 0;
}

}  // namespace

bool HasPosition(const PositionList& list, COORD position) {
    if (list.index) return list.index->Has(position);
    const std::span<const COORD> entries = Positions(list);
    return std::ranges::find(entries, position) != entries.end();
}

bool AddPosition(PositionList& list, COORD position, const char* strg) {
    if (HasPosition(list, position)) return true;
    Compact(list);
    int end = list.first + list.count;
    if (!AppendToArray(list.block, end, position, strg)) return false;
    ++list.count;
    if (list.index) list.index->Toggle(position);
    IndexIfLong(list);
    return true;
}

bool RemovePosition(PositionList& list, COORD position, const char* strg) {
    if (!HasPosition(list, position)) return false;
    if (list.index) list.index->Toggle(position);

    // The entries before it move up, so that the whole removal costs no more than finding it.
    COORD* begin = list.block + list.first;
    COORD* found = std::find(begin, begin + list.count, position);
    std::copy_backward(begin, found, found + 1);
    ++list.first;
    if (--list.count == 0) KillPositions(list, strg);
    return true;
}

void KillPositions(PositionList& list, const char* strg) {
    ChkFree(list.block, strg);
    delete list.index;
    list = {};
}

bool CopyPositions(const PositionList& list, PositionList& copy, const char* strg) {
    copy = {};
    if (!CopyArray(Positions(list).data(), list.count, copy.block, strg)) return false;
    copy.count = list.count;
    IndexIfLong(copy);
    return true;
}
