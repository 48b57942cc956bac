// Taking apart the data that a server sends for an item.
#pragma once

#include "engine/link_values.h"
#include "platform/bytes.h"

// The values of CF_TEXT or of a "Tarvo_Cell" range. None for another format, for damaged data, and for more
// than kMaxItemValues.
std::optional<ItemData> ExtractExtData(ByteView data, UINT wFmt);
