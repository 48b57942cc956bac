// The dialog that scales an object.
#pragma once

#include <optional>

#include "platform/types.h"

// In percent of the natural size.
struct ObjectScale {
    int xScale = 100, yScale = 100;
    bool operator==(const ObjectScale&) const = default;
};

std::optional<ObjectScale> AskScale(HWND owner, ObjectScale scale);
