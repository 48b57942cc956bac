// The checked table behind one kind of handle.
#pragma once

#include <limits>
#include <memory>
#include <unordered_map>

#include "platform/types.h"

namespace platform {

template <typename Handle, typename T>
class HandleTable {
public:
    // The table is never destroyed: what is left in it at exit could no longer be, once Qt has gone.
    static HandleTable& Instance() {
        static auto* table = new HandleTable;
        return *table;
    }

    // Null when the table is full. Numbers go round, so that a dead handle stays dead for long.
    Handle Add(std::shared_ptr<T> item) {
        if (items_.size() == std::numeric_limits<WORD>::max()) return {};
        do {
            ++last_;
        } while (last_ == 0 || items_.contains(last_));
        items_.emplace(last_, std::move(item));
        return static_cast<Handle>(last_);
    }

    std::shared_ptr<T> Find(Handle handle) const {
        const auto found = items_.find(handle);
        return found == items_.end() ? nullptr : found->second;
    }

    // Gives the item up to the caller; null for a dead handle.
    std::shared_ptr<T> Remove(Handle handle) {
        auto node = items_.extract(handle);
        return node ? std::move(node.mapped()) : nullptr;
    }

private:
    std::unordered_map<WORD, std::shared_ptr<T>> items_;
    WORD last_ = 0;
};

}  // namespace platform
