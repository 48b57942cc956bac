// The memory manager and its lists.
#include "fuzzy/gmem.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "fuzzy/chk_array.h"
#include "tests/fuzzy/alerts.h"

using testing::Each;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

// Checks the memory manager: its size limits, growth, failure alerts, lists, heap check and log.
// The fixture records the alerts and compares the number of live blocks before and after, so a
// test that loses a block fails. FailAllocationAfter and SetHeapStatus bring about the failures on
// demand.
constexpr const char* kTag = "FuzMov \t R->MV";

class GMem : public testing::Test {
protected:
    void TearDown() override {
        // The heap has to count as sound again before the manager closes, even when a test stopped
        // half way. The blocks are counted after that, so the manager's own are gone too.
        SetHeapStatus(HeapStatus::Ok);
        KillGMem();
        EXPECT_EQ(LiveBlockCount(), blocksBefore);
    }

    RecordedAlerts alerts;
    const long blocksBefore = LiveBlockCount();
};

TEST_F(GMem, ServesOneTo65535BytesAndKeepsItsFirstTitle) {
    EXPECT_TRUE(InitGMem("Tarvenix", false, "Debug", false));
    // A second start is refused and changes nothing: the title seen below is still the first.
    EXPECT_FALSE(InitGMem("Other", false, nullptr, true));
    void* block = ChkAlloc(65535, kTag);
    EXPECT_EQ(ChkSize(block), 65535);
    EXPECT_EQ(ChkAlloc(65536, kTag), nullptr);
    EXPECT_EQ(ChkAlloc(0, kTag), nullptr);
    EXPECT_EQ(ChkReAlloc(block, 65536, kTag), nullptr);
    EXPECT_THAT(alerts.texts,
                ElementsAre("Oversize Memory Allocation Request", "Oversize Memory Allocation Request",
                            "Oversize Memory Reallocation Request"));
    EXPECT_EQ(alerts.lastTitle, "Tarvenix - Windows System Error");
}

TEST_F(GMem, GrowthKeepsContentsAddsZerosAndNeverShrinks) {
    // Leaves a freed block full of x behind, so that growth which forgot to write its zeros is
    // likely to show them.
    ChkFree(std::memset(ChkAlloc(200, kTag), 'x', 200), kTag);
    auto* block = static_cast<char*>(ChkReAlloc(nullptr, 3, kTag));
    std::memcpy(block, "abc", 3);
    EXPECT_EQ(ChkReAlloc(block, 1, kTag), block);
    block = static_cast<char*>(ChkReAlloc(block, 200, kTag));
    // Three bytes were copied without a terminator; the zeros added by growth end the string.
    EXPECT_STREQ(block, "abc");
    EXPECT_THAT(std::vector(block + 3, block + 200), Each(0));
    ChkFree(block, kTag);
}

TEST_F(GMem, FailuresNameTheirOwnerAndReleaseTheOldBlock) {
    void* block = ChkAlloc(8, kTag);
    FailAllocationAfter(0);
    EXPECT_EQ(ChkAlloc(8, kTag), nullptr);
    // The failure ordered before was used up by the call above, so it is ordered anew.
    FailAllocationAfter(0);
    // The failed growth also gives up the old block, so the test does not free it.
    EXPECT_EQ(ChkReAlloc(block, 16, kTag), nullptr);
    EXPECT_THAT(alerts.texts, ElementsAre("Memory Allocation Failure\n\nFuzMov - R->MV",
                                          "Memory Reallocation Failure\nFuzMov - R->MV"));
}

TEST_F(GMem, AListPassesTheBlockLimitAndSurvivesAFailedGrowth) {
    int* items = nullptr;
    int count = 0;
    // 20000 ints of 4 bytes need 80000 bytes, more than the 65535 that ChkAlloc grants.
    for (int i = 0; i < 20000; ++i) ASSERT_TRUE(AppendToArray(items, count, i, kTag));
    FailAllocationAfter(0);
    EXPECT_FALSE(ReserveArray(items, 100000, kTag));
    RemoveFromArray(items, count, 0);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[count - 1], 19999);
    KillArray(items, count, kTag);
}

TEST_F(GMem, LogsEveryEventUntilTheHeapIsFoundDamaged) {
    const std::string path = testing::TempDir() + "gmem-" + std::to_string(getpid()) + ".log";
    InitGMem("Tarvenix", true, path.c_str(), true);
    // Growth is logged as a free and an allocation, both under the new tag.
    void* block = ChkReAlloc(ChkAlloc(1, "a"), 2, "b \t c");
    EXPECT_TRUE(ChkCleanHeap());

    SetHeapStatus(HeapStatus::BadNode);
    EXPECT_EQ(ChkAlloc(1, kTag), nullptr);
    // On a damaged heap this frees nothing, so the block is freed again once the heap is sound.
    // The box appears once, and the two refused calls just beep.
    ChkFree(block, kTag);
    EXPECT_EQ(alerts.beeps, 2);
    EXPECT_FALSE(ChkCleanHeap());
    SetHeapStatus(HeapStatus::Ok);
    ChkFree(block, kTag);

    std::stringstream log;
    log << std::ifstream(path).rdbuf();
    std::remove(path.c_str());
    // The failure is the last entry: the log has no line for the final free.
    EXPECT_THAT(log.str(), MatchesRegex("  alloc\t0x[0-9A-F]{8}\ta\n   free\t0x[0-9A-F]{8}\tb \t c\n"
                                        "  alloc\t0x[0-9A-F]{8}\tb \t c\nHeap Check Failure - _HEAPBADNODE"));
    EXPECT_THAT(alerts.texts,
                ElementsAre("Debug mode active: allocation + heap", "Heap Check Failure - _HEAPBADNODE"));
}

TEST_F(GMem, StartsWithoutALogThatCannotBeMade) {
    // No file can be made below /dev/null, which is not a directory; the manager still starts and
    // only reports it.
    EXPECT_TRUE(InitGMem("Tarvenix", true, "/dev/null/log", false));
    EXPECT_THAT(alerts.texts, ElementsAre("Could not create debug file."));
    EXPECT_EQ(alerts.lastTitle, "Tarvenix - Initialization");
}

}  // namespace
