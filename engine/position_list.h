// A list of positions in order of arrival, each at most once: the change list, the clock list and the
// dependents of a cell. However long it gets, adding an entry and removing an early one take constant time.
#pragma once

#include <span>

#include "engine/coord.h"

struct PositionIndex;

// All zero is the empty list. Only the functions below write the fields.
struct PositionList {
    COORD* block;
    int first;  // where the entries begin in the block
    int count;
    PositionIndex* index;  // null while the list is short
};

// Valid until the list next changes.
inline std::span<const COORD> Positions(const PositionList& list) {
    return {list.block + list.first, static_cast<size_t>(list.count)};
}

bool HasPosition(const PositionList& list, COORD position);

// True also when it was listed already. A list that cannot grow stays as it was.
bool AddPosition(PositionList& list, COORD position, const char* strg);

// False when it was not listed. The last entry takes the list's memory with it.
bool RemovePosition(PositionList& list, COORD position, const char* strg);

void KillPositions(PositionList& list, const char* strg);

// `copy` must own nothing; what it holds is overwritten.
bool CopyPositions(const PositionList& list, PositionList& copy, const char* strg);
