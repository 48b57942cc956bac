// Lists in memory-manager blocks. A record holds a list as two fields, the items and their count; the
// capacity is the size of the block. A list that cannot grow stays as it was.
#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "fuzzy/gmem.h"

template <typename T>
std::span<T> ArraySpan(T* items, int count) {
    return {items, items && count > 0 ? static_cast<size_t>(count) : 0};
}

// `count` zero-filled items, or null after the failure box. `count` must be positive.
template <typename T>
T* NewArray(int count, const char* strg) {
    static_assert(std::is_trivially_copyable_v<T>);
    return static_cast<T*>(ChkGrowList(nullptr, sizeof(T) * count, strg));
}

// Makes room for `capacity` items.
template <typename T>
bool ReserveArray(T*& items, int capacity, const char* strg) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t size = sizeof(T) * capacity;
    if (size <= ChkSize(items)) return true;
    void* grown = ChkGrowList(items, size, strg);
    if (grown) items = static_cast<T*>(grown);
    return grown != nullptr;
}

template <typename T>
bool AppendToArray(T*& items, int& count, std::type_identity_t<T> item, const char* strg) {
    const bool full = ChkSize(items) < sizeof(T) * (count + 1);
    if (full && !ReserveArray(items, count + count / 2 + 1, strg)) return false;
    items[count++] = item;
    return true;
}

// Moves the later items down. The block keeps its size.
template <typename T>
void RemoveFromArray(T* items, int& count, int index) {
    std::copy(items + index + 1, items + count, items + index);
    items[--count] = T{};
}

// Frees the list, but nothing that its items own.
template <typename T>
void KillArray(T*& items, int& count, const char* strg) {
    items = ChkFree(items, strg);
    count = 0;
}

// Gives `copy`, which must own nothing, a block with the same items; null for an empty list.
template <typename T>
bool CopyArray(const T* items, int count, T*& copy, const char* strg) {
    copy = nullptr;
    if (!items || count <= 0) return true;
    copy = NewArray<T>(count, strg);
    if (copy) std::copy_n(items, count, copy);
    return copy != nullptr;
}
