/*
 * Advances one shared linear congruential state at each accepted call of rand, so equal seeds give
 * equal sequences.
 */
#include "engine/functions/random.h"

#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"

namespace {

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr int kWeakBits = 16;  // the low bits of such a generator repeat too soon
constexpr std::uint32_t kLargestDraw = 32767;

std::uint32_t gState = 1;

}  // namespace

void SeedRandom(std::uint32_t seed) {
    gState = seed;
}

EvalResult FcnRand(FunctionCall& call) {
    if (!Takes(call, {})) return EvalResult::Refused;
    gState = gState * kMultiplier + kIncrement;
    // Both 0 and 1 can come out. From state 1 the first draw is 2745024 >> 16 = 41, giving 41 /
    // 32767.
    return GiveNumber(call, static_cast<double>(gState >> kWeakBits & kLargestDraw) / kLargestDraw);
}
