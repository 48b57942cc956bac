// Feeds every reader its sound inputs, and the inputs with which the fuzzer once found a fault.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file.h"
#include "tests/fuzz/targets.h"
#include "tests/support/paths.h"
#include "tests/support/program.h"

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// outside the unnamed namespace.
void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class ReaderTest : public testing::TestWithParam<FuzzTarget> {
protected:
    void SetUp() override { ASSERT_TRUE(StartFuzzedProgram()); }
    void TearDown() override { StopTestProgram(); }
};

TEST_P(ReaderTest, SurvivesSoundCutAndKeptInputs) {
    for (const Bytes& seed : MakeSeeds(GetParam())) {
        Feed(GetParam(), seed);
        // Cuts the input short at two thirds, rounded down: of 100 bytes the first 66 remain.
        Feed(GetParam(), ByteView(seed).first(seed.size() * 2 / 3));
    }
    Feed(GetParam(), {});

    // With an error code the iterator does not throw for a folder that is absent. It equals the
    // end, and the loop is skipped.
    std::error_code noneKept;
    const NativePath folder = SourcePath("tests/fuzz/inputs/") + GetParam().name;
    for (const auto& kept : std::filesystem::directory_iterator(folder, noneKept)) {
        std::fprintf(stderr, "Replaying %s\n", kept.path().c_str());
        Feed(GetParam(), ReadWholeFile(kept.path()).value());
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ReaderTest, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()));

}  // namespace
