// The memory manager: the C library's heap, with a size before each block, failure boxes and a log.
#include "fuzzy/gmem.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzzy/gmem_hooks.h"

namespace {

// Requests pass an optional heap check and a size test before Resize obtains the memory, records
// its size in a header and zero-fills the new bytes. Callers hold the address just behind that
// header, so a block must be grown and released through these functions, not the C library's own.
// Failures go to a box and, when a log is open, many events go there too. The state below is
// shared by all calls without a lock, so they must not overlap between threads.
constexpr const char* MTail = "Windows System Error";

// Far beyond any list of a full sheet: a larger request comes from a count that has gone negative.
constexpr size_t kMaxListSize = size_t{1} << 31;

// Trimming the heap walks all of it, so it waits until this much has been released.
constexpr size_t kTrimThreshold = size_t{64} << 20;

// The C library's slack behind a block is not zero-filled, so the size asked for is the usable size.
struct alignas(std::max_align_t) BlockHeader {
    // The alignment pads the header to a multiple of the strictest one, so the caller's bytes
    // right behind it stay aligned for any ordinary type.
    size_t size;
};

bool GMemInited = false;
bool DebugHeap = false;
std::FILE* DBGFile = nullptr;
std::string MTitle = MTail;

GMemAlerts alerts{};
// Nothing here measures the heap; this changes only through SetHeapStatus.
HeapStatus heapStatus = HeapStatus::Ok;
// Negative means off. From 2, two calls of Resize pass, the third fails and leaves -1, so the
// failure happens once.
int successesBeforeFailure = -1;
long liveBlocks = 0;
// Counts the sizes asked for, without headers.
size_t releasedSinceTrim = 0;

// The block must not be null and must have come from Resize.
BlockHeader* HeaderOf(const void* block) {
    return static_cast<BlockHeader*>(const_cast<void*>(block)) - 1;
}

void ShowBox(GMemBox kind, const std::string& text, const std::string& title) {
    if (alerts.showBox) return alerts.showBox(kind, text, title);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void ShowFailure(const std::string& Msg) {
    ShowBox(GMemBox::Failure, Msg, MTitle);
}

void ShowFailure(std::string Msg, const char* strg) {
    if (heapStatus != HeapStatus::Ok) AddHeapStatus(Msg += " - ", heapStatus);
    // Tabs are replaced after the tag is added, since the tag is what brings them in.
    NoTab(Msg.append("\n").append(strg));
    ShowFailure(Msg);
}

// What the log knows a block by. It stays meaningful after the block has gone.
std::uint32_t LogAddress(const void* block) {
    // Keeps the low 32 bits, which fit the eight hex digits of the log.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(block));
}

void Log(const char* event, std::uint32_t address, const char* strg) {
    if (DBGFile) std::fprintf(DBGFile, "%s\t0x%08X\t%s\n", event, address, strg);
}

void CloseLog() {
    if (DBGFile) std::fclose(DBGFile);
    DBGFile = nullptr;
}

// Refuses only in heap debug mode; otherwise a damaged status does not stop a call.
bool HeapCheckRefuses() {
    if (!DebugHeap) return false;
    ChkHeap();
    return heapStatus != HeapStatus::Ok;
}

// Grows a block, or makes one of null. A failure leaves the block alone.
void* Resize(void* block, size_t size) {
    if (successesBeforeFailure >= 0 && successesBeforeFailure-- == 0) return nullptr;
    // Read before realloc, which may move the block and make the old header unreadable.
    const size_t oldSize = ChkSize(block);
    const size_t total = sizeof(BlockHeader) + size;
    auto* header =
        static_cast<BlockHeader*>(block ? std::realloc(HeaderOf(block), total) : std::malloc(total));
    if (!header) return nullptr;
    // Allocate refuses size 0, so an old size of 0 can only mean a new block.
    if (oldSize == 0) ++liveBlocks;
    header->size = size;
    // Needs size >= oldSize, or the unsigned difference would wrap; Grow returns early for smaller
    // sizes. Growing 16 bytes to 40 clears bytes 16 to 39.
    std::memset(reinterpret_cast<char*>(header + 1) + oldSize, 0, size - oldSize);
    return header + 1;
}

void Release(void* block) {
    if (!block) return;
    --liveBlocks;
    // The size sits in the header, so it is read before the block is freed.
    releasedSinceTrim += ChkSize(block);
    std::free(HeaderOf(block));
}

void* Allocate(size_t size, size_t limit, const char* strg) {
    if (HeapCheckRefuses()) return nullptr;
    if (size == 0 || size > limit) {
        ShowFailure("Oversize Memory Allocation Request");
        return nullptr;
    }
    void* block = Resize(nullptr, size);
    if (!block) ShowFailure("Memory Allocation Failure\n", strg);
    Log(block ? "  alloc" : "FAILED  alloc", LogAddress(block), strg);
    return block;
}

// A failure leaves the block alone.
void* Grow(void* block, size_t size, size_t limit, const char* strg) {
    // Taken as a number now, because the pointer may be stale once Resize has moved the block.
    const std::uint32_t oldAddress = LogAddress(block);
    if (size == 0 || size > limit) {
        ShowFailure("Oversize Memory Reallocation Request");
        Log("FAILED realloc (os)", oldAddress, strg);
        return nullptr;
    }
    // A request that already fits keeps the block and its recorded size, logs nothing and does not
    // use up a pending test failure.
    if (size <= ChkSize(block)) return block;
    void* grown = Resize(block, size);
    if (!grown) {
        ShowFailure("Memory Reallocation Failure", strg);
        Log("FAILED realloc", oldAddress, strg);
        return nullptr;
    }
    // Growth is logged as a release and an allocation, so log entries pair up even when the block
    // has moved.
    Log("   free", oldAddress, strg);
    Log("  alloc", LogAddress(grown), strg);
    return grown;
}

}  // namespace

bool InitGMem(std::string_view AppName, bool DbgAlloc, const char* DFilePath, bool DbgHeapChk) {
    if (GMemInited) return false;
    std::string title = AppName.empty() ? "" : std::string(AppName) + " - ";
    MTitle = title + MTail;
    DebugHeap = DbgHeapChk;
    if (DbgAlloc && DFilePath) {
        title += "Initialization";
        // Mode "w" empties an earlier log, and "e" keeps the file from being inherited by programs
        // that this one starts.
        DBGFile = std::fopen(DFilePath, "we");
        // Without a file, logging is off but the start still succeeds, and the box below names
        // only the modes that are active.
        DbgAlloc = DBGFile != nullptr;
        if (!DBGFile) ShowBox(GMemBox::Error, "Could not create debug file.", title);
    }
    if (DbgAlloc || DebugHeap) {
        const std::string modes = !DebugHeap ? "allocation" : DbgAlloc ? "allocation + heap" : "heap";
        ShowBox(GMemBox::Information, "Debug mode active: " + modes, title);
    }
    GMemInited = true;
    return true;
}

// Blocks, counters and hooks stay as they are; InitGMem can then run again.
void KillGMem() {
    CloseLog();
    GMemInited = false;
}

void* ChkAlloc(size_t cbAlloc, const char* strg) {
    return Allocate(cbAlloc, kMaxBlockSize, strg);
}

void* ChkReAlloc(void* hglb, size_t cbNewSize, const char* strg) {
    if (!hglb) return ChkAlloc(cbNewSize, strg);
    if (HeapCheckRefuses()) return nullptr;
    void* grown = Grow(hglb, cbNewSize, kMaxBlockSize, strg);
    // With the old block released, a caller may overwrite its only pointer with the result.
    if (!grown) Release(hglb);
    return grown;
}

// Null does not mean that the old block is gone, so the caller must keep its pointer until it has
// tested the result.
void* ChkGrowList(void* hglb, size_t cbNewSize, const char* strg) {
    if (!hglb) return Allocate(cbNewSize, kMaxListSize, strg);
    return HeapCheckRefuses() ? nullptr : Grow(hglb, cbNewSize, kMaxListSize, strg);
}

std::nullptr_t ChkFree(void* hglb, const char* strg) {
    // On a damaged heap in debug mode the block is not released, yet the caller still gets null.
    if (HeapCheckRefuses()) return nullptr;
    Log("   free", LogAddress(hglb), strg);
    Release(hglb);
    return nullptr;
}

size_t ChkSize(const void* hglb) {
    return hglb ? HeaderOf(hglb)->size : 0;
}

char* ChkCopyText(std::string_view text, const char* strg) {
    auto* copy = static_cast<char*>(ChkAlloc(text.size() + 1, strg));
    // The NUL is the extra byte, already zero from the allocation. It counts towards the limit, so
    // the longest text is 65534 bytes.
    if (copy) std::ranges::copy(text, copy);
    return copy;
}

void ChkHeap() {
    if (heapStatus != HeapStatus::Ok && alerts.beep) alerts.beep();
}

bool ChkCleanHeap() {
    if (heapStatus != HeapStatus::Ok) {
        std::string Msg = "Heap Check Failure - ";
        AddHeapStatus(Msg, heapStatus);
        ShowFailure(Msg);
        if (DBGFile) std::fputs(Msg.c_str(), DBGFile);
        // Later events are no longer logged.
        CloseLog();
        return false;
    }
    if (releasedSinceTrim >= kTrimThreshold) {
        malloc_trim(0);
        // The next trim waits for another 64 MiB of releases.
        releasedSinceTrim = 0;
    }
    return true;
}

void SetGMemAlerts(GMemAlerts newAlerts) {
    alerts = newAlerts;
}

void FailAllocationAfter(int successes) {
    successesBeforeFailure = successes;
}

bool IsAllocationFailurePending() {
    return successesBeforeFailure >= 0;
}

long LiveBlockCount() {
    return liveBlocks;
}

void SetHeapStatus(HeapStatus status) {
    heapStatus = status;
}

void AddHeapStatus(std::string& Msg, HeapStatus h_chk) {
    switch (h_chk) {
        case HeapStatus::Empty: Msg += "_HEAPEMPTY"; break;
        case HeapStatus::Ok: Msg += "_HEAPOK"; break;
        case HeapStatus::BadBegin: Msg += "_HEAPBADBEGIN"; break;
        case HeapStatus::BadNode: Msg += "_HEAPBADNODE"; break;
        default: Msg += "?"; break;
    }
}

void NoTab(std::string& Msg) {
    std::ranges::replace(Msg, '\t', '-');
}
