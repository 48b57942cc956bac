// The memory manager, from which every block of the program's own data comes.
//
// A block is zero-filled. Each call names its owner in a tag, "Function \t expression", which a failure
// box shows. After a failure the user has been told and the result is null; the caller gives up.
#pragma once

#include <cstddef>
#include <string_view>

// The limit for texts, point arrays and other single blocks.
constexpr size_t kMaxBlockSize = 65535;

// Starts the manager; false, and nothing changes, when it is running already. `AppName` (which may be empty)
// goes into the title of its boxes. `DbgAlloc` logs every block to `DFilePath`; `DbgHeapChk` checks the heap
// at every call.
bool InitGMem(std::string_view AppName, bool DbgAlloc, const char* DFilePath, bool DbgHeapChk);
void KillGMem();

// 1 to kMaxBlockSize bytes.
void* ChkAlloc(size_t cbAlloc, const char* strg);

// Never shrinks a block, and allocates for a null one. A failure releases the old block.
void* ChkReAlloc(void* hglb, size_t cbNewSize, const char* strg);

// For lists, which kMaxBlockSize does not bind. A failure leaves the old block (which may be null) as it was.
void* ChkGrowList(void* hglb, size_t cbNewSize, const char* strg);

// Accepts null. Returns null, for the caller to store in the pointer it released.
std::nullptr_t ChkFree(void* hglb, const char* strg);

// The usable size of a block; 0 for null.
size_t ChkSize(const void* hglb);

// A zero-filled record.
template <typename Record>
Record* ChkNew(const char* strg) {
    return static_cast<Record*>(ChkAlloc(sizeof(Record), strg));
}

// A block holding the text and a NUL.
char* ChkCopyText(std::string_view text, const char* strg);

// Beeps when the heap is damaged.
void ChkHeap();

// For the end of a long operation: hands memory back to the system when much has been released, and costs
// nothing otherwise. False, after a failure box, when the heap is damaged.
bool ChkCleanHeap();
