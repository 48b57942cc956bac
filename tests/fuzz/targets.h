// The readers of outside bytes, each wrapped so that it takes any input and then uses what it accepted.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

struct FuzzTarget {
    const char* name;  // also its folder of kept inputs, under tests/fuzz/inputs
    void (*feed)(ByteView input);
    std::vector<Bytes> (*seeds)();  // sound inputs, most of them written by the program itself
};

std::span<const FuzzTarget> FuzzTargets();

// Starts the program with a user who declines every question. False when it does not start.
bool StartFuzzedProgram();

// Both begin with an empty sheet, and leave one. Feeding aborts when the program loses a block of memory,
// or ends up with a sheet that it can save but not open again.
std::vector<Bytes> MakeSeeds(const FuzzTarget& target);
void Feed(const FuzzTarget& target, ByteView input);
