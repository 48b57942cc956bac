// The whole program under random input. For a longer hunt, RANDOM_USER_SEEDS sets the number of runs.
#include "tests/fuzz/random_user.h"

#include <gtest/gtest.h>

#include "fuzzy/gmem_hooks.h"
#include "platform/text.h"
#include "tests/fuzz/samples.h"
#include "tests/support/program.h"

namespace {

constexpr int kSteps = 1500;
constexpr unsigned kUsualSeeds = 4;

unsigned SeedCount() {
    return ParseInteger(TextOf(std::getenv("RANDOM_USER_SEEDS"))).value_or(kUsualSeeds);
}

using RandomUserTest = testing::TestWithParam<unsigned>;

TEST_P(RandomUserTest, NeitherCrashesNorHangsNorLeaks) {
    const long blocks = LiveBlockCount();
    ASSERT_TRUE(StartTestProgram());
    FillSampleSheet();
    WorkAtRandom(GetParam(), kSteps);
    StopTestProgram();
    EXPECT_EQ(LiveBlockCount(), blocks);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, RandomUserTest, testing::Range(0u, SeedCount()));

}  // namespace
