// The generator behind the worksheet function rand.
#pragma once

#include <cstdint>

void SeedRandom(std::uint32_t seed);
